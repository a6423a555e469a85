#!/usr/bin/env bash
# Checks a built Debian package: its file list, the desktop entry and AppStream data as installed,
# that the program taken out of the package starts, and that lintian finds no errors.
# Usage: package_check.sh <package.deb>
set -euo pipefail
deb=$1
app_id=example.quillor.Quillor
program=usr/games/Quillor2

fail() {
  echo "package check: $*" >&2
  exit 1
}

# The file list holds the program, the desktop entry, the icon in five sizes and scalable, the
# AppStream metainfo, the puzzle file type, the example puzzles, the manual page and the
# copyright file.
examples=usr/share/quillor/examples
expected=(
  "$program"
  "usr/share/applications/$app_id.desktop"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  "usr/share/metainfo/$app_id.metainfo.xml"
  "usr/share/mime/packages/$app_id.xml"
  "$examples/built-in.quillor"
  "$examples/six-disjoint.quillor"
  "$examples/easy.quillor"
  "$examples/medium.quillor"
  "$examples/hard.quillor"
  "$examples/expert.quillor"
  "$examples/no-solution.quillor"
  usr/share/man/man6/Quillor2.6.gz
  usr/share/doc/quillor/copyright
  usr/share/doc/quillor/changelog.Debian.gz
)
for size in 16 24 32 48 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
listing=$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./||')
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$listing" || fail "$path is missing from $deb"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
# The package leaves the MIME database to shared-mime-info's trigger: no cache of its own.
! grep -qE '^usr/share/mime/[^/]+$' <<<"$listing" || fail "the package holds a MIME database file"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "no dependency on Qt Widgets"
# Qt's own translations and a dictionary come with the package where the system installs
# recommendations.
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in "fonts-liberation2 | fonts-liberation" qt6-wayland qt6-translations-l10n \
  "wamerican | wordlist"; do
  grep -qF "$wanted" <<<"$recommends" || fail "the package does not recommend $wanted"
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp/root"
root=$tmp/root

# Installed files as the desktop and the software centres read them. --no-net: the screenshot's
# address is not fetched.
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
appstreamcli validate-tree --no-net "$root"

# One application id throughout: the metainfo's id and launchable, and the desktop entry's icon.
grep -qF "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "metainfo does not launch $app_id.desktop"
grep -qxF "Icon=$app_id" "$desktop" || fail "desktop entry does not name the icon $app_id"
# A launcher starts the program by its full path, links its window to the entry by the window's
# class (the application name the program sets) and waits for it to announce that it started.
# A file the desktop opens with the program is passed as its one argument.
grep -qxF "Exec=/$program %f" "$desktop" || fail "desktop entry does not start /$program with a file"
# Puzzle files open with the program: the entry and the AppStream data name their type.
grep -qxF "MimeType=application/x-quillor-puzzle;" "$desktop" ||
  fail "desktop entry does not open application/x-quillor-puzzle"
grep -qF "<mediatype>application/x-quillor-puzzle</mediatype>" "$metainfo" ||
  fail "metainfo does not provide application/x-quillor-puzzle"
grep -qxF "StartupNotify=true" "$desktop" || fail "desktop entry does not ask for start-up notification"
grep -qxF "StartupWMClass=Quillor" "$desktop" || fail "desktop entry does not name the window class Quillor"
# The German name and summary, in the desktop entry and in the AppStream data.
for key in 'Name[de]' 'GenericName[de]' 'Comment[de]'; do
  awk -F= -v key="$key" '$1 == key && $2 != "" { found = 1 } END { exit !found }' "$desktop" ||
    fail "desktop entry has no $key"
done
for element in name summary; do
  grep -q "<$element xml:lang=\"de\">.*</$element>" "$metainfo" ||
    fail "metainfo has no German $element"
done
# The program announces the same id as its desktop file name; the id is the only place the
# binary holds that text.
grep -qaF "$app_id" "$root/$program" || fail "the program does not announce $app_id"
for size in 16 24 32 48 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" |
    grep -qF "PNG image data, $size x $size" || fail "the ${size}x$size icon has another size"
done
file "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" | grep -qF "SVG Scalable Vector Graphics image" ||
  fail "the scalable icon is not an SVG image"

# The program from the package starts on the offscreen platform and keeps running until it is
# stopped (timeout's exit status 124), rather than failing to load or crashing.
mkdir -m 700 "$tmp/runtime"
status=0
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$tmp/runtime timeout 3 "$root/$program" || status=$?
[ "$status" -eq 124 ] || fail "the packaged program ended with status $status instead of running"
# The installed examples, as the packaged program reads them.
count=$("$root/$program" --count "$root/$examples/six-disjoint.quillor") ||
  fail "the packaged program cannot count $examples/six-disjoint.quillor"
[ "$count" = 7962624 ] || fail "six-disjoint.quillor has $count solutions, not 7962624"

# lintian: errors fail the check, warnings are shown.
# With --fail-on none a non-zero exit status means lintian itself could not run.
report=$(lintian --pedantic --display-info --fail-on none "$deb" 2>&1) || fail "lintian could not check $deb"
[ -z "$report" ] || echo "$report"
if grep -q '^E: ' <<<"$report"; then
  fail "lintian reports errors"
fi
echo "package check passed: $deb"

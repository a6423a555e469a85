# shellcheck shell=bash
# Sourced by the set-up, test, package and benchmark commands.

# How long one apt-get call waits for another package manager (an install in another terminal,
# the automatic updates a desktop starts at boot) to let go of its locks, in seconds.
apt_lock_timeout=600

# apt_get ARGUMENT...: runs apt-get non-interactively, through sudo when not root, with its output
# on stderr, and waits while another package manager holds a lock it needs. apt-get itself waits
# for dpkg's locks (DPkg::Lock::Timeout, printing "Waiting for cache lock"), but fails at once on
# the package lists' lock, which `update` takes, and on the downloaded archives' lock, which an
# install takes; both failures come before apt-get changes anything, so the call is tried again
# every five seconds until the time is up, one step quieter (-q) so that the waiting does not
# repeat what the first try printed.
apt_get() {
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  local lists archives
  eval "$(apt-config shell lists Dir::State::lists/d archives Dir::Cache::archives/d)"
  local deadline=$((SECONDS + apt_lock_timeout)) quieter=() errors status held
  while :; do
    # apt-get's output goes to stderr as it comes; its errors are kept to tell a held lock.
    status=0
    errors=$("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" "${quieter[@]}" \
      -o DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0)) 2>&1 >&3) ||
      status=$?
    held=$(grep -F -e "${lists}lock" -e "${archives}lock" <<<"$errors" | head -n 1) || true
    if [ "$status" -eq 0 ] || [ -z "$held" ] || [ "$SECONDS" -ge "$deadline" ]; then
      [ -z "$errors" ] || printf '%s\n' "$errors" >&2
      return "$status"
    fi
    if [ ${#quieter[@]} -eq 0 ]; then
      echo "Waiting up to $((apt_lock_timeout / 60)) minutes for another package manager:" \
        "${held#E: }" >&2
      quieter=(-q)
    fi
    sleep 5
  done 3>&2
}

# install_missing PACKAGE...: installs those of the Debian packages that are not installed yet
# (apt-get update first); does nothing when all are there.
install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}" >&2
  apt_get update -q || return
  apt_get install -y -q --no-install-recommends "${missing[@]}"
}

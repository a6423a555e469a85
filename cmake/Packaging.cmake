# Debian package through CPack: `cpack -G DEB` in a build folder makes quillor_<version>_<arch>.deb
# from the install rules. The run-time dependencies come from dpkg-shlibdeps.

set(CPACK_PACKAGE_NAME ${QUILLOR_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "The Quillor developers")
set(CPACK_PACKAGE_CONTACT "The Quillor developers <maintainers@quillor.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "letter-dice puzzle solver")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quillor.example/")
set(CPACK_STRIP_FILES ON)

# Upstream version 1.0.0.0, first Debian revision: 1.0.0.0-1.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the window's layout is made for, Qt's Wayland platform so that the program runs
# natively on a Wayland desktop rather than through XWayland, and Qt's own translations: its
# dialogs and context menus in the user's language, beside the program's translations that it
# carries itself; a word list for Make Puzzle, which reads the system's dictionary folder, and
# the small English lists that tell which of its words are common.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-liberation2 | fonts-liberation, qt6-wayland, qt6-translations-l10n, wamerican | wordlist, wamerican-small, wbritish-small")
# The extended description: an empty line starts a paragraph (CPack writes it as " .").
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Four dice carry 24 letters, six on each die and no letter twice, and each of
sixteen four-letter words can be thrown with them. Quillor works out which
letters stand on which die in four timed steps on one page: pick a starting
word, list the candidate sets of letters for each die, drop the sets that hold
two letters of one word, and find one set per die that together hold all 24
letters. An introduction page explains the puzzle and the method.

The page Your Puzzle takes any puzzle of the same kind: a list of words that
four dice of six faces must each throw. Type or paste the words, or open a
file, and they are checked as you type. Quillor counts every set of dice that
throws all the words and draws the dice of one solution, each as the net of a
cube; the words can be used on the solver page, which works through the same
four steps on them, and saved to a file.

Given a puzzle file on its command line (Quillor2 FILE), the program opens it,
puts it in use and shows the page Your Puzzle in front; --help and --version
print what they say.")

set(CPACK_GENERATOR DEB)
include(CPack)

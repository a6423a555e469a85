# Debian package through CPack: `cpack -G DEB` in a build folder makes quillor_<version>_<arch>.deb
# from the install rules. The run-time dependencies come from dpkg-shlibdeps.

set(CPACK_PACKAGE_NAME ${QUILLOR_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "The Quillor developers")
set(CPACK_PACKAGE_CONTACT "The Quillor developers <maintainers@quillor.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solve, play, make and print letter-dice puzzles")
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
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Four dice carry 24 letters, six on each die and no letter twice, and every
word of a list can be thrown with them, each of its letters on a die of its
own. Which letters stand on which die? Quillor solves such puzzles, explains
them as a puzzle setter would, lets you solve them yourself, makes new ones
and prints them:

  - Solve: the solver page works a puzzle out in four timed steps (a starting
    word, the sets of letters each die may take, those sets cleaned, one set
    per die). On the page Your Puzzle you type, paste or open your own words,
    checked as you type, and see the number of solutions and the dice of one
    drawn as nets, with a table of which die shows each letter of each word.
  - Step by Step: the solution written as a puzzle setter writes it, each step
    naming the words it rests on, and the puzzle's level: Easy, Medium, Hard
    or Expert.
  - Play: solve the puzzle yourself, placing letters on the dice, with pencil
    marks, a check, hints, undo and a clock; games are kept between runs.
  - Make a puzzle: puzzles with exactly one solution and every word needed,
    at the level chosen, from the installed word lists (common words only if
    you like, rude words and abbreviations left out), in the published style
    with one or two letters placed by elimination if you like.
  - Print and PDF: a sheet with the puzzle, its answer and written solution,
    and the dice as nets to cut out and fold; booklets of many puzzles in one
    PDF (Make Booklet..., or Quillor2 --make --number K --pdf OUT).

Puzzle files (.quillor) open in Quillor from the desktop. On the console,
Quillor2 counts, solves, explains, makes and prints puzzles without a display.
The program speaks English and German.")

set(CPACK_GENERATOR DEB)
include(CPack)

# The Debian package of the installed game: `make package` writes dots_<version>_<arch>.deb into the
# build folder. Its dependencies are read from the program's linked libraries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dots)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${DOTS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "connect-the-dots and colouring game for young children")
# The long description; CPack indents it and marks its empty line the way a Debian control file wants.
set(CPACK_PACKAGE_DESCRIPTION "Dots is a game for children of three to seven. A child joins a picture's
dots in order, the outline appears with a small celebration, and then the
child paints the picture's regions from ten paint pots.

The dots can show numbers, letters, numbers counted backwards, numbers from
an offset, or little sums whose answers must be picked. Progress is kept for
every page, play mode, difficulty and player. It plays with touch, a mouse or
a game controller.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Debian keeps the programs of its games in /usr/games: the package moves the program there. Its
# bundles are found the same way, as /usr/games and /usr/bin are both one folder below /usr.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/program_to_games.cmake)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DOTS_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DOTS_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries the program loads when it first needs them, so not found by the look at the libraries
# it links: OpenAL when the sound device is opened, cairo (and through it fontconfig) when pages
# are first printed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libopenal1, libcairo2 (>= 1.16), libfontconfig1")
# Files and folders belong to root, with the permissions Debian's tools expect.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
include(CPack)

# Run by CPack once the game is installed into its staging folder, before the package is made from
# it: the program moves from the GNU bin folder to the folder of Debian's games.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(MAKE_DIRECTORY ${staged}/games)
file(RENAME ${staged}/bin/dots ${staged}/games/dots)
file(REMOVE_RECURSE ${staged}/bin)  # empty now

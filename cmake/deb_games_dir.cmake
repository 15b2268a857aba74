# Run by cpack on the staged package tree (CPACK_PRE_BUILD_SCRIPTS): a Debian package installs a
# game's binary in /usr/games, not /usr/bin. Both are one level under /usr, so the binary still
# finds its content at ../share/tandem. The desktop entry names the binary by its full path, as
# not every session's PATH has /usr/games (root's has not).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${usr}/bin/tandem")
  message(FATAL_ERROR "deb_games_dir: no ${usr}/bin/tandem to move")
endif()
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/tandem" "${usr}/games/tandem")
file(GLOB left "${usr}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${usr}/bin")
endif()

file(GLOB entries "${usr}/share/applications/*.desktop")
foreach(entry IN LISTS entries)
  file(READ "${entry}" text)
  string(REPLACE "\nExec=tandem\n" "\nExec=${CPACK_PACKAGING_INSTALL_PREFIX}/games/tandem\n" text "${text}")
  file(WRITE "${entry}" "${text}")
endforeach()

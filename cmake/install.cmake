# `make install PREFIX=...` / `cmake --install`: the binary (src/app), its content under
# share/tandem (found by the binary from its own place), the desktop entry, the icon and the
# AppStream metadata. `cpack -G DEB` in the build folder packages the same tree as a .deb whose
# dependencies are the Debian packages the binary links against, plus what it opens at run time.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tandem
  PATTERN "README.md" EXCLUDE
  PATTERN "*.txt" EXCLUDE)
# The desktop entry, the metadata and the icons carry the game's reverse-domain application id
# (see packaging/org.example.tandem.metainfo.xml for why this one).
set(TANDEM_APP_ID org.example.tandem)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${TANDEM_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${TANDEM_APP_ID}.metainfo.xml
  ${CMAKE_BINARY_DIR}/${TANDEM_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${TANDEM_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The icon at the sizes menus and task bars ask the hicolor theme for (drawn by
# tools/art/make_art.py; the two large ones are the game's own).
function(tandem_install_icon file size)
  install(FILES ${CMAKE_SOURCE_DIR}/${file}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TANDEM_APP_ID}.png)
endfunction()
foreach(size 16 22 24 32 48 64 128)
  tandem_install_icon(packaging/icons/${size}x${size}.png ${size})
endforeach()
tandem_install_icon(content/images/icon.png 256)
tandem_install_icon(content/images/icon-512.png 512)

# What a Debian package carries besides the game: the copyright notice, the changelog and the
# manual page, the last two compressed as Debian wants them (gzip -9n: no name or time inside).
set(TANDEM_PACKAGE_CONTACT "Tandem maintainers <maintainers@localhost>" CACHE STRING
  "The .deb's maintainer, name and mail address")
set(packaging_docs)
foreach(doc changelog tandem.6)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/${doc} ${CMAKE_BINARY_DIR}/packaging/${doc} @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${doc}.gz
    COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/${doc}
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/${doc} VERBATIM)
  list(APPEND packaging_docs ${CMAKE_BINARY_DIR}/packaging/${doc}.gz)
endforeach()
add_custom_target(tandem_packaging_docs ALL DEPENDS ${packaging_docs})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_BINARY_DIR}/packaging/tandem.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME tandem)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game of two bonded cubes")
set(CPACK_PACKAGE_CONTACT "${TANDEM_PACKAGE_CONTACT}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PACKAGE_DESCRIPTION "Two cube pawns, red and blue, are joined by a bond; a move turns
one pawn one step around the other; a level is won when each pawn rests on
its goal. Switches open doors, fragile ground breaks behind the pawn that
leaves it, and worlds of levels earn new colour palettes.")
# Debian keeps games in /usr/games: the package moves the binary there (the content stays
# ../share/tandem from it).
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/deb_games_dir.cmake)
# The libraries the binary links against, as dpkg-shlibdeps finds them ...
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# ... and what it opens by name: the GL driver, the fonts the languages name, the default
# font that draws what a language font lacks and libcurl (loaded for the first web request;
# 7.85 is the first to take the list of allowed protocols as text).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libgl1-mesa-dri, fonts-noto-core, fonts-dejavu-core, \
libcurl4 (>= 7.85.0) | libcurl3-gnutls (>= 7.85.0)")
# The pictures folder for screenshots, the opener of the game's web links, the icon theme.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-user-dirs, xdg-utils, hicolor-icon-theme")
include(CPack)

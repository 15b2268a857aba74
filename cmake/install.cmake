# `make install PREFIX=...` / `cmake --install`: the binary (src/app), its content under
# share/tandem (found by the binary from its own place), the desktop entry, the icon and the
# AppStream metadata. `cpack -G DEB` in the build folder packages the same tree as a .deb whose
# dependencies are the Debian packages the binary links against, plus what it opens at run time.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tandem
  PATTERN "README.md" EXCLUDE
  PATTERN "*.txt" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tandem.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/packaging/tandem.metainfo.xml
  ${CMAKE_BINARY_DIR}/tandem.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/tandem.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(icon "icon.png;256x256" "icon-512.png;512x512")
  list(GET icon 0 file)
  list(GET icon 1 size)
  if(EXISTS ${CMAKE_SOURCE_DIR}/content/images/${file})
    install(FILES ${CMAKE_SOURCE_DIR}/content/images/${file}
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps RENAME tandem.png)
  endif()
endforeach()

set(CPACK_PACKAGE_NAME tandem)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game of two bonded cubes")
set(CPACK_PACKAGE_CONTACT "Tandem maintainers <maintainers@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PACKAGE_DESCRIPTION "Two cube pawns, red and blue, are joined by a bond; a move turns one \
pawn one step around the other; a level is won when each pawn rests on its goal.")
# The libraries the binary links against, as dpkg-shlibdeps finds them ...
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# ... and what it opens by name: the GL driver, the fonts the languages name and the default
# font that draws what a language font lacks.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libgl1-mesa-dri, fonts-noto-core, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-user-dirs")
include(CPack)

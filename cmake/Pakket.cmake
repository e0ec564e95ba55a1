# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Desktop integration (menu entry, icon, AppStream description) and the Debian
# package: `cpack -G DEB` in a Release build folder.
include(GNUInstallDirs)

set(RR_APP_ID org.example.ratingrapportage)
set(RR_PAKKETMAP ${PROJECT_SOURCE_DIR}/packaging)

# The contact address and the home page are set once, as cache variables.
configure_file(${RR_PAKKETMAP}/${RR_APP_ID}.metainfo.xml.in ${RR_APP_ID}.metainfo.xml @ONLY)

install(FILES ${RR_PAKKETMAP}/${RR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RR_PAKKETMAP}/${RR_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${RR_PAKKETMAP}/${RR_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${RR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# What Debian asks of every package: the copyright, the changelog and a manual
# page. gzip -9n leaves out name and time, so the package is reproducible.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  find_program(RR_GZIP gzip REQUIRED)
  configure_file(${RR_PAKKETMAP}/copyright copyright @ONLY)
  configure_file(${RR_PAKKETMAP}/changelog changelog @ONLY)
  configure_file(${RR_PAKKETMAP}/ratingrapportage.1 ratingrapportage.1 COPYONLY)
  set(rr_gezipt)
  foreach(rr_bestand changelog ratingrapportage.1)
    add_custom_command(OUTPUT ${rr_bestand}.gz
      COMMAND ${RR_GZIP} -9nkf ${rr_bestand}
      DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${rr_bestand}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      VERBATIM)
    list(APPEND rr_gezipt ${CMAKE_CURRENT_BINARY_DIR}/${rr_bestand}.gz)
  endforeach()
  add_custom_target(rr_pakketdocumenten ALL DEPENDS ${rr_gezipt})

  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ratingrapportage.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ratingrapportage)
set(CPACK_PACKAGE_VENDOR DORVAK-RATINGRAPPORTAGE)
set(CPACK_PACKAGE_CONTACT "DORVAK-RATINGRAPPORTAGE developers <${RR_AUTHOR_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "rating report of a chess tournament from its published web pages")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "A small Dutch desktop tool for chess tournament directors. It reads the"
  "web pages a pairing program publishes for a tournament, looks every"
  "player up in the KNSB rating list, and writes the tournament's rating"
  "report as plain text in the line layout of the FIDE Tournament Report"
  "File."
  ""
  "The menu entry starts it in ~/Ratingrapportage, where it keeps its"
  "working folders LIJSTEN and DATA.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${RR_HOMEPAGE}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but needed all the same: the fonts the window falls back on
# (a narrow sans for the step captions, a fixed-pitch one for the report box),
# the platform plugin that opens the window, and for the rating list download
# over HTTPS libcurl, loaded at the first download (7.85 brought
# CURLOPT_PROTOCOLS_STR), the certificates, and Qt's own Dutch texts for its
# dialogs and buttons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation2, qt6-qpa-plugins, libcurl4 (>= 7.85.0), ca-certificates, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Debian's folder mode, whatever the umask of the one who builds the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)

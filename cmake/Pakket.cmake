# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Desktop integration (menu entry, icon, AppStream description) and the Debian
# package: `cpack -G DEB` in a Release build folder.
include(GNUInstallDirs)

set(RR_APP_ID org.example.ratingrapportage)
set(RR_PAKKETMAP ${PROJECT_SOURCE_DIR}/packaging)

install(FILES ${RR_PAKKETMAP}/${RR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RR_PAKKETMAP}/${RR_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${RR_PAKKETMAP}/${RR_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${RR_PAKKETMAP}/${RR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ratingrapportage)
set(CPACK_PACKAGE_VENDOR DORVAK-RATINGRAPPORTAGE)
set(CPACK_PACKAGE_CONTACT "DORVAK-RATINGRAPPORTAGE <ratingrapportage@example.org>")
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
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but needed all the same: the fonts the window falls back on
# (a narrow sans for the step captions, a fixed-pitch one for the report box),
# the platform plugin that opens the window, and the certificates for the
# rating list download over HTTPS.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation2, qt6-qpa-plugins, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

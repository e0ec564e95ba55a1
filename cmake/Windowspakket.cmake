# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows installer: `cmake --build --preset windows --target installer`
# gathers the program with its DLLs, Qt's plugins and Dutch translation, and
# makes DORVAK-RATINGRAPPORTAGE-<versie>-setup.exe with NSIS; `--target draagbaar`
# puts the same content, with the portable edition's mark, into
# DORVAK-RATINGRAPPORTAGE-<versie>-draagbaar.zip.
find_program(RR_MAKENSIS makensis)
set(RR_PAKKETMAP ${PROJECT_SOURCE_DIR}/packaging)
set(RR_LICENTIE ${PROJECT_SOURCE_DIR}/LICENSE)
set(RR_INSTALLER ${CMAKE_BINARY_DIR}/DORVAK-RATINGRAPPORTAGE-${PROJECT_VERSION}-setup.exe)
set(RR_DRAAGBAAR ${CMAKE_BINARY_DIR}/DORVAK-RATINGRAPPORTAGE-${PROJECT_VERSION}-draagbaar.zip)
configure_file(${RR_PAKKETMAP}/windows/ratingrapportage.nsi.in ratingrapportage.nsi @ONLY)

if(RR_MAKENSIS)
  add_custom_command(OUTPUT ${RR_INSTALLER}
    COMMAND bash ${PROJECT_SOURCE_DIR}/tools/windows/installer.sh $<TARGET_FILE:ratingrapportage>
            ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/ratingrapportage.nsi ${RR_LICENTIE}
    DEPENDS ratingrapportage ${CMAKE_BINARY_DIR}/ratingrapportage.nsi ${PROJECT_SOURCE_DIR}/tools/windows/uitrollen.sh
    VERBATIM)
  add_custom_target(installer DEPENDS ${RR_INSTALLER})
  # The installer's command gathers the content in uitrol.
  add_custom_command(OUTPUT ${RR_DRAAGBAAR}
    COMMAND bash ${PROJECT_SOURCE_DIR}/tools/windows/draagbaar.sh ${CMAKE_BINARY_DIR}/uitrol ${RR_DRAAGBAAR}
    DEPENDS ${RR_INSTALLER} ${PROJECT_SOURCE_DIR}/tools/windows/draagbaar.sh
    VERBATIM)
  add_custom_target(draagbaar DEPENDS ${RR_DRAAGBAAR})
endif()

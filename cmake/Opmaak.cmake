# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `cmake --build <map> --target format` puts every C++ file in the layout of .clang-format.
find_program(RR_CLANG_FORMAT clang-format)
if(RR_CLANG_FORMAT)
  file(GLOB_RECURSE rr_bronnen CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
    ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
    ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/fuzz/*.cpp ${PROJECT_SOURCE_DIR}/fuzz/*.h)
  add_custom_target(format
    COMMAND ${RR_CLANG_FORMAT} -i --style=file ${rr_bronnen}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "clang-format over src, tests, bench and fuzz")
endif()

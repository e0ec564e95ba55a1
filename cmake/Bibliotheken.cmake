# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The outside libraries the core builds on.

# Debian 12's libzip-config.cmake also imports libzip's command-line tools and
# stops the configure when the package libzip-tools is missing; pkg-config
# stands in then.
find_program(RR_ZIPCMP zipcmp)
if(RR_ZIPCMP)
  find_package(libzip CONFIG QUIET)
endif()
if(NOT TARGET libzip::zip)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET GLOBAL libzip)
  add_library(libzip::zip ALIAS PkgConfig::LIBZIP)
endif()

find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)

# A library of one folder below src/: it sees the other folders as "text/...",
# "state/..." and so on, and uses Qt without its keywords and without implicit
# conversions from char strings.
function(rr_bibliotheek naam)
  add_library(${naam} STATIC ${ARGN})
  target_include_directories(${naam} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(${naam} PUBLIC QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII)
endfunction()

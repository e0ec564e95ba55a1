# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a source file includes a header of a layer above its own. The
# include paths let every folder see every other, so the compiler would not
# notice; the layers are the libraries' links (src/*/CMakeLists.txt):
#   text, state                      the bottom: nothing of ours
#   webpages, ratinglist             state and text
#   report, werkmap                  ratinglist, state and text
#   stappen                          the folders above
#   ui                               stappen and the folders above
# Run as: cmake -DBRON=<the src folder> -P Lagencontrole.cmake
cmake_minimum_required(VERSION 3.25)

set(rr_mag_text "")
set(rr_mag_state "")
set(rr_mag_webpages "state;text")
set(rr_mag_ratinglist "state;text")
set(rr_mag_report "ratinglist;state;text")
set(rr_mag_werkmap "ratinglist;state;text")
set(rr_mag_stappen "text;state;webpages;ratinglist;report;werkmap")
set(rr_mag_ui "text;state;webpages;ratinglist;report;werkmap;stappen")

# The layer of a path below BRON: its first folder.
function(rr_laag pad uitkomst)
  file(RELATIVE_PATH relatief "${BRON}" "${pad}")
  string(REGEX REPLACE "/.*" "" laag "${relatief}")
  set(${uitkomst} "${laag}" PARENT_SCOPE)
endfunction()

if(NOT IS_DIRECTORY "${BRON}")
  message(FATAL_ERROR "geen map: ${BRON}")
endif()
file(GLOB_RECURSE rr_bestanden "${BRON}/*.h" "${BRON}/*.cpp")
set(rr_fouten "")
foreach(bestand IN LISTS rr_bestanden)
  rr_laag("${bestand}" eigen)
  if(NOT DEFINED rr_mag_${eigen})
    continue() # a file directly below the src folder belongs to no layer
  endif()
  get_filename_component(map "${bestand}" DIRECTORY)
  file(STRINGS "${bestand}" regels REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(regel IN LISTS regels)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*" "\\1" kop "${regel}")
    if(EXISTS "${map}/${kop}")
      set(doel "${map}/${kop}")
    elseif(EXISTS "${BRON}/${kop}")
      set(doel "${BRON}/${kop}")
    else()
      continue() # generated or outside the tree
    endif()
    get_filename_component(doel "${doel}" ABSOLUTE)
    rr_laag("${doel}" laag)
    if(NOT laag STREQUAL eigen AND NOT laag IN_LIST rr_mag_${eigen})
      file(RELATIVE_PATH wie "${BRON}" "${bestand}")
      list(APPEND rr_fouten "${wie} (${eigen}) neemt ${kop} op (${laag})")
    endif()
  endforeach()
endforeach()
if(rr_fouten)
  list(JOIN rr_fouten "\n  " tekst)
  message(FATAL_ERROR "Kop uit een hogere laag:\n  ${tekst}")
endif()

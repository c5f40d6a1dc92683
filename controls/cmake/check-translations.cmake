# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: LGPL-2.1-or-later

# Fails while the committed .ts files of a target lag behind its sources: runs
# lupdate on copies of them and looks for what it had to add, could not find a
# translation for, or found no longer used. The files themselves are not
# touched. cmake -DPROJECT=<file> -DLUPDATE=<lupdate> -DWORK_DIR=<folder> -P ...
foreach(var PROJECT LUPDATE WORK_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "check-translations.cmake: ${var} is not set")
  endif()
endforeach()
include("${PROJECT}")

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(json_sources "")
foreach(source IN LISTS sources)
  list(APPEND json_sources "\"${source}\"")
endforeach()
set(json_includes "")
foreach(dir IN LISTS include_paths)
  list(APPEND json_includes "\"${dir}\"")
endforeach()
set(copies "")
set(json_copies "")
foreach(ts IN LISTS translations)
  if(NOT EXISTS "${ts}")
    message(FATAL_ERROR "${ts} is missing: build the target update_translations (make translations)")
  endif()
  cmake_path(GET ts FILENAME name)
  file(COPY_FILE "${ts}" "${WORK_DIR}/${name}")
  list(APPEND copies "${WORK_DIR}/${name}")
  list(APPEND json_copies "\"${WORK_DIR}/${name}\"")
endforeach()
list(JOIN json_sources ", " json_sources)
list(JOIN json_includes ", " json_includes)
list(JOIN json_copies ", " json_copies)
file(WRITE "${WORK_DIR}/project.json"
     "{ \"projectFile\": \"${PROJECT}\", \"includePaths\": [ ${json_includes} ], "
     "\"sources\": [ ${json_sources} ], \"translations\": [ ${json_copies} ] }\n")

# The options of the update_translations target, but keeping what is no longer
# used, so that it shows.
execute_process(COMMAND "${LUPDATE}" -project "${WORK_DIR}/project.json" -locations none -silent
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${output}")
endif()

set(faults "")
foreach(copy IN LISTS copies)
  cmake_path(GET copy FILENAME name)
  file(READ "${copy}" text)
  # Each message on one line, so that a match cannot run on into the next one.
  # Semicolons (of "&amp;" too) would split CMake's lists.
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "\n" " " text "${text}")
  string(REPLACE "</message>" "</message>\n" text "${text}")
  string(REGEX MATCHALL "<source>[^\n]*<translation[^>]*type=\"(unfinished|vanished|obsolete)\""
         bad "${text}")
  foreach(entry IN LISTS bad)
    string(REGEX MATCH "<source>(.*)</source>" _ "${entry}")
    string(REPLACE "<semicolon>" ";" source "${CMAKE_MATCH_1}")
    string(REGEX MATCH "type=\"([a-z]+)\"$" _ "${entry}")
    string(APPEND faults "  ${name}: ${CMAKE_MATCH_1}: ${source}\n")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "The translations are behind the sources. Build the target "
          "update_translations (make translations), then translate what is unfinished "
          "(Qt Linguist) and drop what is no longer used:\n${faults}")
endif()
message(STATUS "Every text is translated.")

# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a program or library of the build tree, or of an install made
# from it into SCRATCH, has an empty or relative entry in its run path: the
# loader takes those from the folder the program is started in, so a library
# a stranger leaves there would be loaded. Only absolute folders and ones
# relative to the binary itself ($ORIGIN) are let through.
#   cmake -DBUILD=<build folder> -DSCRATCH=<folder inside it> -P check-runpaths.cmake
if(NOT BUILD OR NOT SCRATCH)
  message(FATAL_ERROR "usage: cmake -DBUILD=<dir> -DSCRATCH=<dir> -P check-runpaths.cmake")
endif()
find_program(READELF readelf REQUIRED)

file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${SCRATCH}/prefix"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "installing ${BUILD} into ${SCRATCH} failed")
endif()

# Programs and shared objects only: regular files (never a pipe or socket a
# running test has left in its home) that are executable or named as shared
# objects. Whatever of them is not ELF, readelf refuses, and it is passed over.
find_program(FIND find REQUIRED)
execute_process(COMMAND "${FIND}" "${BUILD}" -type f
                        "(" -perm -u+x -o -name "*.so" -o -name "*.so.*" ")" -print
                OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REPLACE "\n" ";" candidates "${found}")
set(checked 0)
set(faults "")
foreach(file IN LISTS candidates)
  execute_process(COMMAND "${READELF}" -d "${file}" OUTPUT_VARIABLE dynamic ERROR_QUIET
                  RESULT_VARIABLE read)
  if(NOT read EQUAL 0 OR NOT dynamic MATCHES "ynamic section")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  string(REGEX MATCHALL "\\((RPATH|RUNPATH)\\)[^\n]*\\[[^]\n]*\\]" entries "${dynamic}")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" path "${entry}")
    string(REPLACE ":" ";" folders "${path}")
    foreach(folder IN LISTS folders)
      if(NOT folder MATCHES "^(/|\\$ORIGIN|\\$\\{ORIGIN\\})")
        string(APPEND faults "\n  ${file}: run path [${path}] has the entry \"${folder}\"")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "no programs or libraries found under ${BUILD}")
endif()
if(faults)
  message(FATAL_ERROR "empty or relative run path entries:${faults}")
endif()
message(STATUS "${checked} programs and libraries: every run path entry is absolute or $ORIGIN")

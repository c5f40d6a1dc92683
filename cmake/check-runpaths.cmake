# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a program or library of the build tree, or of an install made
# from it into SCRATCH, has an empty or relative entry in its run path: the
# loader takes those from the folder the program is started in, so a library
# a stranger leaves there would be loaded. Only absolute folders and ones
# relative to the binary itself ($ORIGIN) are let through.
#   cmake -DBUILD=<build folder> -DSCRATCH=<empty folder> -P check-runpaths.cmake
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

file(GLOB_RECURSE candidates LIST_DIRECTORIES false "${BUILD}/*")
set(checked 0)
set(faults "")
foreach(file IN LISTS candidates)
  if(IS_SYMLINK "${file}")
    continue() # its target is in the list too
  endif()
  # An ELF file that the loader loads: a program or a shared object, not an
  # object file (e_type 2 or 3, little-endian, at byte 16).
  file(READ "${file}" head LIMIT 18 HEX)
  if(NOT head MATCHES "^7f454c46" OR NOT head MATCHES "(0200|0300)$")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  execute_process(COMMAND "${READELF}" -d "${file}" OUTPUT_VARIABLE dynamic ERROR_QUIET)
  string(REGEX MATCHALL "\\((RPATH|RUNPATH)\\)[^\n]*\\[[^]\n]*\\]" entries "${dynamic}")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" path "${entry}")
    string(REPLACE ":" ";" folders "${path}")
    foreach(folder IN LISTS folders)
      if(NOT folder MATCHES "^(/|\\$ORIGIN|\\$\\{ORIGIN\\})")
        string(APPEND faults "\n  ${file}: run path [${path}] has the entry \"${folder}\"")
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

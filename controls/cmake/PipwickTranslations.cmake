# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: LGPL-2.1-or-later

# The translations of a target, with Qt's LinguistTools:
#
#   pipwick_translations(<target> <catalogue> LANGUAGES de fr ... [CHECK]
#                        [ALSO_FROM <other targets>...])
#
# takes translations/<catalogue>_<language>.ts beside the target's sources,
# builds them into .qm files and puts those into the target as the resources
# ":/i18n/<catalogue>_<language>.qm". Building update_translations (make
# translations) refreshes the .ts files from the target's sources. With CHECK,
# the test <catalogue>_translations_complete fails while a text of the sources
# is missing from a .ts file, is still unfinished there, or is no longer used.
# ALSO_FROM names targets of the same folder whose texts belong to the same
# catalogue (a program's rules built apart from its windows).
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(PIPWICK_TRANSLATIONS_CHECK "${CMAKE_CURRENT_LIST_DIR}/check-translations.cmake")

function(pipwick_translations target catalogue)
  # Sources may still be added after this call; the work waits for the end of
  # the folder, when the target lists them all.
  # (A deferred call reads variables when it runs, so the values go in now.)
  list(JOIN ARGN " " rest)
  cmake_language(EVAL CODE
    "cmake_language(DEFER CALL _pipwick_translations_now [[${target}]] [[${catalogue}]] ${rest})")
endfunction()

function(_pipwick_translations_now target catalogue)
  cmake_parse_arguments(ARG "CHECK" "" "LANGUAGES;ALSO_FROM" ${ARGN})
  set(ts_files "")
  foreach(language IN LISTS ARG_LANGUAGES)
    list(APPEND ts_files "${CMAKE_CURRENT_SOURCE_DIR}/translations/${catalogue}_${language}.ts")
  endforeach()
  # The C++ files the target is built from. Left to itself, lupdate would also
  # get the entries Qt's own functions add (generator expressions that come out
  # empty, which it takes for this folder), and complain about each.
  get_target_property(all_sources ${target} SOURCES)
  foreach(other IN LISTS ARG_ALSO_FROM)
    get_target_property(other_sources ${other} SOURCES)
    list(APPEND all_sources ${other_sources})
  endforeach()
  set(sources "")
  foreach(source IN LISTS all_sources)
    if(source MATCHES "\\.(cpp|h)$" AND NOT source MATCHES "^\\$<")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
      list(APPEND sources "${source}")
    endif()
  endforeach()
  # No line numbers in the .ts files: they would change with every edit of the
  # sources and make every merge of them a conflict.
  qt_add_translations(${target}
    TS_FILES ${ts_files}
    SOURCES ${sources}
    RESOURCE_PREFIX "/i18n"
    LUPDATE_OPTIONS -no-obsolete -locations none -silent
    LRELEASE_OPTIONS -silent)

  if(ARG_CHECK)
    # What lupdate reads, for the check to read the same.
    set(project "${CMAKE_CURRENT_BINARY_DIR}/${catalogue}_translations_project.cmake")
    file(GENERATE OUTPUT "${project}" CONTENT
"set(sources \"${sources}\")
set(include_paths \"$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>\")
set(translations \"${ts_files}\")
")
    add_test(NAME ${catalogue}_translations_complete
             COMMAND "${CMAKE_COMMAND}"
                     "-DPROJECT=${project}"
                     "-DLUPDATE=$<TARGET_FILE:Qt6::lupdate>"
                     "-DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/${catalogue}_translations_check"
                     -P "${PIPWICK_TRANSLATIONS_CHECK}")
  endif()
endfunction()

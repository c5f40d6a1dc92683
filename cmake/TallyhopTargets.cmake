# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

set(TALLYHOP_CMAKE_DIR "${CMAKE_CURRENT_LIST_DIR}")

# The game's targets take the library's settings: one list of warnings and Qt
# strictness, and the bounds checks of PIPWICK_ASSERTIONS.
include("${CMAKE_CURRENT_LIST_DIR}/../controls/cmake/PipwickBuild.cmake")
function(tallyhop_strict target)
  pipwick_strict(${target})
endfunction()

# Gives each header of a target the include name <prefix/file.h> without putting
# the folder above it on anyone's include path: one forwarding header per file in
# the target's own folder of the build tree, as Qt makes its module headers. Only
# the headers listed are reachable. Headers of several folders share one prefix,
# so two of them with the same file name would make one include name mean
# either: that stops the configuration.
function(tallyhop_public_headers target prefix)
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_include")
  foreach(header IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
               OUTPUT_VARIABLE real)
    cmake_path(GET header FILENAME name)
    get_property(earlier GLOBAL PROPERTY "TALLYHOP_PUBLIC_HEADER_${prefix}/${name}")
    if(earlier AND NOT earlier STREQUAL real)
      message(FATAL_ERROR "<${prefix}/${name}> would name both ${earlier} and ${real}: "
                          "rename one of them")
    endif()
    set_property(GLOBAL PROPERTY "TALLYHOP_PUBLIC_HEADER_${prefix}/${name}" "${real}")
    file(CONFIGURE OUTPUT "${dir}/${prefix}/${name}" CONTENT "#include \"${real}\"\n" @ONLY)
  endforeach()
  target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${dir}>")
endfunction()

# A QtTest executable registered with CTest, run without a display. Each test has
# a home of its own, emptied before every run (a CTest fixture), so that neither
# the Hall of Fame's test-mode data folder, settings nor the sound client's
# runtime files carry over from an earlier or a crashed run, or from another test.
# The suite speaks English whatever the desktop's language (LANGUAGE): the
# programs a test starts would otherwise take that language up.
# With ACCESSIBILITY_BUS it runs where accessibility events are delivered: on an
# X server of its own with the accessibility bus (see pipwick_add_test()).
function(tallyhop_add_test name)
  cmake_parse_arguments(ARG "ACCESSIBILITY_BUS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  tallyhop_strict(${name})
  pipwick_test_assertions(${name})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  pipwick_register_test(${name} ${ARG_ACCESSIBILITY_BUS})

  set(home "${CMAKE_CURRENT_BINARY_DIR}/${name}-home")
  add_test(NAME ${name}_fresh_home
           COMMAND "${CMAKE_COMMAND}" "-DHOME=${home}" -P "${TALLYHOP_CMAKE_DIR}/fresh-home.cmake")
  set_tests_properties(${name}_fresh_home PROPERTIES FIXTURES_SETUP ${name}_home)
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED ${name}_home
    TIMEOUT 120
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_DATA_HOME=${home}/.local/share;XDG_CONFIG_HOME=${home}/.config;XDG_CACHE_HOME=${home}/.cache;XDG_RUNTIME_DIR=${home}/runtime;TALLYHOP_NO_SPLASH=1;LANGUAGE=en")
endfunction()

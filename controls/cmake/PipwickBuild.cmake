# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: LGPL-2.1-or-later

# With PIPWICK_ASSERTIONS, a read or write past the end of a standard
# container, or a broken assumption of Qt's own inline code, stops the program
# at once instead of passing unnoticed, in the library and the game themselves.
# Off unless asked for: what gets installed must not hang on whether the tests
# were built (a package built with or without its checks is the same package),
# and an inline Qt assertion must not abort a program that only links the
# library. A developer's build (make test) turns it on. The test programs
# always check, whatever the option (pipwick_test_assertions()).
option(PIPWICK_ASSERTIONS
  "Check bounds in the standard library and Qt's assertions in the library and the game" OFF)

# Settings for the library's own targets (and, through tallyhop_strict, the
# game's). Warnings and Qt strictness stay private, so programs that link the
# library are not forced into them.
function(pipwick_strict target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  target_compile_definitions(${target} PRIVATE
    QT_NO_KEYWORDS
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_CAST_FROM_BYTEARRAY
    QT_USE_QSTRINGBUILDER
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
  if(PIPWICK_ASSERTIONS)
    pipwick_test_assertions(${target})
  endif()
endfunction()

# The checks of PIPWICK_ASSERTIONS on one target of its own: every test
# program, so the inline code of the library's headers and of Qt that a test
# runs is checked in any build.
function(pipwick_test_assertions target)
  target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS QT_FORCE_ASSERTS)
endfunction()

# A QtTest executable registered with CTest, run without a display and with a
# private runtime folder so that nothing of the user's session leaks in.
# With ACCESSIBILITY_BUS it runs where the toolkit delivers accessibility
# events instead: on an X server of its own with the accessibility bus (Xvfb,
# dbus and at-spi2-core, which scripts/install-deps brings).
set(PIPWICK_ACCESSIBILITY_BUS_RUNNER "${CMAKE_CURRENT_LIST_DIR}/../tests/with-accessibility-bus.sh")
# Registers the test program of that name, directly or through the runner.
# Xvfb's own choice of a free display races when several start at once (two
# servers end up with one number), so such tests take turns.
function(pipwick_register_test name accessibility_bus)
  if(accessibility_bus)
    add_test(NAME ${name} COMMAND sh "${PIPWICK_ACCESSIBILITY_BUS_RUNNER}" $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK pipwick_x_server)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
endfunction()

function(pipwick_add_test name)
  cmake_parse_arguments(ARG "ACCESSIBILITY_BUS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  pipwick_strict(${name})
  pipwick_test_assertions(${name})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  pipwick_register_test(${name} ${ARG_ACCESSIBILITY_BUS})
  set(runtime_dir "${CMAKE_CURRENT_BINARY_DIR}/${name}-runtime")
  file(MAKE_DIRECTORY "${runtime_dir}")
  file(CHMOD "${runtime_dir}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set_tests_properties(${name} PROPERTIES
    TIMEOUT 120
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${runtime_dir}")
endfunction()


# CMake rewrites the run path of a binary as it installs it, and makes room
# for that by ending the run path of the build tree's binary with an empty
# entry, which the loader reads as the current folder: a library put where the
# program is started from would be loaded before the real one. So a binary
# that needs a run path where it is installed is linked twice from the same
# objects (its SOURCES must be $<TARGET_OBJECTS:...> of an object library):
# <target> for the build tree, which is never installed and so keeps its run
# path as it is, and <copy>, linked with <install_rpath> from the start and
# installed in its stead, with nothing left for CMake to rewrite. The copy
# has the target's file name, in a folder of its own.
function(pipwick_add_installed_copy target copy install_rpath)
  get_target_property(type ${target} TYPE)
  get_target_property(objects ${target} SOURCES)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  if(type STREQUAL "EXECUTABLE")
    add_executable(${copy} ${objects})
  else()
    add_library(${copy} MODULE ${objects})
  endif()
  target_link_libraries(${copy} PRIVATE ${libraries})
  set_target_properties(${copy} PROPERTIES
    OUTPUT_NAME ${name}
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "${install_rpath}"
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/for-install"
    LIBRARY_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/for-install")
endfunction()

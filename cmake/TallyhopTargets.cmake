set(TALLYHOP_CMAKE_DIR "${CMAKE_CURRENT_LIST_DIR}")

# Shared settings for every target of ours: warnings and Qt strictness stay
# private, so projects that link our libraries are not forced into them.
function(tallyhop_strict target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  target_compile_definitions(${target} PRIVATE
    QT_NO_KEYWORDS
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_CAST_FROM_BYTEARRAY
    QT_USE_QSTRINGBUILDER
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
  tallyhop_checked(${target})
endfunction()

# In a build that runs the tests, a read or write past the end of a standard
# container, or a broken assumption of Qt's own inline code, stops the program
# at once instead of passing unnoticed. It applies to the code under test as well
# as to the tests, because the faults sit in the former. Cheap enough for a
# developer's build; a distribution build turns it off with the option.
include(CMakeDependentOption)
cmake_dependent_option(TALLYHOP_ASSERTIONS
  "Check bounds in the standard library and Qt's assertions in our code" ON
  "BUILD_TESTING" OFF)
function(tallyhop_checked target)
  if(TALLYHOP_ASSERTIONS)
    target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS QT_FORCE_ASSERTS)
  endif()
endfunction()

# Gives each header of a target the include name <prefix/file.h> without putting
# the folder above it on anyone's include path: one forwarding header per file in
# the target's own folder of the build tree, as Qt makes its module headers. Only
# the headers listed are reachable.
function(tallyhop_public_headers target prefix)
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_include")
  foreach(header IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
               OUTPUT_VARIABLE real)
    cmake_path(GET header FILENAME name)
    file(CONFIGURE OUTPUT "${dir}/${prefix}/${name}" CONTENT "#include \"${real}\"\n" @ONLY)
  endforeach()
  target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${dir}>")
endfunction()

# A QtTest executable registered with CTest, run without a display. Each test has
# a home of its own, emptied before every run (a CTest fixture), so that neither
# the Hall of Fame's test-mode data folder, settings nor the audio back end's
# runtime files carry over from an earlier or a crashed run, or from another test.
function(tallyhop_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  tallyhop_strict(${name})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})

  set(home "${CMAKE_CURRENT_BINARY_DIR}/${name}-home")
  add_test(NAME ${name}_fresh_home
           COMMAND "${CMAKE_COMMAND}" "-DHOME=${home}" -P "${TALLYHOP_CMAKE_DIR}/fresh-home.cmake")
  set_tests_properties(${name}_fresh_home PROPERTIES FIXTURES_SETUP ${name}_home)
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED ${name}_home
    TIMEOUT 120
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_DATA_HOME=${home}/.local/share;XDG_CONFIG_HOME=${home}/.config;XDG_CACHE_HOME=${home}/.cache;XDG_RUNTIME_DIR=${home}/runtime;TALLYHOP_NO_SPLASH=1;QT_LOGGING_RULES=qt.multimedia*=false")
endfunction()

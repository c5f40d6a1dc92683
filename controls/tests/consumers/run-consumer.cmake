# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: LGPL-2.1-or-later

# Builds and runs one consumer project, as `cmake -P` from a CTest test:
#   MODE            installed | subdirectory
#   PIPWICK_SOURCE  the controls/ folder
#   PIPWICK_BINARY  its build folder (installed from, for MODE installed)
#   WORK            a scratch folder, emptied first
#   WITH_PLUGIN     1 when the Designer plugin was built (and so is installed)
#   GENERATOR, MAKE_PROGRAM, CXX_COMPILER, CXX_FLAGS, LINKER_FLAGS, BUILD_TYPE
#                   the outer build's tool settings, passed on
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command}\nfailed (${rc}):\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")
set(build "${WORK}/build")
set(configure_args
  -G "${GENERATOR}"
  -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
  -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
  "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
  "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}"
  "-DCMAKE_SHARED_LINKER_FLAGS=${LINKER_FLAGS}"
  -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
  # Only the scratch prefix may answer find_package(Pipwick).
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
  -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)

if(MODE STREQUAL "installed")
  foreach(component Pipwick_Runtime Pipwick_Development Pipwick_Designer)
    run("${CMAKE_COMMAND}" --install "${PIPWICK_BINARY}" --prefix "${prefix}" --component ${component})
  endforeach()
  run("${CMAKE_COMMAND}" -S "${PIPWICK_SOURCE}/tests/consumers/installed" -B "${build}"
      ${configure_args} "-DCMAKE_PREFIX_PATH=${prefix}")
  if(NOT run_output MATCHES "Pipwick 1\\.[0-9]+\\.[0-9]+ from ${prefix}/")
    message(FATAL_ERROR "find_package(Pipwick) did not take the scratch install:\n${run_output}")
  endif()
  # Where tools that switch logging categories find the library's.
  set(categories "${prefix}/share/qlogging-categories6/pipwick.categories")
  if(NOT EXISTS "${categories}")
    message(FATAL_ERROR "no ${categories} was installed")
  endif()
elseif(MODE STREQUAL "subdirectory")
  run("${CMAKE_COMMAND}" -S "${PIPWICK_SOURCE}/tests/consumers/subdirectory" -B "${build}"
      ${configure_args} "-DPIPWICK_SOURCE_DIR=${PIPWICK_SOURCE}")
else()
  message(FATAL_ERROR "MODE must be installed or subdirectory, not '${MODE}'")
endif()

run("${CMAKE_COMMAND}" --build "${build}")
run("${build}/consumer")
message(STATUS "${run_output}")

if(MODE STREQUAL "installed" AND WITH_PLUGIN)
  file(GLOB_RECURSE plugin "${prefix}/libpipwick_designer.so")
  if(NOT plugin)
    message(FATAL_ERROR "the Designer plugin was not installed under ${prefix}")
  endif()
  run("${CMAKE_COMMAND}" -E env LANGUAGE=de --unset=LC_ALL --unset=LC_MESSAGES
      --unset=PIPWICK_NO_TRANSLATIONS "${build}/plugin_check" "${plugin}")
  if(NOT run_output MATCHES "library: ${prefix}/")
    message(FATAL_ERROR "the installed plugin did not load the installed library:\n${run_output}")
  endif()
  if(NOT run_output MATCHES "words: %1 mal %2")
    message(FATAL_ERROR "the library loaded by the plugin did not speak German:\n${run_output}")
  endif()
  message(STATUS "${run_output}")
endif()

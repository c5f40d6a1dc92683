# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a source of the rules includes anything but the standard library,
# Qt's core, the library's whole-number rule and the rules' own headers: no
# widget, window, dialog or control may find its way in, not even through a
# header that would happen to compile.
#   cmake -DRULES_DIR=<game/rules> -DQT_CORE_DIR=<.../qt6/QtCore> -P widgetfree.cmake
foreach(setting RULES_DIR QT_CORE_DIR)
  if(NOT ${setting})
    message(FATAL_ERROR "widgetfree.cmake: ${setting} is not set")
  endif()
endforeach()

file(GLOB sources "${RULES_DIR}/*.h" "${RULES_DIR}/*.cpp")
set(refused "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include")
  cmake_path(GET source FILENAME file)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      list(APPEND refused "${file}: ${line}")
      continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    if(name MATCHES "^[a-z_]+$")
      continue() # the standard library
    elseif(name MATCHES "^(QtCore/)?(Q[A-Za-z]*)$" AND EXISTS "${QT_CORE_DIR}/${CMAKE_MATCH_2}")
      continue()
    elseif(name STREQUAL "pipwick/wholenumber.h")
      continue()
    elseif(name MATCHES "^game/([a-z]+\\.h)$" AND EXISTS "${RULES_DIR}/${CMAKE_MATCH_1}")
      continue()
    endif()
    list(APPEND refused "${file}: ${name}")
  endforeach()
endforeach()

if(refused)
  list(JOIN refused "\n  " text)
  message(FATAL_ERROR "The rules include what only a window may:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} rule sources include nothing that draws")

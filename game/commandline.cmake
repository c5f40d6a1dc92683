# SPDX-FileCopyrightText: 2026 Tallyhop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's identity and command line. Included from game/CMakeLists.txt
# after desktop.cmake, which names the desktop id.
configure_file("${CMAKE_CURRENT_LIST_DIR}/version.h.in"
               "${CMAKE_CURRENT_BINARY_DIR}/include/game/version.h" @ONLY)
target_sources(tallyhop_game PRIVATE
  "${CMAKE_CURRENT_LIST_DIR}/commandline.h"
  "${CMAKE_CURRENT_LIST_DIR}/commandline.cpp")
target_include_directories(tallyhop_game PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/include")

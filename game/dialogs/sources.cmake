# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's dialogs: options, end of game, name entry, About, the splash and the
# help window. Included from game/CMakeLists.txt.
target_sources(tallyhop_game PRIVATE
  dialogs/numberofplayersdialog.cpp
  dialogs/equationoptionsdialog.cpp
  dialogs/endgamedialog.cpp
  dialogs/getnamedialog.cpp
  dialogs/aboutdialog.cpp
  dialogs/splashwindow.cpp
  dialogs/helpwindow.cpp
  dialogs/readertree.cpp)
list(APPEND TALLYHOP_GAME_HEADERS
  dialogs/numberofplayersdialog.h
  dialogs/equationoptionsdialog.h
  dialogs/endgamedialog.h
  dialogs/getnamedialog.h
  dialogs/aboutdialog.h
  dialogs/splashwindow.h
  dialogs/helpwindow.h
  dialogs/readertree.h)

# The installed help page, found beside the program first (relocated or staged
# installs), then under the configured prefix; both go into <game/buildconfig.h>.
cmake_path(ABSOLUTE_PATH TALLYHOP_HELP_INSTALL_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE TALLYHOP_HELP_INSTALLED)
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE _tallyhop_bin_full)
file(RELATIVE_PATH TALLYHOP_HELP_FROM_BINDIR "${_tallyhop_bin_full}" "${TALLYHOP_HELP_INSTALLED}")

# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

target_sources(tallyhop_game PRIVATE
  optionsmenu.cpp
  numberofplayersdialog.cpp
  equationoptionsdialog.cpp)
list(APPEND TALLYHOP_GAME_HEADERS numberofplayersdialog.h equationoptionsdialog.h)

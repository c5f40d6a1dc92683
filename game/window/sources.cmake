# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The play window: MainWindow and the files that define its members (answer
# entry, keypad, accessibility, game over, menus), with what it needs to lay
# itself out and start. Included from game/CMakeLists.txt.
target_sources(tallyhop_game PRIVATE
  window/mainwindow.cpp
  window/playform.cpp
  window/layoutscaler.cpp
  window/controldraws.cpp
  window/answerentry.cpp
  window/keyboard.cpp
  window/playaccessibility.cpp
  window/gameover.cpp
  window/optionsmenu.cpp
  window/helpmenu.cpp
  window/linefit.cpp
  window/firstframe.cpp
  window/logging.cpp)
list(APPEND TALLYHOP_GAME_HEADERS
  window/mainwindow.h
  window/playform.h
  window/layoutscaler.h
  window/controldraws.h
  window/linefit.h
  window/firstframe.h
  window/logging.h)

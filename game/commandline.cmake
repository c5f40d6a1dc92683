# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's identity and command line. Included from game/CMakeLists.txt.
target_sources(tallyhop_game PRIVATE commandline.cpp)
list(APPEND TALLYHOP_GAME_HEADERS commandline.h)

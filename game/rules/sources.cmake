# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The rules of the game, apart from any window: what a rally, a deal, a ball's
# path, a typed answer and a game's result are. Included from game/CMakeLists.txt.
set(TALLYHOP_RULES_HEADERS
  rules/globals.h
  rules/rally.h
  rules/dealing.h
  rules/ballpath.h
  rules/answer.h
  rules/results.h
  rules/keycodes.h)
add_library(tallyhop_rules STATIC
  rules/globals.cpp
  rules/rally.cpp
  rules/dealing.cpp
  rules/ballpath.cpp
  rules/answer.cpp
  rules/results.cpp
  rules/keycodes.cpp
  ${TALLYHOP_RULES_HEADERS})
tallyhop_public_headers(tallyhop_rules game ${TALLYHOP_RULES_HEADERS})
target_link_libraries(tallyhop_rules PUBLIC Pipwick::Pipwick Qt6::Core)
tallyhop_strict(tallyhop_rules)

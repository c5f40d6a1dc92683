# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game in the user's language: the catalogues in translations/, built into
# the program, and the code that picks and installs them (with the Hall of
# Fame's and Qt's own). Included from game/CMakeLists.txt.
include(TallyhopTranslations)

target_sources(tallyhop_game PRIVATE translations.cpp)
list(APPEND TALLYHOP_GAME_HEADERS translations.h)
tallyhop_translations(tallyhop_game tallyhop LANGUAGES de fr)

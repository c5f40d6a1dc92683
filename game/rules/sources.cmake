# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The rules of the game, apart from any window: what a rally, a deal, a ball's
# path, a typed answer and a game's result are. Included from game/CMakeLists.txt.
set(TALLYHOP_RULES_HEADERS
  rules/globals.h
  rules/rally.h
  rules/draws.h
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
# Qt's core and the library's whole-number rule, nothing that draws: a rule
# that reached for a window, a dialog or a control would not build.
target_link_libraries(tallyhop_rules PUBLIC Qt6::Core PRIVATE Pipwick::WholeNumber)
tallyhop_strict(tallyhop_rules)

# The same from the other side: every rule linked into a program with nothing
# but Qt's core, so a rule calling into a widget fails to link; and no rule
# source names a header that draws.
add_executable(tallyhop_rules_alone rules/alone.cpp)
target_link_libraries(tallyhop_rules_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,tallyhop_rules>"
                      Qt6::Core)
tallyhop_strict(tallyhop_rules_alone)
if(BUILD_TESTING)
  get_target_property(_qt_core_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  list(FILTER _qt_core_dirs INCLUDE REGEX "/QtCore$")
  list(GET _qt_core_dirs 0 _qt_core_dir)
  add_test(NAME tallyhop_rules_widget_free
           COMMAND "${CMAKE_COMMAND}" "-DRULES_DIR=${CMAKE_CURRENT_SOURCE_DIR}/rules"
                   "-DQT_CORE_DIR=${_qt_core_dir}" -P "${CMAKE_CURRENT_SOURCE_DIR}/rules/widgetfree.cmake")
endif()

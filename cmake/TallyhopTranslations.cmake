# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game and the Hall of Fame build their catalogues as the library does.
include("${CMAKE_CURRENT_LIST_DIR}/../controls/cmake/PipwickTranslations.cmake")
function(tallyhop_translations target catalogue)
  if(BUILD_TESTING)
    pipwick_translations(${target} ${catalogue} ${ARGN} CHECK)
  else()
    pipwick_translations(${target} ${catalogue} ${ARGN})
  endif()
endfunction()

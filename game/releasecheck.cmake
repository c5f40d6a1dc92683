# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DVERSION=<project version> -DMETAINFO=<metainfo> -DCHANGELOG=<debian/changelog>
#       -P releasecheck.cmake
# Fails unless the newest release of the metainfo and the newest entry of the
# Debian changelog both name the project version.
file(STRINGS "${METAINFO}" release LIMIT_COUNT 1 REGEX "<release version=")
if(NOT release MATCHES "<release version=\"([^\"]+)\"")
  message(FATAL_ERROR "${METAINFO}: no release listed")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${METAINFO}: newest release is ${CMAKE_MATCH_1}, the project is ${VERSION}")
endif()

file(STRINGS "${CHANGELOG}" entry LIMIT_COUNT 1)
if(NOT entry MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\)")
  message(FATAL_ERROR "${CHANGELOG}: the first line is not a changelog entry")
endif()
# A Debian revision (1.0.0-2) packages the same release again.
string(REGEX REPLACE "-[^-]*$" "" debian_upstream "${CMAKE_MATCH_1}")
if(NOT debian_upstream STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG}: newest entry is ${CMAKE_MATCH_1}, the project is ${VERSION}")
endif()

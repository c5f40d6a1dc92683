# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Empties a test's private home before it runs: cmake -DHOME=<folder> -P fresh-home.cmake
if(NOT HOME)
  message(FATAL_ERROR "fresh-home.cmake: HOME is not set")
endif()
file(REMOVE_RECURSE "${HOME}")
file(MAKE_DIRECTORY "${HOME}/runtime")
# The runtime folder must be private to its user, or the audio back end refuses it.
file(CHMOD "${HOME}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(CHMOD "${HOME}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

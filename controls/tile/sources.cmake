# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: LGPL-2.1-or-later

list(APPEND PIPWICK_PUBLIC_HEADERS include/pipwick/ctile.h)
list(APPEND PIPWICK_CLASS_HEADERS CTile=ctile.h)
target_sources(pipwick PRIVATE
  tile/ctile.cpp
  tile/tilelayout.h
  tile/tilelayout.cpp
  tile/tileaccessible.h
  tile/tileaccessible.cpp)

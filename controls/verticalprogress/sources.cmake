# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: LGPL-2.1-or-later

list(APPEND PIPWICK_PUBLIC_HEADERS include/pipwick/verticalprogress.h)
list(APPEND PIPWICK_CLASS_HEADERS VerticalProgress=verticalprogress.h)
target_sources(pipwick PRIVATE
  verticalprogress/verticalprogress.cpp
  verticalprogress/segmentbox.h
  verticalprogress/segmentbox.cpp
  verticalprogress/segments.h
  verticalprogress/segments.cpp)

# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: LGPL-2.1-or-later

list(APPEND PIPWICK_PUBLIC_HEADERS include/pipwick/computerbusylights.h)
list(APPEND PIPWICK_CLASS_HEADERS ComputerBusyLights=computerbusylights.h)
target_sources(pipwick PRIVATE
  busylights/computerbusylights.cpp
  busylights/lightgrid.h
  busylights/lightgrid.cpp)

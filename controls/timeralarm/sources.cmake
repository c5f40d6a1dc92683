# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: LGPL-2.1-or-later

list(APPEND PIPWICK_PUBLIC_HEADERS include/pipwick/timeralarm.h)
list(APPEND PIPWICK_CLASS_HEADERS TimerAlarm=timeralarm.h)
target_sources(pipwick PRIVATE
  timeralarm/timeralarm.cpp
  timeralarm/timetext.h
  timeralarm/timetext.cpp)

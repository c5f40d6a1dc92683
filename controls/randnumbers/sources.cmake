# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: LGPL-2.1-or-later

list(APPEND PIPWICK_PUBLIC_HEADERS include/pipwick/randnumbers.h)
list(APPEND PIPWICK_CLASS_HEADERS RandNumbers=randnumbers.h)
target_sources(pipwick PRIVATE randnumbers/randnumbers.cpp)

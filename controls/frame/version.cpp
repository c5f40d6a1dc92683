// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include <pipwick/version.h>

namespace pipwick {

// Compiled into the library, so a program reads the library it was loaded
// with, not the header it was built with.
unsigned int version()
{
    return PIPWICK_VERSION;
}

const char* versionString()
{
    return PIPWICK_VERSION_STRING;
}

} // namespace pipwick

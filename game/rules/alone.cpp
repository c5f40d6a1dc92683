// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every rule linked into a program with nothing but Qt's core (the whole
// archive, whether used or not): a rule that calls into a widget, a window
// or a control leaves a symbol this program cannot find, and the build stops.
int main()
{
    return 0;
}

// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tree a screen reader walks, where the toolkit's own would mislead it:
// a widget's role where its class says something else, and the widgets a
// reader should not come upon at all.
#pragma once

#include <QAccessible>

class QWidget;

namespace tallyhop::readertree {

// The role a widget plays for assistive technology; its children are those
// not left out below. Set before anything asks for the widget's accessible
// interface: the toolkit keeps the first one it made. A Graphic has no
// children of its own (its pictures are how it is drawn).
void setRole(QWidget* widget, QAccessible::Role role);

// A widget that only draws (a shape behind other controls) or is never shown
// is left out of its parent's children, where the parent has a role set here.
void leaveOut(QWidget* widget);

// A widget that only holds others (a drawing surface) is passed over: its
// children are its parent's, and theirs report that parent as their own.
void passOver(QWidget* widget);

} // namespace tallyhop::readertree

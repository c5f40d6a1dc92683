// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

/// @file
/// Creation by class name: a host asks for "Pipwick.CTile" and gets a tile.
#pragma once

#include <pipwick/library.h>
#include <pipwick/pipwick_export.h>

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace pipwick {

class Control;

/// Makes one control as a child of the given parent (which may be nullptr).
using ControlFactory = std::function<Control*(QWidget* parent)>;

/// A new control of the class registered under @p creationName, or nullptr
/// for a name nobody registered. Names compare without regard to case.
///
/// The new control has run its constructor only; the host then calls
/// Control::UserControl_InitProperties() for a new placement or
/// Control::UserControl_ReadProperties() to restore saved settings.
PIPWICK_EXPORT Control* createControl(const QString& creationName, QWidget* parent = nullptr);

/// Registers a class of the host's own under @p creationName, replacing any
/// class registered under that name before.
PIPWICK_EXPORT void registerControl(const QString& creationName, ControlFactory factory);

/// Removes @p creationName; false when it was not registered.
PIPWICK_EXPORT bool unregisterControl(const QString& creationName);

/// Whether createControl() knows @p creationName.
PIPWICK_EXPORT bool isRegistered(const QString& creationName);

/// Every registered name, spelt as it was registered, in no fixed order.
PIPWICK_EXPORT QStringList registeredNames();

} // namespace pipwick

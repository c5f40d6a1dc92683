// Creation by class name: a host asks for "Pipwick.CTile" and gets a tile.
#pragma once

#include <pipwick/pipwick_export.h>

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace pipwick {

class Control;

using ControlFactory = std::function<Control*(QWidget* parent)>;

// nullptr for a name nobody registered. Names compare without regard to case.
PIPWICK_EXPORT Control* createControl(const QString& creationName, QWidget* parent = nullptr);

// The library's own creation names are registered from the start; a host may
// unregister them and register them again, or add classes of its own.
PIPWICK_EXPORT void registerLibrary();
PIPWICK_EXPORT void unregisterLibrary();
PIPWICK_EXPORT void registerControl(const QString& creationName, ControlFactory factory);
PIPWICK_EXPORT bool unregisterControl(const QString& creationName);
PIPWICK_EXPORT bool isRegistered(const QString& creationName);
PIPWICK_EXPORT QStringList registeredNames();

// The creation names the library answers for.
PIPWICK_EXPORT QStringList libraryCreationNames();

} // namespace pipwick

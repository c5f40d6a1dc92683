// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The gallery: one page per control, and a status line where a failure that a
// control reports is shown instead of ending the program.
#pragma once

#include <pipwick/enums.h>

#include <QLabel>
#include <QMainWindow>
#include <QString>

#include <exception>
#include <functional>
#include <utility>

class QComboBox;
class QSpinBox;
class QFormLayout;
class QGroupBox;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace pipwick {
class Control;
}

namespace pipwick::gallery {

class StatusLine : public QLabel
{
public:
    explicit StatusLine(QWidget* parent = nullptr);
    void report(const QString& text);
    void fail(const QString& what, const QString& reason);
};

// Runs what a person asked for; whatever the control throws ends up on the
// status line. Returns false when it failed.
template <typename Action> bool attempt(StatusLine* status, const QString& what, Action&& action)
{
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const std::exception& e) {
        status->fail(what, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        status->fail(what, QStringLiteral("unknown failure"));
    }
    return false;
}

// The sixteen palette colours as swatches. The box is editable so that any
// index, one outside the palette included, can be tried.
QComboBox* makePaletteCombo(QWidget* parent);
// The index a palette combo holds, or false when its text is not a number.
bool paletteComboIndex(const QComboBox* combo, int* index);

// A push button that Enter presses while it has the focus, as in a dialog.
QPushButton* makeButton(const QString& text, QWidget* parent, const QString& objectName = {});
// A number field that assigns typed digits once, on Enter or on leaving it,
// so typing "12" never first assigns 1.
QSpinBox* makeSpin(int low, int high, int value, const QString& objectName, QWidget* parent);

// A form row "label" with a palette combo named "cbo" + name that starts at
// current. A colour picked from the list, or an index typed and confirmed
// with Enter, goes to set; the outcome lands on the status line, and refresh
// runs after every try. The connections end with context, the control.
QComboBox* addPaletteRow(QFormLayout* form, QWidget* parent, QObject* context, const QString& label,
                         const QString& name, color_t current, StatusLine* status,
                         std::function<void(int index)> set, std::function<void()> refresh);

// A group box "Events" that lists what a control reports, numbered, the
// newest last and 500 at most, with a button that clears it. The control's
// property-changed notification is listed already; a page adds the control's
// own events through append, with list as their context.
struct EventLog
{
    QGroupBox* box;
    QListWidget* list;
    std::function<void(const QString& text)> append;
};
EventLog makeEventLog(QWidget* parent, Control* control, const QString& objectName);

// A typed value as a variant: a whole number when it reads as one, else text.
QVariant variantFromText(const QString& text);

QWidget* makeTilePage(StatusLine* status);
QWidget* makeRandNumbersPage(StatusLine* status);
QWidget* makeBusyLightsPage(StatusLine* status);
QWidget* makeTimerAlarmPage(StatusLine* status);
QWidget* makeVerticalProgressPage(StatusLine* status);

class GalleryWindow : public QMainWindow
{
public:
    explicit GalleryWindow(QWidget* parent = nullptr);

    // Further controls arrive as further pages.
    void addPage(QWidget* page, const QString& title);
    // Pages count from 0; an index out of range keeps the current page.
    void showPage(int index);
    StatusLine* status() const { return m_status; }

private:
    QTabWidget* m_pages;
    StatusLine* m_status;
};

} // namespace pipwick::gallery

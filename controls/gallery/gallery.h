// The gallery: one page per control, and a status line where a failure that a
// control reports is shown instead of ending the program.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QString>

#include <exception>
#include <utility>

class QComboBox;
class QTabWidget;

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

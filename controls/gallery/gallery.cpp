// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The gallery's window, its pages and its status line.
#include "gallery.h"

#include <pipwick/control.h>
#include <pipwick/enums.h>
#include <pipwick/palette.h>

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaEnum>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>
#include <memory>

namespace pipwick::gallery {

// Builds the parts that the gallery's pages share, and the window that holds those pages as
// scrolling tabs. The window creates its status line before the pages, because each page maker is
// handed the pointer and reports through it. A palette row passes the chosen index through attempt
// to the caller's setter, writes the outcome to the status line and then calls the caller's
// refresh. An event log hands its append function back to the page, so the page's own events share
// one numbered list with the property changes.
StatusLine::StatusLine(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("statusLine"));
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    report(QStringLiteral("Ready."));
}

void StatusLine::report(const QString& text)
{
    // Drops the red and bold that an earlier failure left behind.
    setStyleSheet(QString());
    setText(text);
}

void StatusLine::fail(const QString& what, const QString& reason)
{
    // A red that stands out on the desktop's own window colour: a dark red on
    // a light scheme, a light one on a dark scheme.
    const bool darkGround = palette().color(QPalette::Window).lightnessF() < 0.5;
    setStyleSheet(QStringLiteral("color: %1; font-weight: bold;")
                      .arg(darkGround ? QStringLiteral("#ff8a80") : QStringLiteral("#b00000")));
    // Both texts go in through one arg call, so a "%2" inside what stays as it is and is not
    // replaced by the reason.
    setText(QStringLiteral("%1 failed: %2").arg(what, reason));
}

QComboBox* makePaletteCombo(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    // Otherwise Enter on typed text would add a row, and rows would no longer match palette
    // indexes.
    combo->setInsertPolicy(QComboBox::NoInsert);
    const QMetaEnum names = QMetaEnum::fromType<color_t>();
    for (int i = 0; i < PaletteSize; ++i) {
        QPixmap swatch(16, 16);
        swatch.fill(paletteColor(i));
        // The index is stored twice: as item data, read when a row is picked, and at the start of
        // the text, where paletteComboIndex finds it.
        combo->addItem(QIcon(swatch),
                       QStringLiteral("%1 %2").arg(i).arg(QLatin1String(names.valueToKey(i))), i);
    }
    combo->setToolTip(QStringLiteral("Pick a colour, or type any index and press Enter"));
    return combo;
}

// Reads only the number at the start of the text, so "4 name" gives 4 and "-3" gives -3. Text
// without a leading number, or with one too large for an int, returns false and leaves *index
// untouched.
bool paletteComboIndex(const QComboBox* combo, int* index)
{
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*([-+]?\\d+)"));
    const QRegularExpressionMatch m = leadingNumber.match(combo->currentText());
    if (!m.hasMatch())
        return false;
    bool ok = false;
    const int value = m.captured(1).toInt(&ok);
    if (ok)
        *index = value;
    return ok;
}

QSpinBox* makeSpin(int low, int high, int value, const QString& objectName, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    // The range comes before the value, since setValue cuts to the range in force: under the
    // default 0 to 99, a start value of 250 would become 99.
    spin->setRange(low, high);
    spin->setValue(value);
    spin->setObjectName(objectName);
    spin->setAccelerated(true);
    spin->setKeyboardTracking(false);
    return spin;
}

QPushButton* makeButton(const QString& text, QWidget* parent, const QString& objectName)
{
    auto* button = new QPushButton(text, parent);
    if (!objectName.isEmpty())
        button->setObjectName(objectName);
    button->setAutoDefault(true); // Enter presses a focused button, as in a dialog
    return button;
}

QComboBox* addPaletteRow(QFormLayout* form, QWidget* parent, QObject* context, const QString& label,
                         const QString& name, color_t current, StatusLine* status,
                         std::function<void(int index)> set, std::function<void()> refresh)
{
    QComboBox* combo = makePaletteCombo(parent);
    combo->setObjectName(QStringLiteral("cbo") + name);
    // Rows were added in index order, so row and palette index are the same number. Setting the
    // row in code does not emit activated, so set is not called here.
    combo->setCurrentIndex(int(current));
    form->addRow(label, combo);
    auto apply = [=](int index) {
        const QString what = QStringLiteral("%1 = %2").arg(name).arg(index);
        if (attempt(status, what, [&] { set(index); }))
            status->report(what);
        refresh();
    };
    QObject::connect(combo, &QComboBox::activated, context, [=](int row) {
        combo->lineEdit()->setModified(false); // Enter on a listed colour: applied once
        apply(combo->itemData(row).toInt());
    });
    // This signal also comes when the field merely loses the focus. The modified flag is set by
    // typing only, so leaving an untouched field applies nothing.
    QObject::connect(combo->lineEdit(), &QLineEdit::editingFinished, context, [=] {
        if (!combo->lineEdit()->isModified())
            return;
        // Cleared before applying, so that losing the focus after Enter does not apply the same
        // text again.
        combo->lineEdit()->setModified(false);
        int index = 0;
        if (paletteComboIndex(combo, &index)) {
            apply(index);
            if (index >= 0 && index < PaletteSize)
                combo->setCurrentIndex(index); // its swatch again
        } else
            status->fail(QStringLiteral("%1 = %2").arg(name, combo->currentText()),
                         QStringLiteral("not a palette index (a whole number)"));
    });
    return combo;
}

EventLog makeEventLog(QWidget* parent, Control* control, const QString& objectName)
{
    auto* box = new QGroupBox(QStringLiteral("Events"), parent);
    auto* column = new QVBoxLayout(box);
    auto* log = new QListWidget(box);
    log->setObjectName(objectName);
    auto* clear = makeButton(QStringLiteral("C&lear log"), box, QStringLiteral("cmdClearLog"));
    column->addWidget(log, 1);
    column->addWidget(clear);
    // Shared by every copy of append and by the clear button, which starts the numbering at 1
    // again.
    auto counter = std::make_shared<int>(0);
    auto append = [log, counter](const QString& text) {
        log->addItem(QStringLiteral("%1. %2").arg(++*counter).arg(text));
        // Dropping old rows does not renumber the rest: after 501 events the list runs from 2 to
        // 501.
        while (log->count() > 500)
            delete log->takeItem(0);
        log->scrollToBottom();
    };
    // append holds a plain pointer to the list, so the list is the context and the connection ends
    // with it.
    QObject::connect(control, &Control::propertyChanged, log, [=](const QString& name) {
        append(QStringLiteral("propertyChanged(\"%1\")").arg(name));
    });
    QObject::connect(clear, &QPushButton::clicked, log, [=] {
        log->clear();
        *counter = 0;
    });
    return {box, log, append};
}

// Only numbers that fit 16 bits become whole numbers: " 12 " gives 12, while "40000" and "1.5"
// stay text, with their spaces kept.
QVariant variantFromText(const QString& text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (ok && number >= std::numeric_limits<std::int16_t>::min() &&
        number <= std::numeric_limits<std::int16_t>::max())
        return QVariant(number);
    return QVariant(text);
}

GalleryWindow::GalleryWindow(QWidget* parent)
    : QMainWindow(parent), m_pages(new QTabWidget(this)), m_status(new StatusLine(this))
{
    setObjectName(QStringLiteral("gallery"));
    setWindowTitle(QStringLiteral("Pipwick gallery"));
    m_pages->setObjectName(QStringLiteral("pages"));
    setCentralWidget(m_pages);
    statusBar()->addWidget(m_status, 1);

    // The order of these calls fixes the page numbers: showPage(2) opens the stopwatch page.
    addPage(makeTilePage(m_status), QStringLiteral("Equation &tile"));
    addPage(makeRandNumbersPage(m_status), QStringLiteral("Random &numbers"));
    addPage(makeTimerAlarmPage(m_status), QStringLiteral("Stop&watch and alarm"));
    addPage(makeBusyLightsPage(m_status), QStringLiteral("&Busy lights"));
    addPage(makeVerticalProgressPage(m_status), QStringLiteral("&Vertical progress"));
    // The size the pages read best at, where the screen has room for it; a
    // tenth of the work area is left for the window's frame.
    QSize size(980, 640);
    // A work area of 1024 x 768 allows 922 x 691, so the window opens at 922 x 640.
    if (const QScreen* s = screen())
        size = size.boundedTo(s->availableGeometry().size() * 0.9);
    resize(size);
}

void GalleryWindow::addPage(QWidget* page, const QString& title)
{
    // On a small screen, or at a large scale factor, a page scrolls instead of
    // pushing the window past the screen's edges.
    auto* scroller = new QScrollArea(m_pages);
    scroller->setObjectName(page->objectName() + QStringLiteral("Scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    // Lets the page grow with the tab; it scrolls only once the tab is smaller than the page's
    // minimum size.
    scroller->setWidgetResizable(true);
    // The scroll area takes ownership of the page here.
    scroller->setWidget(page);
    m_pages->addTab(scroller, title);
}

void GalleryWindow::showPage(int index)
{
    if (index >= 0 && index < m_pages->count())
        m_pages->setCurrentIndex(index);
}

} // namespace pipwick::gallery

#include "gallery.h"

#include <pipwick/enums.h>
#include <pipwick/palette.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPixmap>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>

#include <limits>

namespace pipwick::gallery {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("statusLine"));
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    report(QStringLiteral("Ready."));
}

void StatusLine::report(const QString& text)
{
    setStyleSheet(QString());
    setText(text);
}

void StatusLine::fail(const QString& what, const QString& reason)
{
    setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    setText(QStringLiteral("%1 failed: %2").arg(what, reason));
}

QComboBox* makePaletteCombo(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    const QMetaEnum names = QMetaEnum::fromType<color_t>();
    for (int i = 0; i < PaletteSize; ++i) {
        QPixmap swatch(16, 16);
        swatch.fill(paletteColor(i));
        combo->addItem(QIcon(swatch),
                       QStringLiteral("%1 %2").arg(i).arg(QLatin1String(names.valueToKey(i))), i);
    }
    combo->setToolTip(QStringLiteral("Pick a colour, or type any index and press Enter"));
    return combo;
}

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

    addPage(makeTilePage(m_status), QStringLiteral("Equation &tile"));
    addPage(makeRandNumbersPage(m_status), QStringLiteral("Random &numbers"));
    addPage(makeTimerAlarmPage(m_status), QStringLiteral("Stop&watch and alarm"));
    addPage(makeBusyLightsPage(m_status), QStringLiteral("&Busy lights"));
    addPage(makeVerticalProgressPage(m_status), QStringLiteral("&Vertical progress"));
    resize(980, 640);
}

void GalleryWindow::addPage(QWidget* page, const QString& title)
{
    m_pages->addTab(page, title);
}

void GalleryWindow::showPage(int index)
{
    if (index >= 0 && index < m_pages->count())
        m_pages->setCurrentIndex(index);
}

} // namespace pipwick::gallery

// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Under a dark desktop palette every text of the game stands out from what it
// is drawn on, measured from the pixels its window renders: the play window,
// its tiles and scores, the dialogs, the splash, the directions and the Hall
// of Fame.
#include "gametest.h"

#include <game/aboutdialog.h>
#include <game/endgamedialog.h>
#include <game/equationoptionsdialog.h>
#include <game/getnamedialog.h>
#include <game/globals.h>
#include <game/helpwindow.h>
#include <game/mainwindow.h>
#include <game/numberofplayersdialog.h>
#include <game/sound.h>
#include <game/splashwindow.h>

#include <halloffame/hof.h>
#include <pipwick/ctile.h>

#include "contrast.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <memory>

using tallyhop::MainWindow;

namespace {

// Where a control's own text lies, so that neither its frame nor its
// indicator is taken for the text.
QRect textRegion(const QWidget* widget)
{
    const QFontMetrics metrics(widget->font());
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return contrast::textArea(label);
    // The text's place is worked out by hand from the font. With a box of 100 by 24, a text 16
    // wide and an ascent of 12, the inside runs from x = 4 to 95, so the region starts at 95 - 16
    // = 79 and at y = 11 - 6 = 5, and is 16 by 12.
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
        // Right-aligned, centred on the box's middle.
        const int width = metrics.horizontalAdvance(box->text());
        const QRect inside = box->rect().adjusted(4, 0, -4, 0);
        return QRect(inside.right() - width, inside.center().y() - metrics.ascent() / 2, width,
                     metrics.ascent());
    }
    // The style is asked where the contents lie, since the indicator's size and spacing are its
    // choice. The text is then placed in that area, left and centred in height, and trimmed by a
    // pixel on each side.
    if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect contents =
            radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        return metrics.boundingRect(contents, Qt::AlignLeft | Qt::AlignVCenter, radio->text())
            .adjusted(1, 1, -1, -1);
    }
    // The ampersand marks the shortcut key and is not drawn as a character; counted in the width,
    // it would make the region wider than the text.
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        return metrics.boundingRect(button->rect(), Qt::AlignCenter, text).adjusted(1, 1, -1, -1);
    }
    // Other kinds of widget are measured over their whole area, frame included.
    return widget->rect();
}

double shown(const QWidget* widget)
{
    return contrast::shownContrast(widget, textRegion(widget));
}

// A macro rather than a function because QVERIFY returns from the function it stands in: this way
// a failure ends the test itself and is reported at the calling line. The argument is evaluated
// once, and a hidden widget fails before its pixels are measured. The do-while makes the whole a
// single statement.
#define QVERIFY_READABLE(widget)                                                                   \
    do {                                                                                           \
        const QWidget* measured_ = (widget);                                                       \
        QVERIFY(measured_);                                                                        \
        QVERIFY(measured_->isVisible());                                                           \
        const double ratio_ = shown(measured_);                                                    \
        QVERIFY2(ratio_ >= contrast::Readable,                                                     \
                 qPrintable(QStringLiteral("%1: %2").arg(measured_->objectName()).arg(ratio_)));   \
    } while (false)

// The block of the page whose format passes the test, scrolled into view; its
// place in the viewer's viewport.
QRect showBlock(QTextBrowser* viewer, const std::function<bool(const QTextBlock&)>& wanted)
{
    QTextDocument* page = viewer->document();
    // Blocks are taken in page order and the first match wins, so later headings or tips are not
    // looked at.
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        if (!wanted(block))
            continue;
        // Within its side margins: where its own background is painted.
        const QTextBlockFormat format = block.blockFormat();
        const QRectF box = page->documentLayout()->blockBoundingRect(block).adjusted(
            format.leftMargin(), 0, -format.rightMargin(), 0);
        // Asks for the block to stand 8 pixels below the top edge. The scroll bar limits the value
        // to its range, which is why the position below is computed from the value it really took:
        // a block at 300 asks for 292 and shows at 8, but with a maximum of 250 it shows at 50.
        viewer->verticalScrollBar()->setValue(static_cast<int>(box.top()) - 8);
        // Rounding outwards to whole pixels can take in a strip of the surroundings; the inset of
        // 2 removes it, and the intersection drops what lies outside the viewport.
        return box.toAlignedRect()
            .translated(-viewer->horizontalScrollBar()->value(),
                        -viewer->verticalScrollBar()->value())
            .adjusted(2, 2, -2, -2)
            .intersected(viewer->viewport()->rect());
    }
    // No block matched. The empty rectangle makes the caller's isEmpty() check fail before
    // anything is measured.
    return {};
}

} // namespace

// Each test builds its window under the dark palette, waits until it is exposed and measures the
// contrast in the text's own region, not over the whole window. The game's globals outlive a
// single row, so cleanup() puts the player count back.
class TestContrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void playWindowTextsStandOut_data();
    void playWindowTextsStandOut();
    void dialogTextsStandOut_data();
    void dialogTextsStandOut();
    void splashCreditsStandOut();
    void directionsStandOut_data();
    void directionsStandOut();
    void hallOfFameTableStandsOut();
};

void TestContrast::initTestCase()
{
    // The environment, style and palette are set here, before the first window is made. Fusion
    // paints its controls from the application's palette, where a native style may use colours of
    // its own.
    gametest::prepareEnvironment();
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(contrast::darkPalette());
}

void TestContrast::cleanup()
{
    // Qt Test calls this after each data row too, including a row that failed, so a two-player row
    // cannot pass its count on to the next.
    tallyhop::globals().NumPlayers = 1;
}

void TestContrast::playWindowTextsStandOut_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("part");
    // The player count of a row must be one that shows the control, since a hidden widget fails
    // the test. An empty part means that the control itself is measured; otherwise the part is a
    // child looked up inside it.
    QTest::newRow("left label") << 1 << QStringLiteral("lblPlayer1") << QString();
    QTest::newRow("right label") << 2 << QStringLiteral("lblPlayer2") << QString();
    QTest::newRow("score caption") << 1 << QStringLiteral("lblScore") << QString();
    QTest::newRow("one-player score") << 1 << QStringLiteral("lblOnePlayerScore") << QString();
    QTest::newRow("player 1 score")
        << 2 << QStringLiteral("lblTwoPlayerScore_Player1") << QString();
    QTest::newRow("player 2 score")
        << 2 << QStringLiteral("lblTwoPlayerScore_Player2") << QString();
    QTest::newRow("tile operands")
        << 1 << QStringLiteral("eq_left_0") << QStringLiteral("lblMathSymbol");
    QTest::newRow("tile operator")
        << 1 << QStringLiteral("eq_right_4") << QStringLiteral("lblMathOperator");
    QTest::newRow("answer box") << 1 << QStringLiteral("txtPlayer1") << QString();
    QTest::newRow("button") << 1 << QStringLiteral("cmdQuit") << QString();
    QTest::newRow("keypad") << 1 << QStringLiteral("cmdKey_10") << QString();
}

void TestContrast::playWindowTextsStandOut()
{
    QFETCH(int, players);
    QFETCH(QString, control);
    QFETCH(QString, part);
    MainWindow w;
    w.Form_Load();
    // Start-up deals for one player.
    tallyhop::globals().NumPlayers = static_cast<std::int16_t>(players);
    // Deals again with the player count set above. Setting it before Form_Load() would be lost, as
    // start-up goes back to one player.
    w.ResetGame();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Without text the answer box would have a region of no width, leaving nothing to measure. The
    // other rows get the same text.
    w.txtPlayer1->setText(QStringLiteral("12"));
    const QWidget* widget = w.findChild<QWidget*>(control);
    // Checked before the lookup of the part, which goes through this pointer.
    QVERIFY(widget);
    if (!part.isEmpty())
        widget = widget->findChild<QWidget*>(part);
    QVERIFY_READABLE(widget);
}

void TestContrast::dialogTextsStandOut_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("control");
    // The label's name goes into the row's name, as in "end game lblGameOver", so a failure tells
    // which text is hard to read.
    for (const char* label : {"lblGameOver", "lblCorrectAnswer", "lblGoodGame"})
        QTest::addRow("end game %s", label)
            << QStringLiteral("frmEndGame") << QString::fromLatin1(label);
    for (const char* label : {"lblCanEnterHall", "lblEnterName"})
        QTest::addRow("name entry %s", label)
            << QStringLiteral("frmGetName") << QString::fromLatin1(label);
    for (const char* label : {"lblTitle", "lblVersion", "lblCredits"})
        QTest::addRow("about %s", label)
            << QStringLiteral("frmAbout") << QString::fromLatin1(label);
    QTest::newRow("players") << QStringLiteral("frmNumberOfPlayers")
                             << QStringLiteral("optNumPlayers_1");
    QTest::newRow("equations") << QStringLiteral("frmEquationOptions")
                               << QStringLiteral("optDivision");
}

void TestContrast::dialogTextsStandOut()
{
    QFETCH(QString, dialog);
    QFETCH(QString, control);
    tallyhop::GameState& g = tallyhop::globals();
    // Set before the dialog is built, and for each row anew. The numbers agree as a missed sum: 5
    // + 6 = 11 was the correct answer and 12 was entered.
    g.NoAnswer = false;
    g.EnteredAnswer = 12;
    g.CorrectAnswer = 11;
    g.MissedOp1 = 5;
    g.MissedOp2 = 6;
    g.WinnerScore = 7;
    std::unique_ptr<QDialog> shownDialog;
    // The names are compared in turn, and one that matches none of them ends in the equation
    // options dialog; a new dialog needs its own branch as well as its rows.
    if (dialog == QLatin1String("frmEndGame"))
        shownDialog = std::make_unique<tallyhop::EndGameDialog>(std::function<void()>{},
                                                                std::function<void()>{});
    else if (dialog == QLatin1String("frmGetName"))
        shownDialog = std::make_unique<tallyhop::GetNameDialog>();
    else if (dialog == QLatin1String("frmAbout"))
        shownDialog = std::make_unique<tallyhop::AboutDialog>();
    else if (dialog == QLatin1String("frmNumberOfPlayers"))
        shownDialog = std::make_unique<tallyhop::NumberOfPlayersDialog>(nullptr);
    else
        shownDialog = std::make_unique<tallyhop::EquationOptionsDialog>();
    // Opened with show() and not exec(), which would hold the test here until the dialog was
    // closed.
    shownDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(shownDialog.get()));
    QVERIFY_READABLE(shownDialog->findChild<QWidget*>(control));
}

void TestContrast::splashCreditsStandOut()
{
    // The title and version lines carry colours of their own design; the
    // credits line is drawn in black for the window's blue.
    // Shown without its reveal, which would pause the test.
    tallyhop::SplashWindow::setTiming({0, 0});
    tallyhop::SplashWindow splash;
    // The line is made visible by hand, since the reveal is skipped and a hidden label would fail
    // the check.
    splash.lblCredits->show();
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QVERIFY_READABLE(splash.lblCredits);
}

void TestContrast::directionsStandOut_data()
{
    QTest::addColumn<bool>("tip");
    QTest::newRow("heading") << false;
    QTest::newRow("tip on its own background") << true;
}

void TestContrast::directionsStandOut()
{
    QFETCH(bool, tip);
    QWidget owner;
    // Declared after its owner and so destroyed before it.
    tallyhop::HelpWindow help(&owner);
    help.showContents(tallyhop::defaultHelpFilePath());
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    // A tip is recognised by having a background brush of its own, the heading by its level 1. The
    // search waits until the window is exposed, because the block's place depends on the width the
    // page is laid out in.
    const QRect block = showBlock(help.viewer, [tip](const QTextBlock& b) {
        return tip ? b.blockFormat().background().style() != Qt::NoBrush
                   : b.blockFormat().headingLevel() == 1;
    });
    QVERIFY(!block.isEmpty());
    // The viewport is measured rather than the viewer, as the rectangle is given in the viewport's
    // coordinates.
    const double ratio = contrast::shownContrast(help.viewer->viewport(), block);
    QVERIFY2(ratio >= contrast::Readable, qPrintable(QString::number(ratio)));
}

void TestContrast::hallOfFameTableStandsOut()
{
    MainWindow w;
    w.Form_Load();
    w.HOF->AddRecord(QStringLiteral("Ada"), 12, QStringLiteral("1/2/26 3:04 PM"));
    // Stays 0 if no heading is found, which is below the readable limit and so fails the test at
    // the end.
    double heading = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // ShowRecords() does not return while its modal dialog is open, so this runs from the
        // dialog's own event loop. It finds nothing until the dialog is up, and simply tries again
        // at the next tick.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (const auto* label = modal->findChild<QLabel*>(QStringLiteral("lblHeading")))
                heading = shown(label);
            // Done whether or not the label was found; otherwise the dialog would stay open and
            // the test would hang instead of failing.
            modal->close();
        }
    });
    // Must be running before ShowRecords() is called, since the lines after that call wait for the
    // dialog to close.
    answer.start(20);
    w.HOF->ShowRecords();
    // The added record is removed before the check, because a failing QVERIFY2 returns at once and
    // would leave it behind.
    w.HOF->DeleteAllRecords();
    QVERIFY2(heading >= contrast::Readable, qPrintable(QString::number(heading)));
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"

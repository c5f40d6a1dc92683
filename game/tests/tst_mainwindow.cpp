// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play window: its controls at their design places, start-up, the new
// game, the scaling to the screen and the commands.
#include "gametest.h"

#include <game/firstframe.h>
#include <game/globals.h>
#include <game/mainwindow.h>
#include <pipwick/shape.h>
#include <game/sound.h>

#include <halloffame/hof.h>
#include <pipwick/ctile.h>
#include <pipwick/randnumbers.h>
#include <pipwick/random.h>
#include <pipwick/twips.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <set>

using tallyhop::MainWindow;

namespace {

// Object names of the controls whose height scaling leaves at the design value while their place
// and width stretch. scaleLayoutStretchesEveryControl picks its expected height by this set: at
// 12000 x 9000 txtPlayer1 stays 372 twips high, while cmdStart, also 372 by design, becomes 465. A
// control that starts or stops keeping its height must be added or removed here.
const QSet<QString> kKeptHeights = {
    QStringLiteral("txtPlayer1"), QStringLiteral("txtPlayer2"),
    QStringLiteral("lblOnePlayerScore"), QStringLiteral("lblTwoPlayerScore_Player1"),
    QStringLiteral("lblTwoPlayerScore_Player2")};

} // namespace

// Each test function gets a window of its own: init builds it and cleanup destroys it. The game
// state in tallyhop::globals() lives outside the window, so tests that depend on it call Form_Load
// first, which puts back the defaults checked in startUpLeavesANewGameWaiting, and change single
// fields only after that.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void controlsSitAtTheirDesignPlaces_data();
    void controlsSitAtTheirDesignPlaces();
    void controlsSitInTheirContainers();
    void controlsCarryTheirCaptions();
    void windowAndTimerAreSetUp();
    void menusCarryTheirItemsInOrder();
    void fieldDrawingAreaLeavesItsBorderOut();
    void tilesAreCreatedByNameAndShowEquations();

    void startUpLeavesANewGameWaiting();
    void scaleLayoutStretchesEveryControl_data();
    void scaleLayoutStretchesEveryControl();
    void scaleLayoutAtDesignSizeMovesNothing();
    void typeFollowsTheSmallerStretch_data();
    void typeFollowsTheSmallerStretch();
    void aScreenOfNoSizeLeavesTheDesignType();
    void workAfterTheFirstFrameWaitsForAFrame();
    void workAfterTheFirstFrameRunsOnceWhenBothWaysEndTogether();
    void workAfterTheFirstFrameComesWithoutAFrameAllTheSame();
    void screensWiderThanSixteenBitsKeepTheirProportions();
    void screensBeyondTheFieldsSixteenBitsShrinkEvenly_data();
    void screensBeyondTheFieldsSixteenBitsShrinkEvenly();
    void resetWithTwoPlayersShowsBothScores();
    void resetDealsWithTheEquationTypesOperator_data();
    void resetDealsWithTheEquationTypesOperator();
    void startBeginsTheRally();
    void resetDuringARallyStopsTheBallAndDealsAgain();
    void gameMenuItemsPressTheButtons();
    void enableMenusLeavesTheGameMenuAlone();
    void hallOfFameDisplayApplaudsAndShowsTheTable();
    void hallOfFamePasswordAnswersAreTold();
    void quitClosesEveryWindowAndSavesTheRecords();
    void windowCoversTheWorkAreaAndKeepsItsSize();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();

private:
    // Owns the window for one test function. The control pointers the tests read through it are
    // good until cleanup resets it.
    std::unique_ptr<MainWindow> w;
};

void TestMainWindow::initTestCase()
{
    gametest::prepareEnvironment();
}

// The fixed seed makes deals and target tiles repeat from run to run, which
// resetDuringARallyStopsTheBallAndDealsAgain relies on when it expects a second deal to differ
// from the first.
void TestMainWindow::init()
{
    w = std::make_unique<MainWindow>();
    // After the window: restoring its random-number control reseeds from the clock.
    pipwick::random::seed(7);
}

// QTest calls this after a failed test function too, so a window left behind by a check that
// returned early is still gone before init builds the next one.
void TestMainWindow::cleanup()
{
    w.reset();
    pipwick::random::setSource({});
}

// Places are relative to each control's parent, in twips. scaleLayoutStretchesEveryControl_data
// reuses these rows, so a row added here is checked at the design size and again stretched.
void TestMainWindow::controlsSitAtTheirDesignPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRectF>("twips");

    const auto row = [](const QString& name, double l, double t, double wd, double h) {
        QTest::newRow(qPrintable(name)) << name << QRectF(l, t, wd, h);
    };
    row(QStringLiteral("picField"), 2280, 960, 5052, 4812);
    row(QStringLiteral("picBall"), 2280, 1920, 252, 255);
    row(QStringLiteral("imgBall_0"), 0, 0, 240, 240);
    // Tiles stand 960 twips apart but are 972 high, so neighbours overlap by 12. The last one ends
    // at 4800 + 972 = 5772, exactly where the field ends (960 + 4812). The columns overlap the
    // field's sides by 12 as well: 1680 + 612 = 2292 against the field's left edge at 2280.
    for (int i = 0; i < 5; ++i) {
        row(QStringLiteral("eq_left_%1").arg(i), 1680, 960 + 960 * i, 612, 972);
        row(QStringLiteral("eq_right_%1").arg(i), 7320, 960 + 960 * i, 612, 972);
    }
    row(QStringLiteral("txtPlayer1"), 480, 3360, 612, 372);
    row(QStringLiteral("txtPlayer2"), 8520, 3360, 615, 372);
    row(QStringLiteral("lblPlayer1"), 360, 3000, 852, 252);
    row(QStringLiteral("lblPlayer2"), 8400, 3000, 852, 252);
    row(QStringLiteral("shpLeft"), 240, 2760, 1092, 1212);
    row(QStringLiteral("shpRight"), 8280, 2760, 1092, 1212);
    row(QStringLiteral("lblScore"), 4440, 120, 720, 240);
    row(QStringLiteral("lblOnePlayerScore"), 4320, 360, 975, 375);
    row(QStringLiteral("lblTwoPlayerScore_Player1"), 3600, 360, 975, 375);
    row(QStringLiteral("lblTwoPlayerScore_Player2"), 5040, 360, 975, 375);
    row(QStringLiteral("shpOnePlayerScore"), 3960, 120, 1695, 735);
    row(QStringLiteral("shpTwoPlayerScore"), 3240, 120, 3135, 735);
    row(QStringLiteral("shpGame"), 2880, 6000, 3972, 612);
    row(QStringLiteral("cmdReset"), 3000, 6120, 1092, 372);
    row(QStringLiteral("cmdStart"), 4320, 6120, 1092, 372);
    row(QStringLiteral("cmdQuit"), 5640, 6120, 1092, 372);
    row(QStringLiteral("frameKeypad"), 120, 4200, 1452, 1572);
    // The keypad, calculator style, relative to its frame.
    const int digitLeft[10] = {0, 0, 480, 960, 0, 480, 960, 0, 480, 960};
    // Both arrays are indexed by the digit, not by the position on the pad: digit 5 is at (480,
    // 480), the middle, and 0 at (0, 1200), bottom left. Clear fills the rest of the bottom row,
    // 480 + 972 = 1452, the full width of the frame.
    const int digitTop[10] = {1200, 840, 840, 840, 480, 480, 480, 120, 120, 120};
    for (int d = 0; d <= 9; ++d)
        row(QStringLiteral("cmdKey_%1").arg(d), digitLeft[d], digitTop[d], 492, 372);
    row(QStringLiteral("cmdKey_10"), 480, 1200, 972, 372);
}

void TestMainWindow::controlsSitAtTheirDesignPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRectF, twips);
    // The search by object name goes through all levels of children, so keys inside the frame and
    // the picture inside the ball box are found as well.
    auto* control = w->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(pipwick::geometry(control), twips);
}

// Design places are relative to the parent, so a control in the wrong container could have the
// right numbers and still show up elsewhere. This checks the nesting that the table of places
// takes for granted.
void TestMainWindow::controlsSitInTheirContainers()
{
    QVERIFY(w->picField->isAncestorOf(w->picBall));
    for (QLabel* img : w->imgBall)
        QVERIFY(w->picBall->isAncestorOf(img));
    for (int i = 0; i <= 10; ++i) {
        QPushButton* key = w->cmdKey[static_cast<std::size_t>(i)];
        QCOMPARE(key->objectName(), QStringLiteral("cmdKey_%1").arg(i));
        QCOMPARE(key->parentWidget(), w->frameKeypad);
    }
    // The stores are hidden; the visible one is the ball. Nothing is read
    // while the window is built; a store holds its picture once asked for it.
    QVERIFY(!w->imgBall[0]->isHidden());
    for (std::size_t i = 1; i <= 3; ++i)
        QVERIFY(w->imgBall[i]->isHidden());
    for (QLabel* img : w->imgBall)
        QVERIFY(img->pixmap().isNull());
    // Both sides are brought to one pixel format, so that the comparison is about the picture and
    // not about how each pixmap happens to be stored.
    const auto image = [](const QPixmap& p) {
        return p.toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const auto file = [](const char* path) {
        return QPixmap(QLatin1String(path)).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    // Indexed like imgBall. Entry 0 is the visible ball, which takes the same picture as store 1;
    // it is compared further down, once the ball has been shown.
    const char* const files[] = {":/pictures/ball.png", ":/pictures/ball.png",
                                 ":/pictures/ball_out_left.png", ":/pictures/ball_out_right.png"};
    // The order inside the loop matters: ballPicture fills the store, and only then does the
    // label's own pixmap have something to compare. Asking for the picture must not make the
    // hidden store visible.
    for (std::size_t i = 1; i <= 3; ++i) {
        QCOMPARE(image(w->ballPicture(i)), file(files[i]));
        QCOMPARE(image(w->imgBall[i]->pixmap()), file(files[i]));
        QVERIFY(w->imgBall[i]->isHidden());
    }
    // The ball shows its store's picture when it is first shown.
    QVERIFY(w->imgBall[0]->pixmap().isNull());
    // The window has to be shown before the ball box: a child of a hidden window does not become
    // visible and gets no show event, so the ball would have no first showing to take its picture
    // at.
    w->show();
    w->picBall->show();
    QCOMPARE(image(w->imgBall[0]->pixmap()), file(files[0]));
    w->picBall->hide();
    QVERIFY(w->imgBall[0]->hasScaledContents());
    QVERIFY(w->picBall->isHidden());
}

void TestMainWindow::controlsCarryTheirCaptions()
{
    QCOMPARE(w->lblPlayer1->text(), QStringLiteral("Player 1"));
    // Both labels read "Player 1" as built. ResetGame changes the right one to "Player 2" when
    // NumPlayers is 2, and back again for one player.
    QCOMPARE(w->lblPlayer2->text(), QStringLiteral("Player 1"));
    QCOMPARE(w->lblScore->text(), QStringLiteral("Score"));
    QCOMPARE(w->cmdReset->text(), QStringLiteral("Reset"));
    QCOMPARE(w->cmdStart->text(), QStringLiteral("Start"));
    QCOMPARE(w->cmdQuit->text(), QStringLiteral("Quit"));
    for (int d = 0; d <= 9; ++d)
        QCOMPARE(w->cmdKey[static_cast<std::size_t>(d)]->text(), QString::number(d));
    QCOMPARE(w->cmdKey[10]->text(), QStringLiteral("Clear"));
    QVERIFY(w->frameKeypad->title().isEmpty());
    QCOMPARE(w->txtPlayer1->maxLength(), 3);
    QCOMPARE(w->txtPlayer2->maxLength(), 3);
    QVERIFY(w->txtPlayer1->alignment() & Qt::AlignRight);
}

void TestMainWindow::windowAndTimerAreSetUp()
{
    QCOMPARE(w->objectName(), QStringLiteral("main"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Tallyhop"));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->centralWidget()->palette().color(QPalette::Window), QColor(0, 192, 192));
    QCOMPARE(w->picField->palette().color(QPalette::Window), QColor(0, 192, 0));
    QCOMPARE(w->picBall->palette().color(QPalette::Window), QColor(0, 192, 0));

    // Finding the same object by name and through the member shows that the name belongs to the
    // timer the window really uses.
    QCOMPARE(w->tmrMove, w->findChild<QTimer*>(QStringLiteral("tmrMove")));
    QCOMPARE(w->tmrMove->interval(), 60);
    QVERIFY(!w->tmrMove->isActive());
    // Qt's default coarse timers may be off by about five percent, up to 3 ms on a 60 ms step; a
    // precise timer keeps to the millisecond where the system can.
    QCOMPARE(w->tmrMove->timerType(), Qt::PreciseTimer);

    QCOMPARE(w->findChild<famery::HOF*>(QStringLiteral("HOF")), w->HOF);
    QCOMPARE(w->HOF->datafilename(), QStringLiteral("tly.top"));
    QCOMPARE(w->findChild<pipwick::RandNumbers*>(QStringLiteral("PwRandNumbers")),
             w->PwRandNumbers);

    // Shapes take no clicks, so the boxes and buttons under them stay usable.
    QVERIFY(w->shpLeft->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestMainWindow::menusCarryTheirItemsInOrder()
{
    const QList<QAction*> bar = w->menuBar()->actions();
    QCOMPARE(bar.size(), 4);
    const QList<QMenu*> menus = {w->mnuGame, w->mnuOptions, w->mnuHallOfFame, w->mnuHelp};
    const QStringList titles = {QStringLiteral("&Game"), QStringLiteral("&Options"),
                                QStringLiteral("Hall Of &Fame"), QStringLiteral("&Help")};
    // Each entry joins object name and caption with a colon, so one list comparison covers names,
    // mnemonics, order and the number of items in a menu.
    const QList<QStringList> items = {
        {QStringLiteral("mnuStart:&Start"), QStringLiteral("mnuReset:&Reset"),
         QStringLiteral("mnuQuit:&Quit")},
        {QStringLiteral("mnuNumberOfPlayers:&Number Of Players"),
         QStringLiteral("mnuEquationOptions:&Equation Options")},
        {QStringLiteral("mnuDisplayHallOfFame:&Display"),
         QStringLiteral("mnuDeleteHallOfFame:D&elete")},
        {QStringLiteral("mnuDirections:&Directions"), QStringLiteral("mnuAbout:&About")}};
    const QStringList names = {QStringLiteral("mnuGame"), QStringLiteral("mnuOptions"),
                               QStringLiteral("mnuHallOfFame"), QStringLiteral("mnuHelp")};
    for (int m = 0; m < 4; ++m) {
        QCOMPARE(bar[m], menus[m]->menuAction());
        QCOMPARE(menus[m]->objectName(), names[m]);
        QCOMPARE(menus[m]->title(), titles[m]);
        QStringList got;
        for (QAction* a : menus[m]->actions())
            got << a->objectName() + QLatin1Char(':') + a->text();
        QCOMPARE(got, items[m]);
    }
}

// With 15 twips to the pixel, two pixels on each of two sides make 60 twips: 5052 - 60 = 4992 and
// 4812 - 60 = 4752. The same 60 is taken off in the expected right anchors of the tests further
// down.
void TestMainWindow::fieldDrawingAreaLeavesItsBorderOut()
{
    // Two pixels of sunken border on each side of the field; the ball box has none.
    QCOMPARE(MainWindow::innerWidth(w->picField), 4992.0);
    QCOMPARE(MainWindow::innerHeight(w->picField), 4752.0);
    QCOMPARE(MainWindow::innerWidth(w->picBall), 252.0);
    QCOMPARE(MainWindow::innerHeight(w->picBall), 255.0);
}

void TestMainWindow::tilesAreCreatedByNameAndShowEquations()
{
    // A set of pointers: ten different entries at the end prove that no tile was stored in two
    // places of the columns.
    std::set<pipwick::CTile*> tiles;
    for (std::size_t i = 0; i < 5; ++i) {
        QCOMPARE(w->eq_left[i]->objectName(), QStringLiteral("eq_left_%1").arg(i));
        QCOMPARE(w->eq_right[i]->objectName(), QStringLiteral("eq_right_%1").arg(i));
        for (pipwick::CTile* t : {w->eq_left[i], w->eq_right[i]}) {
            QCOMPARE(t->DrawState(), pipwick::tile_math_symbol);
            QCOMPARE(t->BackColor(), pipwick::Blue);
            tiles.insert(t);
        }
    }
    QCOMPARE(tiles.size(), 10u);
}

void TestMainWindow::startUpLeavesANewGameWaiting()
{
    tallyhop::GameState& g = tallyhop::globals();
    // These values differ from the defaults on purpose. A Form_Load that left one of them alone
    // would fail the checks below instead of passing by luck.
    g.NumPlayers = 2; // start-up sets its own defaults
    g.EquationType = 3;
    g.DialogAccepted = true;
    w->Form_Load();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->activateWindow();
    // The focus check below needs an active window, since QApplication::focusWidget() answers for
    // the active window. Windows are shown and activated asynchronously, hence the waits.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));

    QCOMPARE(g.HighestOperand, 9);
    QCOMPARE(g.EquationType, 0);
    QCOMPARE(g.NumPlayers, 1);
    QCOMPARE(g.PointsPerAnswer, 1);
    QCOMPARE(g.LowOperand, 0);
    QCOMPARE(g.OperatorSymbol.toString(), QStringLiteral("+"));
    QCOMPARE(g.DialogAccepted, false);
    QCOMPARE(g.Player1Score, 0);
    QCOMPARE(g.Player2Score, 0);
    QCOMPARE(g.SpeedUpCount, 0);

    for (const auto& column : {w->eq_left, w->eq_right}) {
        // First operands are collected per column. Five different values mean that no two tiles of
        // a column share one, though the two columns may have values in common.
        std::set<int> firsts;
        for (pipwick::CTile* t : column) {
            QCOMPARE(t->Operator().toString(), QStringLiteral("+"));
            QCOMPARE(t->DrawState(), pipwick::tile_math_symbol);
            firsts.insert(t->Op1().toInt());
            QVERIFY(t->Op2().toInt() >= 0 && t->Op2().toInt() <= 9);
        }
        QCOMPARE(firsts.size(), 5u);
    }
    QVERIFY(w->txtPlayer1->text().isEmpty());
    QVERIFY(w->txtPlayer2->text().isEmpty());
    QCOMPARE(w->shpLeft->BorderColor(), 0);
    QCOMPARE(w->shpRight->BorderColor(), 0);
    QVERIFY(w->lblOnePlayerScore->isVisible());
    QCOMPARE(w->lblOnePlayerScore->text(), QStringLiteral("0"));
    QVERIFY(w->shpOnePlayerScore->isVisible());
    QVERIFY(!w->shpTwoPlayerScore->isVisible());
    QVERIFY(!w->lblTwoPlayerScore_Player1->isVisible());
    QVERIFY(!w->lblTwoPlayerScore_Player2->isVisible());
    QCOMPARE(w->lblPlayer2->text(), QStringLiteral("Player 1"));
    QVERIFY(!w->picBall->isVisible());
    QVERIFY(!w->tmrMove->isActive());
    QCOMPARE(w->tmrMove->interval(), 60);
    QVERIFY(w->cmdStart->isEnabled() && w->cmdReset->isEnabled() && w->cmdQuit->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w->cmdStart);
    for (QMenu* m : {w->mnuGame, w->mnuOptions, w->mnuHallOfFame, w->mnuHelp})
        QVERIFY(m->menuAction()->isEnabled());
    QVERIFY(w->isVisible());

    // Laid out for this screen, the anchors follow the scaled tiles and field.
    const QSize screen = w->screen()->size();
    // 15 twips to the pixel: an 800 x 600 screen is 12000 x 9000 twips. The expected values are
    // worked out from the screen in use, so the test does not depend on its size.
    const double W = screen.width() * 15.0;
    const double H = screen.height() * 15.0;
    QCOMPARE(pipwick::geometry(w->eq_left[0]).height(), 972.0 / 7200 * H);
    QCOMPARE(pipwick::geometry(w->picField).width(), 5052.0 / 9600 * W);
    const int h = static_cast<int>(std::nearbyint(972.0 / 7200 * H));
    // The right anchor lies 3 twips inside the field's drawing area. On an 800 x 600 screen the
    // field is 6315 twips wide, less 60 for the border and 3 more: 6252. The left anchor is 3, the
    // same distance from the other side.
    const int rightX = static_cast<int>(std::nearbyint(5052.0 / 9600 * W - 60 - 3));
    for (std::size_t i = 0; i < 5; ++i) {
        QCOMPARE(w->LeftCentre[i].X, 3);
        QCOMPARE(w->RightCentre[i].X, rightX);
        QCOMPARE(w->LeftCentre[i].Y, w->RightCentre[i].Y);
    }
    // Anchors step by a tile's scaled height, not by the spacing of the tiles: on 800 x 600 that
    // is 972 x 1.25 = 1215, where the tiles themselves stand 1200 apart.
    QCOMPARE(w->LeftCentre[1].Y - w->LeftCentre[0].Y, h);

    // The hidden ball waits beside right tile 0, and the first crossing
    // heads left from there to tile TargetTile.
    const QRectF ball = pipwick::geometry(w->picBall);
    // The waiting ball is flush with the right edge of the drawing area and centred on the anchor
    // in height. On 800 x 600 its left edge is 6255 - 315 = 5940.
    QCOMPARE(ball.left(), MainWindow::innerWidth(w->picField) - MainWindow::innerWidth(w->picBall));
    QCOMPARE(ball.top(), w->RightCentre[0].Y - MainWindow::innerHeight(w->picBall) / 2);
    QCOMPARE(w->ReceivingSide, 0);
    QCOMPARE(w->SourceTile, 0);
    // The target is drawn at random, so only its range can be stated; the source of the first
    // crossing is fixed.
    QVERIFY(w->TargetTile >= 0 && w->TargetTile <= 4);
    QCOMPARE(w->BallStep, 0);
    // Index 149 is the end of the crossing, at the left anchor. The path starts a ball's width
    // left of the right anchor, 6252 - 315 = 5937 on 800 x 600, which is 3 twips from where the
    // hidden ball waits.
    QCOMPARE(w->BallPath[149].X, 3);
    QCOMPARE(w->BallPath[0].X,
             static_cast<int>(std::nearbyint(rightX - 252.0 / 9600 * W)));
}

void TestMainWindow::scaleLayoutStretchesEveryControl_data()
{
    controlsSitAtTheirDesignPlaces_data();
}

void TestMainWindow::scaleLayoutStretchesEveryControl()
{
    QFETCH(QString, name);
    QFETCH(QRectF, twips);
    // 12000 / 9600 and 9000 / 7200 are both 1.25, so one factor serves for all four numbers.
    // Nested controls scale within their parent in the same way: key 5 moves from 480 to 600
    // inside the frame.
    w->ScaleLayout(12000, 9000);
    auto* control = w->findChild<QWidget*>(name);
    QVERIFY(control);
    // The kept heights are the one exception to the common factor; those controls still move and
    // widen with the rest.
    const double height = kKeptHeights.contains(name) ? twips.height() : twips.height() * 1.25;
    QCOMPARE(pipwick::geometry(control),
             QRectF(twips.left() * 1.25, twips.top() * 1.25, twips.width() * 1.25, height));
    QCOMPARE(tallyhop::globals().KeypadLeftOnePlayer, 150);
    QCOMPARE(tallyhop::globals().KeypadLeftTwoPlayers, 10050);
}

void TestMainWindow::scaleLayoutAtDesignSizeMovesNothing()
{
    // Scaled once for a large screen and then for the design screen: every
    // control is laid out from its design values, not from the last result.
    w->ScaleLayout(19200, 15360);
    // The factor across is 19200 / 9600 = 2, so 120 becomes 240 and 8040 becomes 16080. Had the
    // next call started from these results, its values would be twice the design's.
    QCOMPARE(tallyhop::globals().KeypadLeftOnePlayer, 240);
    QCOMPARE(tallyhop::globals().KeypadLeftTwoPlayers, 16080);
    w->ScaleLayout(9600, 7200);
    QCOMPARE(pipwick::geometry(w->picField), QRectF(2280, 960, 5052, 4812));
    QCOMPARE(pipwick::geometry(w->cmdKey[10]), QRectF(480, 1200, 972, 372));
    QCOMPARE(pipwick::geometry(w->txtPlayer2), QRectF(8520, 3360, 615, 372));
    QCOMPARE(tallyhop::globals().KeypadLeftOnePlayer, 120);
    QCOMPARE(tallyhop::globals().KeypadLeftTwoPlayers, 8040);
    // The nearest whole twip, halves to the even neighbour.
    w->ScaleLayout(10020, 7200); // 125.25 and 8391.75
    QCOMPARE(tallyhop::globals().KeypadLeftOnePlayer, 125);
    QCOMPARE(tallyhop::globals().KeypadLeftTwoPlayers, 8392);
    // A width whose results are whole already: 120 x 10000 / 9600 = 125 and 8040 x 10000 / 9600 =
    // 8375. Rounding must leave them as they are.
    w->ScaleLayout(10000, 7200); // 125 exactly, 8375 exactly
    QCOMPARE(tallyhop::globals().KeypadLeftOnePlayer, 125);
    QCOMPARE(tallyhop::globals().KeypadLeftTwoPlayers, 8375);
    w->ScaleLayout(9840, 7200); // 123 and 8241
    QCOMPARE(tallyhop::globals().KeypadLeftOnePlayer, 123);
    w->ScaleLayout(9800, 7200); // 122.5 -> 122, 8207.5 -> 8208
    QCOMPARE(tallyhop::globals().KeypadLeftOnePlayer, 122);
    QCOMPARE(tallyhop::globals().KeypadLeftTwoPlayers, 8208);
}

// The scale is the smaller of W / 9600 and H / 7200. 19200 x 15360 gives 2 and 2.13, so 2; 28800 x
// 16200 gives 3 and 2.25, so 2.25. Rows limited by the width and rows limited by the height are
// both present.
void TestMainWindow::typeFollowsTheSmallerStretch_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<double>("scale");
    QTest::newRow("design") << 9600 << 7200 << 1.0;
    QTest::newRow("1280 x 1024, narrower") << 19200 << 15360 << 2.0;
    QTest::newRow("1920 x 1080, wider") << 28800 << 16200 << 2.25;
    QTest::newRow("3840 x 2160") << 57600 << 32400 << 4.5;
}

void TestMainWindow::typeFollowsTheSmallerStretch()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(double, scale);
    w->ScaleLayout(W, H);
    const auto points = [](const QWidget* widget) { return widget->font().pointSizeF(); };
    // The factors are the design sizes in points: 8 for buttons and keys, 9 for captions. Type
    // uses one scale for both directions, while places and widths stretch separately across and
    // down.
    QCOMPARE(points(w->cmdStart), 8 * scale);
    QCOMPARE(points(w->cmdKey[10]), 8 * scale);
    QCOMPARE(points(w->lblScore), 9 * scale);
    QCOMPARE(points(w->lblPlayer2), 9 * scale);
    // The answer boxes and the scores keep their design heights; their type
    // grows with the layout only as far as a line still fits them.
    const QRectF box = pipwick::geometry(w->txtPlayer2);
    QCOMPARE(box, QRectF(8520.0 / 9600 * W, 3360.0 / 7200 * H, 615.0 / 9600 * W, 372));
    QCOMPARE(pipwick::geometry(w->lblTwoPlayerScore_Player1).height(), 375.0);
    QCOMPARE(pipwick::geometry(w->lblPlayer1).height(), 252.0 / 7200 * H);
    // The score is as large as its label's design height allows, and never
    // larger than the layout's type.
    const double scoreLine = QFontMetricsF(w->lblOnePlayerScore->font()).height();
    // Three checks pin the score's type without naming a size, which depends on the fonts
    // installed. It is no larger than 14 points scaled, its line fits the label's 375 / 15 = 25
    // pixels, and it is either at full size or has a line of more than 24 pixels. Type made
    // needlessly small fails the last one.
    QVERIFY(points(w->lblOnePlayerScore) <= 14 * scale);
    QVERIFY(scoreLine <= 375.0 / 15);
    QVERIFY(points(w->lblOnePlayerScore) == 14 * scale || scoreLine > 375.0 / 15 - 1);
    // The answer fits its box, whatever the screen, in bold.
    QVERIFY(points(w->txtPlayer1) <= 12 * scale);
    // Strictly less than the box's 372 / 15 = 24.8 pixels, because the box's frame takes part of
    // that height.
    QVERIFY(QFontMetricsF(w->txtPlayer2->font()).height() < box.height() / 15);
    QVERIFY(w->txtPlayer1->font().bold());
    // Fitting the size must not swap the typeface: the box keeps the same family as the buttons.
    QCOMPARE(w->txtPlayer2->font().family(), w->cmdStart->font().family());
}

// Scaling by zero would ask for type of 0 points, which QFont does not accept. The type therefore
// stays at its design sizes: 12 points bold in the answer boxes, 8 on the buttons and 9 on the
// captions.
void TestMainWindow::aScreenOfNoSizeLeavesTheDesignType()
{
    w->ScaleLayout(0, 0);
    for (QLineEdit* box : {w->txtPlayer1, w->txtPlayer2}) {
        QCOMPARE(box->font().pointSizeF(), 12.0);
        QVERIFY(box->font().bold());
    }
    QCOMPARE(w->cmdStart->font().pointSizeF(), 8.0);
    QCOMPARE(w->lblScore->font().pointSizeF(), 9.0);
}

namespace {

// A window that counts its paint events and can make the first one slow, so that the tests can
// tell whether work ran before or after a frame.
struct CountingPaints : QWidget
{
    int paints = 0;
    // A first frame that takes this long to draw.
    int firstPaintMs = 0;
    void paintEvent(QPaintEvent*) override
    {
        // Sleeping inside the paint event blocks the event loop, so timers that fall due meanwhile
        // are all overdue when it returns. Later paints do not sleep.
        if (++paints == 1)
            QThread::msleep(static_cast<unsigned long>(firstPaintMs));
    }
};

// Runs the event loop as the program does, letting it wait for events.
void runEventLoopFor(int ms)
{
    // A local loop ended by its own timer. Everything else that falls due in that time is handled
    // as well, including the paints and the delayed work under test.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

void TestMainWindow::workAfterTheFirstFrameWaitsForAFrame()
{
    CountingPaints window;
    window.resize(200, 100);
    int runs = 0;
    // Starts at -1 so that three cases stay apart: the work never ran (-1), it ran before a paint
    // (0), or after one (1 or more).
    int paintsBefore = -1;
    // Longer than the two waits before the first check of the work put together, 250 + 400 = 650
    // ms. A run seen by then comes from the frame and not from the longest wait.
    constexpr int kLongestWaitMs = 900;
    tallyhop::afterFirstFrame(
        &window,
        [&] {
            ++runs;
            paintsBefore = window.paints;
        },
        kLongestWaitMs);
    // Idle with nothing drawn, longer than the moment after a frame: the work
    // waits.
    runEventLoopFor(250);
    QCOMPARE(runs, 0);
    window.show();
    // Well before the longest wait for a frame that never comes.
    runEventLoopFor(400);
    QCOMPARE(runs, 1);
    QVERIFY(paintsBefore >= 1);
    // Neither another frame nor the end of the longest wait runs it again.
    window.update();
    // By the end of this wait the 900 ms counted from the call to afterFirstFrame are over too, so
    // a second run from that side would show up here.
    runEventLoopFor(kLongestWaitMs);
    QCOMPARE(runs, 1);
}

void TestMainWindow::workAfterTheFirstFrameRunsOnceWhenBothWaysEndTogether()
{
    // A first frame so slow to draw that the moment after it and the longest
    // wait come due in the same turn of the event loop.
    CountingPaints window;
    // Drawing takes 400 ms and the longest wait is 300, so the wait has already run out when the
    // first paint returns, just as the work after the frame becomes due.
    window.firstPaintMs = 400;
    window.resize(200, 100);
    int runs = 0;
    tallyhop::afterFirstFrame(&window, [&] { ++runs; }, 300);
    window.show();
    QTRY_VERIFY(window.paints >= 1);
    // Time for both ways to come due after the paint; a count read straight away could miss the
    // second run.
    runEventLoopFor(200);
    QCOMPARE(runs, 1);
}

void TestMainWindow::workAfterTheFirstFrameComesWithoutAFrameAllTheSame()
{
    QWidget window; // never shown: it draws nothing
    int runs = 0;
    tallyhop::afterFirstFrame(&window, [&] { ++runs; }, 200);
    runEventLoopFor(100);
    QCOMPARE(runs, 0);
    // The work is due after 200 ms, but the check allows 2000 so that a slow machine does not fail
    // it. The count of 0 at about 100 ms shows that the work did not simply run at once.
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 2000);
}

void TestMainWindow::screensWiderThanSixteenBitsKeepTheirProportions()
{
    // A 4K screen at 100 %: 57600 x 32400 twips. The keypad's right edge needs
    // more than 16 bits; the field still fits in them.
    w->ScaleLayout(57600, 32400);
    // The factors are 57600 / 9600 = 6 across and 32400 / 7200 = 4.5 down. The two-player edge
    // becomes 8040 x 6 = 48240, beyond the 32767 a signed 16-bit number can hold, while the
    // field's width, 5052 x 6 = 30312, stays below it.
    QCOMPARE(tallyhop::globals().KeypadLeftOnePlayer, 720);
    QCOMPARE(tallyhop::globals().KeypadLeftTwoPlayers, 48240);
    QCOMPARE(pipwick::geometry(w->picField), QRectF(13680, 4320, 30312, 21654));
    QCOMPARE(pipwick::geometry(w->cmdQuit), QRectF(33840, 27540, 6552, 1674));
    // Anchors are worked out from the controls as they now stand, so this has to follow
    // ScaleLayout. A tile is 972 x 4.5 = 4374 high: the first centre is half of that, 2187, and
    // each further one adds 4374.
    w->ComputeTileCentres();
    QCOMPARE(w->RightCentre[0].X, 30312 - 60 - 3);
    QCOMPARE(w->LeftCentre[0].Y, 2187);
    QCOMPARE(w->LeftCentre[4].Y, 2187 + 4 * 4374);
}

// Unshrunk, the first row would make the field 5052 x 12 = 60624 wide and 4812 x 9 = 43308 high,
// both over 32767. The second gives 15156 by 40100, so the height alone forces the shrinking and
// the width has to follow.
void TestMainWindow::screensBeyondTheFieldsSixteenBitsShrinkEvenly_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::newRow("8K, too wide and too tall") << 115200 << 64800;
    QTest::newRow("only too tall") << 28800 << 60000;
}

void TestMainWindow::screensBeyondTheFieldsSixteenBitsShrinkEvenly()
{
    QFETCH(int, W);
    QFETCH(int, H);
    w->ScaleLayout(W, H);
    // Laid out as a smaller screen of the same shape...
    const QRectF field = pipwick::geometry(w->picField);
    // Works back from the field's left edge to the width the layout was really made for, as a part
    // of the width asked for: a layout made for half of W gives 0.5.
    const double shrink = (field.left() / 2280 * 9600) / W;
    QVERIFY(shrink < 1);
    // The height must have shrunk by the same factor, or the shape would be distorted. The
    // tolerance leaves room for small rounding differences.
    QVERIFY(qAbs(field.top() / 960 * 7200 / H - shrink) < 1e-4);
    QVERIFY(qAbs(pipwick::geometry(w->cmdQuit).height() / 372 * 7200 / H - shrink) < 1e-4);
    // ...whose field and tile anchors fit their 16 bits.
    w->ComputeTileCentres();
    // Shrinking far too much would satisfy the checks above. One anchor beyond 30000 shows that
    // the layout still uses most of the 16-bit range.
    QVERIFY(w->RightCentre[0].X > 30000 || w->LeftCentre[4].Y > 30000);
    // An anchor that had wrapped round in 16 bits would come out below its neighbour instead of
    // after it.
    QVERIFY(w->LeftCentre[4].Y > w->LeftCentre[3].Y);
    w->ResetGame();
    // ResetGame lays the ball's path between the anchors, so a path that ends at the left anchor
    // shows that they could be used on such a screen.
    QCOMPARE(w->BallPath[149].X, 3);
}

void TestMainWindow::resetWithTwoPlayersShowsBothScores()
{
    w->Form_Load();
    tallyhop::GameState& g = tallyhop::globals();
    // Set after Form_Load, which puts NumPlayers back to 1. The scores and the label's text are
    // set by hand to give the reset something to clear.
    g.NumPlayers = 2;
    g.Player1Score = 4;
    g.Player2Score = 3;
    w->lblTwoPlayerScore_Player1->setText(QStringLiteral("4"));
    w->ResetGame();
    QCOMPARE(w->lblPlayer2->text(), QStringLiteral("Player 2"));
    QVERIFY(w->lblTwoPlayerScore_Player1->isVisible());
    QVERIFY(w->lblTwoPlayerScore_Player2->isVisible());
    QCOMPARE(w->lblTwoPlayerScore_Player1->text(), QStringLiteral("0"));
    QCOMPARE(w->lblTwoPlayerScore_Player2->text(), QStringLiteral("0"));
    QVERIFY(!w->lblOnePlayerScore->isVisible());
    QVERIFY(!w->shpOnePlayerScore->isVisible());
    QVERIFY(w->shpTwoPlayerScore->isVisible());
    QCOMPARE(g.Player1Score, 0);
    QCOMPARE(g.Player2Score, 0);
    // "Score" stays readable above whichever backdrop shows.
    const QObjectList order = w->centralWidget()->children();
    // Among sibling widgets a later child is drawn over an earlier one, so the place in children()
    // tells what covers what.
    QVERIFY(order.indexOf(w->lblScore) > order.indexOf(w->shpTwoPlayerScore));
    QVERIFY(order.indexOf(w->lblScore) > order.indexOf(w->shpOnePlayerScore));

    g.NumPlayers = 1;
    w->ResetGame();
    QCOMPARE(w->lblPlayer2->text(), QStringLiteral("Player 1"));
    QVERIFY(!w->lblTwoPlayerScore_Player1->isVisible());
    QVERIFY(w->lblOnePlayerScore->isVisible());
}

void TestMainWindow::resetDealsWithTheEquationTypesOperator_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<int>("lowOperand");
    QTest::newRow("addition") << 0 << QStringLiteral("+") << 0;
    QTest::newRow("subtraction") << 1 << QStringLiteral("-") << 0;
    QTest::newRow("multiplication") << 2 << QString(QChar(215)) << 0;
    QTest::newRow("division") << 3 << QString(QChar(247)) << 1;
}

void TestMainWindow::resetDealsWithTheEquationTypesOperator()
{
    QFETCH(int, type);
    QFETCH(QString, glyph);
    QFETCH(int, lowOperand);
    w->Form_Load();
    tallyhop::GameState& g = tallyhop::globals();
    // Dealing division first leaves its glyph and a low operand of 1 behind, so the addition row
    // cannot pass merely on what Form_Load had set.
    g.EquationType = 3;
    w->ResetGame();
    g.EquationType = type;
    w->ResetGame();
    QCOMPARE(g.OperatorSymbol.toString(), glyph);
    QCOMPARE(g.LowOperand, lowOperand);
    for (const auto& column : {w->eq_left, w->eq_right})
        for (pipwick::CTile* t : column)
            QCOMPARE(t->Operator().toString(), glyph);

    // A type the game does not know keeps the last glyph.
    g.EquationType = 17;
    w->ResetGame();
    QCOMPARE(g.OperatorSymbol.toString(), glyph);
}

void TestMainWindow::startBeginsTheRally()
{
    w->Form_Load();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->cmdStart->click();
    QVERIFY(!w->mnuOptions->menuAction()->isEnabled());
    QVERIFY(!w->mnuHallOfFame->menuAction()->isEnabled());
    QVERIFY(!w->mnuHelp->menuAction()->isEnabled());
    QVERIFY(w->mnuGame->menuAction()->isEnabled());
    QVERIFY(!w->cmdStart->isEnabled());
    QVERIFY(w->cmdReset->isEnabled() && w->cmdQuit->isEnabled());
    QVERIFY(w->picBall->isVisible());
    // The first crossing heads left, so the left box gets the focus and the left frame the marked
    // border.
    QCOMPARE(QApplication::focusWidget(), w->txtPlayer1);
    QCOMPARE(w->shpLeft->BorderColor(), 65280);
    QCOMPARE(w->shpRight->BorderColor(), 0);
    QVERIFY(w->tmrMove->isActive());

    // The real timer moves the ball along the path.
    QTRY_VERIFY_WITH_TIMEOUT(w->BallStep >= 2, 2000);
    w->tmrMove->stop();
    // BallStep is already one past the point being shown, hence the - 1. Waiting for a step of at
    // least 2 also keeps the index clear of the start of the path.
    const tallyhop::FieldPoint shown = w->BallPath[static_cast<std::size_t>(w->BallStep - 1)];
    QCOMPARE(pipwick::geometry(w->picBall).topLeft(), QPointF(shown.X, shown.Y));
}

void TestMainWindow::resetDuringARallyStopsTheBallAndDealsAgain()
{
    w->Form_Load();
    tallyhop::GameState& g = tallyhop::globals();
    w->cmdStart->click();
    // With its signals blocked the timer stays active but no longer moves the ball, so the test
    // makes exactly 40 steps itself, well short of the 150 points of the path. The block is lifted
    // after the reset.
    w->tmrMove->blockSignals(true);
    for (int i = 0; i < 40; ++i)
        w->tmrMove_Timer();
    g.Player1Score = 3;
    g.SpeedUpCount = 1;
    // The interval, the score, the text and the right border are all put out of their starting
    // state, so each check after the reset proves that something was really put back.
    w->tmrMove->setInterval(35);
    w->txtPlayer1->setText(QStringLiteral("12"));
    w->shpRight->setBorderColor(65280);
    std::vector<int> before;
    for (pipwick::CTile* t : w->eq_left)
        before.push_back(t->Op1().toInt());

    w->cmdReset->click();
    w->tmrMove->blockSignals(false);
    QVERIFY(!w->tmrMove->isActive());
    QCOMPARE(w->tmrMove->interval(), 60);
    QVERIFY(!w->picBall->isVisible());
    QCOMPARE(g.Player1Score, 0);
    QCOMPARE(g.SpeedUpCount, 0);
    QCOMPARE(w->lblOnePlayerScore->text(), QStringLiteral("0"));
    QVERIFY(w->txtPlayer1->text().isEmpty());
    QCOMPARE(w->shpLeft->BorderColor(), 0);
    QCOMPARE(w->shpRight->BorderColor(), 0);
    QCOMPARE(w->BallStep, 0);
    QVERIFY(w->cmdStart->isEnabled());
    QVERIFY(w->mnuOptions->menuAction()->isEnabled());
    // Fresh tiles: with this seed the left column changed.
    std::vector<int> after;
    for (pipwick::CTile* t : w->eq_left)
        after.push_back(t->Op1().toInt());
    QVERIFY(after != before);
}

void TestMainWindow::gameMenuItemsPressTheButtons()
{
    w->Form_Load();
    QSignalSpy started(w->cmdStart, &QPushButton::clicked);
    QSignalSpy reset(w->cmdReset, &QPushButton::clicked);
    // Counting the button's clicks, and not just looking at the result, shows that the menu item
    // goes through the button and so obeys its enabled state.
    w->mnuStart->trigger();
    QCOMPARE(started.count(), 1);
    QVERIFY(w->tmrMove->isActive());
    // During a rally Start is disabled, so its item does nothing.
    w->mnuStart->trigger();
    QCOMPARE(started.count(), 1);
    w->mnuReset->trigger();
    QCOMPARE(reset.count(), 1);
    QVERIFY(!w->tmrMove->isActive());
    QVERIFY(w->cmdStart->isEnabled());
    QSignalSpy quit(w->cmdQuit, &QPushButton::clicked);
    w->mnuQuit->trigger();
    QCOMPARE(quit.count(), 1);
    // Quitting closes the window but does not destroy it; w owns it until cleanup, so it can still
    // be asked.
    QVERIFY(!w->isVisible());
}

void TestMainWindow::enableMenusLeavesTheGameMenuAlone()
{
    w->EnableMenus(false);
    for (QMenu* m : {w->mnuOptions, w->mnuHallOfFame, w->mnuHelp}) {
        // The title in the menu bar and the menu widget are looked at separately: disabling the
        // action alone would not disable the menu itself.
        QVERIFY(!m->menuAction()->isEnabled());
        QVERIFY(!m->isEnabled());
    }
    QVERIFY(w->mnuGame->menuAction()->isEnabled());
    w->EnableMenus(true);
    for (QMenu* m : {w->mnuOptions, w->mnuHallOfFame, w->mnuHelp})
        QVERIFY(m->menuAction()->isEnabled() && m->isEnabled());
}

void TestMainWindow::hallOfFameDisplayApplaudsAndShowsTheTable()
{
    w->Form_Load();
    QSignalSpy played(&tallyhop::SoundPlayer::instance(), &tallyhop::SoundPlayer::played);
    // Has to exist before the trigger, which does not return until the modal window is closed. It
    // closes what opens and keeps a record of it for the checks.
    gametest::EveryModal answer(gametest::closeIt);
    w->mnuDisplayHallOfFame->trigger();
    QCOMPARE(answer.names.size(), 1);
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.first().first().toString(), QStringLiteral("clapping_sound"));
}

void TestMainWindow::hallOfFamePasswordAnswersAreTold()
{
    w->Form_Load();
    w->HOF->AddRecord(QStringLiteral("Ada"), 9, QStringLiteral("1/2/24 3:04 PM"));
    QCOMPARE(w->HOF->RecordCount(), 1);
    {
        gametest::EveryModal answer(gametest::closeIt);
        // The signal is emitted directly, in place of a password being typed, so the test covers
        // the window's answer to it. A wrong password must leave the record where it is.
        Q_EMIT w->HOF->IncorrectPasswordEntered();
        QCOMPARE(answer.texts,
                 QStringList{QStringLiteral("Tallyhop: Sorry, that's not the right password.")});
    }
    QCOMPARE(w->HOF->RecordCount(), 1);
    {
        gametest::EveryModal answer(gametest::closeIt);
        // Nothing but this signal comes between the counts of 1 and 0, so it is the window's
        // answer to it that deletes the records. The fresh EveryModal in this block starts with no
        // texts from the one before.
        Q_EMIT w->HOF->CorrectPasswordEntered();
        QCOMPARE(answer.texts,
                 QStringList{QStringLiteral("Tallyhop: Hall Of Fame Records Deleted.")});
    }
    QCOMPARE(w->HOF->RecordCount(), 0);
}

void TestMainWindow::quitClosesEveryWindowAndSavesTheRecords()
{
    w->Form_Load();
    // A second top-level window: quitting has to close this one as well, not just the play window.
    QWidget other;
    other.show();
    w->cmdStart->click();
    w->HOF->AddRecord(QStringLiteral("Bo"), 7, QStringLiteral("1/2/24 3:04 PM"));
    w->cmdQuit->click();
    QVERIFY(!w->tmrMove->isActive());
    QVERIFY(!w->isVisible());
    QVERIFY(!other.isVisible());
    // A separate object with none of the first one's records in memory, so what it finds has been
    // read back from storage.
    famery::HOF reader;
    reader.LoadRecords();
    QVERIFY(reader.RecordCount() >= 1);
    QCOMPARE(reader.GetRecordField(1, 1).toString(), QStringLiteral("Bo"));
    w->HOF->DeleteAllRecords();
}

void TestMainWindow::windowCoversTheWorkAreaAndKeepsItsSize()
{
    w->Form_Load();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QRect area = w->screen()->availableGeometry();
    // The frame counts, title bar and borders included, so the whole window fits the area that
    // panels leave free.
    QCOMPARE(w->frameGeometry(), area);
    // Fixed: the window manager offers no resizing and no maximize button.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Qt holds a resize within the minimum and maximum sizes; with both equal, the request changes
    // nothing.
    w->resize(320, 240);
    QCOMPARE(w->frameGeometry().size(), area.size());
}

// Qt reports the main Return key and the keypad's Enter as two different keys, so handling one
// does not cover the other.
void TestMainWindow::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
}

// By itself a QPushButton outside a dialog answers to Space and not to Enter, so the window has to
// see to this. The test covers an ordinary button and a key of the on-screen keypad.
void TestMainWindow::enterPressesTheFocusedButton()
{
    QFETCH(int, key);
    w->Form_Load();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // Reset leaves the focus on Start, where Enter starts the rally.
    w->cmdReset->click();
    QCOMPARE(QApplication::focusWidget(), w->cmdStart);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    QVERIFY(w->tmrMove->isActive());
    QVERIFY(!w->cmdStart->isEnabled());
    // Stops the ball, so that the rally does not move on while the keypad is tried.
    w->tmrMove->stop();
    // A keypad button with the focus types its digit.
    w->cmdKey[8]->setFocus();
    QTest::keyClick(w->cmdKey[8], static_cast<Qt::Key>(key));
    // The rally has just started towards the left, so the digit goes to the left player's box
    // although the focus is on the key.
    QCOMPARE(w->txtPlayer1->text(), QStringLiteral("8"));
}

// Supplies a main that creates the QApplication the widgets need. The class is declared in this
// .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play window's life, loop and commands: start-up and the new game, the
// ticks that move the ball and the arrival that judges the answer, the
// buttons and the Game and Hall of Fame menus.
#include <game/mainwindow.h>

#include <game/answer.h>
#include <game/controldraws.h>
#include <game/dealing.h>
#include <game/globals.h>
#include <game/logging.h>
#include <game/rally.h>
#include <game/sound.h>
#include <game/splashwindow.h>

#include <halloffame/hof.h>
#include <pipwick/ctile.h>
#include <pipwick/randnumbers.h>
#include <pipwick/shape.h>
#include <pipwick/twips.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace tallyhop {

namespace {

bool splashSkipped()
{
    return QCoreApplication::arguments().contains(QStringLiteral("--no-splash")) ||
           qEnvironmentVariableIntValue("TALLYHOP_NO_SPLASH") == 1;
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      m_layout(
          this, [this] { return tmrMove->isActive() || m_inArrival; },
          [this] { takeUpNewLayout(); })
{
    // The screen the window is made for, named before its controls are: a
    // window not yet shown is otherwise looked up among the screens by its
    // place each time one of its controls takes a font, hundreds of times.
    setScreen(screen());
    setupUi(this, m_layout);
    connectControls();
    setUpAnswerEntry();
    setUpKeyboard();
    nameForAccessibility();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectControls()
{
    connect(cmdStart, &QPushButton::clicked, this,
            handler("cmdStart_Click", &MainWindow::cmdStart_Click));
    connect(cmdReset, &QPushButton::clicked, this,
            handler("cmdReset_Click", &MainWindow::cmdReset_Click));
    connect(cmdQuit, &QPushButton::clicked, this,
            handler("cmdQuit_Click", &MainWindow::cmdQuit_Click));
    connect(tmrMove, &QTimer::timeout, this, &MainWindow::tmrMove_Timer);
    connect(HOF, &famery::HOF::CorrectPasswordEntered, this,
            handler("HOF_CorrectPasswordEntered", &MainWindow::HOF_CorrectPasswordEntered));
    connect(HOF, &famery::HOF::IncorrectPasswordEntered, this,
            handler("HOF_IncorrectPasswordEntered", &MainWindow::HOF_IncorrectPasswordEntered));

    const auto onTrigger = [this](QAction* item, const char* name, void (MainWindow::*click)()) {
        connect(item, &QAction::triggered, this, handler(name, click));
    };
    onTrigger(mnuStart, "mnuStart_Click", &MainWindow::mnuStart_Click);
    onTrigger(mnuReset, "mnuReset_Click", &MainWindow::mnuReset_Click);
    onTrigger(mnuQuit, "mnuQuit_Click", &MainWindow::mnuQuit_Click);
    onTrigger(mnuNumberOfPlayers, "mnuNumberOfPlayers_Click",
              &MainWindow::mnuNumberOfPlayers_Click);
    onTrigger(mnuEquationOptions, "mnuEquationOptions_Click",
              &MainWindow::mnuEquationOptions_Click);
    onTrigger(mnuDisplayHallOfFame, "mnuDisplayHallOfFame_Click",
              &MainWindow::mnuDisplayHallOfFame_Click);
    onTrigger(mnuDeleteHallOfFame, "mnuDeleteHallOfFame_Click",
              &MainWindow::mnuDeleteHallOfFame_Click);
    onTrigger(mnuDirections, "mnuDirections_Click", &MainWindow::mnuDirections_Click);
    onTrigger(mnuAbout, "mnuAbout_Click", &MainWindow::mnuAbout_Click);
}

std::function<void()> MainWindow::handler(const char* name, void (MainWindow::*click)())
{
    return [this, name, click] { reportFailures(lcPlay, name, [&] { (this->*click)(); }); };
}

QSizeF MainWindow::innerSize(const QWidget* box)
{
    const QSizeF outer = pipwick::geometry(box).size();
    const auto* frame = qobject_cast<const QFrame*>(box);
    if (!frame)
        return outer;
    const double border = 2.0 * frame->frameWidth() * pipwick::TwipsPerPixel;
    return outer - QSizeF(border, border);
}

pipwick::CTile* MainWindow::targetTile() const
{
    const auto& column = ReceivingSide == 0 ? eq_left : eq_right;
    return column.at(static_cast<std::size_t>(TargetTile));
}

// ---------------------------------------------------------------------------
// Start-up and the new game

void MainWindow::Form_Load()
{
    GameState& g = globals();
    ScaleLayout();
    cmdQuit->setEnabled(false);
    cmdStart->setEnabled(false);
    cmdReset->setEnabled(false);
    HOF->LoadRecords();
    g.HighestOperand = 9;
    g.EquationType = Addition;
    g.LowOperand = 0;
    g.PointsPerAnswer = 1;
    ComputeTileCentres();
    g.NumPlayers = 1;
    m_layout.fitToScreen();
    // Without the splash, the window's first frame would be drawn in the first
    // yield of the deal, half dealt, and drawn whole again when the deal is done:
    // it waits for the dealt game. The yields still let every event through.
    const bool holdFirstFrame = splashSkipped();
    if (holdFirstFrame)
        setUpdatesEnabled(false);
    show();
    runSplash();
    ResetGame();
    if (holdFirstFrame)
        setUpdatesEnabled(true);
}

void MainWindow::runSplash()
{
    if (splashSkipped())
        return;
    SplashWindow splash(this);
    splash.exec();
}

void MainWindow::Form_Unload()
{
    HOF->SaveRecords();
}

void MainWindow::ScaleLayout()
{
    const QSize screenTwips = m_layout.layoutScreen();
    if (screenTwips.isEmpty())
        return;
    ScaleLayout(screenTwips.width(), screenTwips.height());
}

void MainWindow::ScaleLayout(std::int32_t W, std::int32_t H)
{
    m_layout.scale(W, H);
}

void MainWindow::takeUpNewLayout()
{
    ComputeTileCentres();
    // A waiting game's ball waits beside the new place of right tile 0.
    if (!picBall->isVisible()) {
        placeBallBesideRightTile();
        ComputeBallPath();
    }
}

void MainWindow::placeBallBesideRightTile()
{
    pipwick::move(picBall, innerWidth(picField) - innerWidth(picBall),
                  RightCentre[0].Y - innerHeight(picBall) / 2);
}

void MainWindow::EnableMenus(bool enabled)
{
    for (QMenu* menu : {mnuOptions, mnuHallOfFame, mnuHelp}) {
        menu->menuAction()->setEnabled(enabled);
        menu->setEnabled(enabled);
        // With all their items, so that none is offered, nor its shortcut
        // (F1) taken, while its menu is off.
        for (QAction* item : menu->actions())
            item->setEnabled(enabled);
    }
}

void MainWindow::ResetGame()
{
    GameState& g = globals();
    ++m_gameSerial;

    cmdQuit->setEnabled(false);
    cmdStart->setEnabled(false);
    cmdReset->setEnabled(false);
    g.LowOperand = 0;
    tmrMove->stop();
    tmrMove->setInterval(rally::StartIntervalMs);
    g.SpeedUpCount = 0;
    ReceivingSide = 0;

    // Even from inside an arrival (Play Again, a Reset during the flash): the
    // game it belonged to is over, and it gives up once it resumes.
    m_layout.layoutIfPending();
    picBall->hide();
    placeBallBesideRightTile();
    SourceTile = 0;
    showBallPicture(1);
    TargetTile = PwRandNumbers->RandInt(0, 4);
    ComputeBallPath();

    switch (g.EquationType) {
    case Addition:
        g.OperatorSymbol = QStringLiteral("+");
        break;
    case Subtraction:
        g.OperatorSymbol = QStringLiteral("-");
        break;
    case Multiplication:
        g.OperatorSymbol = QString(QChar(0x00D7));
        break;
    case Division:
        g.OperatorSymbol = QString(QChar(0x00F7));
        break;
    default:
        break;
    }
    const std::uint32_t game = m_gameSerial;
    DealEquations();
    // The deal lets pending events run; a command there that began a newer game
    // (an accepted settings dialog) or closed the window has done all there is.
    if (game != m_gameSerial) {
        qCDebug(lcPlay, "a new game was begun while this one was being dealt");
        return;
    }
    qCDebug(lcPlay, "new game: %d player(s), equation type %d, operands up to %d", g.NumPlayers,
            g.EquationType, g.HighestOperand);

    lblPlayer2->setText(rally::playerName(g.NumPlayers == 2 ? 2 : 1));
    describeAnswerBoxes();
    quietAnnouncements();
    EnableMenus(true);
    txtPlayer1->clear();
    txtPlayer2->clear();
    shpLeft->setBorderColor(rally::WaitingFrameColor);
    shpRight->setBorderColor(rally::WaitingFrameColor);
    g.Player1Score = 0;
    g.Player2Score = 0;

    const bool two = g.NumPlayers == 2;
    shpOnePlayerScore->setVisible(!two);
    shpTwoPlayerScore->setVisible(two);
    lblOnePlayerScore->setVisible(!two);
    lblTwoPlayerScore_Player1->setVisible(two);
    lblTwoPlayerScore_Player2->setVisible(two);
    if (two) {
        lblTwoPlayerScore_Player1->setText(QStringLiteral("0"));
        lblTwoPlayerScore_Player2->setText(QStringLiteral("0"));
    } else {
        lblOnePlayerScore->setText(QStringLiteral("0"));
    }
    describeScores();
    lblScore->raise();
    g.DialogAccepted = false;

    cmdQuit->setEnabled(true);
    cmdStart->setEnabled(true);
    cmdReset->setEnabled(true);
    cmdStart->setFocus();
}

// ---------------------------------------------------------------------------
// Geometry and dealing

void MainWindow::ComputeTileCentres()
{
    computeTileCentres(pipwick::geometry(eq_left[0]).height(), innerWidth(picField), LeftCentre,
                       RightCentre);
}

void MainWindow::ComputeBallPath()
{
    const QRectF ball = pipwick::geometry(picBall);
    interpolateCrossing(crossingEnds(ReceivingSide, SourceTile, TargetTile, LeftCentre,
                                     RightCentre, ball.width(), ball.height()),
                        BallPath);
    BallStep = 0;
}

void MainWindow::DealEquations()
{
    GameState& g = globals();
    const std::uint32_t game = m_gameSerial;
    ControlDraws draws(*PwRandNumbers);
    for (auto* column : {&eq_left, &eq_right}) {
        const ColumnDeal deal = dealColumn(draws, g.EquationType, g.LowOperand, g.HighestOperand);
        for (std::size_t k = 0; k < deal.size(); ++k) {
            pipwick::CTile* tile = (*column)[k];
            tile->setOp1(QVariant(static_cast<int>(deal[k].op1)));
            tile->setOp2(QVariant(static_cast<int>(deal[k].op2)));
            tile->setOperator(g.OperatorSymbol);
            // Lets pending events run. A newer game dealt there owns the tiles
            // now; going on would mix the two deals in one column.
            tile->setDrawState(pipwick::tile_math_symbol);
            if (game != m_gameSerial)
                return;
        }
    }
}

void MainWindow::RedealTile()
{
    GameState& g = globals();
    const auto& column = ReceivingSide == 0 ? eq_left : eq_right;
    std::array<std::int16_t, 5> firsts{};
    for (std::size_t i = 0; i < 5; ++i)
        firsts[i] = operandValue(column[i]->Op1());
    ControlDraws draws(*PwRandNumbers);
    const Operands next = redealTile(draws, g.EquationType, g.LowOperand, g.HighestOperand, firsts);
    pipwick::CTile* tile = column.at(static_cast<std::size_t>(TargetTile));
    tile->setOp1(QVariant(static_cast<int>(next.op1)));
    tile->setOp2(QVariant(static_cast<int>(next.op2)));
    tile->setDrawState(pipwick::tile_math_symbol);
}

// ---------------------------------------------------------------------------
// The play loop

void MainWindow::tmrMove_Timer()
{
    // The arrival lets queued events run, a tick among them; that tick must not
    // start another arrival, nor step past the end of the crossing.
    if (m_inArrival || BallStep < 0 || BallStep >= BallPathSteps)
        return;
    reportFailures(lcPlay, "tmrMove_Timer", [this] {
        const FieldPoint& at = BallPath[static_cast<std::size_t>(BallStep)];
        pipwick::move(picBall, at.X, at.Y);
        ++BallStep;
        if (BallStep == BallPathSteps)
            arrive();
    });
}

void MainWindow::arrive()
{
    struct ArrivalScope
    {
        bool& flag;
        explicit ArrivalScope(bool& f) : flag(f) { flag = true; }
        ~ArrivalScope() { flag = false; }
    } scope(m_inArrival);
    GameState& g = globals();
    // The flash and the re-deal let pending events run. A Reset, Quit, close or
    // menu command handled there has ended this rally, and what is left of the
    // arrival must not touch the game that took its place.
    const std::uint32_t game = m_gameSerial;
    const auto interrupted = [&](const char* during) {
        if (game == m_gameSerial)
            return false;
        qCDebug(lcPlay, "arrival abandoned: its game ended during the %s", during);
        return true;
    };

    targetTile()->FlashTile();
    if (interrupted("flash"))
        return;

    const bool right = CheckAnswer();
    qCDebug(lcPlay, "ball at tile %d on side %d: %s answer", TargetTile, ReceivingSide,
            right ? "a right" : g.NoAnswer ? "no" : "a wrong");
    if (!right) {
        showBallPicture(static_cast<std::size_t>(rally::missedBallPicture(ReceivingSide)));
        PlaySound(QStringLiteral("wrong_answer_sound"));
        GameOver();
        return;
    }

    PlaySound(QStringLiteral("right_answer_sound"));
    const rally::Point point = rally::scoreRightAnswer(
        {g.Player1Score, g.Player2Score}, g.NumPlayers, ReceivingSide, g.PointsPerAnswer);
    g.Player1Score = point.scores.player1;
    g.Player2Score = point.scores.player2;
    QLabel* scored = scoreLabel(point.label);
    scored->setText(QString::number(point.shown));
    nameScore(scored);

    RedealTile();
    if (interrupted("re-deal"))
        return;

    const rally::Turn turn =
        rally::turnBack(ReceivingSide, TargetTile, PwRandNumbers->RandInt(0, 4));
    ReceivingSide = turn.receivingSide;
    SourceTile = turn.sourceTile;
    TargetTile = turn.targetTile;
    const bool left = ReceivingSide == rally::LeftSide;
    QLineEdit* box = left ? txtPlayer1 : txtPlayer2;
    // The box takes the focus before it is emptied. A screen reader reads a
    // box as it takes the focus, but the events of emptying it come first
    // otherwise, and a reader that follows the caret there has already
    // counted the box as focused when the focus arrives: it says nothing,
    // not even the question.
    announceCrossing(scored);
    box->setFocus();
    box->clear();
    (left ? shpRight : shpLeft)->setBorderColor(rally::WaitingFrameColor);
    (left ? shpLeft : shpRight)->setBorderColor(rally::ReceivingFrameColor);
    ComputeBallPath();

    const rally::Pace pace = rally::speedUp({tmrMove->interval(), g.SpeedUpCount});
    // A running timer given an interval starts its period over. At the fastest
    // pace the interval stays as it is, and starting over would make the tick
    // after every arrival late by all the arrival took, its flash included.
    if (pace.intervalMs != tmrMove->interval()) {
        qCDebug(lcPlay, "the ball speeds up to a step every %d ms", pace.intervalMs);
        tmrMove->setInterval(pace.intervalMs);
    }
    g.SpeedUpCount = pace.speedUpCount;
}

QLabel* MainWindow::scoreLabel(rally::ScoreLabel label) const
{
    switch (label) {
    case rally::ScoreLabel::TwoPlayerPlayer1:
        return lblTwoPlayerScore_Player1;
    case rally::ScoreLabel::TwoPlayerPlayer2:
        return lblTwoPlayerScore_Player2;
    case rally::ScoreLabel::OnePlayer:
        break;
    }
    return lblOnePlayerScore;
}

bool MainWindow::CheckAnswer()
{
    GameState& g = globals();
    const QString text = (ReceivingSide == 0 ? txtPlayer1 : txtPlayer2)->text();
    g.CorrectAnswer = ComputeAnswer();
    if (text.isEmpty()) {
        g.NoAnswer = true;
        return false;
    }
    // Text that reads as no number ("." or "1..") is a miss, told like an
    // empty box: there is no number to quote back to the player.
    const std::optional<std::int16_t> entered = readAnswer(text);
    g.NoAnswer = !entered;
    if (!entered)
        return false;
    g.EnteredAnswer = *entered;
    return *entered == g.CorrectAnswer;
}

std::int16_t MainWindow::ComputeAnswer()
{
    const pipwick::CTile* tile = targetTile();
    return computeAnswer(globals().EquationType, operandValue(tile->Op1()),
                         operandValue(tile->Op2()));
}

// ---------------------------------------------------------------------------
// Commands and menus

void MainWindow::cmdStart_Click()
{
    EnableMenus(false);
    // The box takes the focus before Start gives it up: a disabled button
    // hands the focus on to the next in the Tab order (Quit), which a screen
    // reader would read out on the way.
    announceCrossing();
    txtPlayer1->setFocus();
    cmdStart->setEnabled(false);
    picBall->show();
    shpLeft->setBorderColor(rally::ReceivingFrameColor);
    // The sound server's client libraries come with the first game, not with
    // the window: a start that plays nothing never loads them. The connection
    // is made in the background while the ball crosses; a sound asked for
    // before it is up plays once it is.
    SoundPlayer::instance().preload();
    tmrMove->start();
}

void MainWindow::cmdReset_Click()
{
    ResetGame();
    cmdStart->setEnabled(true);
}

void MainWindow::cmdQuit_Click()
{
    tmrMove->stop();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (w != this && w->isVisible())
            w->close();
    close();
}

void MainWindow::mnuStart_Click()
{
    cmdStart->click();
}

void MainWindow::mnuReset_Click()
{
    cmdReset->click();
}

void MainWindow::mnuQuit_Click()
{
    cmdQuit->click();
}

void MainWindow::mnuDisplayHallOfFame_Click()
{
    PlaySound(QStringLiteral("clapping_sound"));
    HOF->ShowRecords();
}

void MainWindow::mnuDeleteHallOfFame_Click()
{
    HOF->PromptForPassword();
}

void MainWindow::HOF_CorrectPasswordEntered()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tallyhop"),
                    tr("Hall Of Fame Records Deleted."), QMessageBox::Ok, this);
    box.exec();
    HOF->DeleteAllRecords();
}

void MainWindow::HOF_IncorrectPasswordEntered()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tallyhop"),
                    tr("Sorry, that's not the right password."), QMessageBox::Ok, this);
    box.exec();
}

// ---------------------------------------------------------------------------
// Window events

void MainWindow::closeEvent(QCloseEvent* event)
{
    ++m_gameSerial;
    tmrMove->stop();
    Form_Unload();
    event->accept();
}

bool MainWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // Once a window manager has framed the window, the fixed size leaves room
    // for that frame. The frame becomes known a while after the window was shown,
    // without an event of its own: these are the events that follow it. Only a
    // new frame counts, so the user may still move the window.
    switch (event->type()) {
    case QEvent::Show:
        QTimer::singleShot(0, this, [this] { m_layout.refitToFrame(); });
        break;
    case QEvent::WindowActivate:
    case QEvent::Move:
    case QEvent::Resize:
        m_layout.refitToFrame();
        break;
    default:
        break;
    }
    return handled;
}

} // namespace tallyhop

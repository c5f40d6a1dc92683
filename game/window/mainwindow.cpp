// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <game/mainwindow.h>

#include <game/answer.h>
#include <game/controldraws.h>
#include <game/dealing.h>
#include <game/globals.h>
#include <game/linefit.h>
#include <game/logging.h>
#include <game/pictures.h>
#include <game/rally.h>
#include <game/sound.h>
#include <game/splashwindow.h>

#include <halloffame/hof.h>
#include <pipwick/ctile.h>
#include <pipwick/propertybag.h>
#include <pipwick/randnumbers.h>
#include <pipwick/registry.h>
#include <pipwick/shape.h>
#include <pipwick/twips.h>
#include <pipwick/wholenumber.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QFontMetricsF>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace tallyhop {

namespace {

constexpr double kDesignWidth = 9600.0;
constexpr double kDesignHeight = 7200.0;
// The field's own coordinates (tile anchors, the ball's path) are 16-bit twips:
// its inner width, and the anchor of the lowest tile row, 4.5 tile heights of
// 972/7200 x H down (each rounded, hence the margin), must stay within 32767.
// That holds up to 4151 x 3595 pixels; larger screens shrink the layout evenly.
constexpr double kWidestLayout = 32767.0 / 5052.0 * kDesignWidth;
constexpr double kTallestLayout = (32767.0 - 3.0) / (4.5 * 972.0) * kDesignHeight;

// A picture box with a sunken border whose children are placed relative to
// the area inside the border, so twips inside the field start at its inner
// top-left corner. Without a border the box itself is that area: the ball
// box moves every tick, and each widget in it is one more to move and paint.
class PictureBox : public QFrame
{
public:
    PictureBox(QWidget* parent, int borderPixels) : QFrame(parent)
    {
        if (borderPixels == 0) {
            setFrameStyle(QFrame::NoFrame);
            m_surface = this;
            return;
        }
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(borderPixels);
        m_surface = new QWidget(this);
        m_surface->setObjectName(QStringLiteral("surface"));
        m_surface->setGeometry(contentsRect());
    }

    QWidget* surface() const { return m_surface; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QFrame::resizeEvent(event);
        if (m_surface != this)
            m_surface->setGeometry(contentsRect());
    }

private:
    QWidget* m_surface = nullptr;
};

// A frame that only groups its buttons: no caption and no outline of its own.
class PlainFrame : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {}
};

void fillWith(QWidget* w, const QColor& color)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, color);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

bool splashSkipped()
{
    return QCoreApplication::arguments().contains(QStringLiteral("--no-splash")) ||
           qEnvironmentVariableIntValue("TALLYHOP_NO_SPLASH") == 1;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Tallyhop"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    fillWith(client, QColor(0, 192, 192));
    client->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setCentralWidget(client);
    // The buttons and the keypad take this face; the labels and boxes bring their own.
    m_fonts.push_back({client, client->font()});

    buildControls();
    buildMenus();
    setUpKeyboard();
    nameForAccessibility();
}

MainWindow::~MainWindow() = default;

void MainWindow::place(QWidget* widget, const QRectF& designTwips, bool keepHeight)
{
    m_design.push_back({widget, designTwips, keepHeight});
    pipwick::setGeometry(widget, designTwips);
}

std::optional<double> MainWindow::lineRoom(const QWidget* widget) const
{
    const auto it = std::find_if(m_design.begin(), m_design.end(),
                                 [widget](const DesignPlace& d) { return d.widget == widget; });
    if (it == m_design.end() || !it->keepHeight)
        return std::nullopt;
    double room = it->twips.height() / pipwick::TwipsPerPixel;
    // A line edit draws its frame and a pixel of margin above and below its text.
    if (qobject_cast<const QLineEdit*>(widget))
        room -= 2.0 * (widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 1);
    return std::max(room, 1.0);
}

void MainWindow::buildControls()
{
    QWidget* client = centralWidget();
    // Every text on the window's teal, and on the scores' light yellow, is
    // drawn in black, chosen for those fixed colours: the desktop's own text
    // colour may be white (a dark scheme). Buttons and boxes keep the desktop's.
    QPalette text = client->palette();
    text.setColor(QPalette::WindowText, Qt::black);
    client->setPalette(text);

    const auto makeShape = [&](const char* name, const QRectF& r) {
        auto* s = new pipwick::Shape(client);
        s->setObjectName(QLatin1String(name));
        place(s, r);
        return s;
    };
    // Shapes sit on the background, under everything placed after them.
    shpOnePlayerScore = makeShape("shpOnePlayerScore", {3960, 120, 1695, 735});
    shpTwoPlayerScore = makeShape("shpTwoPlayerScore", {3240, 120, 3135, 735});
    for (pipwick::Shape* backdrop : {shpOnePlayerScore, shpTwoPlayerScore}) {
        backdrop->setFillColor(QColor(255, 255, 224));
        backdrop->setBorderWidth(2);
    }
    shpLeft = makeShape("shpLeft", {240, 2760, 1092, 1212});
    shpRight = makeShape("shpRight", {8280, 2760, 1092, 1212});
    shpLeft->setBorderWidth(2);
    shpRight->setBorderWidth(2);
    shpGame = makeShape("shpGame", {2880, 6000, 3972, 612});

    auto* field = new PictureBox(client, 2);
    picField = field;
    picField->setObjectName(QStringLiteral("picField"));
    fillWith(picField, QColor(0, 192, 0));
    place(picField, {2280, 960, 5052, 4812});

    auto* ball = new PictureBox(field->surface(), 0);
    picBall = ball;
    picBall->setObjectName(QStringLiteral("picBall"));
    fillWith(picBall, QColor(0, 192, 0));
    place(picBall, {2280, 1920, 252, 255});
    picBall->hide();

    // The first two show the same ball, read once.
    const QPixmap inPlay = QPixmap::fromImage(readPicture(QStringLiteral(":/pictures/ball.png")));
    const std::array<QPixmap, 4> pictures = {
        inPlay, inPlay, QPixmap::fromImage(readPicture(QStringLiteral(":/pictures/ball_out_left.png"))),
        QPixmap::fromImage(readPicture(QStringLiteral(":/pictures/ball_out_right.png")))};
    for (std::size_t i = 0; i < imgBall.size(); ++i) {
        auto* img = new QLabel(ball->surface());
        img->setObjectName(QStringLiteral("imgBall_%1").arg(i));
        img->setScaledContents(true);
        img->setPixmap(pictures[i]);
        place(img, {0, 0, 240, 240});
        img->setVisible(i == 0);
        imgBall[i] = img;
    }

    const auto makeTile = [&](const QString& name, const QRectF& r) {
        pipwick::Control* control = pipwick::createControl(QStringLiteral("Pipwick.CTile"), client);
        auto* tile = qobject_cast<pipwick::CTile*>(control);
        if (!tile) {
            delete control;
            tile = new pipwick::CTile(client);
        }
        tile->setObjectName(name);
        place(tile, r);
        pipwick::PropertyBag saved;
        saved.setExtent(r.size());
        saved.WriteProperty(QStringLiteral("DrawState"),
                            static_cast<std::int32_t>(pipwick::tile_math_symbol));
        tile->UserControl_ReadProperties(saved);
        return tile;
    };
    for (std::size_t i = 0; i < 5; ++i) {
        const double top = 960.0 + 960.0 * static_cast<double>(i);
        eq_left[i] = makeTile(QStringLiteral("eq_left_%1").arg(i), {1680, top, 612, 972});
        eq_right[i] = makeTile(QStringLiteral("eq_right_%1").arg(i), {7320, top, 612, 972});
    }

    const auto makeLabel = [&](const char* name, const QString& caption, const QRectF& r,
                               int points, bool keepHeight = false) {
        auto* label = new QLabel(caption, client);
        label->setObjectName(QLatin1String(name));
        label->setAlignment(Qt::AlignCenter);
        QFont f = label->font();
        f.setPointSize(points);
        f.setBold(true);
        label->setFont(f);
        m_fonts.push_back({label, f});
        place(label, r, keepHeight);
        return label;
    };
    lblPlayer1 = makeLabel("lblPlayer1", rally::playerName(1), {360, 3000, 852, 252}, 9);
    lblPlayer2 = makeLabel("lblPlayer2", rally::playerName(1), {8400, 3000, 852, 252}, 9);
    lblScore = makeLabel("lblScore", tr("Score"), {4440, 120, 720, 240}, 9);
    lblOnePlayerScore =
        makeLabel("lblOnePlayerScore", QStringLiteral("0"), {4320, 360, 975, 375}, 14, true);
    lblTwoPlayerScore_Player1 = makeLabel("lblTwoPlayerScore_Player1", QStringLiteral("0"),
                                          {3600, 360, 975, 375}, 14, true);
    lblTwoPlayerScore_Player2 = makeLabel("lblTwoPlayerScore_Player2", QStringLiteral("0"),
                                          {5040, 360, 975, 375}, 14, true);

    const auto makeBox = [&](const char* name, const QRectF& r) {
        auto* box = new QLineEdit(client);
        box->setObjectName(QLatin1String(name));
        box->setMaxLength(3);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = box->font();
        f.setPointSize(12);
        f.setBold(true);
        box->setFont(f);
        m_fonts.push_back({box, f});
        place(box, r, true);
        return box;
    };
    txtPlayer1 = makeBox("txtPlayer1", {480, 3360, 612, 372});
    txtPlayer2 = makeBox("txtPlayer2", {8520, 3360, 615, 372});

    const auto makeButton = [&](QWidget* parent, const QString& name, const QString& caption,
                                const QRectF& r) {
        auto* button = new QPushButton(caption, parent);
        button->setObjectName(name);
        // Enter presses the button that has the focus, as Space does, in the play
        // window as in the dialogs.
        button->setAutoDefault(true);
        place(button, r);
        return button;
    };
    cmdReset = makeButton(client, QStringLiteral("cmdReset"), tr("Reset"), {3000, 6120, 1092, 372});
    cmdStart = makeButton(client, QStringLiteral("cmdStart"), tr("Start"), {4320, 6120, 1092, 372});
    cmdQuit = makeButton(client, QStringLiteral("cmdQuit"), tr("Quit"), {5640, 6120, 1092, 372});
    connect(cmdStart, &QPushButton::clicked, this,
            handler("cmdStart_Click", &MainWindow::cmdStart_Click));
    connect(cmdReset, &QPushButton::clicked, this,
            handler("cmdReset_Click", &MainWindow::cmdReset_Click));
    connect(cmdQuit, &QPushButton::clicked, this,
            handler("cmdQuit_Click", &MainWindow::cmdQuit_Click));

    frameKeypad = new PlainFrame(client);
    frameKeypad->setObjectName(QStringLiteral("frameKeypad"));
    frameKeypad->setFlat(true);
    place(frameKeypad, {120, 4200, 1452, 1572});
    // Calculator order: 7 8 9 / 4 5 6 / 1 2 3 / 0 and a wide Clear.
    for (int digit = 0; digit <= 9; ++digit) {
        const int row = digit == 0 ? 3 : 2 - (digit - 1) / 3;
        const int column = digit == 0 ? 0 : (digit - 1) % 3;
        cmdKey[static_cast<std::size_t>(digit)] =
            makeButton(frameKeypad, QStringLiteral("cmdKey_%1").arg(digit), QString::number(digit),
                       {480.0 * column, 120.0 + 360.0 * row, 492, 372});
    }
    cmdKey[10] =
        makeButton(frameKeypad, QStringLiteral("cmdKey_10"), tr("Clear"), {480, 1200, 972, 372});

    setUpAnswerEntry();

    tmrMove = new QTimer(this);
    tmrMove->setObjectName(QStringLiteral("tmrMove"));
    tmrMove->setTimerType(Qt::PreciseTimer);
    tmrMove->setInterval(rally::StartIntervalMs);
    connect(tmrMove, &QTimer::timeout, this, &MainWindow::tmrMove_Timer);

    pipwick::Control* numbers =
        pipwick::createControl(QStringLiteral("Pipwick.RandNumbers"), client);
    PwRandNumbers = qobject_cast<pipwick::RandNumbers*>(numbers);
    if (!PwRandNumbers) {
        delete numbers;
        PwRandNumbers = new pipwick::RandNumbers(client);
    }
    PwRandNumbers->setObjectName(QStringLiteral("PwRandNumbers"));
    const QRectF numbersPlace(120, 120, pipwick::RandNumbers::SizeTwips,
                              pipwick::RandNumbers::SizeTwips);
    place(PwRandNumbers, numbersPlace);
    pipwick::PropertyBag numbersSaved;
    numbersSaved.setExtent(numbersPlace.size());
    PwRandNumbers->UserControl_ReadProperties(numbersSaved);
    PwRandNumbers->hide();

    HOF = new famery::HOF(this);
    HOF->setObjectName(QStringLiteral("HOF"));
    HOF->setdatafilename(QStringLiteral("tly.top"));
    connect(HOF, &famery::HOF::CorrectPasswordEntered, this,
            handler("HOF_CorrectPasswordEntered", &MainWindow::HOF_CorrectPasswordEntered));
    connect(HOF, &famery::HOF::IncorrectPasswordEntered, this,
            handler("HOF_IncorrectPasswordEntered", &MainWindow::HOF_IncorrectPasswordEntered));
}

void MainWindow::buildMenus()
{
    const auto makeMenu = [&](const char* name, const QString& caption) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("_action"));
        return menu;
    };
    const auto makeItem = [&](QMenu* menu, const char* name, const QString& caption) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QLatin1String(name));
        return item;
    };

    mnuGame = makeMenu("mnuGame", tr("&Game"));
    mnuStart = makeItem(mnuGame, "mnuStart", tr("&Start"));
    mnuReset = makeItem(mnuGame, "mnuReset", tr("&Reset"));
    mnuQuit = makeItem(mnuGame, "mnuQuit", tr("&Quit"));

    mnuOptions = makeMenu("mnuOptions", tr("&Options"));
    mnuNumberOfPlayers = makeItem(mnuOptions, "mnuNumberOfPlayers", tr("&Number Of Players"));
    mnuEquationOptions = makeItem(mnuOptions, "mnuEquationOptions", tr("&Equation Options"));

    mnuHallOfFame = makeMenu("mnuHallOfFame", tr("Hall Of &Fame"));
    mnuDisplayHallOfFame = makeItem(mnuHallOfFame, "mnuDisplayHallOfFame", tr("&Display"));
    mnuDeleteHallOfFame = makeItem(mnuHallOfFame, "mnuDeleteHallOfFame", tr("D&elete"));

    mnuHelp = makeMenu("mnuHelp", tr("&Help"));
    mnuDirections = makeItem(mnuHelp, "mnuDirections", tr("&Directions"));
    mnuAbout = makeItem(mnuHelp, "mnuAbout", tr("&About"));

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
    fitToScreen();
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
    const QSize screenTwips = layoutScreen();
    if (screenTwips.isEmpty())
        return;
    ScaleLayout(screenTwips.width(), screenTwips.height());
}

QSize MainWindow::layoutScreen() const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return {};
    const QSize pixels = s->size();
    double W = std::nearbyint(pixels.width() * pipwick::TwipsPerPixel);
    double H = std::nearbyint(pixels.height() * pipwick::TwipsPerPixel);

    // How far right and down the layout reaches, as parts of the design screen.
    double right = 0;
    double bottom = 0;
    for (const DesignPlace& d : m_design) {
        if (d.widget->parentWidget() != centralWidget())
            continue;
        right = std::max(right, d.twips.right() / kDesignWidth);
        const double foot = d.keepHeight ? d.twips.top() : d.twips.bottom();
        bottom = std::max(bottom, foot / kDesignHeight);
    }
    // The window covers the work area, less its frame and its menu bar. Where
    // that is too small for the layout of the whole screen (a panel, a large
    // scale factor), the layout takes the largest screen it fits in instead,
    // rather than cutting off the buttons.
    const QSize area = s->availableGeometry().size() - frameExtent();
    const int menu = std::max(menuBar()->heightForWidth(area.width()),
                              menuBar()->sizeHint().height());
    const double roomW = area.width() * pipwick::TwipsPerPixel;
    const double roomH = (area.height() - menu) * pipwick::TwipsPerPixel;
    if (right > 0 && W * right > roomW)
        W = std::floor(roomW / right);
    if (bottom > 0 && H * bottom > roomH)
        H = std::floor(roomH / bottom);
    return QSize(static_cast<int>(std::max(W, 0.0)), static_cast<int>(std::max(H, 0.0)));
}

void MainWindow::relayout()
{
    if (tmrMove->isActive() || m_inArrival) {
        m_relayoutPending = true;
        return;
    }
    applyLayout();
}

void MainWindow::applyLayout()
{
    m_relayoutPending = false;
    const GameState& g = globals();
    // The keypad stays on the side the number of players put it on.
    const bool keypadRight = pipwick::geometry(frameKeypad).left() == g.KeypadLeftTwoPlayers;
    ScaleLayout();
    if (keypadRight)
        pipwick::setLeft(frameKeypad, g.KeypadLeftTwoPlayers);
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

void MainWindow::ScaleLayout(std::int32_t W, std::int32_t H)
{
    W = std::max(W, 0);
    H = std::max(H, 0);
    m_layoutScreen = QSize(W, H);
    // A screen beyond what the field's 16-bit coordinates hold is laid out as the
    // largest one that fits, shrunk by one factor so the proportions stay.
    const double shrink =
        std::min({1.0, kWidestLayout / std::max(W, 1), kTallestLayout / std::max(H, 1)});
    if (shrink < 1.0) {
        W = static_cast<std::int32_t>(W * shrink);
        H = static_cast<std::int32_t>(H * shrink);
    }
    // The answer boxes and the score labels keep their design heights, as the
    // layout has always done; everything else stretches with the screen.
    for (const DesignPlace& d : m_design) {
        const QRectF& r = d.twips;
        const double height = d.keepHeight ? r.height() : (r.height() / kDesignHeight) * H;
        pipwick::setGeometry(d.widget, QRectF((r.left() / kDesignWidth) * W,
                                              (r.top() / kDesignHeight) * H,
                                              (r.width() / kDesignWidth) * W, height));
    }
    // Type grows with the smaller of the two stretches, so it fits the controls
    // it labels; in a control of fixed height it grows only as far as a line
    // still fits.
    const double typeScale = std::min(W / kDesignWidth, H / kDesignHeight);
    if (typeScale > 0) {
        LineFit fit;
        for (const DesignFont& d : m_fonts) {
            QFont font = d.font;
            font.setPointSizeF(d.font.pointSizeF() * typeScale);
            if (const auto room = lineRoom(d.widget))
                font.setPointSizeF(fit.pointSize(font, *room));
            d.widget->setFont(font);
        }
    }
    // 32 bits: on screens wider than 2608 pixels the right edge leaves 16.
    GameState& g = globals();
    g.KeypadLeftOnePlayer = pipwick::toWholeClamped<std::int32_t>((120.0 / kDesignWidth) * W);
    g.KeypadLeftTwoPlayers = pipwick::toWholeClamped<std::int32_t>((8040.0 / kDesignWidth) * W);
}

void MainWindow::fitToScreen()
{
    const QScreen* s = screen();
    if (!s)
        return;
    // The window covers its screen's work area, frame and all, and keeps that
    // size: the layout was scaled to the screen. The frame is known only once a
    // window manager has framed the window, so this runs again when it has.
    const QRect area = s->availableGeometry();
    const QSize frame = frameExtent();
    m_fittedFrame = frame;
    setFixedSize(area.size() - frame);
    // The frame's corner goes to the area's: the title bar stays on the screen.
    move(area.topLeft());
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
    if (m_relayoutPending)
        applyLayout();
    picBall->hide();
    placeBallBesideRightTile();
    SourceTile = 0;
    imgBall[0]->setPixmap(imgBall[1]->pixmap());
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
    if (game != m_gameSerial)
        return;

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
    const Operands next =
        redealTile(draws, g.EquationType, g.LowOperand, g.HighestOperand, firsts);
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
    const auto interrupted = [&] { return game != m_gameSerial; };

    targetTile()->FlashTile();
    if (interrupted())
        return;

    if (!CheckAnswer()) {
        imgBall[0]->setPixmap(
            imgBall.at(static_cast<std::size_t>(rally::missedBallPicture(ReceivingSide)))
                ->pixmap());
        PlaySound(QStringLiteral("wrong_answer_sound"));
        GameOver();
        return;
    }

    PlaySound(QStringLiteral("right_answer_sound"));
    const rally::Point point = rally::scoreRightAnswer(
        {g.Player1Score, g.Player2Score}, g.NumPlayers, ReceivingSide, g.PointsPerAnswer);
    g.Player1Score = point.scores.player1;
    g.Player2Score = point.scores.player2;
    scoreLabel(point.label)->setText(QString::number(point.shown));
    describeScores();

    RedealTile();
    if (interrupted())
        return;

    const rally::Turn turn =
        rally::turnBack(ReceivingSide, TargetTile, PwRandNumbers->RandInt(0, 4));
    ReceivingSide = turn.receivingSide;
    SourceTile = turn.sourceTile;
    TargetTile = turn.targetTile;
    const bool left = ReceivingSide == rally::LeftSide;
    QLineEdit* box = left ? txtPlayer1 : txtPlayer2;
    box->clear();
    announceCrossing();
    box->setFocus();
    (left ? shpRight : shpLeft)->setBorderColor(rally::WaitingFrameColor);
    (left ? shpLeft : shpRight)->setBorderColor(rally::ReceivingFrameColor);
    ComputeBallPath();

    const rally::Pace pace = rally::speedUp({tmrMove->interval(), g.SpeedUpCount});
    // A running timer given an interval starts its period over. At the fastest
    // pace the interval stays as it is, and starting over would make the tick
    // after every arrival late by all the arrival took, its flash included.
    if (pace.intervalMs != tmrMove->interval())
        tmrMove->setInterval(pace.intervalMs);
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
    cmdStart->setEnabled(false);
    picBall->show();
    announceCrossing();
    txtPlayer1->setFocus();
    shpLeft->setBorderColor(rally::ReceivingFrameColor);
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

void MainWindow::refitToFrame()
{
    if (!isVisible() || isMinimized() || frameExtent() == m_fittedFrame)
        return;
    fitToScreen();
    // The frame takes room from the controls; a layout made before it was
    // known may no longer fit.
    if (!m_layoutScreen.isEmpty() && layoutScreen() != m_layoutScreen)
        relayout();
}

QSize MainWindow::frameExtent() const
{
    const QWindow* window = windowHandle();
    if (!window)
        return {0, 0};
    const QMargins m = window->frameMargins();
    return {std::max(0, m.left() + m.right()), std::max(0, m.top() + m.bottom())};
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
        QTimer::singleShot(0, this, [this] { refitToFrame(); });
        break;
    case QEvent::WindowActivate:
    case QEvent::Move:
    case QEvent::Resize:
        refitToFrame();
        break;
    default:
        break;
    }
    return handled;
}

} // namespace tallyhop

// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play window's controls and menus at their design places.
#include <game/fonts.h>
#include <game/playform.h>

#include <game/layoutscaler.h>
#include <game/pictures.h>
#include <game/rally.h>

#include <halloffame/hof.h>
#include <pipwick/ctile.h>
#include <pipwick/propertybag.h>
#include <pipwick/randnumbers.h>
#include <pipwick/registry.h>
#include <pipwick/shape.h>
#include <pipwick/twips.h>

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <utility>

namespace tallyhop {

namespace {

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

// An image box that reads its picture when it is first shown or asked for,
// not while the window is built: a window may be built and never shown, and
// even a shown one needs a miss picture only at the end of a game.
class PictureLabel : public QLabel
{
public:
    PictureLabel(std::function<QPixmap()> source, QWidget* parent)
        : QLabel(parent), m_source(std::move(source))
    {
    }

    // A picture given outright replaces the one still to be read.
    void setPicture(const QPixmap& picture)
    {
        m_source = {};
        setPixmap(picture);
    }

    QPixmap picture()
    {
        if (m_source) {
            const auto source = std::exchange(m_source, {});
            setPixmap(source());
        }
        return pixmap();
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            picture();
        return QLabel::event(event);
    }

private:
    std::function<QPixmap()> m_source;
};

QPixmap readPixmap(const QString& path)
{
    return QPixmap::fromImage(readPicture(path));
}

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

} // namespace

void PlayForm::setupUi(QMainWindow* main, LayoutScaler& layout)
{
    main->setObjectName(QStringLiteral("main"));
    main->setWindowTitle(QStringLiteral("Tallyhop"));
    main->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint);

    auto* client = new QWidget(main);
    client->setObjectName(QStringLiteral("client"));
    fillWith(client, QColor(0, 192, 192));
    client->setFont(sansSerifFont(8));
    main->setCentralWidget(client);
    // The buttons and the keypad take this face; the labels and boxes bring their own.
    layout.keepFont(client, client->font());

    setupControls(main, client, layout);
    setupMenus(main);
}

void PlayForm::setupControls(QMainWindow* main, QWidget* client, LayoutScaler& layout)
{
    // Every text on the window's teal, and on the scores' light yellow, is
    // drawn in black, chosen for those fixed colours: the desktop's own text
    // colour may be white (a dark scheme). Buttons and boxes keep the desktop's.
    QPalette text = client->palette();
    text.setColor(QPalette::WindowText, Qt::black);
    client->setPalette(text);

    const auto makeShape = [&](const char* name, const QRectF& r) {
        auto* s = new pipwick::Shape(client);
        s->setObjectName(QLatin1String(name));
        layout.place(s, r);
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
    layout.place(picField, {2280, 960, 5052, 4812});

    auto* ball = new PictureBox(field->surface(), 0);
    picBall = ball;
    picBall->setObjectName(QStringLiteral("picBall"));
    fillWith(picBall, QColor(0, 192, 0));
    layout.place(picBall, {2280, 1920, 252, 255});
    picBall->hide();

    // The ball shown and its store show the same picture, read once: the
    // shown one takes the store's.
    const std::array<QString, 4> files = {
        QString(), QStringLiteral(":/pictures/ball.png"),
        QStringLiteral(":/pictures/ball_out_left.png"),
        QStringLiteral(":/pictures/ball_out_right.png")};
    for (std::size_t i = 0; i < imgBall.size(); ++i) {
        std::function<QPixmap()> source = [this] { return ballPicture(1); };
        if (i > 0)
            source = [file = files[i]] { return readPixmap(file); };
        auto* img = new PictureLabel(std::move(source), ball->surface());
        img->setObjectName(QStringLiteral("imgBall_%1").arg(i));
        img->setScaledContents(true);
        layout.place(img, {0, 0, 240, 240});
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
        layout.place(tile, r);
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
        layout.keepFont(label, f);
        layout.place(label, r, keepHeight);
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
        // A text box lays out its text, loading its type, as it is made and
        // again whenever its type changes. Its design type (12-point bold) is
        // only what the layout scales from: the layout gives the box its fitted
        // type before the window is first shown. Until then the box keeps the
        // application's type it is made in, which the menu bar draws in anyway,
        // held so that it does not take the window's small type on the way in.
        auto* box = new QLineEdit;
        box->setObjectName(QLatin1String(name));
        box->setMaxLength(3);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont made = box->font();
        made.setResolveMask(QFont::AllPropertiesResolved);
        box->setFont(made);
        box->setParent(client);
        QFont f = client->font();
        f.setPointSize(12);
        f.setBold(true);
        layout.keepFont(box, f);
        layout.place(box, r, true);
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
        layout.place(button, r);
        return button;
    };
    cmdReset = makeButton(client, QStringLiteral("cmdReset"), tr("Reset"), {3000, 6120, 1092, 372});
    cmdStart = makeButton(client, QStringLiteral("cmdStart"), tr("Start"), {4320, 6120, 1092, 372});
    cmdQuit = makeButton(client, QStringLiteral("cmdQuit"), tr("Quit"), {5640, 6120, 1092, 372});

    frameKeypad = new PlainFrame(client);
    frameKeypad->setObjectName(QStringLiteral("frameKeypad"));
    frameKeypad->setFlat(true);
    layout.place(frameKeypad, {120, 4200, 1452, 1572});
    layout.setKeypad(frameKeypad);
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

    tmrMove = new QTimer(main);
    tmrMove->setObjectName(QStringLiteral("tmrMove"));
    tmrMove->setTimerType(Qt::PreciseTimer);
    tmrMove->setInterval(rally::StartIntervalMs);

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
    layout.place(PwRandNumbers, numbersPlace);
    pipwick::PropertyBag numbersSaved;
    numbersSaved.setExtent(numbersPlace.size());
    PwRandNumbers->UserControl_ReadProperties(numbersSaved);
    PwRandNumbers->hide();

    HOF = new famery::HOF(main);
    HOF->setObjectName(QStringLiteral("HOF"));
    HOF->setdatafilename(QStringLiteral("tly.top"));
}

QPixmap PlayForm::ballPicture(std::size_t i) const
{
    return static_cast<PictureLabel*>(imgBall.at(i))->picture();
}

void PlayForm::showBallPicture(std::size_t store)
{
    static_cast<PictureLabel*>(imgBall[0])->setPicture(ballPicture(store));
}

void PlayForm::setupMenus(QMainWindow* main)
{
    const auto makeMenu = [&](const char* name, const QString& caption) {
        QMenu* menu = main->menuBar()->addMenu(caption);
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
}

} // namespace tallyhop

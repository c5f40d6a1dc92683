// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline's window built and moved (what it is, and why: baselinewindow.h).
#include "baselinewindow.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace bench {

namespace {

// The play window's places are given for a 640 x 480-pixel screen, in twips
// (15 to a pixel), and stretched to the real screen.
constexpr double kDesignWidth = 9600;
constexpr double kDesignHeight = 7200;
constexpr double kTwipsPerPixel = 15;

// It only multiplies and has no origin of its own, so the same object also places children
// relative to their parent, as with the keypad's buttons.
struct Scale
{
    QSize screen;

    // Edges are rounded, so neighbours that touch in twips touch in pixels.
    QRect operator()(double left, double top, double width, double height,
                     bool keepHeight = false) const
    {
        const double sx = screen.width() / kDesignWidth;
        const double sy = screen.height() / kDesignHeight;
        // With keepHeight the height stays at 15 twips to a pixel whatever the screen, so 375
        // gives 25 pixels, while the top still stretches.
        const double h = keepHeight ? height / kTwipsPerPixel : height * sy;
        const int x0 = qRound(left * sx);
        const int y0 = qRound(top * sy);
        // The size is the difference of two rounded edges. At 640 x 480 the tile px(1680, 960,
        // 612, 972) runs from 112 to 153 (152.8 rounded) and from 64 to 129 (128.8 rounded), so it
        // is 41 x 65 pixels.
        return QRect(x0, y0, qRound((left + width) * sx) - x0, qRound(top * sy + h) - y0);
    }
};

void fill(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    // A plain child widget does not paint its palette's Window colour unless this flag is set.
    w->setAutoFillBackground(true);
}

QFrame* box(QWidget* parent, const QRect& at, bool filled)
{
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    if (filled)
        fill(frame, QColor(255, 255, 224));
    frame->setGeometry(at);
    return frame;
}

QLabel* label(QWidget* parent, const QString& text, const QRect& at)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(at);
    return l;
}

QPixmap ballPicture()
{
    QPixmap picture(32, 32);
    // A new pixmap starts with undefined contents; clearing it to transparent lets the field show
    // around the ball.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 0, 255));
    p.setPen(Qt::NoPen);
    p.drawEllipse(2, 2, 28, 28);
    return picture;
}

// A tile: a white face with the two operands stacked, the operator beside
// them, a hidden symbol and a hidden flash frame, like an equation tile.
QWidget* tile(QWidget* parent, const QRect& at, int op1, int op2)
{
    auto* t = new QWidget(parent);
    t->setGeometry(at);
    auto* face = new QWidget(t);
    fill(face, Qt::white);
    face->setGeometry(0, 0, at.width(), at.height());
    QFont font;
    // Integer arithmetic: a tile 65 pixels high gets a 29-pixel font. The floor of 1 is there
    // because QFont rejects a pixel size of zero or less.
    font.setPixelSize(std::max(1, at.height() * 9 / 20));
    auto* operands = new QLabel(QStringLiteral("%1\n%2").arg(op1).arg(op2), face);
    operands->setFont(font);
    operands->setAlignment(Qt::AlignRight | Qt::AlignTop);
    operands->setGeometry(0, 0, at.width() - 4, 2 * at.height());
    auto* sign = new QLabel(QStringLiteral("+"), face);
    sign->setFont(font);
    sign->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sign->setGeometry(0, at.height() * 7 / 20, std::max(19, at.width() / 5), at.height());
    auto* symbol = new QLabel(face);
    symbol->setGeometry(0, at.height() / 4, at.width(), at.height() / 2);
    symbol->hide();
    auto* flash = new QFrame(face);
    flash->setFrameStyle(QFrame::Box | QFrame::Plain);
    flash->setLineWidth(3);
    flash->setGeometry(0, 0, at.width(), at.height());
    flash->hide();
    return t;
}

} // namespace

BaselineWindow::BaselineWindow(QSize screen)
{
    // The start-up probe picks out the window it times by this object name.
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Baseline"));
    // Places are worked out once, from the size handed in; with no layout inside the client,
    // nothing there moves if the window later gets another size.
    const Scale px{screen};

    auto* client = new QWidget(this);
    fill(client, QColor(0, 192, 192));
    setCentralWidget(client);

    box(client, px(3960, 120, 1695, 735), true);
    box(client, px(3240, 120, 3135, 735), true)->hide();
    box(client, px(240, 2760, 1092, 1212), false);
    box(client, px(8280, 2760, 1092, 1212), false);
    box(client, px(2880, 6000, 3972, 612), false);

    auto* field = new QFrame(client);
    field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    field->setLineWidth(2);
    fill(field, QColor(0, 192, 0));
    field->setGeometry(px(2280, 960, 5052, 4812));
    m_field = new QWidget(field);
    // contentsRect() depends on the frame's style, line width and geometry, so those come first.
    // At 640 x 480 the frame is 337 pixels wide and its 2-pixel border leaves 333, the width
    // newCrossing() works from.
    m_field->setGeometry(field->contentsRect());

    // The ball is one label moving over the field; the hidden widgets beside
    // it stand for the play window's picture stores and its ball box, so the
    // counts agree.
    m_ball = new QLabel(m_field);
    m_ball->setObjectName(QStringLiteral("ball"));
    m_ball->setScaledContents(true);
    m_ball->setPixmap(ballPicture());
    const QRect ballSize = px(0, 0, 252, 255);
    m_ball->resize(ballSize.size());
    m_ball->hide();
    for (int i = 0; i < 3; ++i)
        (new QLabel(m_field))->hide();
    (new QWidget(m_field))->hide();

    // Tiles are 972 twips high but 960 apart, so neighbours overlap slightly, by one pixel row at
    // 640 x 480.
    for (int i = 0; i < 5; ++i) {
        const double top = 960.0 + 960.0 * i;
        tile(client, px(1680, top, 612, 972), i + 3, i);
        tile(client, px(7320, top, 612, 972), 9 - i, i + 1);
    }
    // Measured from top 0, so that one height serves all five rows of the ball's path.
    m_tileHeight = px(0, 0, 612, 972).height();

    label(client, QStringLiteral("Player 1"), px(360, 3000, 852, 252));
    label(client, QStringLiteral("Player 1"), px(8400, 3000, 852, 252));
    label(client, QStringLiteral("0"), px(4320, 360, 975, 375, true));
    label(client, QStringLiteral("0"), px(3600, 360, 975, 375, true))->hide();
    label(client, QStringLiteral("0"), px(5040, 360, 975, 375, true))->hide();
    (new QLineEdit(client))->setGeometry(px(480, 3360, 612, 372, true));
    (new QLineEdit(client))->setGeometry(px(8520, 3360, 615, 372, true));

    (new QPushButton(QStringLiteral("Reset"), client))->setGeometry(px(3000, 6120, 1092, 372));
    m_start = new QPushButton(QStringLiteral("Start"), client);
    m_start->setObjectName(QStringLiteral("cmdStart"));
    m_start->setGeometry(px(4320, 6120, 1092, 372));
    (new QPushButton(QStringLiteral("Quit"), client))->setGeometry(px(5640, 6120, 1092, 372));

    auto* keypad = new QGroupBox(client);
    keypad->setFlat(true);
    keypad->setGeometry(px(120, 4200, 1452, 1572));
    for (int digit = 0; digit <= 9; ++digit) {
        // Digits run upwards from the bottom: 7 gets row 0, 1 gets row 2, both in column 0, and 0
        // goes to row 3, whose top of 1200 lines it up with Clear.
        const int row = digit == 0 ? 3 : 2 - (digit - 1) / 3;
        const int column = digit == 0 ? 0 : (digit - 1) % 3;
        (new QPushButton(QString::number(digit), keypad))
            ->setGeometry(px(480.0 * column, 120.0 + 360.0 * row, 492, 372));
    }
    (new QPushButton(QStringLiteral("Clear"), keypad))->setGeometry(px(480, 1200, 972, 372));

    // The random-number service and the Hall of Fame are invisible widgets.
    (new QWidget(client))->hide();
    label(client, QStringLiteral("Score"), px(4440, 120, 720, 240));
    (new QWidget(this))->hide();

    const auto menu = [this](const QString& title, const QStringList& items) {
        QMenu* m = menuBar()->addMenu(title);
        for (const QString& item : items)
            m->addAction(item);
    };
    menu(QStringLiteral("&Game"), {QStringLiteral("&Start"), QStringLiteral("&Reset"),
                                   QStringLiteral("&Quit")});
    menu(QStringLiteral("&Options"),
         {QStringLiteral("&Number Of Players"), QStringLiteral("&Equation Options")});
    menu(QStringLiteral("Hall Of &Fame"), {QStringLiteral("&Display"), QStringLiteral("D&elete")});
    menu(QStringLiteral("&Help"), {QStringLiteral("&Directions"), QStringLiteral("&About")});

    m_timer = new QTimer(this);
    // Qt's default coarse timers may be off by 5 percent, 1 ms here, which would show up in the
    // deviations PlayMeter records.
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(IntervalMs);
    connect(m_timer, &QTimer::timeout, this, &BaselineWindow::tick);
    connect(m_start, &QPushButton::clicked, this, &BaselineWindow::start);

    // Needs the sizes of the field and the ball and the tile height, so it comes after all of
    // them. The ball is then put on the first point while still hidden.
    newCrossing();
    m_ball->move(m_path[0]);
    // The probe takes the window as ready only when the button named cmdStart is enabled and holds
    // the focus.
    m_start->setFocus();
}

// The step is not reset: a second click restarts the current interval and the ball goes on from
// where it is.
void BaselineWindow::start()
{
    m_ball->show();
    m_timer->start();
}

// Between calls m_step stays within 0..149, because newCrossing() sets it back to 0 on reaching
// 150. It needs no running timer, so the benchmark calls it directly.
void BaselineWindow::tick()
{
    m_ball->move(m_path[static_cast<std::size_t>(m_step)]);
    if (++m_step == StepsPerCrossing)
        newCrossing();
}

void BaselineWindow::newCrossing()
{
    // From the row the ball is at to the next one in a fixed order, across
    // the field's whole width less the ball's.
    const int fromRow = m_row;
    // Starting at row 0 this visits 3, 1, 4, 2 and then 0 again, so every row gets its turn.
    m_row = (m_row + 3) % 5;
    const int right = m_field->width() - m_ball->width() - 3;
    const int left = 3;
    const auto rowTop = [this](int row) {
        // Centres the ball on the row: with 65-pixel tiles and a 17-pixel ball, row 0 gives 32 + 0
        // - 8 = 24 and row 3 gives 219.
        return m_tileHeight / 2 + row * m_tileHeight - m_ball->height() / 2;
    };
    const QPointF from(m_headingLeft ? right : left, rowTop(fromRow));
    const QPointF to(m_headingLeft ? left : right, rowTop(m_row));
    for (int i = 0; i < StepsPerCrossing; ++i) {
        // Dividing by 149 rather than 150 puts step 0 exactly on from and step 149 exactly on to;
        // the cast keeps the division from being an integer one.
        const QPointF at = from + (to - from) * (static_cast<double>(i) / (StepsPerCrossing - 1));
        m_path[static_cast<std::size_t>(i)] = at.toPoint();
    }
    // Flipped only after the path is built, so the next crossing starts on the point where this
    // one ends, and the ball rests there for one tick.
    m_headingLeft = !m_headingLeft;
    m_step = 0;
}

} // namespace bench

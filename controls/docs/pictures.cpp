// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Draws a picture of each control of the library, as the controls draw
// themselves, into a folder: <creation name in lower case>.png, for the API
// reference and the README. Runs without a display.
//
//   pipwick_pictures <folder>
#include <pipwick/computerbusylights.h>
#include <pipwick/ctile.h>
#include <pipwick/randnumbers.h>
#include <pipwick/random.h>
#include <pipwick/timeralarm.h>
#include <pipwick/twips.h>
#include <pipwick/verticalprogress.h>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QHBoxLayout>
#include <QImage>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// A light grey card the controls stand on, so every picture has the same
// ground and a white face still shows its edges.
std::unique_ptr<QWidget> card()
{
    auto widget = std::make_unique<QWidget>();
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, QColor(216, 216, 216));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(widget.get());
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    return widget;
}

void add(QWidget* on, QWidget* control, const QSizeF& twips)
{
    control->setFixedSize(pipwick::pixelRect(QRectF(QPointF(0, 0), twips)).size());
    on->layout()->addWidget(control);
}

// Shown and laid out, so what is done next is not undone by a first layout.
void settle(QWidget* on)
{
    on->adjustSize();
    on->show();
    QCoreApplication::processEvents();
}

// The three faces of a tile: its back, a symbol, an equation.
std::unique_ptr<QWidget> tiles()
{
    auto on = card();
    const QSizeF size(612, 972);
    auto* back = new pipwick::CTile(on.get());
    back->setDrawState(pipwick::tile_back);
    add(on.get(), back, size);
    auto* symbol = new pipwick::CTile(on.get());
    symbol->setSymbol(QStringLiteral("7"));
    symbol->setDrawState(pipwick::tile_symbol);
    add(on.get(), symbol, size);
    auto* equation = new pipwick::CTile(on.get());
    equation->setOp1(12);
    equation->setOperator(QString(QChar(0x00D7)));
    equation->setOp2(5);
    equation->setDrawState(pipwick::tile_math_symbol);
    add(on.get(), equation, size);
    return on;
}

// The picture a form editor shows; a running program shows nothing.
std::unique_ptr<QWidget> randomNumbers()
{
    auto on = card();
    auto* numbers = new pipwick::RandNumbers(on.get());
    numbers->setDesignMode(true);
    add(on.get(), numbers,
        QSizeF(pipwick::RandNumbers::SizeTwips, pipwick::RandNumbers::SizeTwips));
    return on;
}

// A new placement's 5 × 5 grid after one step of its random pattern, drawn
// from a fixed seed so the picture is the same every time.
std::unique_ptr<QWidget> busyLights()
{
    auto on = card();
    auto* lights = new pipwick::ComputerBusyLights(on.get());
    lights->UserControl_InitProperties();
    add(on.get(), lights, QSizeF(1500, 1500));
    settle(on.get());
    pipwick::random::seed(2026);
    lights->Timer1_Timer();
    return on;
}

// A countdown from 01:30, five seconds in.
std::unique_ptr<QWidget> stopwatch()
{
    auto on = card();
    auto* alarm = new pipwick::TimerAlarm(on.get());
    alarm->UserControl_InitProperties();
    alarm->setMode(1);
    alarm->setStartTime(90);
    alarm->StopTimer();
    for (int tick = 0; tick < 5; ++tick)
        alarm->Timer1_Timer();
    add(on.get(), alarm,
        QSizeF(pipwick::TimerAlarm::DefaultWidth, pipwick::TimerAlarm::DefaultHeight));
    return on;
}

// Ten segments, four of them filled.
std::unique_ptr<QWidget> progress()
{
    auto on = card();
    auto* bar = new pipwick::VerticalProgress(on.get());
    bar->setSleepFunction([](int) {});
    bar->setBackColor(pipwick::BrightWhite);
    add(on.get(), bar, QSizeF(600, 3000));
    settle(on.get());
    std::int16_t four = 4;
    bar->MoveUp(four);
    return on;
}

} // namespace

int main(int argc, char* argv[])
{
    // Pictures, not windows: no display is needed, and none is used. Drawn
    // at twice the size, as on a high-resolution screen, so they stay sharp.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pipwick_pictures FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> pictures[] = {
        {"ctile", tiles},
        {"randnumbers", randomNumbers},
        {"computerbusylights", busyLights},
        {"timeralarm", stopwatch},
        {"verticalprogress", progress},
    };
    for (const auto& [name, make] : pictures) {
        const std::unique_ptr<QWidget> widget = make();
        settle(widget.get());
        const QString file = folder.filePath(QLatin1String(name) + QStringLiteral(".png"));
        if (!widget->grab().toImage().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

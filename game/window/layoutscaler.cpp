// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play window stretched to its screen, and kept fitting it.
#include <game/layoutscaler.h>

#include <game/globals.h>
#include <game/linefit.h>

#include <pipwick/twips.h>
#include <pipwick/wholenumber.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace tallyhop {

namespace {

// Quiet unless asked (QT_LOGGING_RULES="tallyhop.layout.debug=true"): which
// screen the layout was made for, and why it was made again or put off.
Q_LOGGING_CATEGORY(lcLayout, "tallyhop.layout", QtWarningMsg)

// The field's own coordinates (tile anchors, the ball's path) are 16-bit twips:
// its inner width, and the anchor of the lowest tile row, 4.5 tile heights of
// 972/7200 x H down (each rounded, hence the margin), must stay within 32767.
// That holds up to 4151 x 3595 pixels; larger screens shrink the layout evenly.
constexpr double kWidestLayout = 32767.0 / 5052.0 * LayoutScaler::DesignWidth;
constexpr double kTallestLayout = (32767.0 - 3.0) / (4.5 * 972.0) * LayoutScaler::DesignHeight;

// A Wayland compositor places and sizes the windows itself: it tells a program
// neither where a window is nor what room a panel leaves, and a fixed size is
// all a window could ask for. There the window asks to be maximized instead
// and takes the size the compositor gives as its room.
bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

LayoutScaler::LayoutScaler(QMainWindow* window, std::function<bool()> busy,
                           std::function<void()> laidOut)
    : m_window(window), m_busy(std::move(busy)), m_laidOut(std::move(laidOut))
{
}

void LayoutScaler::place(QWidget* widget, const QRectF& designTwips, bool keepHeight)
{
    m_design.push_back({widget, designTwips, keepHeight});
    pipwick::setGeometry(widget, designTwips);
}

void LayoutScaler::keepFont(QWidget* widget, const QFont& font)
{
    m_fonts.push_back({widget, font});
}

void LayoutScaler::setKeypad(QWidget* keypad)
{
    m_keypad = keypad;
}

std::optional<double> LayoutScaler::lineRoom(const QWidget* widget) const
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

void LayoutScaler::scale(std::int32_t W, std::int32_t H)
{
    W = std::max(W, 0);
    H = std::max(H, 0);
    m_laidOutScreen = QSize(W, H);
    // A screen beyond what the field's 16-bit coordinates hold is laid out as the
    // largest one that fits, shrunk by one factor so the proportions stay.
    const double shrink =
        std::min({1.0, kWidestLayout / std::max(W, 1), kTallestLayout / std::max(H, 1)});
    if (shrink < 1.0) {
        W = static_cast<std::int32_t>(W * shrink);
        H = static_cast<std::int32_t>(H * shrink);
        qCDebug(lcLayout,
                "a %d x %d-twip screen is beyond the field's 16 bits: laid out as %d x %d",
                m_laidOutScreen.width(), m_laidOutScreen.height(), W, H);
    }
    // The answer boxes and the score labels keep their design heights, as the
    // layout has always done; everything else stretches with the screen.
    for (const DesignPlace& d : m_design) {
        const QRectF& r = d.twips;
        const double height = d.keepHeight ? r.height() : (r.height() / DesignHeight) * H;
        pipwick::setGeometry(d.widget,
                             QRectF((r.left() / DesignWidth) * W, (r.top() / DesignHeight) * H,
                                    (r.width() / DesignWidth) * W, height));
    }
    // Type grows with the smaller of the two stretches, so it fits the controls
    // it labels; in a control of fixed height it grows only as far as a line
    // still fits.
    // With no screen to scale to, each control takes its design type as it is.
    const double typeScale = std::min(W / DesignWidth, H / DesignHeight);
    LineFit fit;
    for (const DesignFont& d : m_fonts) {
        QFont font = d.font;
        if (typeScale > 0) {
            font.setPointSizeF(d.font.pointSizeF() * typeScale);
            if (const auto room = lineRoom(d.widget))
                font.setPointSizeF(fit.pointSize(font, *room));
        }
        d.widget->setFont(font);
    }
    // 32 bits: on screens wider than 2608 pixels the right edge leaves 16.
    GameState& g = globals();
    g.KeypadLeftOnePlayer = pipwick::toWholeClamped<std::int32_t>((120.0 / DesignWidth) * W);
    g.KeypadLeftTwoPlayers = pipwick::toWholeClamped<std::int32_t>((8040.0 / DesignWidth) * W);
    qCDebug(lcLayout, "laid out for %d x %d twips, type at %.3f times its design size", W, H,
            typeScale);
}

QSize LayoutScaler::layoutScreen() const
{
    const QScreen* s = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return {};
    const QSize pixels = s->size();
    double W = std::nearbyint(pixels.width() * pipwick::TwipsPerPixel);
    double H = std::nearbyint(pixels.height() * pipwick::TwipsPerPixel);

    // How far right and down the layout reaches, as parts of the design screen.
    double right = 0;
    double bottom = 0;
    for (const DesignPlace& d : m_design) {
        if (d.widget->parentWidget() != m_window->centralWidget())
            continue;
        right = std::max(right, d.twips.right() / DesignWidth);
        const double foot = d.keepHeight ? d.twips.top() : d.twips.bottom();
        bottom = std::max(bottom, foot / DesignHeight);
    }
    // The window covers the work area, less its frame and its menu bar. Where
    // that is too small for the layout of the whole screen (a panel, a large
    // scale factor), the layout takes the largest screen it fits in instead,
    // rather than cutting off the buttons.
    const QSize area = onWayland() && m_window->isVisible()
                           ? m_window->size()
                           : s->availableGeometry().size() - frameExtent();
    QMenuBar* menu = m_window->menuBar();
    const int menuHeight = std::max(menu->heightForWidth(area.width()), menu->sizeHint().height());
    const double roomW = area.width() * pipwick::TwipsPerPixel;
    const double roomH = (area.height() - menuHeight) * pipwick::TwipsPerPixel;
    if (right > 0 && W * right > roomW) {
        W = std::floor(roomW / right);
        qCDebug(lcLayout, "the work area is too narrow for the screen's layout: %g twips wide", W);
    }
    if (bottom > 0 && H * bottom > roomH) {
        H = std::floor(roomH / bottom);
        qCDebug(lcLayout, "the work area is too low for the screen's layout: %g twips high", H);
    }
    return QSize(static_cast<int>(std::max(W, 0.0)), static_cast<int>(std::max(H, 0.0)));
}

void LayoutScaler::fitToScreen()
{
    if (onWayland()) {
        m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
        return;
    }
    const QScreen* s = m_window->screen();
    if (!s)
        return;
    // The window covers its screen's work area, frame and all, and keeps that
    // size: the layout was scaled to the screen. The frame is known only once a
    // window manager has framed the window, so this runs again when it has.
    const QRect area = s->availableGeometry();
    const QSize frame = frameExtent();
    m_fittedFrame = frame;
    m_window->setFixedSize(area.size() - frame);
    // The frame's corner goes to the area's: the title bar stays on the screen.
    m_window->move(area.topLeft());
}

void LayoutScaler::refitToFrame()
{
    if (onWayland()) {
        // The compositor has sized the window: the layout takes that room.
        if (m_window->isVisible() && !m_window->isMinimized() && !m_laidOutScreen.isEmpty() &&
            layoutScreen() != m_laidOutScreen) {
            qCDebug(lcLayout, "the compositor gave the window %d x %d pixels", m_window->width(),
                    m_window->height());
            relayout();
        }
        return;
    }
    if (!m_window->isVisible() || m_window->isMinimized() || frameExtent() == m_fittedFrame)
        return;
    qCDebug(lcLayout, "the window's frame is %d x %d pixels: fitting the window again",
            frameExtent().width(), frameExtent().height());
    fitToScreen();
    // The frame takes room from the controls; a layout made before it was
    // known may no longer fit.
    if (!m_laidOutScreen.isEmpty() && layoutScreen() != m_laidOutScreen)
        relayout();
}

void LayoutScaler::relayout()
{
    if (m_busy && m_busy()) {
        qCDebug(lcLayout, "a new layout waits for the next game: the ball is on its way");
        m_pending = true;
        return;
    }
    applyLayout();
}

bool LayoutScaler::layoutIfPending()
{
    if (!m_pending)
        return false;
    applyLayout();
    return true;
}

void LayoutScaler::applyLayout()
{
    m_pending = false;
    const GameState& g = globals();
    // The keypad stays on the side the number of players put it on.
    const bool keypadRight =
        m_keypad && pipwick::geometry(m_keypad).left() == g.KeypadLeftTwoPlayers;
    const QSize screenTwips = layoutScreen();
    if (!screenTwips.isEmpty())
        scale(screenTwips.width(), screenTwips.height());
    if (keypadRight)
        pipwick::setLeft(m_keypad, g.KeypadLeftTwoPlayers);
    if (m_laidOut)
        m_laidOut();
}

QSize LayoutScaler::frameExtent() const
{
    const QWindow* window = m_window->windowHandle();
    if (!window)
        return {0, 0};
    const QMargins m = window->frameMargins();
    return {std::max(0, m.left() + m.right()), std::max(0, m.top() + m.bottom())};
}

} // namespace tallyhop

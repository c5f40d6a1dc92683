// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play window's scaler: it keeps every control's design place and type,
// stretches them from the 9600 x 7200-twip design screen to the real one, fits
// the window to its screen's work area, and lays the window out again once the
// window manager's frame is known (during a rally only at the next new game).
// A plain class beside the window, so the layout can be checked on its own.
#pragma once

#include <QFont>
#include <QRectF>
#include <QSize>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QMainWindow;
class QWidget;

namespace tallyhop {

class LayoutScaler
{
public:
    static constexpr double DesignWidth = 9600.0;
    static constexpr double DesignHeight = 7200.0;

    // The window whose central widget holds the controls. While busy() holds
    // (a rally runs) a new layout waits; laidOut() runs after every new layout
    // that relayout() makes, for what the window takes from the places (the
    // tile anchors, the waiting ball).
    LayoutScaler(QMainWindow* window, std::function<bool()> busy = {},
                 std::function<void()> laidOut = {});

    // Puts widget at its design place, in twips relative to its parent, and
    // keeps that place for every later layout. A widget that keeps its height
    // (a text box, a score) is only moved and widened.
    void place(QWidget* widget, const QRectF& designTwips, bool keepHeight = false);
    // The widget's design type, scaled with the layout. The layout gives the
    // widget its type: a widget whose type is only set here has it from the
    // first layout on.
    void keepFont(QWidget* widget, const QFont& font);
    // The keypad, placed like any control, sits on the left or on the right
    // edge that the layout gives (KeypadLeftOnePlayer, KeypadLeftTwoPlayers);
    // a new layout leaves it on the side it was on.
    void setKeypad(QWidget* keypad);

    // The pixel height a line of text has in a control of fixed height, or none
    // for a control that stretches with the screen.
    std::optional<double> lineRoom(const QWidget* widget) const;

    // Lays every control out for a W x H-twip screen from its design place and
    // type, and sets the keypad's two left edges.
    void scale(std::int32_t W, std::int32_t H);
    // The screen size, in twips, that the layout is scaled to: the screen's
    // own, or less where the room the window has for its controls (the work
    // area less the frame and the menu bar; on Wayland, the size the compositor
    // gave the window, less the menu bar) would cut the layout off. Empty when
    // there is no screen.
    QSize layoutScreen() const;
    // The window covers its screen's work area, frame and all, at a fixed size;
    // on Wayland, where only the compositor knows the work area, it asks to be
    // maximized instead.
    void fitToScreen();
    // For the window events that follow its frame becoming known: fits the
    // window again for a new frame, and lays it out again where the frame took
    // room the layout needed (on Wayland, where the compositor's size did).
    void refitToFrame();
    // Lays the window out again for its screen now, or once layoutIfPending()
    // is called when a rally is running (the ball's path is taken from the
    // tiles' places).
    void relayout();
    // Makes the layout that relayout() put off; false when there was none.
    bool layoutIfPending();

private:
    // What the window manager's frame adds to the window, once it is known.
    QSize frameExtent() const;
    void applyLayout();

    struct DesignPlace
    {
        QWidget* widget;
        QRectF twips;
        bool keepHeight;
    };
    struct DesignFont
    {
        QWidget* widget;
        QFont font;
    };

    QMainWindow* m_window;
    std::function<bool()> m_busy;
    std::function<void()> m_laidOut;
    std::vector<DesignPlace> m_design;
    std::vector<DesignFont> m_fonts;
    QWidget* m_keypad = nullptr;
    QSize m_fittedFrame;
    QSize m_laidOutScreen;
    bool m_pending = false;
};

} // namespace tallyhop

// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing without a mouse: the standard shortcuts beside the menus' access
// keys, the order Tab walks the window in, and arrow keys on the keypad.
#include <game/mainwindow.h>

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <functional>

namespace tallyhop {

namespace {

// A menu item that presses a button is available exactly when the button is,
// so the menu never offers (nor its shortcut fires) a command the window has
// switched off.
class ItemFollowsButton final : public QObject
{
public:
    ItemFollowsButton(QPushButton* button, QAction* item) : QObject(button), m_item(item)
    {
        item->setEnabled(button->isEnabled());
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            m_item->setEnabled(static_cast<QWidget*>(watched)->isEnabled());
        return false;
    }

private:
    QAction* m_item;
};

} // namespace

void MainWindow::setUpKeyboard()
{
    // Fixed keys rather than the platform's standard ones: not every platform
    // binds Quit, and the directions name these.
    mnuStart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnuDirections->setShortcut(QKeySequence(Qt::Key_F1));
    new ItemFollowsButton(cmdStart, mnuStart);
    new ItemFollowsButton(cmdReset, mnuReset);
    new ItemFollowsButton(cmdQuit, mnuQuit);

    // Tab goes from the answer boxes to the keypad (the right box's player
    // answers with it), across it in the order it reads, then to the buttons.
    QList<QWidget*> order{txtPlayer1, txtPlayer2};
    for (int key : {7, 8, 9, 4, 5, 6, 1, 2, 3, 0, 10})
        order.append(cmdKey[static_cast<std::size_t>(key)]);
    order.append({cmdReset, cmdStart, cmdQuit});
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // In a group the arrow keys move between the keypad's buttons by where
    // they lie, as on a calculator; they take no checked state.
    auto* keypad = new QButtonGroup(frameKeypad);
    keypad->setObjectName(QStringLiteral("keypadKeys"));
    keypad->setExclusive(false);
    for (QPushButton* key : cmdKey)
        keypad->addButton(key);
}

void MainWindow::useThemeIcons()
{
    // Looked up when a menu first opens: a game played with the keyboard and
    // the buttons never reads the theme at all.
    const auto onFirstShow = [this](QMenu* menu, std::function<void()> look) {
        auto* once = new QObject(menu);
        connect(menu, &QMenu::aboutToShow, once, [once, look = std::move(look)] {
            look();
            once->deleteLater();
        });
    };
    onFirstShow(mnuGame, [this] {
        mnuStart->setIcon(QIcon::fromTheme(QStringLiteral("media-playback-start")));
        mnuQuit->setIcon(QIcon::fromTheme(QStringLiteral("application-exit")));
    });
    onFirstShow(mnuHelp, [this] {
        mnuDirections->setIcon(QIcon::fromTheme(QStringLiteral("help-contents")));
        mnuAbout->setIcon(QIcon::fromTheme(QStringLiteral("help-about")));
    });
}

} // namespace tallyhop

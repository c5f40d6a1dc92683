// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A monkey on the real play window: random clicks, keys, menu choices and timer
// ticks, some of them queued so that they arrive while an arrival or a deal lets
// events run. After every event the buttons, menus and timer must show one of the
// three states of a game (waiting for Start, a rally, a game ended), and the play
// window must be whole: its frames, its ball and its tiles.
//
// TALLYHOP_MONKEY_EVENTS sets the number of events (a few thousand by default),
// TALLYHOP_MONKEY_SEED the seed (fixed by default; printed, so a failure replays).
#include "gametest.h"

#include <game/globals.h>
#include <game/mainwindow.h>
#include <game/sound.h>

#include <pipwick/ctile.h>
#include <pipwick/random.h>
#include <pipwick/shape.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <vector>

using tallyhop::MainWindow;

namespace {

constexpr int kDefaultEvents = 3000;
constexpr std::uint32_t kDefaultSeed = 20260518;
// A dialog still open after this many of the monkey's events in it is put away.
constexpr int kMostEventsInADialog = 40;

class Monkey : public QObject
{
public:
    Monkey(std::uint32_t seed, long events) : m_seed(seed), m_events(events), m_random(seed)
    {
        // Modal dialogs run nested inside the handler that opened them; this
        // timer fires inside their event loops and answers them.
        m_dialogDriver.setInterval(0);
        connect(&m_dialogDriver, &QTimer::timeout, this, &Monkey::driveDialog);
        m_dialogDriver.start();
    }

    ~Monkey() override { putAwayEveryDialog(); }

    // Runs the events; the first broken rule found, with the events that led to it.
    QString run()
    {
        while (m_done < m_events && m_failure.isEmpty()) {
            if (!m_window || !m_window->isVisible())
                openWindow();
            mainEvent();
            ++m_done;
            QCoreApplication::processEvents();
            check();
        }
        putAwayEveryDialog();
        return m_failure;
    }

    long done() const { return m_done; }
    // What the events came to, so a run shows it went where it should.
    QString summary() const
    {
        QStringList dialogs;
        for (auto it = m_dialogsSeen.begin(); it != m_dialogsSeen.end(); ++it)
            dialogs << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        dialogs.sort();
        return QStringLiteral("%1 events in %2 play windows; %3 arrivals, %4 right answers; "
                              "dialogs: %5")
            .arg(m_done)
            .arg(m_windowsOpened)
            .arg(m_arrivals)
            .arg(m_rightAnswers)
            .arg(dialogs.join(QStringLiteral(", ")));
    }

private:
    // ---------------------------------------------------------------------
    // The play window

    void openWindow()
    {
        m_window.reset();
        m_window = std::make_unique<MainWindow>();
        // After the window: restoring its random-number control reseeds from the clock.
        pipwick::random::seed(m_seed + static_cast<std::uint32_t>(m_windowsOpened));
        ++m_windowsOpened;
        m_window->Form_Load();
        // The monkey gives the ticks itself, as fast as it likes.
        m_window->tmrMove->blockSignals(true);
        m_window->activateWindow();
        note(QStringLiteral("new play window"));
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }

    void note(const QString& what)
    {
        m_recent.push_back(QStringLiteral("#%1 %2").arg(m_done).arg(what));
        if (m_recent.size() > 30)
            m_recent.pop_front();
    }

    bool rallyRunning() const { return m_window && m_window->tmrMove->isActive(); }

    void mainEvent()
    {
        MainWindow* w = m_window.get();
        if (m_burst > 0 && rallyRunning()) {
            --m_burst;
            tick();
            return;
        }
        m_burst = 0;
        const int roll = pick(100);
        if (roll < 30 && rallyRunning())
            tick();
        else if (roll < 42 && rallyRunning()) {
            // An answer (mostly right), then on to the tile quickly: a run of
            // ticks, each an event of its own.
            answer(chance(0.9));
            m_burst = ballStepsLeft() - 1;
            note(QStringLiteral("ticks to the tile"));
        } else if (roll < 46 && rallyRunning())
            answer(chance(0.5));
        else if (roll < 52 && w->cmdStart->isEnabled())
            click(w->cmdStart);
        else if (roll < 70)
            click(randomTarget());
        else if (roll < 82)
            key(QApplication::focusWidget() && w->isAncestorOf(QApplication::focusWidget())
                    ? QApplication::focusWidget()
                    : static_cast<QWidget*>(w));
        else if (roll < 92)
            menuChoice();
        else
            queuedThenYield();
    }

    int ballStepsLeft() const { return std::max(1, 150 - m_window->BallStep); }

    void tick()
    {
        MainWindow* w = m_window.get();
        const bool arriving = w->BallStep == 149;
        const std::int16_t scoreBefore =
            tallyhop::globals().Player1Score + tallyhop::globals().Player2Score;
        note(QStringLiteral("tick %1").arg(w->BallStep));
        w->tmrMove_Timer();
        if (!arriving)
            return;
        ++m_arrivals;
        if (tallyhop::globals().Player1Score + tallyhop::globals().Player2Score > scoreBefore)
            ++m_rightAnswers;
    }

    // The receiving box gets the right answer (or one a little off), typed, or
    // for player 2 pressed on the keypad.
    void answer(bool right)
    {
        MainWindow* w = m_window.get();
        const int value = w->ComputeAnswer() + (right ? 0 : 1 + pick(3));
        const QString digits = QString::number(value);
        const bool toRight = w->ReceivingSide == 1;
        QLineEdit* box = toRight ? w->txtPlayer2 : w->txtPlayer1;
        note(QStringLiteral("answer %1 into %2").arg(digits, box->objectName()));
        if (toRight && tallyhop::globals().NumPlayers == 2) {
            w->cmdKey[10]->click();
            for (QChar c : digits)
                QTest::mouseClick(w->cmdKey[static_cast<std::size_t>(c.digitValue())],
                                  Qt::LeftButton);
            return;
        }
        box->clear();
        QTest::keyClicks(box, digits);
    }

    QWidget* randomTarget()
    {
        MainWindow* w = m_window.get();
        std::vector<QWidget*> targets = {w->cmdStart,       w->cmdReset,   w->cmdQuit,
                                         w->txtPlayer1,     w->txtPlayer2, w->picField,
                                         w->centralWidget()};
        for (QPushButton* key : w->cmdKey)
            targets.push_back(key);
        for (std::size_t i = 0; i < 5; ++i) {
            targets.push_back(w->eq_left[i]);
            targets.push_back(w->eq_right[i]);
        }
        // Quit ends the program: rarer than the rest.
        QWidget* target = targets[static_cast<std::size_t>(pick(static_cast<int>(targets.size())))];
        if (target == w->cmdQuit && !chance(0.2))
            target = w->cmdReset;
        return target;
    }

    void click(QWidget* target)
    {
        if (!target || !target->isVisible())
            return;
        const QPoint at(pick(std::max(1, target->width())), pick(std::max(1, target->height())));
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                                  Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton button = buttons[pick(5)];
        if (button == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(
                chance(0.5) ? QStringLiteral("42") : QStringLiteral("x1"), QClipboard::Selection);
        note(QStringLiteral("click %1 (button %2)").arg(target->objectName()).arg(int(button)));
        if (chance(0.1))
            QTest::mouseDClick(target, button, {}, at);
        else
            QTest::mouseClick(target, button, {}, at);
    }

    void key(QWidget* target)
    {
        struct Key
        {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Key keys[] = {
            {Qt::Key_0, {}},
            {Qt::Key_1, {}},
            {Qt::Key_2, {}},
            {Qt::Key_3, {}},
            {Qt::Key_4, {}},
            {Qt::Key_5, {}},
            {Qt::Key_6, {}},
            {Qt::Key_7, {}},
            {Qt::Key_8, {}},
            {Qt::Key_9, {}},
            {Qt::Key_Period, {}},
            {Qt::Key_Minus, {}},
            {Qt::Key_A, {}},
            {Qt::Key_Backspace, {}},
            {Qt::Key_Delete, {}},
            {Qt::Key_Return, {}},
            {Qt::Key_Enter, {}},
            {Qt::Key_Escape, {}},
            {Qt::Key_Space, {}},
            {Qt::Key_Tab, {}},
            {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Left, {}},
            {Qt::Key_Home, {}},
            {Qt::Key_V, Qt::ControlModifier},
            {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_Insert, Qt::ShiftModifier},
        };
        const Key& k = keys[pick(static_cast<int>(std::size(keys)))];
        if (k.key == Qt::Key_V || k.key == Qt::Key_Insert)
            QGuiApplication::clipboard()->setText(chance(0.5) ? QStringLiteral("7")
                                                              : QStringLiteral("7x"));
        note(QStringLiteral("key %1 (%2) to %3")
                 .arg(QKeySequence(k.key).toString())
                 .arg(int(k.modifiers))
                 .arg(target->objectName()));
        QTest::keyClick(target, k.key, k.modifiers);
    }

    // An item of a menu the user could open: the menu and the item enabled.
    QAction* menuItem()
    {
        MainWindow* w = m_window.get();
        QMenu* menus[] = {w->mnuGame, w->mnuOptions, w->mnuHallOfFame, w->mnuHelp};
        QMenu* menu = menus[pick(4)];
        if (!menu->menuAction()->isEnabled() || !menu->isEnabled())
            return nullptr;
        const QList<QAction*> items = menu->actions();
        QAction* item = items[pick(static_cast<int>(items.size()))];
        if (item == w->mnuQuit && !chance(0.2))
            item = w->mnuReset;
        return item->isEnabled() ? item : nullptr;
    }

    void menuChoice()
    {
        if (QAction* item = menuItem()) {
            note(QStringLiteral("menu %1").arg(item->objectName()));
            item->trigger();
        }
    }

    // A command queued now runs when the program next lets events run, after
    // `hops` such occasions: in the flash or the re-deal of an arrival, or in
    // the deal of a new game. (Qt delivers an event posted while it delivers the
    // queue at its next delivery, so each hop is one occasion.)
    void queuedThenYield()
    {
        const bool rally = rallyRunning();
        const int what = pick(7);
        const int hops = pick(rally ? 3 : 10);
        note(QStringLiteral("queued command %1 after %2 hops").arg(what).arg(hops));
        queue(what, hops);
        if (rally) {
            answer(chance(0.7));
            while (m_window && rallyRunning() && m_window->BallStep < 150 && m_done < m_events &&
                   m_failure.isEmpty()) {
                tick();
                ++m_done;
                check();
            }
        } else {
            click(m_window->cmdReset);
        }
    }

    void queue(int what, int hops)
    {
        QPointer<MainWindow> w = m_window.get();
        QMetaObject::invokeMethod(
            this,
            [this, w, what, hops] {
                if (hops > 0)
                    return queue(what, hops - 1);
                // Input never reaches a window that a modal dialog blocks.
                if (!w || !w->isVisible() || QApplication::activeModalWidget())
                    return;
                ++m_inQueued;
                note(QStringLiteral("queued command %1 runs").arg(what));
                switch (what) {
                case 0:
                    click(w->cmdReset);
                    break;
                case 1:
                    if (chance(0.3))
                        click(w->cmdQuit);
                    break;
                case 2:
                    if (chance(0.3))
                        w->close();
                    break;
                case 3:
                    menuChoice();
                    break;
                case 4:
                    click(w->cmdStart);
                    break;
                case 5:
                    click(w->cmdKey[static_cast<std::size_t>(pick(11))]);
                    break;
                default:
                    key(w->ReceivingSide == 1 ? w->txtPlayer2 : w->txtPlayer1);
                    break;
                }
                --m_inQueued;
            },
            Qt::QueuedConnection);
    }

    // ---------------------------------------------------------------------
    // Modal dialogs

    void driveDialog()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // A dialog that an outer call of this handler is acting on already.
        if (!modal || m_actingOn.contains(modal))
            return;
        QPointer<QWidget> guard = modal;
        m_actingOn.insert(modal);
        const int inDialog = modal->property("monkeyEvents").toInt() + 1;
        modal->setProperty("monkeyEvents", inDialog);
        if (inDialog == 1)
            ++m_dialogsSeen[modal->objectName()];
        ++m_done;
        if (!m_failure.isEmpty() || inDialog > kMostEventsInADialog || m_done >= m_events)
            answerDialog(modal, true);
        else if (chance(0.3))
            answerDialog(modal, false);
        else
            playWithDialog(modal);
        m_actingOn.remove(modal);
        // While the dialog is open the play window waits in the handler that
        // opened it, in one of its states. A dialog just answered has not
        // returned to that handler yet, and one opened by a queued command may
        // have been opened in the middle of a deal: the check comes later.
        if (guard && guard->isVisible() && m_inQueued == 0)
            check();
    }

    void playWithDialog(QWidget* modal)
    {
        const QList<QWidget*> children = modal->findChildren<QWidget*>();
        std::vector<QWidget*> targets;
        for (QWidget* child : children) {
            if (child->isVisible() &&
                (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child)))
                targets.push_back(child);
        }
        if (!targets.empty() && chance(0.6)) {
            QWidget* target =
                targets[static_cast<std::size_t>(pick(static_cast<int>(targets.size())))];
            note(QStringLiteral("click %1 in %2").arg(target->objectName(), modal->objectName()));
            QTest::mouseClick(
                target, Qt::LeftButton, {},
                QPoint(std::min(target->width() - 1, target->height() / 2), target->height() / 2));
        } else {
            QWidget* focus = modal->focusWidget() ? modal->focusWidget() : modal;
            key(focus);
        }
    }

    // Leaves the dialog a way its user could: a button, Enter, Escape or the
    // window frame; put away for good when forced and it is still open.
    void answerDialog(QWidget* modal, bool force)
    {
        QPointer<QWidget> guard = modal;
        note(QStringLiteral("answer %1").arg(modal->objectName()));
        std::vector<QPushButton*> buttons;
        for (QPushButton* b : modal->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled())
                buttons.push_back(b);
        switch (pick(4)) {
        case 0:
            if (!buttons.empty()) {
                buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))]->click();
                break;
            }
            [[fallthrough]];
        case 1:
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
            break;
        case 2:
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
            break;
        default:
            modal->close();
            break;
        }
        if (force && guard && guard->isVisible()) {
            note(QStringLiteral("put away %1").arg(guard->objectName()));
            guard->close();
            if (guard && guard->isVisible())
                guard->hide();
        }
    }

    void putAwayEveryDialog()
    {
        for (int i = 0; i < 100; ++i) {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                break;
            modal->hide();
            QCoreApplication::processEvents();
        }
    }

    // ---------------------------------------------------------------------
    // The rules

    void fail(const QString& why)
    {
        if (!m_failure.isEmpty())
            return;
        QStringList lines;
        lines << QStringLiteral("%1 after event %2 (seed %3, replay with TALLYHOP_MONKEY_SEED=%3)")
                     .arg(why)
                     .arg(m_done)
                     .arg(m_seed)
              << QStringLiteral("the events before it:");
        for (const QString& line : m_recent)
            lines << QStringLiteral("  ") + line;
        m_failure = lines.join(QLatin1Char('\n'));
    }

    void check()
    {
        MainWindow* w = m_window.get();
        if (!w || !w->isVisible() || !m_failure.isEmpty())
            return;
        const bool start = w->cmdStart->isEnabled();
        const bool resetAndQuit = w->cmdReset->isEnabled() && w->cmdQuit->isEnabled();
        bool menus = true;
        bool someMenu = false;
        for (QMenu* menu : {w->mnuOptions, w->mnuHallOfFame, w->mnuHelp}) {
            const bool on = menu->menuAction()->isEnabled() && menu->isEnabled();
            menus = menus && on;
            someMenu = someMenu || on;
        }
        const bool timer = w->tmrMove->isActive();
        const bool waiting = start && resetAndQuit && menus && !timer;
        const bool rally = !start && resetAndQuit && !someMenu && timer;
        const bool ended = !start && resetAndQuit && menus && !timer;
        if (!w->mnuGame->menuAction()->isEnabled())
            return fail(QStringLiteral("the Game menu is disabled"));
        if (!waiting && !rally && !ended)
            return fail(QStringLiteral("no state of a game: Start %1, Reset and Quit %2, menus "
                                       "%3 (some %4), timer %5")
                            .arg(start)
                            .arg(resetAndQuit)
                            .arg(menus)
                            .arg(someMenu)
                            .arg(timer));

        // The window is whole in that state.
        const int left = w->shpLeft->BorderColor();
        const int right = w->shpRight->BorderColor();
        if (waiting) {
            if (left != 0 || right != 0)
                return fail(QStringLiteral("a frame is green while the game waits for Start"));
            if (w->picBall->isVisible())
                return fail(QStringLiteral("the ball shows before Start"));
            if (w->BallStep != 0 || w->ReceivingSide != 0)
                return fail(QStringLiteral("the first crossing does not wait at its start"));
        } else {
            const bool leftReceives = w->ReceivingSide == 0;
            if (w->ReceivingSide != 0 && w->ReceivingSide != 1)
                return fail(QStringLiteral("no receiving side"));
            if ((leftReceives ? left : right) != 65280 || (leftReceives ? right : left) != 0)
                return fail(QStringLiteral("the green frame is not the receiving side's"));
        }
        if (rally && (w->BallStep < 0 || w->BallStep >= 150))
            return fail(QStringLiteral("a rally whose ball is off its path"));
        if (w->tmrMove->interval() < 20 || w->tmrMove->interval() > 60)
            return fail(QStringLiteral("the ball's interval left 20 to 60 ms"));

        const QString glyph = tallyhop::globals().OperatorSymbol.toString();
        for (const auto& column : {w->eq_left, w->eq_right}) {
            QSet<int> firsts;
            for (const pipwick::CTile* tile : column) {
                firsts.insert(tile->Op1().toInt());
                if (tile->Operator().toString() != glyph)
                    return fail(
                        QStringLiteral("%1 shows another operator").arg(tile->objectName()));
                if (tallyhop::globals().EquationType == 3 &&
                    (tile->Op2().toInt() == 0 || tile->Op1().toInt() % tile->Op2().toInt() != 0))
                    return fail(
                        QStringLiteral("%1 divides with a remainder").arg(tile->objectName()));
            }
            if (firsts.size() != 5)
                return fail(QStringLiteral("a column repeats a first operand"));
        }
    }

    const std::uint32_t m_seed;
    const long m_events;
    std::mt19937 m_random;
    std::unique_ptr<MainWindow> m_window;
    QTimer m_dialogDriver;
    QSet<QWidget*> m_actingOn;
    std::deque<QString> m_recent;
    QString m_failure;
    long m_done = 0;
    int m_burst = 0;
    int m_inQueued = 0;
    int m_windowsOpened = 0;
    int m_arrivals = 0;
    int m_rightAnswers = 0;
    QMap<QString, int> m_dialogsSeen;
};

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void randomEventsKeepTheGameInOneOfItsStates();
};

void TestMonkey::initTestCase()
{
    gametest::prepareEnvironment();
    // Quit ends the program; here the monkey opens a new play window instead.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestMonkey::randomEventsKeepTheGameInOneOfItsStates()
{
    bool ok = false;
    long events = qEnvironmentVariable("TALLYHOP_MONKEY_EVENTS").toLong(&ok);
    if (!ok || events <= 0)
        events = kDefaultEvents;
    std::uint32_t seed = qEnvironmentVariable("TALLYHOP_MONKEY_SEED").toUInt(&ok);
    if (!ok)
        seed = kDefaultSeed;
    qInfo("monkey: %ld events, seed %u (TALLYHOP_MONKEY_SEED=%u replays them)", events, seed, seed);

    Monkey monkey(seed, events);
    const QString failure = monkey.run();
    qInfo("monkey: %s", qPrintable(monkey.summary()));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(monkey.done() >= events);
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"

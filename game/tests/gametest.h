// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game's tests share: the test environment, a play window opened as
// the program opens it, and modal windows answered from a timer while the
// call that opened them waits.
#pragma once

#include <game/mainwindow.h>
#include <game/sound.h>

#include <pipwick/random.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace gametest {

// The Hall of Fame in the test-mode data folder, no sound, no splash.
inline void prepareEnvironment()
{
    QStandardPaths::setTestModeEnabled(true);
    tallyhop::SoundPlayer::instance().setMuted(true);
    qputenv("TALLYHOP_NO_SPLASH", "1");
}

// A play window started as the program starts it, dealt from seed and active.
// The timer's ticks are the test's to give (tmrMove_Timer()). False when the
// window never became active.
[[nodiscard]] inline bool openPlayWindow(std::unique_ptr<tallyhop::MainWindow>& window,
                                         std::uint32_t seed)
{
    window = std::make_unique<tallyhop::MainWindow>();
    // After the window: restoring its random-number control reseeds from the clock.
    pipwick::random::seed(seed);
    window->Form_Load();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return false;
    window->tmrMove->blockSignals(true);
    return true;
}

inline void hideIt(QWidget* modal)
{
    modal->hide();
}

inline void closeIt(QWidget* modal)
{
    modal->close();
}

// A step's action for a window that is a dialog.
inline std::function<void(QWidget*)> asDialog(std::function<void(QDialog*)> act)
{
    return [act = std::move(act)](QWidget* modal) { act(qobject_cast<QDialog*>(modal)); };
}

// Answers every modal window that comes up while it lives, and notes its
// objectName (and a message box's "title: text"). By default it puts each one
// away unanswered: what the window ended stays as it was, to be looked at.
class EveryModal
{
public:
    explicit EveryModal(std::function<void(QWidget*)> answer = hideIt) : m_answer(std::move(answer))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (auto* box = qobject_cast<QMessageBox*>(modal))
                    texts << box->windowTitle() + QStringLiteral(": ") + box->text();
                names << modal->objectName();
                m_answer(modal);
            }
        });
        m_timer.start(20);
    }

    QStringList names;
    QStringList texts;

private:
    std::function<void(QWidget*)> m_answer;
    QTimer m_timer;
};

// Answers the modal windows a call opens, in order. Each step names the
// objectName it expects (empty: any) and what to do with the window; anything
// else, or nothing within a few seconds, is closed so the test fails instead
// of hanging. A step byKeyboard waits until the window has the keyboard: it is
// modal as soon as it shows, but the focus moves to it only with its
// activation, which comes later on a busy machine, and a key sent before would
// land in the window behind.
class ModalScript
{
public:
    struct Step
    {
        QString objectName;
        std::function<void(QWidget*)> act;
        bool byKeyboard = false;
    };

    explicit ModalScript(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    // The windows answered, and where the keyboard focus was in each.
    QStringList seen;
    QStringList focus;
    QString failure;
    bool finished() const { return m_next == m_steps.size(); }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_answered || (!finished() && !ready(modal))) {
            if (!finished() && ++m_idlePolls > 500) {
                failure = QStringLiteral("timed out waiting for ") +
                          (m_steps[m_next].objectName.isEmpty() ? QStringLiteral("a modal window")
                                                                : m_steps[m_next].objectName);
                closeEveryModal();
            }
            return;
        }
        const Step* step = finished() ? nullptr : &m_steps[m_next];
        if (!step || (!step->objectName.isEmpty() && modal->objectName() != step->objectName)) {
            failure = QStringLiteral("unexpected modal window ") + modal->objectName();
            closeEveryModal();
            return;
        }
        m_idlePolls = 0;
        seen << modal->objectName();
        const QWidget* focused = QApplication::focusWidget();
        focus << (focused ? focused->objectName() : QString());
        m_answered = modal;
        ++m_next;
        step->act(modal);
    }

    bool ready(const QWidget* modal) const
    {
        if (!m_steps[m_next].byKeyboard)
            return true;
        const QWidget* focused = QApplication::focusWidget();
        return modal->isActiveWindow() && focused && modal->isAncestorOf(focused);
    }

    static void closeEveryModal()
    {
        while (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            QCoreApplication::processEvents();
        }
    }

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    int m_idlePolls = 0;
    QPointer<QWidget> m_answered;
    QTimer m_timer;
};

} // namespace gametest

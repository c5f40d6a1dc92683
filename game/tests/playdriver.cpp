// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loaded into the real program with LD_PRELOAD, it plays one short game the
// way a player would, through the windows alone: waits for the dealt game,
// presses Start, types the right answer of the first crossing into the
// receiving box, a wrong one into the next, reads the end dialog and quits
// through it. Each step is told on standard output ("playdriver: ..."), so a
// script can check a run on any window system without a hook in the program.
//
//   TALLYHOP_DRIVER=1              switch it on
//   TALLYHOP_DRIVER_SHOTS=DIR      save what the windows show at each step as
//                                  DIR/<step>.png (dealt, crossing, end)
//   TALLYHOP_DRIVER_SHOT_COMMAND   also run this command with the step's name
//                                  at each of them (a compositor's own
//                                  screenshot, say)
//
// A run that does not reach the end within two minutes says where it stood
// and ends the program with status 3.
#include "playerview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

void say(const QString& line)
{
    std::fprintf(stdout, "playdriver: %s\n", qPrintable(line));
    std::fflush(stdout);
}

QWidget* mainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("main") && w->isVisible())
            return w;
    return nullptr;
}

QString equationOf(const QWidget* tile)
{
    return tile->property("Op1").toString() + QLatin1Char(' ') +
           tile->property("Operator").toString() + QLatin1Char(' ') +
           tile->property("Op2").toString();
}

class Driver : public QObject
{
public:
    explicit Driver(QObject* parent)
        : QObject(parent), m_shots(qEnvironmentVariable("TALLYHOP_DRIVER_SHOTS"))
    {
        connect(&m_tick, &QTimer::timeout, this, &Driver::step);
        m_tick.start(50);
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] {
            say(QStringLiteral("stuck at %1").arg(m_stage));
            std::exit(3);
        });
        m_deadline.start(120000);
    }

private:
    void shoot(QWidget* window, const QString& step)
    {
        if (!m_shots.isEmpty()) {
            QDir().mkpath(m_shots);
            window->grab().save(m_shots + QLatin1Char('/') + step + QStringLiteral(".png"));
        }
        const QString command = qEnvironmentVariable("TALLYHOP_DRIVER_SHOT_COMMAND");
        if (!command.isEmpty()) {
            QStringList arguments = QProcess::splitCommand(command);
            const QString program = arguments.takeFirst();
            QProcess::execute(program, arguments << step);
        }
    }

    void step()
    {
        QWidget* window = mainWindow();
        if (!window)
            return;
        auto* start = window->findChild<QAbstractButton*>(QStringLiteral("cmdStart"));
        auto* score = window->findChild<QLabel*>(QStringLiteral("lblOnePlayerScore"));
        if (m_stage == QLatin1String("dealing")) {
            if (!start || !start->isEnabled() || QApplication::activeModalWidget())
                return;
            say(QStringLiteral("dealt; score %1").arg(score ? score->text() : QString()));
            const QMargins frame =
                window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
            const QSize screen = window->screen() ? window->screen()->size() : QSize();
            say(QStringLiteral("window %1 x %2 framed %3 x %4 on a %5 x %6 screen")
                    .arg(window->width())
                    .arg(window->height())
                    .arg(window->width() + frame.left() + frame.right())
                    .arg(window->height() + frame.top() + frame.bottom())
                    .arg(screen.width())
                    .arg(screen.height()));
            shoot(window, QStringLiteral("dealt"));
            m_stage = QStringLiteral("first crossing");
            start->click();
            return;
        }
        if (m_stage == QLatin1String("first crossing") ||
            m_stage == QLatin1String("second crossing")) {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                endDialog(dialog);
                return;
            }
            QWidget* tile = playerview::targetTile(window);
            if (!tile || tile == m_answered)
                return;
            const std::optional<int> answer = playerview::answerOf(tile);
            QLineEdit* box = playerview::boxFor(window, tile);
            if (!answer || !box)
                return;
            m_answered = tile;
            if (m_stage == QLatin1String("first crossing")) {
                playerview::type(box, QString::number(*answer));
                say(QStringLiteral("answered %1 = %2 in %3 for %4")
                        .arg(equationOf(tile), box->text(), box->objectName(), tile->objectName()));
                QTimer::singleShot(1500, this, [this, window = QPointer<QWidget>(window)] {
                    if (window)
                        shoot(window, QStringLiteral("crossing"));
                });
                m_stage = QStringLiteral("second crossing");
            } else {
                say(QStringLiteral("scored; score %1").arg(score ? score->text() : QString()));
                playerview::type(box, QString::number(*answer + 1));
                say(QStringLiteral("answered %1 = %2 in %3 for %4")
                        .arg(equationOf(tile), box->text(), box->objectName(), tile->objectName()));
                m_stage = QStringLiteral("miss");
            }
            return;
        }
        if (m_stage == QLatin1String("miss")) {
            if (QWidget* dialog = QApplication::activeModalWidget())
                endDialog(dialog);
        }
    }

    void endDialog(QWidget* dialog)
    {
        if (!dialog->isVisible())
            return;
        m_tick.stop();
        QStringList texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                texts << label->text().simplified();
        say(QStringLiteral("dialog %1 \"%2\": %3")
                .arg(dialog->objectName(), dialog->windowTitle(),
                     texts.join(QStringLiteral(" | "))));
        // Let the dialog reach the screen before it is pictured and answered.
        QTimer::singleShot(500, this, [this, dialog = QPointer<QWidget>(dialog)] {
            if (!dialog)
                return;
            shoot(dialog, QStringLiteral("end"));
            auto* quit = dialog->findChild<QAbstractButton*>(QStringLiteral("cmdQuit"));
            if (!quit) {
                say(QStringLiteral("no Quit button in %1").arg(dialog->objectName()));
                std::exit(3);
            }
            say(QStringLiteral("quit"));
            quit->click();
        });
    }

    const QString m_shots;
    QString m_stage = QStringLiteral("dealing");
    QPointer<QWidget> m_answered;
    QTimer m_tick;
    QTimer m_deadline;
};

void startDriver()
{
    // main() makes a plain QCoreApplication first to read its command line.
    if (qEnvironmentVariableIntValue("TALLYHOP_DRIVER") != 1 ||
        !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    new Driver(QCoreApplication::instance()); // goes with the application
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)

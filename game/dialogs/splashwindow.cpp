// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The splash window: its lines revealed one by one once it is on the screen.
#include <game/splashwindow.h>

#include <game/aboutdialog.h>

#include <pipwick/twips.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

namespace tallyhop {

namespace {

// Quiet unless asked (QT_LOGGING_RULES="tallyhop.dialogs.debug=true").
Q_LOGGING_CATEGORY(lcDialogs, "tallyhop.dialogs", QtWarningMsg)

SplashWindow::Timing& currentTiming()
{
    static SplashWindow::Timing timing;
    return timing;
}

QLabel* hiddenLabel(QWidget* parent, const QString& objectName, const QRectF& twips)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    pipwick::setGeometry(label, twips);
    label->hide();
    return label;
}

void setTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

void pause(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace

SplashWindow::Timing SplashWindow::timing()
{
    return currentTiming();
}

void SplashWindow::setTiming(Timing timing)
{
    currentTiming() = timing;
}

SplashWindow::SplashWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Tallyhop"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFont(dialogFont());
    setFixedSize(pipwick::pixelRect(QRectF(0, 0, 5448, 2352)).size());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 255));
    setPalette(palette);
    setAutoFillBackground(true);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    pipwick::setGeometry(imgLogo, QRectF(360, 960, 1092, 1164));
    imgLogo->setScaledContents(true);
    imgLogo->setPixmap(programIcon().pixmap(QSize(256, 256)));
    // A picture read out as what it is, not as a nameless image.
    imgLogo->setAccessibleName(tr("Tallyhop icon"));

    lblTitle = hiddenLabel(this, QStringLiteral("lblTitle"), QRectF(720, 120, 4332, 804));
    QFont titleFont(QStringLiteral("Courier New"), 36);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    setTextColor(lblTitle, QColor(192, 0, 0));

    lblVersion = hiddenLabel(this, QStringLiteral("lblVersion"), QRectF(2880, 1080, 816, 300));
    QFont versionFont = font();
    versionFont.setPointSize(12);
    lblVersion->setFont(versionFont);
    setTextColor(lblVersion, QColor(0, 64, 0));

    lblCredits = hiddenLabel(this, QStringLiteral("lblCredits"), QRectF(2880, 1680, 1236, 240));
    // Black on the fixed blue, whatever the desktop's text colour.
    setTextColor(lblCredits, Qt::black);

    Form_Load();
}

void SplashWindow::Form_Load()
{
    lblTitle->setText(QStringLiteral("Tallyhop"));
    lblVersion->setText(versionLine());
    lblCredits->setText(creditsLine());
    for (QLabel* line : {lblTitle, lblVersion, lblCredits})
        widenToFit(line);
}

void SplashWindow::Form_Activate()
{
    const Timing t = timing();
    QCoreApplication::processEvents();
    for (QLabel* line : {lblTitle, lblVersion, lblCredits}) {
        pause(t.stepMs);
        line->show();
        line->repaint();
    }
    pause(t.stepMs);
    QCoreApplication::processEvents();
    pause(t.holdMs);
    m_finished = true;
    close();
}

void SplashWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // A window that is never painted (never exposed, say, on a display that lost
    // it) still has its reveal, so start-up goes on.
    QTimer::singleShot(timing().paintWaitMs, this, [this] {
        if (!m_activated)
            qCDebug(lcDialogs, "the splash was not painted within %d ms: revealed all the same",
                    timing().paintWaitMs);
        startReveal();
    });
}

void SplashWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // The reveal waits for the window's first paint, which comes only once the
    // window system has exposed the window: under a window manager that is a
    // while after it was shown, and steps timed from the showing were never seen.
    // Queued, so that this paint reaches the screen before the first pause.
    if (!m_activated)
        QTimer::singleShot(0, this, &SplashWindow::startReveal);
}

void SplashWindow::startReveal()
{
    if (m_activated)
        return;
    m_activated = true;
    Form_Activate();
}

void SplashWindow::closeEvent(QCloseEvent* event)
{
    if (m_finished)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void SplashWindow::reject()
{
    if (m_finished)
        QDialog::reject();
}

} // namespace tallyhop

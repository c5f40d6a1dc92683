// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows that present the game: the splash at start, the About box, and
// the directions opened from the Help menu.
#include <game/aboutdialog.h>
#include <game/helpwindow.h>
#include <game/mainwindow.h>
#include <game/sound.h>
#include <game/splashwindow.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <map>

using namespace tallyhop;

namespace {

// Timing that initTestCase() gives the splash. From show to close the checks then expect at least
// three steps up to the last line, one more step and the hold: 3 * 40 + 40 + 120 = 280 ms.
constexpr int kStepMs = 40;
constexpr int kHoldMs = 120;

// Notes when each watched widget is shown or hidden, in milliseconds since the
// recorder was made.
class ShowRecorder : public QObject
{
public:
    // Started here so that elapsed() already has a start point when the first event arrives.
    ShowRecorder() { m_clock.start(); }

    // Times are filed under the widget's object name, so the widgets one recorder watches need
    // names that differ.
    void watch(QWidget* widget) { widget->installEventFilter(this); }

    // Only the first showing and the first hiding count: emplace() leaves an entry alone once the
    // name is there.
    std::map<QString, qint64> shown;
    std::map<QString, qint64> hidden;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown.emplace(watched->objectName(), m_clock.elapsed());
        else if (event->type() == QEvent::Hide)
            hidden.emplace(watched->objectName(), m_clock.elapsed());
        // The recorder only looks on. Returning true would keep the widget from getting its own
        // show or hide event.
        return false;
    }

private:
    QElapsedTimer m_clock;
};

// Measures the text as a single line in the label's own font, so it suits labels that do not wrap.
// One pixel of excess height is tolerated: a font 17 pixels high still passes in a label of 16.
bool fitsItsLabel(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    return metrics.horizontalAdvance(label->text()) <= label->width() &&
           metrics.height() <= label->height() + 1;
}

void writeFile(const QString& path, const QByteArray& contents)
{
    // WriteOnly empties a file that already exists, and the destructor closes it, so the contents
    // are on disk when the caller goes on. A failed QVERIFY marks the running test as failed but
    // returns only from this helper.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Holds back the paints of the widgets it filters while it is holding: a
// window that the window system has not exposed.
class HoldPaints : public QObject
{
public:
    bool holding = true;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning true swallows the paint for good; nothing is stored for later. Whoever clears
        // the flag must therefore ask for a new paint with update().
        return holding && event->type() == QEvent::Paint;
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// rows for the test of the same name, initTestCase() runs once before them, and cleanup() runs
// after each test.
class TestSplash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void splashOpensEmptyAndRevealsLineByLine();
    void splashRevealsItsLinesOnlyOnceItIsPainted();
    void splashNeverPaintedRevealsAllTheSame();
    void splashTakesNoEscapeOrCloseBeforeItsTimeIsUp();
    void playWindowDealsOnlyAfterTheSplashHasClosed();

    void aboutShowsTheTitleVersionAndCredits_data();
    void aboutShowsTheTitleVersionAndCredits();

    void directionsOpenAtTheTopInOneWindow();
    void directionsFitTheScreenAndCloseOnEscape();
    void directionsLinksStayInsideTheHelp_data();
    void directionsLinksStayInsideTheHelp();
    void builtInDirectionsFollowTheirOwnLinks_data();
    void builtInDirectionsFollowTheirOwnLinks();
    void missingHelpFileIsReportedInTheViewer();
    void aPageTooLargeIsNotRead_data();
    void aPageTooLargeIsNotRead();
    void aPictureTooLargeIsLeftOut();
};

void TestSplash::initTestCase()
{
    // Test mode sends the standard paths to separate locations, away from the user's own settings
    // and data.
    QStandardPaths::setTestModeEnabled(true);
    SoundPlayer::instance().setMuted(true);
    // The tests open and close windows again and again; without this, closing the last one would
    // ask the application to quit while tests are still to come.
    QApplication::setQuitOnLastWindowClosed(false);
    SplashWindow::setTiming({kStepMs, kHoldMs});
}

void TestSplash::cleanup()
{
    // The help path belongs to the whole process. Left set, it would lead the next test into a
    // temporary directory that has been removed.
    setHelpFilePath(QString());
    // The play window test removes this variable to get its splash, so it is set again after each
    // test to keep the splash out of the later ones that call Form_Load().
    qputenv("TALLYHOP_NO_SPLASH", "1");
}

void TestSplash::splashOpensEmptyAndRevealsLineByLine()
{
    SplashWindow splash;
    QCOMPARE(splash.objectName(), QStringLiteral("frmSplash"));
    QCOMPARE(splash.lblTitle->text(), QStringLiteral("Tallyhop"));
    QCOMPARE(splash.lblVersion->text(), versionLine());
    QCOMPARE(splash.lblCredits->text(), creditsLine());
    QVERIFY(!versionLine().isEmpty());
    QVERIFY(!creditsLine().isEmpty());
    QCOMPARE(splash.size(), QSize(363, 157));
    QCOMPARE(splash.palette().color(QPalette::Window), QColor(128, 128, 255));
    QCOMPARE(splash.lblTitle->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    QCOMPARE(splash.lblVersion->palette().color(QPalette::WindowText), QColor(0, 64, 0));
    QVERIFY(!splash.imgLogo->pixmap().isNull());
    for (QLabel* label : {splash.lblTitle, splash.lblVersion, splash.lblCredits})
        QVERIFY2(fitsItsLabel(label), qPrintable(label->objectName()));

    ShowRecorder recorder;
    // Watching starts before exec(), so the very first show event is caught. The casts give the
    // list one element type, which a braced list in a range loop must have.
    for (QWidget* w :
         {static_cast<QWidget*>(&splash), static_cast<QWidget*>(splash.imgLogo),
          static_cast<QWidget*>(splash.lblTitle), static_cast<QWidget*>(splash.lblVersion),
          static_cast<QWidget*>(splash.lblCredits)})
        recorder.watch(w);

    // The first pending events run before any text shows: the window is empty
    // but for the logo then.
    bool emptyAtFirst = false;
    // exec() shows the window and then runs its own event loop, so a zero timer queued beforehand
    // fires with the splash on screen. After exec() has returned this state can no longer be seen.
    QTimer::singleShot(0, &splash, [&] {
        emptyAtFirst = splash.isVisible() && splash.imgLogo->isVisible() &&
                       splash.lblTitle->isHidden() && splash.lblVersion->isHidden() &&
                       splash.lblCredits->isHidden();
    });
    splash.exec();

    QVERIFY(emptyAtFirst);
    QVERIFY(!splash.isVisible());
    // at() throws when the name was never recorded, so a line that was never shown cannot pass as
    // one shown at 0 ms.
    const auto at = [&](const char* name) { return recorder.shown.at(QLatin1String(name)); };
    // The gap must be at least 39 ms. The millisecond taken off allows for a timer and a clock
    // that disagree slightly; there is no upper bound, so a slow machine does not fail the test.
    QVERIFY(at("lblTitle") - at("frmSplash") >= kStepMs - 1);
    QVERIFY(at("lblVersion") - at("lblTitle") >= kStepMs - 1);
    QVERIFY(at("lblCredits") - at("lblVersion") >= kStepMs - 1);
    // The window stays at least one step and the hold after the credits appear: 40 + 120 - 1 = 159
    // ms.
    QVERIFY(recorder.hidden.at(QStringLiteral("frmSplash")) - at("lblCredits") >=
            kStepMs + kHoldMs - 1);
}

void TestSplash::splashRevealsItsLinesOnlyOnceItIsPainted()
{
    // A window manager exposes a new window a while after it was shown; until
    // then nothing the window draws is seen. Here its paints are held back
    // for a while to play that part.
    HoldPaints hold;
    // 160 ms is longer than the three steps that reveal all the lines. A splash counting from its
    // showing would have the title out at about 40 ms, well before the first paint.
    constexpr int kExposedAfterMs = 4 * kStepMs;

    SplashWindow splash;
    splash.installEventFilter(&hold);
    ShowRecorder recorder;
    recorder.watch(splash.lblTitle);
    QElapsedTimer clock;
    // Stays -1 if the timer below never fires, which the check after exec() catches.
    qint64 exposedAt = -1;
    QTimer::singleShot(kExposedAfterMs, &splash, [&] {
        exposedAt = clock.elapsed();
        // The paints so far were swallowed, so letting go is not enough; update() asks for a fresh
        // one, and that is the first the splash receives.
        hold.holding = false;
        splash.update();
    });
    clock.start();
    splash.exec();

    QVERIFY(exposedAt >= 0);
    // The recorder's clock started a moment before this one. The title came a
    // whole step after the first paint, not a step after the showing.
    const qint64 titleAt = recorder.shown.at(QStringLiteral("lblTitle"));
    // With the paint let through at 160 ms the title may come at 195 ms or later. The 5 ms allow
    // for the two clocks and for timer precision.
    QVERIFY2(
        titleAt >= exposedAt + kStepMs - 5,
        qPrintable(QStringLiteral("title at %1 ms, painted at %2 ms").arg(titleAt).arg(exposedAt)));
}

void TestSplash::splashNeverPaintedRevealsAllTheSame()
{
    // Step and hold are zero, so neither can account for a long wait. The filter is never released
    // in this test, so the splash has to reveal its lines and close without a single paint.
    SplashWindow::setTiming({0, 0, 200});
    HoldPaints hold;
    SplashWindow splash;
    splash.installEventFilter(&hold);
    // Not modal: a splash that never went would hold the test up for good.
    splash.show();
    // Keeps handling events while it waits, which the splash's timers need, and gives up after
    // five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 5000);
    // The splash is closed by now, so isVisible() would be false for each child. isVisibleTo()
    // asks whether the label would show if the splash did, that is, whether it was revealed.
    QVERIFY(splash.lblCredits->isVisibleTo(&splash));
    // The timing is static and outlives this splash; the tests that follow count on the usual step
    // and hold.
    SplashWindow::setTiming({kStepMs, kHoldMs});
}

void TestSplash::splashTakesNoEscapeOrCloseBeforeItsTimeIsUp()
{
    SplashWindow splash;
    bool stayedOpen = false;
    // Both attempts are made from inside exec(), and the state is read straight after them, long
    // before the splash would close by itself.
    QTimer::singleShot(0, &splash, [&] {
        QTest::keyClick(&splash, Qt::Key_Escape);
        splash.close();
        stayedOpen = splash.isVisible();
    });
    splash.exec();
    QVERIFY(stayedOpen);
    QVERIFY(!splash.isVisible());
    QVERIFY(splash.lblCredits->isVisibleTo(&splash));
}

void TestSplash::playWindowDealsOnlyAfterTheSplashHasClosed()
{
    qunsetenv("TALLYHOP_NO_SPLASH");
    MainWindow window;
    QString modalName;
    bool ownedByPlayWindow = false;
    bool playWindowShown = false;
    // Starts at the value that fails the check, so a timer that found no modal window cannot pass
    // unnoticed.
    bool startEnabledDuringSplash = true;
    // Form_Load() does not return while the splash is up, so the look at the splash has to be
    // queued first. It runs in the splash's own event loop. With no modal window it leaves the
    // name empty, and the comparison below fails.
    QTimer::singleShot(0, &window, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        modalName = modal->objectName();
        ownedByPlayWindow = modal->parentWidget() == &window;
        playWindowShown = window.isVisible();
        startEnabledDuringSplash = window.cmdStart->isEnabled();
    });
    window.Form_Load();

    QCOMPARE(modalName, QStringLiteral("frmSplash"));
    QVERIFY(ownedByPlayWindow);
    QVERIFY(playWindowShown);
    QVERIFY(!startEnabledDuringSplash);
    QVERIFY(window.cmdStart->isEnabled());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    window.close();
}

void TestSplash::aboutShowsTheTitleVersionAndCredits_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("OK") << false;
    QTest::newRow("Escape") << true;
}

void TestSplash::aboutShowsTheTitleVersionAndCredits()
{
    QFETCH(bool, byEscape);
    MainWindow window;
    window.show();
    // QPointer turns null when the dialog is deleted, which is how the test can tell afterwards
    // that closing discarded it.
    QPointer<AboutDialog> seen;
    QStringList texts;
    bool fits = false;
    // Queued before the menu entry is triggered, since trigger() returns only when the dialog has
    // closed.
    QTimer::singleShot(0, &window, [&] {
        seen = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        if (!seen)
            return;
        // The texts are copied while the dialog is alive; it is gone by the time they are
        // compared.
        texts << seen->objectName() << seen->windowTitle() << seen->lblTitle->text()
              << seen->lblVersion->text() << seen->lblCredits->text() << seen->cmdOK->text();
        fits = fitsItsLabel(seen->lblTitle) && fitsItsLabel(seen->lblVersion) &&
               fitsItsLabel(seen->lblCredits);
        if (byEscape)
            QTest::keyClick(seen, Qt::Key_Escape);
        else
            QTest::mouseClick(seen->cmdOK, Qt::LeftButton);
    });
    // A dialog that stays open fails the test instead of hanging it.
    QTimer::singleShot(5000, &window, [] {
        // The timer is tied to the play window and goes with it, so it cannot close a dialog of a
        // later test.
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    window.mnuAbout->trigger();

    QCOMPARE(texts, (QStringList{QStringLiteral("frmAbout"), QStringLiteral("About Tallyhop"),
                                 QStringLiteral("Tallyhop"), versionLine(), creditsLine(),
                                 QStringLiteral("OK")}));
    QVERIFY(fits);
    // Discarded on closing.
    QVERIFY(seen.isNull());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestSplash::directionsOpenAtTheTopInOneWindow()
{
    MainWindow window;
    window.show();
    window.mnuDirections->trigger();

    // The help window is a child of the play window, which lets findChild() reach it, and still a
    // top-level window of its own.
    auto* help = window.findChild<HelpWindow*>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    QCOMPARE(help->windowTitle(), QStringLiteral("How to play Tallyhop"));
    QVERIFY(help->viewer->toPlainText().contains(QStringLiteral("The Hall Of Fame")));
    // contains() heeds upper and lower case, so this catches the same words spelt with a small
    // "of".
    QVERIFY(!help->viewer->toPlainText().contains(QStringLiteral("Hall of Fame")));
    QVERIFY(!help->viewer->openExternalLinks());

    // Made small so that the page is longer than the view and there is something to scroll.
    // Handling the events lets the layout set the new scroll range before it is read.
    help->resize(300, 200);
    QApplication::processEvents();
    QScrollBar* bar = help->viewer->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // Leaves the page at its end before hiding it, so that finding 0 after reopening proves a
    // return to the top.
    bar->setValue(bar->maximum());
    help->hide();

    window.mnuDirections_Click();
    QCOMPARE(window.findChildren<HelpWindow*>().size(), 1);
    QCOMPARE(window.findChild<HelpWindow*>(), help);
    QVERIFY(help->isVisible());
    QCOMPARE(bar->value(), 0);
    window.close();
}

void TestSplash::directionsFitTheScreenAndCloseOnEscape()
{
    MainWindow window;
    window.Form_Load();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.mnuDirections->trigger();
    auto* help = window.findChild<HelpWindow*>();
    QVERIFY(help);
    // The frame with the title bar is known only once the window system has put the window up, so
    // frameGeometry() must not be read earlier.
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // Whole within the screen's work area, its title bar included, even where the
    // page's usual size would not fit (640 pixels high).
    const QRect area = window.screen()->availableGeometry();
    QVERIFY2(area.contains(help->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(help->frameGeometry().x())
                            .arg(help->frameGeometry().y())
                            .arg(help->frameGeometry().width())
                            .arg(help->frameGeometry().height())));
    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    // Sent to the text viewer and not to the window, so closing has to work from the child widget
    // too.
    QTest::keyClick(help->viewer, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    window.close();
}

void TestSplash::directionsLinksStayInsideTheHelp_data()
{
    QTest::addColumn<QString>("href");
    // The page the viewer must be on after the click. For a link that is not followed, this is the
    // page it started from.
    QTest::addColumn<QString>("expectedPage");
    QTest::newRow("another page of the help") << "more.html"
                                              << "more.html";
    QTest::newRow("an anchor of the page") << "#end"
                                           << "directions.html";
    QTest::newRow("a web address") << "https://example.com/"
                                   << "directions.html";
    QTest::newRow("a mail address") << "mailto:someone@example.com"
                                    << "directions.html";
    QTest::newRow("a missing page") << "gone.html"
                                    << "directions.html";
}

void TestSplash::directionsLinksStayInsideTheHelp()
{
    QFETCH(QString, href);
    QFETCH(QString, expectedPage);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath(QStringLiteral("directions.html")),
              "<html><head><title>Test directions</title></head><body><p>Start</p>"
              "<p><a name=\"end\">End</a></p></body></html>");
    writeFile(dir.filePath(QStringLiteral("more.html")),
              "<html><head><title>More</title></head><body>More</body></html>");
    setHelpFilePath(dir.filePath(QStringLiteral("directions.html")));

    MainWindow window;
    window.mnuDirections_Click();
    auto* help = window.findChild<HelpWindow*>();
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), QStringLiteral("Test directions"));

    // Emitting the signal stands in for a click and saves finding the link's position on the page.
    Q_EMIT help->viewer->anchorClicked(QUrl(href));
    // The fragment is dropped before comparing, so that "directions.html#end" counts as
    // "directions.html".
    QCOMPARE(help->viewer->source().adjusted(QUrl::RemoveFragment),
             QUrl::fromLocalFile(dir.filePath(expectedPage)));
    window.close();
}

void TestSplash::builtInDirectionsFollowTheirOwnLinks_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("expectedPage");
    QTest::newRow("another page built in") << "directions_de.html" << "qrc:/help/directions_de.html";
    QTest::newRow("a page that is not built in") << "gone.html" << "qrc:/help/directions.html";
}

void TestSplash::builtInDirectionsFollowTheirOwnLinks()
{
    QFETCH(QString, href);
    QFETCH(QString, expectedPage);
    // The copy the program carries, as shown where no page is installed.
    setHelpFilePath(QStringLiteral(":/help/directions.html"));
    MainWindow window;
    window.mnuDirections_Click();
    auto* help = window.findChild<HelpWindow*>();
    QVERIFY(help);
    // The path ":/help/directions.html" and the address "qrc:/help/directions.html" name the same
    // resource; the viewer holds it as an address, so relative links resolve to qrc addresses as
    // well.
    QCOMPARE(help->viewer->source(), QUrl(QStringLiteral("qrc:/help/directions.html")));
    Q_EMIT help->viewer->anchorClicked(QUrl(href));
    QCOMPARE(help->viewer->source(), QUrl(expectedPage));
    window.close();
}

void TestSplash::missingHelpFileIsReportedInTheViewer()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Nothing has been written there yet, so opening the page fails at first.
    const QString path = dir.filePath(QStringLiteral("directions.html"));
    setHelpFilePath(path);

    MainWindow window;
    window.mnuDirections_Click();
    auto* help = window.findChild<HelpWindow*>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    // The failure is told inside the page, not in a message box that would block the player.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    const QString message = help->viewer->toPlainText();
    QVERIFY(message.contains(QStringLiteral("could not be opened")));
    QVERIFY(message.contains(QDir::toNativeSeparators(path)));

    // Once the file is there, asking again shows it in the same window.
    writeFile(path, "<html><head><title>Found</title></head><body>Found at last</body></html>");
    window.mnuDirections_Click();
    QCOMPARE(window.findChildren<HelpWindow*>().size(), 1);
    QCOMPARE(help->windowTitle(), QStringLiteral("Found"));
    QVERIFY(help->viewer->toPlainText().contains(QStringLiteral("Found at last")));
    window.close();
}

// A file of exactly the given size: a page padded with a comment, which the
// viewer neither shows nor lays out, up to the limit; beyond it, a page whose
// rest costs no disk, so that only a reader that reads it whole pays for it.
void writeOfSize(const QString& path, const QByteArray& page, qint64 size)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (size <= HelpWindow::MaxFileSize) {
        QByteArray padded = page + "<!--";
        // Three bytes are kept for the closing "-->". For a page of 60 bytes and a size of 100: 64
        // with the opening mark, 33 spaces, 3 to close. The size must leave room for the page and
        // these 7 bytes.
        padded += QByteArray(size - padded.size() - 3, ' ') + "-->";
        QCOMPARE(file.write(padded), size);
    } else {
        file.write(page);
        QVERIFY(file.resize(size));
    }
}

void TestSplash::aPageTooLargeIsNotRead_data()
{
    QTest::addColumn<QString>("opened"); // the help file, or the page its link leads to
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    // The limit itself is still allowed; one byte more is refused. The two linked rows check the
    // same edge for a page reached by a link.
    QTest::newRow("help file at the limit") << "help" << HelpWindow::MaxFileSize << true;
    QTest::newRow("help file past the limit") << "help" << HelpWindow::MaxFileSize + 1 << false;
    // 200 << 20 is 209,715,200 bytes. The cast matches the column's type, which Qt Test insists
    // on.
    QTest::newRow("a help file of 200 MiB") << "help" << (qint64(200) << 20) << false;
    QTest::newRow("linked page at the limit") << "link" << HelpWindow::MaxFileSize << true;
    QTest::newRow("linked page past the limit") << "link" << HelpWindow::MaxFileSize + 1 << false;
}

void TestSplash::aPageTooLargeIsNotRead()
{
    QFETCH(QString, opened);
    QFETCH(qint64, size);
    QFETCH(bool, read);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString big = dir.filePath(QStringLiteral("big.html"));
    writeOfSize(big, "<html><head><title>Big</title></head><body><p>Big page</p></body></html>",
                size);
    writeFile(dir.filePath(QStringLiteral("directions.html")),
              "<html><head><title>Start</title></head><body>"
              "<a href=\"big.html\">more</a></body></html>");
    setHelpFilePath(dir.filePath(opened == QLatin1String("help")
                                     ? QStringLiteral("big.html")
                                     : QStringLiteral("directions.html")));

    MainWindow window;
    window.mnuDirections_Click();
    auto* help = window.findChild<HelpWindow*>();
    QVERIFY(help);
    if (opened == QLatin1String("link"))
        Q_EMIT help->viewer->anchorClicked(QUrl(QStringLiteral("big.html")));
    const QString shown = help->viewer->toPlainText();
    // Exactly one of the two texts must show: the page itself or the message that refuses it.
    QCOMPARE(shown.contains(QStringLiteral("Big page")), read);
    QCOMPARE(shown.contains(QStringLiteral("larger than 2 MiB")), !read);
    if (!read)
        QVERIFY2(shown.contains(QDir::toNativeSeparators(big)), qPrintable(shown));
    window.close();
}

void TestSplash::aPictureTooLargeIsLeftOut()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile ball(QStringLiteral(":/pictures/ball.png"));
    QVERIFY(ball.open(QIODevice::ReadOnly));
    // A real picture from the program's resources. Both files begin with these bytes, so the size
    // is what sets them apart.
    const QByteArray png = ball.readAll();
    writeFile(dir.filePath(QStringLiteral("small.png")), png);
    writeOfSize(dir.filePath(QStringLiteral("big.png")), png, HelpWindow::MaxFileSize + 1);
    writeFile(dir.filePath(QStringLiteral("directions.html")),
              "<html><body><img src=\"small.png\"><img src=\"big.png\"></body></html>");
    setHelpFilePath(dir.filePath(QStringLiteral("directions.html")));

    MainWindow window;
    window.mnuDirections_Click();
    auto* help = window.findChild<HelpWindow*>();
    QVERIFY(help);
    // loadResource() is what the text document calls for its pictures. Asking directly shows the
    // raw bytes handed over; the relative name resolves against the page that is open.
    QCOMPARE(
        help->viewer->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("small.png")))
            .toByteArray(),
        png);
    // An invalid QVariant means that no data was given for the picture.
    QVERIFY(
        !help->viewer->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("big.png")))
             .isValid());
    window.close();
}

// Expands to a main() that creates the QApplication and runs the slots. The .moc include must
// follow because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestSplash)
#include "tst_splash.moc"

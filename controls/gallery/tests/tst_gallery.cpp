// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The gallery under a dark desktop palette, on a small screen: every text
// readable, the window within the screen.
#include "contrast.h"
#include "gallery.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

using namespace pipwick::gallery;

// Checks the gallery under a dark palette: the window with its frame must lie within the screen's
// work area, and chosen labels must reach a readable contrast. The palette is set once, before the
// first window is built, and each test run makes a window of its own. The contrast test runs once
// per data row and finds its label by object name.
class TestGallery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void windowFitsTheScreensWorkArea();
    void textsStandOutUnderADarkPalette_data();
    void textsStandOutUnderADarkPalette();
};

void TestGallery::initTestCase()
{
    QApplication::setPalette(contrast::darkPalette());
}

void TestGallery::windowFitsTheScreensWorkArea()
{
    GalleryWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect area = window.screen()->availableGeometry();
    // The frame counts too, and its size is dependable only once the window is on the screen,
    // hence the wait above.
    QVERIFY2(area.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("%1x%2 on %3x%4")
                            .arg(window.frameGeometry().width())
                            .arg(window.frameGeometry().height())
                            .arg(area.width())
                            .arg(area.height())));
}

// Pages count from 0 in the order the window adds them. An empty control name means that the label
// is searched for in the whole window.
void TestGallery::textsStandOutUnderADarkPalette_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("failed");
    QTest::newRow("status line") << 0 << QString() << QStringLiteral("statusLine") << false;
    QTest::newRow("status line with a failure")
        << 0 << QString() << QStringLiteral("statusLine") << true;
    QTest::newRow("tile") << 0 << QStringLiteral("tile") << QStringLiteral("lblSymbol") << false;
    QTest::newRow("stopwatch") << 2 << QStringLiteral("timerAlarm") << QStringLiteral("lblTime")
                               << false;
}

void TestGallery::textsStandOutUnderADarkPalette()
{
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(QString, label);
    QFETCH(bool, failed);
    GalleryWindow window;
    window.showPage(page);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A failure brings its own text colour, so this row measures the red and not the palette's
    // text colour.
    if (failed)
        window.status()->fail(QStringLiteral("FrontColor = 40"),
                              QStringLiteral("no palette index"));
    const QObject* scope =
        control.isEmpty() ? static_cast<QObject*>(&window) : window.findChild<QWidget*>(control);
    QVERIFY(scope);
    const auto* text = scope->findChild<QLabel*>(label);
    QVERIFY(text);
    // Labels on tabs that are not open are found as well but are hidden, so a row with the wrong
    // page number stops here.
    QVERIFY(text->isVisible());
    const double measured = contrast::labelContrast(text);
    QVERIFY2(measured >= contrast::Readable, qPrintable(QString::number(measured)));
}

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"

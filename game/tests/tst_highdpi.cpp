// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window on a small and a large screen, at the scale factor the test is
// run with (CTest runs it at 1, 1.5 and 2): within its screen's work area, its
// controls within the window and their texts within the controls.
#include "gametest.h"

#include <game/aboutdialog.h>
#include <game/endgamedialog.h>
#include <game/equationoptionsdialog.h>
#include <game/getnamedialog.h>
#include <game/globals.h>
#include <game/helpwindow.h>
#include <game/mainwindow.h>
#include <game/numberofplayersdialog.h>
#include <game/sound.h>
#include <game/splashwindow.h>

#include <halloffame/hof.h>
#include <pipwick/ctile.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using tallyhop::MainWindow;

namespace {

// Measures real windows after they have been shown and collects each misfit as a line of text, so
// one run reports them together. A test picks a screen by name, puts a MainWindow on it and loads
// it, then hands the play window or a dialog to faults(). That function walks the visible children
// and asks clipped() whether their text has enough room. An empty list at the end means success.
// Dialogs take their texts from the shared globals(), which are therefore filled before a dialog
// is built.
QScreen* screenNamed(const QString& name)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    // initTestCase() checks the three names the tests use, so they can dereference the result
    // without testing it again.
    return nullptr;
}

// For a child the position is relative to its parent, for a window to the desktop; the size leaves
// out the window frame.
QString describe(const QWidget* w)
{
    const QRect g = w->geometry();
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(w->objectName())
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height());
}

// What of a control's text does not fit inside it, or nothing.
QString clipped(const QWidget* widget)
{
    const QFontMetrics metrics(widget->font());
    QSize needed;
    QSize room;
    // Each kind of control loses a different part of its area to frames or indicators, so needed
    // and room are worked out per type. An empty result means that the text fits or that the type
    // is not measured.
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty())
            return {};
        const QRect box = label->contentsRect();
        room = box.size();
        if (label->wordWrap() || label->text().contains(QLatin1Char('\n'))) {
            // The text is laid out in the label's own width, so a long text shows up as too much
            // height; a single word wider than the box still shows up in the width.
            const int flags = int(label->alignment()) | int(Qt::TextWordWrap);
            needed = metrics.boundingRect(box, flags, label->text()).size();
        } else {
            // A single line is cut off only where its glyphs are, not its
            // leading.
            needed = metrics.tightBoundingRect(label->text()).size();
        }
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
        // The size hint already includes the round indicator and its spacing, so it is compared
        // with the whole control.
        needed = radio->sizeHint();
        room = radio->size();
    } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        // The ampersand marks the shortcut letter and is not drawn, so it must not add to the
        // width.
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        needed = QSize(metrics.horizontalAdvance(text), metrics.height());
        const int frame =
            button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        // The frame is taken off on both sides: with a frame of 2 pixels, a 100 by 30 button
        // leaves 96 by 26 for its text.
        room = button->size() - QSize(2 * frame, 2 * frame);
    } else if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
        // Three characters, the most a box holds.
        needed = QSize(metrics.horizontalAdvance(QStringLiteral("888")), metrics.height());
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        room = box->size() - QSize(2 * frame + 2, 2 * frame);
    } else {
        return {};
    }
    // Both directions must fit; an exact fit counts as fitting.
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("%1 needs %2x%3 in %4x%5")
        .arg(widget->objectName())
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Every shown control of the window: within its parent, its text within it.
QStringList faults(const QWidget* window, const std::function<bool(const QWidget*)>& skip)
{
    // The one-pixel tolerance below works on inclusive edges: in a parent 100 pixels wide, a child
    // at x 90 may be 11 wide and end at 100, but 12 is reported.
    QStringList out;
    // The search is recursive, so controls inside frames and tiles are included, each measured
    // against its direct parent.
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (const QWidget* w : all) {
        // Hidden controls are passed over, which is why a window must be shown before it is
        // checked. Child windows have positions of their own on the desktop and are not bound to
        // their parent.
        if (!w->isVisible() || w->isWindow() || skip(w))
            continue;
        // Twips round to whole pixels: a control that ends on its parent's
        // edge by design may round a pixel past it.
        if (!w->parentWidget()->rect().adjusted(-1, -1, 1, 1).contains(w->geometry()))
            out << QStringLiteral("outside its parent: ") + describe(w);
        const QString text = clipped(w);
        if (!text.isEmpty())
            out << QStringLiteral("text cut off: ") + text;
    }
    return out;
}

// The skip argument for windows in which every visible control is to be checked.
bool none(const QWidget*)
{
    return false;
}

} // namespace

class TestHighDpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void playWindowFitsItsScreen_data();
    void playWindowFitsItsScreen();
    void dialogsFitTheirScreen_data();
    void dialogsFitTheirScreen();
    void programIconIsSharpAtAnySize();
    void windowIconSendsNoPictureOverItsLargestSize();
    void programIconComesFromTheUsersThemeWhereItHasOne_data();
    void programIconComesFromTheUsersThemeWhereItHasOne();

private:
    void screens();
};

void TestHighDpi::initTestCase()
{
    gametest::prepareEnvironment();
    // The screens come from the offscreen platform's configuration (CMake).
    QVERIFY(screenNamed(QStringLiteral("small")));
    QVERIFY(screenNamed(QStringLiteral("large")));
    QVERIFY(screenNamed(QStringLiteral("short")));
    qInfo("scale factor %s", qgetenv("QT_SCALE_FACTOR").constData());
}

// Runs after every row, also after a failed one. Both fitting tests switch to two players, and
// without this the next play window would load in that layout.
void TestHighDpi::cleanup()
{
    tallyhop::globals().NumPlayers = 1;
}

// Declares the column and the two common rows. It may be called only from a _data function, and is
// no slot, so Qt Test does not take it for a test.
void TestHighDpi::screens()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("800 x 600") << QStringLiteral("small");
    QTest::newRow("1920 x 1080") << QStringLiteral("large");
}

void TestHighDpi::playWindowFitsItsScreen_data()
{
    screens();
    // So short that the menu bar takes the room the buttons need at the foot
    // of a layout made for the whole screen.
    QTest::newRow("800 x 400") << QStringLiteral("short");
}

void TestHighDpi::playWindowFitsItsScreen()
{
    QFETCH(QString, screen);
    QScreen* on = screenNamed(screen);
    MainWindow w;
    // The screen is set before loading, so the layout is made for it and not for the primary
    // screen.
    w.setScreen(on);
    w.Form_Load();
    // Form_Load() has shown the window; geometry and visibility are reliable once it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.screen(), on);
    // frameGeometry() includes the title bar and borders, and availableGeometry() leaves out
    // panels, so the whole window has to fit the usable area.
    QVERIFY2(on->availableGeometry().contains(w.frameGeometry()), qPrintable(describe(&w)));

    // The tiles' operand label is twice the tile's height by design, cut off
    // by the tile; what it shows must fit the tile.
    const auto insideTiles = [](const QWidget* widget) {
        // True for a control two levels below a tile. For a direct child of the window the
        // grandparent is null, and qobject_cast passes null through, so such a control is checked.
        return qobject_cast<const pipwick::CTile*>(widget->parentWidget()->parentWidget());
    };
    QStringList found = faults(&w, insideTiles);
    // The labels skipped above are measured by hand: two lines must fit the tile's height and two
    // digits the label's width. A line spacing of 15, for example, needs a tile at least 30 high.
    for (const auto* column : {&w.eq_left, &w.eq_right}) {
        for (const pipwick::CTile* tile : *column) {
            const auto* operands = tile->findChild<QLabel*>(QStringLiteral("lblMathSymbol"));
            const QFontMetrics metrics(operands->font());
            if (2 * metrics.lineSpacing() > tile->height() ||
                metrics.horizontalAdvance(QStringLiteral("88")) > operands->width())
                found << QStringLiteral("text cut off: ") + describe(tile);
        }
    }
    // A two-player game shows the keypad and scores elsewhere.
    tallyhop::globals().NumPlayers = 2;
    // The reset applies the new number of players to the layout, so NumPlayers has to be set
    // before it.
    w.ResetGame();
    found << faults(&w, insideTiles);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestHighDpi::dialogsFitTheirScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("dialog");
    // Two screens and eight windows give sixteen rows, with names such as "frmAbout large".
    for (const char* s : {"small", "large"})
        for (const char* d :
             {"frmEndGame", "frmGetName", "frmAbout", "frmSplash", "frmNumberOfPlayers",
              "frmEquationOptions", "frmDirections", "hofRecords"})
            QTest::addRow("%s %s", d, s) << QString::fromLatin1(s) << QString::fromLatin1(d);
}

void TestHighDpi::dialogsFitTheirScreen()
{
    QFETCH(QString, screen);
    QFETCH(QString, dialog);
    QScreen* on = screenNamed(screen);
    // Three-digit answers and a two-player game give long texts. They are set before the dialogs
    // are built, so they are there when the labels are filled.
    tallyhop::GameState& g = tallyhop::globals();
    g.NumPlayers = 2;
    g.NoAnswer = false;
    g.EnteredAnswer = 120;
    g.CorrectAnswer = 110;
    g.MissedOp1 = 11;
    g.MissedOp2 = 10;
    g.WinnerScore = 300;
    g.WinnerName = QStringLiteral("Player 2");
    g.LoserName = QStringLiteral("Player 1");

    MainWindow owner;
    owner.setScreen(on);
    owner.Form_Load();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // The dialog also has owner as its parent. It is declared after owner and so deleted first,
    // which removes it from owner's children and prevents a second delete.
    std::unique_ptr<QWidget> window;
    // frmDirections and hofRecords match no branch and leave the pointer null, because the main
    // window opens those two itself.
    if (dialog == QLatin1String("frmEndGame"))
        window = std::make_unique<tallyhop::EndGameDialog>(std::function<void()>{},
                                                           std::function<void()>{}, &owner);
    else if (dialog == QLatin1String("frmGetName"))
        window = std::make_unique<tallyhop::GetNameDialog>(&owner);
    else if (dialog == QLatin1String("frmAbout"))
        window = std::make_unique<tallyhop::AboutDialog>(&owner);
    else if (dialog == QLatin1String("frmSplash"))
        window = std::make_unique<tallyhop::SplashWindow>(&owner);
    else if (dialog == QLatin1String("frmNumberOfPlayers"))
        window = std::make_unique<tallyhop::NumberOfPlayersDialog>(nullptr, &owner);
    else if (dialog == QLatin1String("frmEquationOptions"))
        window = std::make_unique<tallyhop::EquationOptionsDialog>(&owner);

    QStringList found;
    const auto check = [&](QWidget* shown) {
        if (!on->availableGeometry().contains(shown->frameGeometry()))
            found << QStringLiteral("off the work area: ") + describe(shown);
        found << faults(shown, none);
    };
    if (dialog == QLatin1String("frmDirections")) {
        // The help window is created through the menu action and belongs to owner, so it is looked
        // up among the children.
        owner.mnuDirections->trigger();
        auto* help = owner.findChild<tallyhop::HelpWindow*>();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        check(help);
    } else if (dialog == QLatin1String("hofRecords")) {
        // Five rows with sixteen wide letters and a five-digit score make the table as demanding
        // as possible; 32000 still fits a 16-bit score.
        for (int i = 0; i < 5; ++i)
            owner.HOF->AddRecord(QStringLiteral("WWWWWWWWWWWWWWWW"), 32000,
                                 QStringLiteral("12/28/26 12:59 PM"));
        // ShowRecords() blocks in a modal window, so the timer has to run before the call; it
        // measures the window from inside and then closes it.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                check(modal);
                modal->close();
            }
        });
        answer.start(20);
        owner.HOF->ShowRecords();
        // The records are stored beyond this window, so they are removed again for the rows that
        // follow.
        owner.HOF->DeleteAllRecords();
    } else {
        // Catches a row name that no branch above knows.
        QVERIFY(window);
        if (dialog == QLatin1String("frmSplash")) {
            // The timing is set before show(), and every label is made visible, because faults()
            // would pass over the ones still hidden.
            tallyhop::SplashWindow::setTiming({0, 0});
            for (QLabel* label : window->findChildren<QLabel*>())
                label->show();
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        check(window.get());
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestHighDpi::programIconIsSharpAtAnySize()
{
    const QIcon icon = tallyhop::programIcon();
    // Drawn for the size asked, not a smaller picture left as it is.
    for (const int size : {24, 100, 512}) {
        // The size is in logical pixels and the ratio is 2, so asking for 24 must give a pixmap of
        // 48 by 48, and 512 one of 1024 by 1024.
        const QPixmap drawn = icon.pixmap(QSize(size, size), 2.0);
        QCOMPARE(drawn.size(), QSize(2 * size, 2 * size));
        QCOMPARE(drawn.devicePixelRatio(), 2.0);
    }
}

void TestHighDpi::windowIconSendsNoPictureOverItsLargestSize()
{
    // The window system is sent each size the icon lists, read and converted
    // as the window is made; what a larger view wants is drawn when asked.
    const QIcon icon = tallyhop::programWindowIcon();
    const QList<QSize> listed = icon.availableSizes();
    QVERIFY(listed.contains(QSize(16, 16)));
    QVERIFY(listed.contains(QSize(48, 48)));
    for (const QSize& size : listed)
        QVERIFY2(size.width() <= 128, qPrintable(QString::number(size.width())));
    for (const int size : {16, 128, 256}) {
        const QImage drawn = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(drawn.size(), QSize(size, size));
        // Drawn, not an empty square: the middle of the icon is not clear.
        QVERIFY(qAlpha(drawn.pixel(size / 2, size / 2)) > 0);
    }
}

void TestHighDpi::programIconComesFromTheUsersThemeWhereItHasOne_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("folder"); // where the theme keeps the icon; empty: nowhere
    QTest::addColumn<bool>("themed");
    QTest::newRow("sizes as folders") << "fancy"
                                      << "48x48/apps" << true;
    QTest::newRow("sizes inside apps") << "fancy"
                                       << "apps/48" << true;
    QTest::newRow("a theme without it") << "fancy"
                                        << "" << false;
    QTest::newRow("hicolor holds our own") << "hicolor"
                                           << "48x48/apps" << false;
}

void TestHighDpi::programIconComesFromTheUsersThemeWhereItHasOne()
{
    QFETCH(QString, theme);
    QFETCH(QString, folder);
    QFETCH(bool, themed);
    QTemporaryDir themes;
    QVERIFY(themes.isValid());
    if (!folder.isEmpty()) {
        QVERIFY(QDir(themes.path()).mkpath(theme + QLatin1Char('/') + folder));
        QImage red(48, 48, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(
            themes.filePath(theme + QLatin1Char('/') + folder + QStringLiteral("/tallyhop.png"))));
    }
    const QStringList paths = QIcon::themeSearchPaths();
    const QString name = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(theme);
    const QImage drawn = tallyhop::programIcon().pixmap(QSize(48, 48), 1.0).toImage();
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(name);
    // The theme's picture is all red; ours has the magenta ball in its middle.
    QCOMPARE(drawn.pixelColor(24, 24) == QColor(Qt::red), themed);
}

// Creates the QApplication that widgets and screens need, then runs the slots.
QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"

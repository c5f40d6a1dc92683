// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The Designer plugin as Designer and programs meet it: the widget box's
// entries, controls made for Designer and for QUiLoader, and a form of all
// five controls saved and loaded back by Qt's own form builder.
#include "eventcounter.h"

#include <pipwick/computerbusylights.h>
#include <pipwick/control.h>
#include <pipwick/ctile.h>
#include <pipwick/library.h>
#include <pipwick/palette.h>
#include <pipwick/propertybag.h>
#include <pipwick/randnumbers.h>
#include <pipwick/registry.h>
#include <pipwick/shape.h>
#include <pipwick/timeralarm.h>
#include <pipwick/verticalprogress.h>

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QFormBuilder>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <QtUiTools/QUiLoader>

#include "ui_connections.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace pipwick;

namespace {

// The tests load this one file in three ways: directly through QPluginLoader, through its folder
// for the form loaders to search, and as a copy under another name.
const QString kPluginFile = QStringLiteral(PIPWICK_DESIGNER_PLUGIN_FILE);

// The returned entries belong to the plugin's root object, so callers never delete them; the
// widgets that the entries create are the caller's.
QList<QDesignerCustomWidgetInterface*> widgetsOf(QObject* instance)
{
    // qobject_cast accepts null, so a library that failed to load gives an empty list here, and
    // the callers then report the loader's error string.
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(instance);
    return collection ? collection->customWidgets() : QList<QDesignerCustomWidgetInterface*>{};
}

// Takes the qualified name, such as "pipwick::CTile". The callers use the result at once, so the
// name must be one that the plugin offers.
QDesignerCustomWidgetInterface* widgetNamed(const QList<QDesignerCustomWidgetInterface*>& widgets,
                                            const QString& name)
{
    for (QDesignerCustomWidgetInterface* w : widgets)
        if (w->name() == name)
            return w;
    return nullptr;
}

// The properties a control's own classes declare, as Designer lists them.
QList<QMetaProperty> designableProperties(const QObject* control)
{
    // Property indices run from the base classes up, so starting at Control's count skips what
    // QObject, QWidget and Control declare. The plugin's own loops start at the same index; a
    // property moved up into Control would drop out of both.
    QList<QMetaProperty> out;
    const QMetaObject* meta = control->metaObject();
    for (int i = Control::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (p.isWritable() && p.isDesignable())
            out.append(p);
    }
    return out;
}

// Qt's form builder saves the children of every widget, which for a control
// are its own parts (the tile's face and labels, the hundred lights): they
// are not part of the form, so saving stops at the control. It also writes
// enumeration properties only when they read as plain int, so those are
// handed over as int, as Designer itself writes them.
class FormBuilder : public QFormBuilder
{
protected:
    // The control's own element and properties are still written, as the base class is called
    // either way; just the descent into its children is switched off. The form itself is a plain
    // QWidget, so saving does reach the controls on it.
    DomWidget* createDom(QWidget* widget, DomWidget* parent, bool recursive) override
    {
        return QFormBuilder::createDom(widget, parent, recursive && !qobject_cast<Control*>(widget));
    }
    DomProperty* createProperty(QObject* object, const QString& name, const QVariant& value) override
    {
        if (value.metaType().flags().testFlag(QMetaType::IsEnumeration))
            return QFormBuilder::createProperty(object, name, QVariant(value.toInt()));
        return QFormBuilder::createProperty(object, name, value);
    }
};

// A value other than the new control's for every designable property.
QVariantMap nonDefaultValues(const QString& className)
{
    // Keys are property names and enumerations are given as int, which setProperty() turns back
    // into the enumeration. The round-trip test fails if a designable property is missing here or
    // if its value equals the new control's, so a new property needs an entry too.
    if (className == QLatin1String("pipwick::CTile"))
        return {{QStringLiteral("Symbol"), QStringLiteral("S")},
                {QStringLiteral("ID"), QStringLiteral("left 3")},
                {QStringLiteral("DrawState"), int{tile_back}},
                {QStringLiteral("InPlay"), false},
                {QStringLiteral("Op1"), QStringLiteral("12")},
                {QStringLiteral("Op2"), QStringLiteral("5")},
                {QStringLiteral("Operator"), QStringLiteral("×")},
                {QStringLiteral("MathAnswer"), QStringLiteral("60")},
                {QStringLiteral("FrontColor"), int{Cyan}},
                {QStringLiteral("BackColor"), int{Red}}};
    // These are measured against the new-placement settings, not the bare constructor: 3 and 7
    // against 5 × 5, 250 against 1000, LightRed against Yellow, Blue against Gray. Rows and
    // columns differ from each other as well, so a mix-up of the two would show.
    if (className == QLatin1String("pipwick::ComputerBusyLights"))
        return {{QStringLiteral("NumRows"), 3},
                {QStringLiteral("NumColumns"), 7},
                {QStringLiteral("DelayTime"), 250},
                {QStringLiteral("LightColor"), int{LightRed}},
                {QStringLiteral("BackColor"), int{Blue}},
                {QStringLiteral("LightDisplayMode"), int{MovingRightToLeft}}};
    if (className == QLatin1String("pipwick::TimerAlarm"))
        return {{QStringLiteral("TimerBackColor"), int{LightYellow}},
                {QStringLiteral("Mode"), 1},
                {QStringLiteral("AlarmTime"), 30},
                {QStringLiteral("StartTime"), 125}};
    if (className == QLatin1String("pipwick::VerticalProgress"))
        return {{QStringLiteral("NumProgressSegments"), 6},
                {QStringLiteral("ProgressColor"), int{Magenta}},
                {QStringLiteral("Interval"), 40},
                {QStringLiteral("BackColor"), int{LightCyan}}};
    // RandNumbers ends here. An empty table passes the round trip only while the class declares no
    // designable property of its own.
    return {};
}

// The control must have a QTimer child named "Timer1", as the result of the search is used
// unchecked.
bool timerRuns(const QObject* control)
{
    return control->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive();
}

// Enumerations compare by number, text as text.
QString comparable(const QVariant& value)
{
    // A control may hand back an enumeration where the table holds an int. Setting BackColor to
    // int{Red} and reading it back must count as equal, so both sides become the same digits.
    if (value.metaType().flags().testFlag(QMetaType::IsEnumeration))
        return QString::number(value.toInt());
    return value.toString();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, after initTestCase(), and feeds a
// test from the function of the same name ending in _data.
class TestDesigner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void widgetBoxShowsEveryLibraryClass();
    void newControlStartsAsPlacedAndDrawsItsProperties();
    void formRoundTripKeepsEveryDesignableProperty();
    void handWrittenFormShowsTheTilesEquationAtRunTime();
    void buttonsWiredInTheFormDriveEveryAction_data();
    void buttonsWiredInTheFormDriveEveryAction();
    // Last: it needs a second copy of the plugin, which Designer initialises.
    void onlyDesignerPutsControlsInDesignMode();

private:
    // QPluginLoader leaves the library loaded until unload() is called, which nothing here does,
    // so the entries in m_widgets stay valid through all the tests.
    QPluginLoader m_loader;
    QList<QDesignerCustomWidgetInterface*> m_widgets;
};

void TestDesigner::initTestCase()
{
    m_loader.setFileName(kPluginFile);
    m_widgets = widgetsOf(m_loader.instance());
    // Qt Test runs no test function after a failure here. Without this check an empty list would
    // let the loops over m_widgets pass without testing anything.
    QVERIFY2(!m_widgets.isEmpty(), qPrintable(m_loader.errorString()));
}

void TestDesigner::widgetBoxShowsEveryLibraryClass()
{
    const QStringList creationNames = libraryCreationNames();
    QCOMPARE(m_widgets.size(), creationNames.size());
    // Entries and names are paired by position, which works because the plugin's constructor walks
    // the same libraryCreationNames() list in order.
    for (qsizetype i = 0; i < m_widgets.size(); ++i) {
        QDesignerCustomWidgetInterface* w = m_widgets.at(i);
        // "Pipwick.CTile" gives "CTile", from which follow the name "pipwick::CTile" and the
        // header "pipwick/ctile.h".
        const QString bare = creationNames.at(i).section(QLatin1Char('.'), -1);
        QCOMPARE(w->name(), QStringLiteral("pipwick::") + bare);
        QCOMPARE(w->includeFile(), QStringLiteral("pipwick/") + bare.toLower() + QStringLiteral(".h"));
        QCOMPARE(w->group(), QStringLiteral("Pipwick"));
        QVERIFY(!w->isContainer());
        // toolTip() falls back to the bare class name when no description matches, so a text
        // longer than the name shows that the class has a description.
        QVERIFY2(w->toolTip().size() > bare.size(), qPrintable(w->toolTip()));

        // An icon with something drawn on it.
        const QImage icon = w->icon().pixmap(32, 32).toImage();
        QVERIFY2(!icon.isNull(), qPrintable(bare));
        // Counts the fully opaque pixels, as the comparison adds 0 or 1. A 32 × 32 picture has
        // 1024 of them, so the limit of 100 asks for roughly a tenth to be painted.
        int opaque = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                opaque += qAlpha(icon.pixel(x, y)) == 255;
        QVERIFY2(opaque > 100, qPrintable(bare));

        // Placed at the control's own preferred size.
        QWidget form;
        // The form is its parent but the smart pointer deletes it first, being declared later; a
        // deleted child takes itself off its parent, so it is not deleted twice.
        std::unique_ptr<QWidget> control(w->createWidget(&form));
        // domXml() measures a sample of its own that has had no UserControl_InitProperties(),
        // while this control has. The two preferred sizes must therefore agree.
        const QSize hint = control->sizeHint();
        QVERIFY2(w->domXml().contains(QStringLiteral("<width>%1</width><height>%2</height>")
                                          .arg(hint.width())
                                          .arg(hint.height())),
                 qPrintable(w->domXml()));
        // The closing quote is part of the search, so a class whose name merely begins the same
        // would not match.
        QVERIFY(w->domXml().contains(QStringLiteral("class=\"pipwick::") + bare + u'"'));
    }
}

void TestDesigner::newControlStartsAsPlacedAndDrawsItsProperties()
{
    QWidget form;
    // A busy-lights panel gets its new-placement settings, not 0 × 0 on black.
    std::unique_ptr<QWidget> made(
        widgetNamed(m_widgets, QStringLiteral("pipwick::ComputerBusyLights"))->createWidget(&form));
    // createWidget() returns a plain QWidget when the library cannot make the class, and the cast
    // is then null. It also relies on the plugin and this test sharing one copy of the library's
    // meta-objects.
    auto* lights = qobject_cast<ComputerBusyLights*>(made.get());
    QVERIFY(lights);
    // These five values come from UserControl_InitProperties(), which createWidget() calls after
    // construction.
    QCOMPARE(lights->NumRows(), 5);
    QCOMPARE(lights->NumColumns(), 5);
    QCOMPARE(lights->DelayTime(), 1000);
    QCOMPARE(lights->LightColor(), Yellow);
    QCOMPARE(lights->BackColor(), Gray);
    lights->resize(lights->sizeHint());
    // Goes through the meta-object with a plain int, the way a form sets it, and not through the
    // C++ setter.
    lights->setProperty("BackColor", int{Red});
    // Stopped, it shows its dark lights in the colour now chosen.
    const QImage picture = lights->grab().toImage();
    // The point 10, 10 lies in the light at the top left. Red is the dark 128, 0, 0 of the
    // control's palette, not Qt's 255, 0, 0.
    QCOMPARE(QColor(picture.pixel(10, 10)), QColor(128, 0, 0));

    // A new bar's boxes show the BackColor its property reads.
    std::unique_ptr<QWidget> madeBar(
        widgetNamed(m_widgets, QStringLiteral("pipwick::VerticalProgress"))->createWidget(&form));
    madeBar->resize(madeBar->sizeHint());
    const QImage bar = madeBar->grab().toImage();
    // Samples the middle column five pixels above the bottom edge, inside the lowest box. The
    // white depends on createWidget() writing the bar's properties back after it has been made.
    QCOMPARE(QColor(bar.pixel(bar.width() / 2, bar.height() - 5)), QColor(255, 255, 255));

    // Placing a control changes none of its values: it saves what one made in
    // code and given its new-placement settings saves.
    for (QDesignerCustomWidgetInterface* w : m_widgets) {
        std::unique_ptr<QWidget> placed(w->createWidget(&form));
        auto* control = qobject_cast<Control*>(placed.get());
        QVERIFY2(control, qPrintable(w->name()));
        // "pipwick::CTile" split at the colons ends in "CTile", which makes the creation name
        // "Pipwick.CTile".
        const std::unique_ptr<Control> coded{createControl(
            u"Pipwick." + QString::fromLatin1(placed->metaObject()->className()).section(u':', -1))};
        QVERIFY2(coded, qPrintable(w->name()));
        // This control skips the write-back that createWidget() does, so equal bags show that the
        // write-back changes nothing that would be saved.
        coded->UserControl_InitProperties();
        PropertyBag fromPlacing;
        PropertyBag fromCode;
        control->UserControl_WriteProperties(fromPlacing);
        coded->UserControl_WriteProperties(fromCode);
        QVERIFY2(fromPlacing == fromCode, qPrintable(w->name() + u' ' + fromPlacing.names().join(u',')));
    }
}

void TestDesigner::formRoundTripKeepsEveryDesignableProperty()
{
    FormBuilder builder;
    // Replaces the builder's default folders, so the controls of the loaded form come from the
    // plugin under test.
    builder.setPluginPath({QFileInfo(kPluginFile).absolutePath()});

    QWidget form;
    form.setObjectName(QStringLiteral("Form"));
    for (QDesignerCustomWidgetInterface* w : m_widgets) {
        QWidget* control = w->createWidget(&form);
        // The bare class name, "CTile", serves as object name and is how the control is found
        // again in the loaded form.
        control->setObjectName(w->name().section(QStringLiteral("::"), -1));
        const QVariantMap values = nonDefaultValues(w->name());
        // The table covers every property Designer lists, with a new value.
        for (const QMetaProperty& p : designableProperties(control)) {
            // Both checks must run before the values are set below. A property lost in saving
            // comes back with its new-control value, which can be noticed only if the saved value
            // was a different one.
            QVERIFY2(values.contains(QLatin1String(p.name())), p.name());
            QVERIFY2(comparable(p.read(control)) != comparable(values.value(QLatin1String(p.name()))),
                     p.name());
        }
        // setProperty() returns false for a name the class does not declare or a value it cannot
        // convert, so a misspelt key in the table fails here.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QVERIFY2(control->setProperty(it.key().toLatin1().constData(), it.value()),
                     qPrintable(it.key()));
    }

    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    builder.save(&saved, &form);
    saved.close();

    // Opening the buffer anew puts the read position back at the start of what was saved.
    saved.open(QIODevice::ReadOnly);
    const std::unique_ptr<QWidget> loaded(builder.load(&saved));
    QVERIFY2(loaded, qPrintable(builder.errorString()));
    for (QDesignerCustomWidgetInterface* w : m_widgets) {
        const QString objectName = w->name().section(QStringLiteral("::"), -1);
        auto* original = form.findChild<Control*>(objectName);
        auto* back = loaded->findChild<Control*>(objectName);
        QVERIFY2(back, qPrintable(objectName));
        QCOMPARE(QString::fromLatin1(back->metaObject()->className()), w->name());
        // Only the form's own widgets came back, not the controls' parts.
        QCOMPARE(back->children().size(), original->children().size());
        for (const QMetaProperty& p : designableProperties(original))
            QCOMPARE(comparable(p.read(back)), comparable(p.read(original)));
    }
}

void TestDesigner::handWrittenFormShowsTheTilesEquationAtRunTime()
{
    QUiLoader loader;
    // Drops the default folders first, so another installed copy of the plugin cannot be picked up
    // instead.
    loader.clearPluginPaths();
    loader.addPluginPath(QFileInfo(kPluginFile).absolutePath());
    QFile file(QStringLiteral(PIPWICK_DESIGNER_TEST_DATA "/runtime.ui"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::unique_ptr<QWidget> form(loader.load(&file));
    QVERIFY2(form, qPrintable(loader.errorString()));

    auto* tile = form->findChild<CTile*>(QStringLiteral("tile"));
    QVERIFY(tile);
    // QUiLoader never calls initialize(), so the plugin's m_core is null and createWidget() leaves
    // design mode off.
    QVERIFY(!tile->designMode());
    auto* operands = tile->findChild<QLabel*>(QStringLiteral("lblMathSymbol"));
    auto* op = tile->findChild<QLabel*>(QStringLiteral("lblMathOperator"));
    // Both operands share one label, one above the other and parted by CR LF; the operator has a
    // label of its own.
    QCOMPARE(operands->text(), QStringLiteral("12\r\n5"));
    QCOMPARE(op->text(), QStringLiteral("-"));
    // The form is not shown yet, so isVisible() would be false for every label. isHidden() tells
    // what the tile itself decided: equation shown, symbol hidden.
    QVERIFY(!operands->isHidden());
    QVERIFY(tile->findChild<QLabel*>(QStringLiteral("lblSymbol"))->isHidden());

    // Any number the form holds for Mode comes back; every one but 0 counts down.
    auto* alarm = form->findChild<TimerAlarm*>(QStringLiteral("alarm"));
    QVERIFY(alarm);
    QCOMPARE(alarm->Mode(), std::int16_t(3));
    QCOMPARE(alarm->findChild<QLabel*>(QStringLiteral("lblTime"))->text(), QStringLiteral("02:05"));

    // A running program never shows the random-number control.
    auto* numbers = form->findChild<RandNumbers*>(QStringLiteral("numbers"));
    QVERIFY(numbers);
    QVERIFY(!numbers->designMode());
    // Must come before the check: inside a form that is not shown, no control is visible and the
    // test would prove nothing.
    form->show();
    QVERIFY(!numbers->isVisible());
}

void TestDesigner::buttonsWiredInTheFormDriveEveryAction_data()
{
    // The same steps run on both forms. uic's code constructs the controls directly, while
    // QUiLoader makes them through the plugin's createWidget().
    QTest::addColumn<bool>("compiled");
    QTest::newRow("compiled by uic") << true;
    QTest::newRow("loaded by QUiLoader") << false;
}

void TestDesigner::buttonsWiredInTheFormDriveEveryAction()
{
    QFETCH(bool, compiled);
    std::unique_ptr<QWidget> form;
    if (compiled) {
        form = std::make_unique<QWidget>();
        Ui::Connections ui;
        // The ui object merely holds pointers and may go at the end of this block, as the widgets
        // belong to the form.
        ui.setupUi(form.get());
    } else {
        QUiLoader loader;
        loader.clearPluginPaths();
        loader.addPluginPath(QFileInfo(kPluginFile).absolutePath());
        QFile file(QStringLiteral(PIPWICK_DESIGNER_TEST_DATA "/connections.ui"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        form.reset(loader.load(&file));
        QVERIFY2(form, qPrintable(loader.errorString()));
    }
    // A failed QVERIFY2 in here leaves the lambda, not the test: the failure is recorded and the
    // steps after it still run.
    const auto click = [&](const char* button) {
        auto* b = form->findChild<QPushButton*>(QLatin1String(button));
        QVERIFY2(b, button);
        b->click();
    };
    // The form has to be on show before the flash is counted, as a child of a hidden window gets
    // no Show event.
    form->show();

    auto* tile = form->findChild<CTile*>(QStringLiteral("tile"));
    QVERIFY(tile);
    auto* operands = tile->findChild<QLabel*>(QStringLiteral("lblMathSymbol"));
    // Confirms that loading has not drawn the equation already, so its appearance after the click
    // is the button's doing.
    QVERIFY(operands->isHidden());
    click("drawEquation");
    QVERIFY(!operands->isHidden());
    QCOMPARE(operands->text(), QStringLiteral("12\r\n5"));
    auto* flash = tile->findChild<QWidget*>(QStringLiteral("shpFlash"));
    // The counter must be in place before the click, because the flash begins and ends within it:
    // one Show event, and hidden again by the next line.
    EventCounter flashes(flash, QEvent::Show);
    click("flashTile");
    QCOMPARE(flashes.count, 1);
    QVERIFY(flash->isHidden());

    auto* lights = form->findChild<ComputerBusyLights*>(QStringLiteral("lights"));
    QVERIFY(lights);
    click("startLights");
    QVERIFY(timerRuns(lights));
    click("pauseLights");
    QVERIFY(!timerRuns(lights));
    // The timer is paused, so this call is the one step the lights take and column 0 is sure to be
    // the lit one.
    lights->Timer1_Timer(); // column 0 lights up
    auto* firstLight = lights->findChild<Shape*>(QStringLiteral("light_0"));
    QCOMPARE(firstLight->FillColor(), paletteColor(Yellow));
    // Stopping clears the lights, which pausing did not: light_0 was still yellow after the pause
    // and a step, and turns gray here.
    click("stopLights");
    QVERIFY(!timerRuns(lights));
    QCOMPARE(firstLight->FillColor(), paletteColor(Gray));

    auto* alarm = form->findChild<TimerAlarm*>(QStringLiteral("alarm"));
    QVERIFY(alarm);
    auto* time = alarm->findChild<QLabel*>(QStringLiteral("lblTime"));
    click("startAlarm");
    QVERIFY(timerRuns(alarm));
    // One tick by hand, without waiting for real time, takes one second off: 01:30 becomes 01:29.
    // Pausing keeps that reading, and stopping returns to 01:30 with nothing elapsed.
    alarm->Timer1_Timer();
    click("pauseAlarm");
    QVERIFY(!timerRuns(alarm));
    QCOMPARE(time->text(), QStringLiteral("01:29"));
    click("stopAlarm");
    QCOMPARE(time->text(), QStringLiteral("01:30"));
    QCOMPARE(alarm->ElapsedTime().toInt(), 0);

    auto* bar = form->findChild<VerticalProgress*>(QStringLiteral("bar"));
    QVERIFY(bar);
    click("barUp");
    click("barUp");
    QCOMPARE(bar->FilledSegments(), std::int16_t(2));
    click("barDown");
    QCOMPARE(bar->FilledSegments(), std::int16_t(1));
    // Reset is pressed with one segment still filled, so reaching 0 is its own effect and not what
    // the bar showed anyway.
    click("barReset");
    QCOMPARE(bar->FilledSegments(), std::int16_t(0));
}

void TestDesigner::onlyDesignerPutsControlsInDesignMode()
{
    // A copy is a library of its own, so initialising it leaves the plugin
    // that the form loaders above use as a running program sees it.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("libpipwick_designer_copy.so"));
    QVERIFY(QFile::copy(kPluginFile, copy));
    QPluginLoader loader(copy);
    const QList<QDesignerCustomWidgetInterface*> widgets = widgetsOf(loader.instance());
    QVERIFY2(!widgets.isEmpty(), qPrintable(loader.errorString()));

    // The plugin stores this pointer and tests it for null, nothing more, so a bare interface
    // object with no editor behind it is enough.
    QDesignerFormEditorInterface core;
    QWidget form;
    for (QDesignerCustomWidgetInterface* w : widgets) {
        // Each entry keeps its own m_core, so this control must be made before the initialize()
        // below. The pair shows that the same entry gives a running-program control first and a
        // design-mode one afterwards.
        std::unique_ptr<QWidget> before(w->createWidget(&form));
        QVERIFY(!qobject_cast<Control*>(before.get())->designMode());
        w->initialize(&core);
        QVERIFY(w->isInitialized());
        std::unique_ptr<QWidget> designed(w->createWidget(&form));
        QVERIFY2(qobject_cast<Control*>(designed.get())->designMode(), qPrintable(w->name()));
    }
    std::unique_ptr<QWidget> numbers(
        widgetNamed(widgets, QStringLiteral("pipwick::RandNumbers"))->createWidget(&form));
    // The loop above has initialised this entry, so the control is in design mode and stays on
    // view, where a running program would hide it.
    QVERIFY(!numbers->isHidden());
}

// Supplies a main() with a QApplication, which widgets and pixmaps need.
QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"

// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The plugin in Qt Designer's own form editor, the code Designer runs: what
// its signal/slot editor offers to connect to, which properties its property
// editor offers as a list of choices, and what a form saves when a text is
// typed into the property editor, read back through uic.
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerMemberSheetExtension>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// Just the folder of this file matters here: Designer finds and loads the plugin itself, and the
// test never opens it directly.
const QString kPluginFile = QStringLiteral(PIPWICK_DESIGNER_PLUGIN_FILE);

// A form of one control of each class, as Designer places them.
const QString kForm = QStringLiteral(R"(<ui version="4.0"><class>Form</class>
<widget class="QWidget" name="Form">
 <property name="geometry"><rect><x>0</x><y>0</y><width>400</width><height>300</height></rect></property>
 <widget class="pipwick::CTile" name="tile"/>
 <widget class="pipwick::RandNumbers" name="numbers"/>
 <widget class="pipwick::ComputerBusyLights" name="lights"/>
 <widget class="pipwick::TimerAlarm" name="alarm"/>
 <widget class="pipwick::VerticalProgress" name="bar"/>
</widget><resources/><connections/></ui>)");

// Splits at spaces, so "Reset() MoveUp() MoveDown()" gives three signatures. A signature with a
// space inside it would be torn apart.
QStringList names(const char* spaced)
{
    return QString::fromLatin1(spaced).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

// One form editor serves the whole run, while init() and cleanup() give each data row a form of
// its own, so an edit in one row cannot reach the next.
class TestDesignerEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void signalSlotEditorOffersEveryAction_data();
    void signalSlotEditorOffersEveryAction();
    void propertyEditorOffersChoicesForFixedSetsOfValues_data();
    void propertyEditorOffersChoicesForFixedSetsOfValues();
    void typedNumberTextsStayOutOfTranslation_data();
    void typedNumberTextsStayOutOfTranslation();

private:
    QWidget* control(const char* name) const;
    // Null when the form editor has no such extension for the object, so the tests check the
    // result before using it.
    template <typename Extension> Extension* extension(QObject* object) const
    {
        return qt_extension<Extension*>(m_core->extensionManager(), object);
    }
    // Types the text into the property editor's row for the property, as a
    // user does, and returns the form as Designer saves it.
    QString typeIntoPropertyEditor(QWidget* widget, const QString& property, const QString& text);

    // Owned by the test object, as is the integration; the form is deleted by cleanup() instead.
    QDesignerFormEditorInterface* m_core = nullptr;
    QDesignerPropertyEditorInterface* m_propertyEditor = nullptr;
    QDesignerFormWindowInterface* m_form = nullptr;
};

void TestDesignerEditor::initTestCase()
{
    // Designer keeps settings of its own; none of the user's are read or written.
    QStandardPaths::setTestModeEnabled(true);
    // Designer looks for plugins in a "designer" folder under each library path.
    QCoreApplication::addLibraryPath(
        QFileInfo(kPluginFile).absoluteDir().absoluteFilePath(QStringLiteral("..")));
    QDesignerComponents::initializeResources();
    // The library path above has to be in place by now, as the form editor looks for plugins along
    // the paths it finds.
    m_core = QDesignerComponents::createFormEditor(this);
    m_core->setWidgetBox(QDesignerComponents::createWidgetBox(m_core, nullptr));
    QDesignerComponents::initializePlugins(m_core);
    m_propertyEditor = QDesignerComponents::createPropertyEditor(m_core, nullptr);
    m_core->setPropertyEditor(m_propertyEditor);
    // No pointer is kept: the test object is its parent and deletes it.
    new QDesignerIntegration(m_core, this);
    // What the property editor hands on, the form window takes, as Designer
    // does for the window being edited.
    connect(m_propertyEditor, &QDesignerPropertyEditorInterface::propertyChanged, this,
            [this](const QString& name, const QVariant& value) {
                // Reads m_form when the signal arrives, because init() makes a new form for each
                // row. Going through the form's cursor makes the change part of the form, so that
                // contents() saves it.
                m_form->cursor()->setWidgetProperty(
                    static_cast<QWidget*>(m_propertyEditor->object()), name, value);
            });
}

void TestDesignerEditor::init()
{
    m_form = m_core->formWindowManager()->createFormWindow(nullptr);
    // The controls in this text carry no properties, so they start with what the plugin's
    // createWidget() gives them.
    m_form->setContents(kForm);
    QVERIFY2(control("tile"), "the plugin's controls did not reach Designer");
}

void TestDesignerEditor::cleanup()
{
    // The property editor must let go of the widget before the form that owns it is deleted, or it
    // would go on pointing at a destroyed object.
    m_propertyEditor->setObject(nullptr);
    delete m_form;
    m_form = nullptr;
}

QWidget* TestDesignerEditor::control(const char* name) const
{
    // Finds the control by its name in kForm, "tile" or "bar" for example; null if there is none.
    return m_form->mainContainer()->findChild<QWidget*>(QLatin1String(name));
}

void TestDesignerEditor::signalSlotEditorOffersEveryAction_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("slots");
    // The slots are listed in the order in which the class declares them, as the test compares
    // whole lists and not sets.
    QTest::newRow("tile") << "tile" << names("DrawEquation() FlashTile()");
    QTest::newRow("busy lights") << "lights"
                                 << names("StartComputer() StopComputer() PauseComputer()");
    QTest::newRow("stopwatch") << "alarm" << names("StartTimer() PauseTimer() StopTimer()");
    QTest::newRow("progress bar") << "bar" << names("Reset() MoveUp() MoveDown()");
    // Its members all take arrays or give results: nothing for a button.
    QTest::newRow("random numbers") << "numbers" << QStringList();
}

void TestDesignerEditor::signalSlotEditorOffersEveryAction()
{
    QFETCH(QString, control);
    // A variable of this name compiles only with Qt's lower-case keywords turned off, which is
    // also why the class spells out Q_SLOTS.
    QFETCH(QStringList, slots);
    // The local text named control hides the method, hence this->.
    QWidget* widget = this->control(control.toLatin1().constData());
    auto* members = extension<QDesignerMemberSheetExtension>(widget);
    QVERIFY(members);
    QStringList own;
    // A slot such as close() is found in QWidget and left out; DrawEquation() gives -1 there and
    // is kept.
    for (int i = 0; i < members->count(); ++i) {
        // Only what the control's own classes add to a plain widget's.
        if (members->isSlot(i) && members->isVisible(i) &&
            QWidget::staticMetaObject.indexOfSlot(members->signature(i).toLatin1().constData()) < 0)
            own << members->signature(i);
    }
    // Extra slots fail as well as missing ones, so a new public slot on a control needs its place
    // in the table.
    QCOMPARE(own, slots);
}

void TestDesignerEditor::propertyEditorOffersChoicesForFixedSetsOfValues_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("choices");
    QTest::newRow("stopwatch Mode") << "alarm"
                                    << "Mode" << true;
    QTest::newRow("stopwatch TimerBackColor") << "alarm"
                                              << "TimerBackColor" << true;
    QTest::newRow("tile DrawState") << "tile"
                                    << "DrawState" << true;
    QTest::newRow("busy lights LightDisplayMode") << "lights"
                                                  << "LightDisplayMode" << true;
    QTest::newRow("progress BackColor") << "bar"
                                        << "BackColor" << true;
    // Numbers of any size stay numbers.
    QTest::newRow("progress Interval") << "bar"
                                       << "Interval" << false;
    QTest::newRow("stopwatch StartTime") << "alarm"
                                         << "StartTime" << false;
    QTest::newRow("busy lights NumRows") << "lights"
                                         << "NumRows" << false;
}

void TestDesignerEditor::propertyEditorOffersChoicesForFixedSetsOfValues()
{
    QFETCH(QString, control);
    QFETCH(QString, property);
    QFETCH(bool, choices);
    auto* sheet =
        extension<QDesignerPropertySheetExtension>(this->control(control.toLatin1().constData()));
    QVERIFY(sheet);
    // A misspelt or undeclared property gives -1, which would otherwise be used as an index below.
    const int index = sheet->indexOf(property);
    QVERIFY(index >= 0);
    QVERIFY(sheet->isVisible(index));
    // The property editor shows a drop-down list for exactly this kind of value.
    const QByteArray kind = sheet->property(index).typeName();
    QCOMPARE(kind == "qdesigner_internal::PropertySheetEnumValue", choices);
    // Not being a list is too little to ask: text would pass that too, so the plain ones must also
    // be int.
    if (!choices)
        QCOMPARE(kind, QByteArray("int"));
}

// Returns an empty string when no visible row carries the property's name; the caller's first
// check on the saved form then fails.
QString TestDesignerEditor::typeIntoPropertyEditor(QWidget* widget, const QString& property,
                                                   const QString& text)
{
    auto* editor = static_cast<QWidget*>(m_propertyEditor);
    // Trees and line edits that are not visible get passed over below, so the editor has to be
    // really shown, and tall enough for its rows.
    editor->resize(400, 900);
    editor->show();
    m_propertyEditor->setObject(widget);
    // Lets the editor build its rows for this widget before they are searched.
    QCoreApplication::processEvents();
    for (QTreeWidget* tree : editor->findChildren<QTreeWidget*>()) {
        if (!tree->isVisible())
            continue;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->text(0) != property)
                continue;
            // Column 0 holds the property's name and column 1 its value; editing the latter opens
            // a line edit inside the tree.
            tree->setCurrentItem(*it, 1);
            tree->editItem(*it, 1);
            QCoreApplication::processEvents();
            for (QLineEdit* line : tree->findChildren<QLineEdit*>()) {
                if (!line->isVisible())
                    continue;
                // Selecting all makes the typed text replace the old value instead of joining it.
                line->selectAll();
                QTest::keyClicks(line, text);
                // Return commits the text, which sends propertyChanged to the lambda in
                // initTestCase() and so into the form, before contents() is read.
                QTest::keyClick(line, Qt::Key_Return);
                QCoreApplication::processEvents();
                return m_form->contents();
            }
        }
    }
    return QString();
}

void TestDesignerEditor::typedNumberTextsStayOutOfTranslation_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("translated");
    // The five rows marked false are the names the plugin lists as untranslated for CTile;
    // Operator is not among them.
    QTest::newRow("Op1") << "Op1" << false;
    QTest::newRow("Op2") << "Op2" << false;
    QTest::newRow("Symbol") << "Symbol" << false;
    QTest::newRow("ID") << "ID" << false;
    QTest::newRow("MathAnswer") << "MathAnswer" << false;
    // A sign a language may write its own way.
    QTest::newRow("Operator") << "Operator" << true;
}

void TestDesignerEditor::typedNumberTextsStayOutOfTranslation()
{
    QFETCH(QString, property);
    QFETCH(bool, translated);
    const QString saved = typeIntoPropertyEditor(control("tile"), property, QStringLiteral("7"));
    // Asked first because a property left out of the form would make the next check pass for a
    // translated one.
    QVERIFY2(saved.contains(QStringLiteral("<property name=\"%1\"").arg(property)),
             qPrintable(saved));
    // The notr mark must be there for an untranslated property and missing for a translated one; a
    // mismatch either way fails.
    QCOMPARE(saved.contains(QStringLiteral("<string notr=\"true\">7</string>")), !translated);

    QTemporaryDir dir;
    const QString form = dir.filePath(QStringLiteral("form.ui"));
    QFile file(form);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(saved.toUtf8());
    // Closing writes out what is still buffered, so uic reads the whole form.
    file.close();
    QProcess uic;
    // Without an output file uic prints the header to standard output, which is read below.
    uic.start(QStringLiteral(PIPWICK_UIC), {form});
    QVERIFY(uic.waitForFinished(20000));
    QCOMPARE(uic.exitCode(), 0);
    const QString code = QString::fromUtf8(uic.readAllStandardOutput());
    // For Op1 the line sought is tile->setProperty("Op1", QVariant(QString::fromUtf8("7"))); and
    // for Operator the same with translate() in the context "Form", the class name in kForm.
    const QString set = QStringLiteral("tile->setProperty(\"%1\", QVariant(").arg(property);
    const QString asText = set + QStringLiteral("QString::fromUtf8(\"7\")));");
    const QString throughTranslation =
        set + QStringLiteral("QCoreApplication::translate(\"Form\", \"7\", nullptr)));");
    QVERIFY2(code.contains(translated ? throughTranslation : asText), qPrintable(code));
    // The other spelling must be absent too, so a property set in both ways would not pass.
    QVERIFY2(!code.contains(translated ? asText : throughTranslation), qPrintable(code));
}

QTEST_MAIN(TestDesignerEditor)
#include "tst_designereditor.moc"

/*
 * Loads the built designer plugin from disk and checks the widgets it offers against the library's
 * own list of creation names. Both lists are walked with one index, so they must agree in order as
 * well as in length. For each entry the descriptive texts are compared first, then a control is
 * created from it and inspected.
 */
#include <pipwick/control.h>
#include <pipwick/ctile.h>
#include <pipwick/registry.h>

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QPluginLoader>
#include <QTest>

#include <algorithm>

using namespace pipwick;

class TestDesigner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offersEveryLibraryClassInDesignMode();
};

void TestDesigner::offersEveryLibraryClassInDesignMode()
{
    QPluginLoader loader(QStringLiteral(PIPWICK_DESIGNER_PLUGIN_FILE));
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    QVERIFY2(collection, qPrintable(loader.errorString()));

    const QList<QDesignerCustomWidgetInterface*> widgets = collection->customWidgets();
    const QStringList creationNames = libraryCreationNames();
    // A length mismatch must end the test here, since the loop uses one index for both lists.
    QCOMPARE(widgets.size(), creationNames.size());

    // Controls parented to the form are deleted with it, also when a failed check returns early.
    QWidget form;
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        QDesignerCustomWidgetInterface* w = widgets.at(i);
        // Keeps what follows the last dot: "A.CTile" gives "CTile".
        const QString bare = creationNames.at(i).section(QLatin1Char('.'), -1);
        QCOMPARE(w->name(), QStringLiteral("pipwick::") + bare);
        QCOMPARE(w->includeFile(),
                 QStringLiteral("pipwick/") + bare.toLower() + QStringLiteral(".h"));
        QCOMPARE(w->group(), QStringLiteral("Pipwick"));
        QVERIFY(w->domXml().contains(QStringLiteral("class=\"pipwick::") + bare + u'"'));

        auto* control = qobject_cast<Control*>(w->createWidget(&form));
        QVERIFY2(control, qPrintable(w->name()));
        QVERIFY(control->designMode());
        QCOMPARE(control->parentWidget(), &form);
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), w->name());
    }

    const auto tile = std::find_if(widgets.begin(), widgets.end(), [](auto* w) {
        return w->name() == QLatin1String("pipwick::CTile");
    });
    QVERIFY(tile != widgets.end());
    QCOMPARE((*tile)->includeFile(), QStringLiteral("pipwick/ctile.h"));
}

QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"

// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The plugin's collection of the five controls and what Designer asks of each.
#include "pipwickdesignerplugin.h"

#include "controlicons.h"

#include <pipwick/control.h>
#include <pipwick/library.h>
#include <pipwick/registry.h>

#include <QMetaEnum>
#include <QMetaProperty>

#include <memory>

namespace pipwick::designer {

namespace {
struct Description
{
    const char* className;
    const char* text;
};

// What each class is, for the widget box's tool tips.
constexpr Description kDescriptions[] = {
    {"ComputerBusyLights", "Grid of blinking lights that shows the computer is busy"},
    {"CTile", "Equation tile: a blank back, a symbol or an equation in column form"},
    {"TimerAlarm", "Stopwatch and alarm display"},
    {"VerticalProgress", "Vertical segmented progress bar"},
    {"RandNumbers", "Random-number service, invisible when the program runs"},
};

// Text properties that hold numbers (or a host's own value): a form keeps
// them as they are, uic sets them without QCoreApplication::translate() and
// lupdate hands nothing of them to translators. The operator stays
// translatable, as a language may write its own sign for times.
struct Untranslated
{
    const char* className;
    QList<const char*> properties;
};

const Untranslated kUntranslated[] = {
    {"CTile", {"Symbol", "ID", "Op1", "Op2", "MathAnswer"}},
};

// Writes every property the control's own classes declare back through the
// meta-object, whose writers draw what the value means: a new bar's boxes
// then show their BackColor, as a restored one does. Text properties are
// left alone: their controls draw them from the start, and the text form of a
// value written back would make a number of text, which then no longer
// counts as the default and is saved.
void drawWhatPropertiesSay(Control* control)
{
    const QMetaObject* meta = control->metaObject();
    for (int i = Control::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isWritable() && property.isDesignable() &&
            property.metaType().id() != QMetaType::QString)
            property.write(control, property.read(control));
    }
}
// The form's text for a property value, as Designer writes it.
QString domValue(const QMetaProperty& property, const QVariant& value)
{
    if (property.isEnumType()) {
        const QMetaEnum e = property.enumerator();
        if (const char* key = e.valueToKey(value.toInt()))
            return QStringLiteral("<enum>%1::%2</enum>")
                .arg(QLatin1String(e.scope()), QLatin1String(key));
        return QStringLiteral("<number>%1</number>").arg(value.toInt());
    }
    switch (property.metaType().id()) {
    case QMetaType::Bool:
        return QStringLiteral("<bool>%1</bool>")
            .arg(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
    case QMetaType::Int:
        return QStringLiteral("<number>%1</number>").arg(value.toInt());
    case QMetaType::QString:
        return QStringLiteral("<string>%1</string>").arg(value.toString().toHtmlEscaped());
    default:
        return QString();
    }
}

// What a new placement sets beyond the bare constructor (the busy lights'
// 5 × 5 grid and colours), as properties of the placed widget: Designer then
// saves them with the form, so code that uic made from it, which only
// constructs the control, shows what Designer showed.
QString placementProperties(const QString& creationName)
{
    const std::unique_ptr<Control> bare{createControl(creationName)};
    const std::unique_ptr<Control> placed{createControl(creationName)};
    if (!bare || !placed)
        return QString();
    placed->UserControl_InitProperties();
    QString out;
    const QMetaObject* meta = placed->metaObject();
    for (int i = Control::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable() || !property.isDesignable() || !property.isStored())
            continue;
        const QVariant value = property.read(placed.get());
        if (value == property.read(bare.get()))
            continue;
        const QString dom = domValue(property, value);
        if (!dom.isEmpty())
            out += QStringLiteral("<property name=\"%1\" stdset=\"0\">%2</property>")
                       .arg(QLatin1String(property.name()), dom);
    }
    return out;
}

} // namespace

ControlPlugin::ControlPlugin(const QString& creationName, QObject* parent)
    : QObject(parent), m_creationName(creationName)
{
    // "Pipwick.CTile" names the class CTile.
    const qsizetype dot = creationName.lastIndexOf(QLatin1Char('.'));
    m_className = dot < 0 ? creationName : creationName.mid(dot + 1);
}

QString ControlPlugin::name() const
{
    return QStringLiteral("pipwick::") + m_className;
}

QString ControlPlugin::group() const
{
    return QStringLiteral("Pipwick");
}

QString ControlPlugin::toolTip() const
{
    for (const auto& description : kDescriptions)
        if (m_className == QLatin1String(description.className))
            return QString::fromLatin1(description.text);
    return m_className;
}

QString ControlPlugin::whatsThis() const
{
    return toolTip();
}

QString ControlPlugin::includeFile() const
{
    return QStringLiteral("pipwick/") + m_className.toLower() + QStringLiteral(".h");
}

QIcon ControlPlugin::icon() const
{
    if (m_icon.isNull())
        m_icon = controlIcon(m_className);
    return m_icon;
}

bool ControlPlugin::isContainer() const
{
    return false;
}

QWidget* ControlPlugin::createWidget(QWidget* parent)
{
    Control* control = createControl(m_creationName, parent);
    if (!control) // the host unregistered the class meanwhile
        return new QWidget(parent);
    control->setDesignMode(m_core != nullptr);
    control->UserControl_InitProperties();
    drawWhatPropertiesSay(control);
    return control;
}

bool ControlPlugin::isInitialized() const
{
    return m_initialized;
}

void ControlPlugin::initialize(QDesignerFormEditorInterface* core)
{
    if (m_initialized)
        return;
    m_core = core;
    m_initialized = true;
}

QString ControlPlugin::domXml() const
{
    // A form's object names must be identifiers: "cTile", not "pipwick::ctile".
    QString objectName = m_className;
    if (!objectName.isEmpty())
        objectName[0] = objectName.at(0).toLower();
    // A new placement takes the control's own preferred size.
    QSize size(100, 100);
    if (const std::unique_ptr<Control> sample{createControl(m_creationName)})
        size = sample->sizeHint();
    QString specifications;
    for (const auto& untranslated : kUntranslated) {
        if (m_className != QLatin1String(untranslated.className))
            continue;
        for (const char* property : untranslated.properties)
            specifications += QStringLiteral("<stringpropertyspecification name=\"%1\" "
                                             "notr=\"true\" type=\"singleline\"/>")
                                  .arg(QLatin1String(property));
    }
    QString customWidget;
    if (!specifications.isEmpty())
        customWidget = QStringLiteral("<customwidgets><customwidget><class>%1</class>"
                                      "<propertyspecifications>%2</propertyspecifications>"
                                      "</customwidget></customwidgets>")
                           .arg(name(), specifications);
    return QStringLiteral("<ui language=\"c++\">"
                          "<widget class=\"%1\" name=\"%2\">"
                          "<property name=\"geometry\"><rect><x>0</x><y>0</y>"
                          "<width>%3</width><height>%4</height></rect></property>"
                          "%5</widget>%6</ui>")
        .arg(name(), objectName)
        .arg(size.width())
        .arg(size.height())
        .arg(placementProperties(m_creationName), customWidget);
}

Plugins::Plugins(QObject* parent) : QObject(parent)
{
    // Every class the library answers for, so a new control shows up here
    // as soon as the library registers it.
    const QStringList names = libraryCreationNames();
    for (const QString& creationName : names)
        m_widgets.append(new ControlPlugin(creationName, this));
}

QList<QDesignerCustomWidgetInterface*> Plugins::customWidgets() const
{
    return m_widgets;
}

} // namespace pipwick::designer

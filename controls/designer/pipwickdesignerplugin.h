// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Offers every control of the library to Qt Designer, created by its
// creation name so the form behaves as it will in a program.
#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QIcon>
#include <QObject>

namespace pipwick::designer {

class ControlPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    ControlPlugin(const QString& creationName, QObject* parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    // A control placed as new: its constructor, then UserControl_InitProperties,
    // and what its properties say drawn. Design mode only inside Designer,
    // never for a form that QUiLoader loads in a running program.
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override;
    // Designer passes its form editor here; QUiLoader and QFormBuilder never
    // call it, which is how a running program is told apart.
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;

private:
    QString m_creationName;
    QString m_className; // the bare class, "CTile"
    QDesignerFormEditorInterface* m_core = nullptr;
    bool m_initialized = false;
    mutable QIcon m_icon;
};

class Plugins : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit Plugins(QObject* parent = nullptr);

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface*> m_widgets;
};

} // namespace pipwick::designer

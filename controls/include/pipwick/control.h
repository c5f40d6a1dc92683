// The base of every pipwick control: the lifecycle a host drives, the exact
// twip size the control lays itself out from, and the property-changed
// notification.
#pragma once

#include <pipwick/pipwick_export.h>
#include <pipwick/propertybag.h>

#include <QSizeF>
#include <QWidget>

namespace pipwick {

class PIPWICK_EXPORT Control : public QWidget
{
    Q_OBJECT

public:
    // The constructor of a derived control is its UserControl_Initialize.
    explicit Control(QWidget* parent = nullptr);
    ~Control() override;

    // A new placement with no saved settings.
    virtual void UserControl_InitProperties();
    // A restore from saved settings, each time the host window is loaded.
    virtual void UserControl_ReadProperties(const PropertyBag& PropBag);
    // The host saves the instance.
    virtual void UserControl_WriteProperties(PropertyBag& PropBag);
    // Runs whenever the twip size changes; controls lay themselves out only here.
    virtual void UserControl_Resize();

    // The exact size in twips the control was given (or its pixel size in
    // twips when it was resized in pixels).
    QSizeF twipSize() const;
    double ScaleWidth() const { return twipSize().width(); }
    double ScaleHeight() const { return twipSize().height(); }

    // A host marks a control as being designed (a form editor) or as running
    // in a program; some controls show themselves only while designed.
    bool designMode() const { return m_designMode; }
    void setDesignMode(bool designing);

    // Runs UserControl_Resize when the twip size differs from the one last
    // laid out; the twips helpers call it after every geometry change.
    void layoutIfResized();

Q_SIGNALS:
    // Tells the host that the named property changed, so its saved settings
    // are out of date.
    void propertyChanged(const QString& name);
    // The same moment without the name: the NOTIFY signal of every
    // Q_PROPERTY, since moc wants inherited notifiers without arguments.
    void settingsChanged();

protected:
    // Every property setter ends here, after storing and applying its value.
    void PropertyChanged(const QString& name)
    {
        Q_EMIT propertyChanged(name);
        Q_EMIT settingsChanged();
    }
    void resizeEvent(QResizeEvent* event) override;
    virtual void designModeChanged() {}

private:
    QSizeF m_laidOutSize{-1, -1};
    bool m_inResize = false;
    bool m_designMode = false;
};

} // namespace pipwick

// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

/// @file
/// The base of every Pipwick control.
#pragma once

#include <pipwick/pipwick_export.h>
#include <pipwick/propertybag.h>

#include <QSizeF>
#include <QWidget>

#include <functional>

class QLoggingCategory;

namespace pipwick {

/// The base of every Pipwick control: the lifecycle a host drives, the exact
/// twip size the control lays itself out from, and the property-changed
/// notification.
///
/// A host creates a control (by class, or by creation name with
/// createControl()), then calls exactly one of UserControl_InitProperties()
/// for a new placement or UserControl_ReadProperties() to restore saved
/// settings, sizes it (in twips with pipwick::setGeometry(), or in pixels, or
/// through a Qt layout), and saves it with UserControl_WriteProperties().
///
/// Every property setter stores its value, applies its visible effect and
/// then emits propertyChanged() with the property's name, settingsChanged()
/// and the property's own NOTIFY signal. A setter called from C++ passes a
/// failure (an exception) on to its caller; the same property written through
/// the meta-object (QObject::setProperty(), Qt Designer, a form loaded by
/// QUiLoader) never lets one escape and reports it under the control's
/// logging category instead ("pipwick.ctile", "pipwick.timeralarm", …).
class PIPWICK_EXPORT Control : public QWidget
{
    Q_OBJECT

public:
    /// The constructor of a derived control is its UserControl_Initialize.
    explicit Control(QWidget* parent = nullptr);
    ~Control() override;

    /// A new placement with no saved settings.
    virtual void UserControl_InitProperties();
    /// A restore from saved settings, each time the host window is loaded.
    /// Every setting is assigned through its setter in the control's fixed
    /// order; one that fails is reported under the control's logging
    /// category and restored as its default, and the rest are still restored.
    virtual void UserControl_ReadProperties(const PropertyBag& PropBag);
    /// The host saves the instance: each setting as its getter reads it,
    /// wherever a restore takes that value back. Where it would not (a
    /// colour whose setter fails outside the palette), the last palette
    /// index the property held is saved instead, and that is reported.
    virtual void UserControl_WriteProperties(PropertyBag& PropBag);
    /// Runs whenever the twip size changes; controls lay themselves out only
    /// here. A failure here has no caller and is reported, not thrown.
    virtual void UserControl_Resize();

    /// The exact size in twips the control was given (or its pixel size in
    /// twips when it was resized in pixels, for instance by a layout).
    QSizeF twipSize() const;
    /// The width of the control's own coordinates, in twips.
    double ScaleWidth() const { return twipSize().width(); }
    /// The height of the control's own coordinates, in twips.
    double ScaleHeight() const { return twipSize().height(); }

    /// Whether a form editor is designing the control. A host marks a
    /// control as designed (Qt Designer's plugin does) or running in a
    /// program; some controls show themselves only while designed.
    bool designMode() const { return m_designMode; }
    /// Marks the control as designed or running.
    void setDesignMode(bool designing);

    /// Runs UserControl_Resize() when the twip size differs from the one last
    /// laid out; the twips helpers call it after every geometry change. A
    /// control that lays itself out only when needed (see
    /// deferLayoutUntilNeeded()) and is not visible only notes that its
    /// layout is stale.
    void layoutIfResized();
    /// Lays out a stale layout now. The control does this itself when it is
    /// shown or painted, and the twips helpers when a caller asks for the
    /// geometry of something inside it.
    void settleLayout();
    /// Whether a size is still waiting to be laid out.
    bool layoutStale() const { return m_layoutStale; }

Q_SIGNALS:
    /// Tells the host that the named property changed, so its saved settings
    /// are out of date.
    void propertyChanged(const QString& name);
    /// The same moment without the name, for hosts that only track whether
    /// anything changed.
    void settingsChanged();

protected:
    /// The end of every property setter, after storing and applying its value.
    void PropertyChanged(const QString& name)
    {
        Q_EMIT propertyChanged(name);
        Q_EMIT settingsChanged();
    }
    /// The same, then the property's own NOTIFY signal.
    template <typename C> void PropertyChanged(const QString& name, void (C::*notify)())
    {
        PropertyChanged(name);
        (static_cast<C*>(this)->*notify)();
    }

    /// Where the control reports failures that have no caller; the frame's
    /// "pipwick.frame" unless a control names its own.
    virtual const QLoggingCategory& loggingCategory() const;

    /// Runs @p step, which has no caller to hand a failure to (a timer tick,
    /// a resize, a property written through the meta-object): a failure is
    /// reported under loggingCategory() as "<what>: <reason>" (@p what in
    /// UTF-8) and false is
    /// returned; nothing escapes.
    bool reportFailures(const char* what, const std::function<void()>& step) const noexcept;

    /// Runs an action that is also a slot. Called directly it passes a
    /// failure on to its caller; called by a signal (a button wired to it in
    /// Qt Designer) there is no caller, so the failure is reported as
    /// reportFailures() does.
    void runAction(const char* what, const std::function<void()>& action);

    /// One step of a restore: reads @p name from the bag with its default,
    /// hands it to @p assign, and when that throws reports it and assigns
    /// the default instead (a failing default is reported too).
    void restoreProperty(const PropertyBag& bag, const QString& name, const QVariant& defaultValue,
                         const std::function<void(const QVariant&)>& assign);

    /// Saves @p name as @p lastGood, the last value of it that was applied
    /// without failing; where the control holds another (@p held, which a
    /// restore would reject) that is reported.
    void writeLastGood(PropertyBag& bag, const QString& name, std::int32_t held,
                       std::int32_t lastGood, std::int32_t defaultValue) const;

    /// From now on, a size given while the control is not visible is laid
    /// out when the layout is first needed rather than at once: a window
    /// being built passes each control through several sizes before it is
    /// ever drawn.
    void deferLayoutUntilNeeded() { m_deferLayout = true; }

    /// Runs layoutIfResized() after the toolkit resized the control.
    void resizeEvent(QResizeEvent* event) override;
    /// Settles a stale layout before the control is shown or painted.
    bool event(QEvent* event) override;
    /// Called after setDesignMode() changed the mode.
    virtual void designModeChanged() {}

private:
    QSizeF m_laidOutSize{-1, -1};
    bool m_inResize = false;
    bool m_designMode = false;
    bool m_deferLayout = false;
    bool m_layoutStale = false;
};

} // namespace pipwick

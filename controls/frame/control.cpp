// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The lifecycle every control shares: twip size, design mode, saved settings.

#include <pipwick/control.h>
#include <pipwick/twips.h>

#include <QLoggingCategory>
#include <QResizeEvent>

#include <exception>

namespace pipwick {

namespace {
// Only warnings by default: the library reports failures, never chatter.
Q_LOGGING_CATEGORY(lcFrame, "pipwick.frame", QtWarningMsg)
} // namespace

// Supplies the parts that controls share: empty lifecycle hooks to override, failure reporting,
// and layout driven by size in twips. Both a resize event and the twips functions end in
// layoutIfResized, which runs UserControl_Resize once for a changed size. Steps that may throw go
// through reportFailures, which turns an exception into a log line and a false result.
// restoreProperty builds on that to fall back to a default.
Control::Control(QWidget* parent) : QWidget(parent) {}

Control::~Control() = default;

void Control::UserControl_InitProperties() {}

void Control::UserControl_ReadProperties(const PropertyBag&) {}

void Control::UserControl_WriteProperties(PropertyBag&) {}

void Control::UserControl_Resize() {}

QSizeF Control::twipSize() const
{
    // The qualification matters: inside a QWidget subclass plain geometry would name the member
    // that returns whole pixels.
    return pipwick::geometry(this).size();
}

void Control::setDesignMode(bool designing)
{
    if (m_designMode == designing)
        return;
    // Stored before the call, so whatever designModeChanged runs already sees the new mode.
    m_designMode = designing;
    designModeChanged();
}

const QLoggingCategory& Control::loggingCategory() const
{
    return lcFrame();
}

namespace {

// Runs step, reporting a failure as "<what>: <reason>". The words of what are
// made only for a failure: a restore steps through every setting of every
// control a window builds, and almost never fails.
template <typename What>
bool runReporting(const QObject* self, const QLoggingCategory& category, const What& what,
                  const std::function<void()>& step) noexcept
{
    QString reason;
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        reason = QString::fromLocal8Bit(e.what());
    } catch (...) {
        reason = QStringLiteral("unknown failure");
    }
    // Reporting must not throw either: a logging failure is simply lost.
    try {
        qCWarning(category).noquote() << self->metaObject()->className() << self->objectName()
                                      << what() << QLatin1String(":") << reason;
    } catch (...) {
    }
    return false;
}

} // namespace

bool Control::reportFailures(const char* what, const std::function<void()>& step) const noexcept
{
    return runReporting(this, loggingCategory(), [what] { return QString::fromUtf8(what); }, step);
}

void Control::runAction(const char* what, const std::function<void()>& action)
{
    // A signal's emitter has no use for our exception, and Qt's event loop
    // is no place for one.
    if (sender())
        reportFailures(what, action);
    else
        action();
}

void Control::restoreProperty(const PropertyBag& bag, const QString& name,
                              const QVariant& defaultValue,
                              const std::function<void(const QVariant&)>& assign)
{
    const QVariant stored = bag.ReadProperty(name, defaultValue);
    const auto restoring = [&] {
        return QStringLiteral("restoring %1 = %2").arg(name, stored.toString());
    };
    if (runReporting(this, loggingCategory(), restoring, [&] { assign(stored); }))
        return;
    if (!bag.contains(name))
        return; // the default itself failed; trying it again changes nothing
    const auto fallback = [&] {
        return QStringLiteral("restoring %1 as its default %2").arg(name, defaultValue.toString());
    };
    runReporting(this, loggingCategory(), fallback, [&] { assign(defaultValue); });
}

// With held 5 and lastGood 3 this warns and writes 3; if the default is also 3, WriteProperty
// leaves no entry at all.
void Control::writeLastGood(PropertyBag& bag, const QString& name, std::int32_t held,
                            std::int32_t lastGood, std::int32_t defaultValue) const
{
    if (held != lastGood)
        qCWarning(loggingCategory()).noquote()
            << metaObject()->className() << objectName()
            << QStringLiteral("saving %1: %2 would not restore, saved %3 instead")
                   .arg(name, QString::number(held), QString::number(lastGood));
    bag.WriteProperty(name, lastGood, defaultValue);
}

void Control::layoutIfResized()
{
    // A control that resizes itself inside its own layout (RandNumbers keeps
    // itself square) must not recurse; its final size is recorded below.
    if (m_inResize)
        return;
    const QSizeF size = twipSize();
    if (size == m_laidOutSize) {
        m_layoutStale = false;
        return;
    }
    if (m_deferLayout && !isVisible()) {
        m_layoutStale = true;
        return;
    }
    m_layoutStale = false;
    m_inResize = true;
    // No caller to hand a failure to: the screen stays as it was.
    reportFailures("UserControl_Resize", [this] { UserControl_Resize(); });
    m_inResize = false;
    m_laidOutSize = twipSize();
}

void Control::settleLayout()
{
    if (!m_layoutStale || m_inResize)
        return;
    // Laid out as if it were visible: what a stale size was waiting for.
    const bool deferred = m_deferLayout;
    m_deferLayout = false;
    layoutIfResized();
    m_deferLayout = deferred;
}

void Control::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutIfResized();
}

bool Control::event(QEvent* event)
{
    // A shown control is visible by the time its Show event comes, and lays
    // out any later size at once; a paint without a show is a grab or a
    // render of a hidden control.
    if (event->type() == QEvent::Show || event->type() == QEvent::Paint)
        settleLayout();
    return QWidget::event(event);
}

} // namespace pipwick

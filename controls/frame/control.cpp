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

Control::Control(QWidget* parent) : QWidget(parent) {}

Control::~Control() = default;

void Control::UserControl_InitProperties() {}

void Control::UserControl_ReadProperties(const PropertyBag&) {}

void Control::UserControl_WriteProperties(PropertyBag&) {}

void Control::UserControl_Resize() {}

QSizeF Control::twipSize() const
{
    return pipwick::geometry(this).size();
}

void Control::setDesignMode(bool designing)
{
    if (m_designMode == designing)
        return;
    m_designMode = designing;
    designModeChanged();
}

const QLoggingCategory& Control::loggingCategory() const
{
    return lcFrame();
}

bool Control::reportFailures(const char* what, const std::function<void()>& step) const noexcept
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
        qCWarning(loggingCategory()).noquote()
            << metaObject()->className() << objectName() << QString::fromUtf8(what) << QLatin1String(":")
            << reason;
    } catch (...) {
    }
    return false;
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
    const QByteArray what = QStringLiteral("restoring %1 = %2").arg(name, stored.toString()).toUtf8();
    if (reportFailures(what.constData(), [&] { assign(stored); }))
        return;
    if (!bag.contains(name))
        return; // the default itself failed; trying it again changes nothing
    const QByteArray fallback = QStringLiteral("restoring %1 as its default %2")
                                    .arg(name, defaultValue.toString())
                                    .toUtf8();
    reportFailures(fallback.constData(), [&] { assign(defaultValue); });
}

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
    if (size == m_laidOutSize)
        return;
    m_inResize = true;
    // No caller to hand a failure to: the screen stays as it was.
    reportFailures("UserControl_Resize", [this] { UserControl_Resize(); });
    m_inResize = false;
    m_laidOutSize = twipSize();
}

void Control::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutIfResized();
}

} // namespace pipwick

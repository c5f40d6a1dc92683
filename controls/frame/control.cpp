#include <pipwick/control.h>
#include <pipwick/twips.h>

#include <QResizeEvent>

namespace pipwick {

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
    try {
        UserControl_Resize();
    } catch (...) {
        // No caller to hand a failure to: the screen stays as it was.
    }
    m_inResize = false;
    m_laidOutSize = twipSize();
}

void Control::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutIfResized();
}

} // namespace pipwick

// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The roles and children a screen reader is told of, through one accessible
// interface for the widgets given a role.
#include <game/readertree.h>

#include <QAccessibleWidget>
#include <QHash>
#include <QMenu>
#include <QWidget>

#include <mutex>

namespace tallyhop::readertree {

namespace {

const char* const kLeftOutProperty = "tallyhopAccessibleLeftOut";
const char* const kPassedOverProperty = "tallyhopAccessiblePassedOver";

QList<QWidget*> readableChildren(const QWidget* widget)
{
    QList<QWidget*> children;
    for (QObject* object : widget->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || qobject_cast<QMenu*>(child) ||
            child->property(kLeftOutProperty).toBool())
            continue;
        if (child->property(kPassedOverProperty).toBool())
            children.append(readableChildren(child));
        else
            children.append(child);
    }
    return children;
}

class TreeAccessible final : public QAccessibleWidget
{
public:
    TreeAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> list = children();
        if (index < 0 || index >= list.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(list.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return int(children().indexOf(qobject_cast<QWidget*>(child->object())));
    }
    QAccessibleInterface* parent() const override
    {
        QWidget* up = widget()->parentWidget();
        while (up && up->property(kPassedOverProperty).toBool())
            up = up->parentWidget();
        return up && !widget()->isWindow() ? QAccessible::queryAccessibleInterface(up)
                                           : QAccessibleWidget::parent();
    }

private:
    QList<QWidget*> children() const
    {
        return role() == QAccessible::Graphic ? QList<QWidget*>() : readableChildren(widget());
    }
};

// The few widgets given a role. The factory is asked first about every widget
// whose interface is made, which happens whenever one is named or given a
// text, so the answer for the others must cost next to nothing: a property
// looked up by its name compares it with every property the class declares.
QHash<const QObject*, QAccessible::Role>& roles()
{
    static QHash<const QObject*, QAccessible::Role> given;
    return given;
}

QAccessibleInterface* treeFactory(const QString& className, QObject* object)
{
    // Asked once for each class the object's class derives from, with the
    // same answer each time: the role is looked for at the first, its own.
    const auto found = roles().constFind(object);
    if (found == roles().cend() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    return new TreeAccessible(static_cast<QWidget*>(object), *found);
}

} // namespace

void setRole(QWidget* widget, QAccessible::Role role)
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(treeFactory); });
    auto& given = roles();
    if (!given.contains(widget))
        QObject::connect(widget, &QObject::destroyed, [widget] { roles().remove(widget); });
    given.insert(widget, role);
}

void leaveOut(QWidget* widget)
{
    widget->setProperty(kLeftOutProperty, true);
}

void passOver(QWidget* widget)
{
    widget->setProperty(kPassedOverProperty, true);
}

} // namespace tallyhop::readertree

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
#include <optional>

namespace tallyhop::readertree {

namespace {

// What the reader is told of the few widgets marked here, kept by widget and
// forgotten with it. The factory is asked first about every widget whose
// interface is made, which happens whenever one is named or given a text, and
// a reader asks about each child of a widget it walks: the answer for the
// others must cost next to nothing, where a property looked up by its name is
// compared with every property the class declares.
struct Marks
{
    std::optional<QAccessible::Role> role;
    bool leftOut = false;
    bool passedOver = false;
};

QHash<const QObject*, Marks>& marked()
{
    static QHash<const QObject*, Marks> all;
    return all;
}

Marks marksOf(const QObject* object)
{
    return marked().value(object);
}

Marks& mark(QWidget* widget)
{
    auto& all = marked();
    auto found = all.find(widget);
    if (found == all.end()) {
        QObject::connect(widget, &QObject::destroyed, [widget] { marked().remove(widget); });
        found = all.insert(widget, Marks());
    }
    return *found;
}

QList<QWidget*> readableChildren(const QWidget* widget)
{
    QList<QWidget*> children;
    for (QObject* object : widget->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || qobject_cast<QMenu*>(child))
            continue;
        const Marks marks = marksOf(child);
        if (marks.leftOut)
            continue;
        if (marks.passedOver)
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
        while (up && marksOf(up).passedOver)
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

QAccessibleInterface* treeFactory(const QString& className, QObject* object)
{
    // Asked once for each class the object's class derives from, with the
    // same answer each time: the role is looked for at the first, its own.
    const auto found = marked().constFind(object);
    if (found == marked().cend() || !found->role ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    return new TreeAccessible(static_cast<QWidget*>(object), *found->role);
}

} // namespace

void setRole(QWidget* widget, QAccessible::Role role)
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(treeFactory); });
    mark(widget).role = role;
}

void leaveOut(QWidget* widget)
{
    mark(widget).leftOut = true;
}

void passOver(QWidget* widget)
{
    mark(widget).passedOver = true;
}

} // namespace tallyhop::readertree

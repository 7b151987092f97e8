#pragma once

// What a screen reader is given: the window's accessibility tree as Qt's
// platform bridge walks it (QAccessibleInterface, the same nodes AT-SPI
// exports), and the interactive items that have no usable node in it.

#include <QAccessible>
#include <QGuiApplication>
#include <QPointer>
#include <QMetaEnum>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>

class AccessibilityProbe : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A screen reader's bridge turns Qt's accessibility on; the controls
    // that exist then give themselves their roles and names. Called again
    // after a screen has opened, since the offscreen platform has no bridge
    // of its own that would keep it on for controls created later.
    //
    // Turning it on makes Qt Quick controls take their own role whatever
    // QML declared; the declared roles are noted first, so a declared role
    // that the reader never gets shows up (see interactiveItems).
    Q_INVOKABLE void activate()
    {
        const auto windows = QGuiApplication::allWindows();
        for (QWindow *w : windows) {
            if (auto *qw = qobject_cast<QQuickWindow *>(w))
                noteDeclaredRoles(qw->contentItem());
        }
        QAccessible::setActive(true);
    }

    // What a screen reader's "activate" and "toggle" do: the node's press
    // or toggle action. False when the item has no node or no such action.
    Q_INVOKABLE bool press(QQuickItem *item) const { return act(item, QAccessibleActionInterface::pressAction()); }
    Q_INVOKABLE bool toggle(QQuickItem *item) const { return act(item, QAccessibleActionInterface::toggleAction()); }

    // Every node under the window of `item`: { role, name, description,
    // states: [..], item: the QQuickItem or null, depth }.
    Q_INVOKABLE QVariantList tree(QQuickItem *item) const
    {
        QVariantList out;
        if (!item || !item->window())
            return out;
        walk(QAccessible::queryAccessibleInterface(item->window()), 0, out);
        return out;
    }

    // The node of one item: { role, name, states } or an empty map when the
    // item is not in the tree.
    Q_INVOKABLE QVariantMap node(QQuickItem *item) const
    {
        const QVariantList all = tree(item);
        for (const QVariant &v : all) {
            const QVariantMap m = v.toMap();
            if (m.value(QStringLiteral("item")).value<QObject *>() == item)
                return m;
        }
        return {};
    }

    // The items under `root` that a user can act on and that are showing:
    // buttons of every kind, text inputs, and whatever Tab can reach.
    // Each with the node the tree gives it ({} when it has none).
    Q_INVOKABLE QVariantList interactiveItems(QQuickItem *root) const
    {
        QVariantList out;
        if (!root || !root->window())
            return out;
        QVariantList all;
        walk(QAccessible::queryAccessibleInterface(root->window()), 0, all);
        QHash<QObject *, QVariantMap> nodes;
        for (const QVariant &v : all) {
            const QVariantMap m = v.toMap();
            if (QObject *o = m.value(QStringLiteral("item")).value<QObject *>())
                nodes.insert(o, m);
        }
        collect(root, nodes, out);
        return out;
    }

private:
    static bool act(QQuickItem *item, const QString &action)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        if (!iface || !iface->actionInterface())
            return false;
        if (!iface->actionInterface()->actionNames().contains(action))
            return false;
        iface->actionInterface()->doAction(action);
        return true;
    }

    struct Declared {
        QPointer<QObject> item;
        int role;
    };
    QHash<QObject *, Declared> m_declared;

    static QObject *attachedOf(QQuickItem *item)
    {
        const auto kids = item->children();
        for (QObject *k : kids) {
            if (qstrcmp(k->metaObject()->className(), "QQuickAccessibleAttached") == 0)
                return k;
        }
        return nullptr;
    }

    void noteDeclaredRoles(QQuickItem *item)
    {
        if (!item)
            return;
        auto it = m_declared.find(item);
        if (it == m_declared.end() || it->item.isNull()) {
            if (QObject *attached = attachedOf(item))
                m_declared.insert(item, {item, attached->property("role").toInt()});
        }
        const auto kids = item->childItems();
        for (QQuickItem *k : kids)
            noteDeclaredRoles(k);
    }

    QString declaredRole(QQuickItem *item) const
    {
        const auto it = m_declared.find(item);
        if (it == m_declared.end() || it->item != item || it->role == QAccessible::NoRole)
            return {};
        return roleName(QAccessible::Role(it->role));
    }

    static QString roleName(QAccessible::Role role)
    {
        const QMetaEnum e = QMetaEnum::fromType<QAccessible::Role>();
        const char *key = e.valueToKey(role);
        return key ? QString::fromLatin1(key) : QString::number(role);
    }

    static QStringList stateNames(const QAccessible::State &s)
    {
        QStringList out;
        if (s.checkable)
            out << QStringLiteral("checkable");
        if (s.checked)
            out << QStringLiteral("checked");
        if (s.selected)
            out << QStringLiteral("selected");
        if (s.selectable)
            out << QStringLiteral("selectable");
        if (s.busy)
            out << QStringLiteral("busy");
        if (s.expandable)
            out << QStringLiteral("expandable");
        if (s.expanded)
            out << QStringLiteral("expanded");
        if (s.collapsed)
            out << QStringLiteral("collapsed");
        if (s.disabled)
            out << QStringLiteral("disabled");
        if (s.invisible)
            out << QStringLiteral("invisible");
        if (s.focusable)
            out << QStringLiteral("focusable");
        if (s.focused)
            out << QStringLiteral("focused");
        if (s.pressed)
            out << QStringLiteral("pressed");
        if (s.modal)
            out << QStringLiteral("modal");
        return out;
    }

    static void walk(QAccessibleInterface *iface, int depth, QVariantList &out)
    {
        if (!iface || !iface->isValid() || depth > 80)
            return;
        QVariantMap m;
        m.insert(QStringLiteral("role"), roleName(iface->role()));
        m.insert(QStringLiteral("name"), iface->text(QAccessible::Name));
        m.insert(QStringLiteral("description"), iface->text(QAccessible::Description));
        m.insert(QStringLiteral("states"), stateNames(iface->state()));
        m.insert(QStringLiteral("item"), QVariant::fromValue(qobject_cast<QQuickItem *>(iface->object())));
        m.insert(QStringLiteral("depth"), depth);
        out.append(m);
        const int n = iface->childCount();
        for (int i = 0; i < n; ++i)
            walk(iface->child(i), depth + 1, out);
    }

    static bool showing(QQuickItem *item)
    {
        for (QQuickItem *p = item; p; p = p->parentItem()) {
            if (!p->isVisible() || p->opacity() <= 0.0)
                return false;
        }
        return item->width() > 0 && item->height() > 0;
    }

    static bool isInteractive(QQuickItem *item)
    {
        if (!item->isEnabled())
            return false;
        if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput")
            || item->inherits("QQuickTextField") || item->inherits("QQuickTextArea"))
            return true;
        if (item->inherits("QQuickTextEdit"))
            return !item->property("readOnly").toBool();
        // A focus scope that only passes the focus on is no control.
        if (item->inherits("QQuickFocusScope"))
            return false;
        return item->activeFocusOnTab();
    }

    // Hidden from screen readers on purpose (Accessible.ignored), as a
    // switch drawn inside a row that is itself the switch.
    static bool ignored(QQuickItem *item)
    {
        const QObject *attached = attachedOf(item);
        return attached && attached->property("ignored").toBool();
    }

    // A text input inside a field speaks through the field.
    static QQuickItem *speaker(QQuickItem *item)
    {
        QQuickItem *parent = item->parentItem();
        if (item->inherits("QQuickTextInput") && parent
            && (parent->inherits("QQuickTextField") || parent->inherits("QQuickSpinBox")))
            return parent;
        return item;
    }

    // A pointer area (MouseArea, TapHandler) that takes clicks, as rows and
    // tiles drawn without a button use them.
    static bool isClickArea(QQuickItem *item)
    {
        if (item->inherits("QQuickMouseArea"))
            return item->isEnabled() && item->property("acceptedButtons").toInt() != 0
                && item->property("cursorShape").toInt() == Qt::PointingHandCursor;
        // Right-click handlers open menus that the keyboard reaches too.
        const auto handlers = item->findChildren<QObject *>(Qt::FindDirectChildrenOnly);
        for (QObject *h : handlers) {
            if (h->inherits("QQuickTapHandler") && h->property("enabled").toBool()
                && (h->property("acceptedButtons").toInt() & Qt::LeftButton))
                return true;
        }
        return false;
    }

    // Whose node speaks for a click area: the area's own item, or the row
    // or tile it fills (a few levels up).
    static QQuickItem *clickOwner(QQuickItem *item, const QHash<QObject *, QVariantMap> &nodes)
    {
        QQuickItem *p = item;
        for (int i = 0; p && i < 8; ++i, p = p->parentItem()) {
            if (nodes.contains(p))
                return p;
        }
        return item;
    }

    void collect(QQuickItem *item, const QHash<QObject *, QVariantMap> &nodes, QVariantList &out) const
    {
        if (!item->isVisible() || item->opacity() <= 0.0)
            return;
        // What a modal popup covers is out of a reader's reach on purpose.
        if (item->inherits("ModalContentScope") && item->property("covered").toBool())
            return;
        const bool clickArea = !isInteractive(item) && isClickArea(item);
        if ((isInteractive(item) || clickArea) && showing(item) && !ignored(item)) {
            QQuickItem *who = clickArea ? clickOwner(item, nodes) : speaker(item);
            QVariantMap m;
            m.insert(QStringLiteral("item"), QVariant::fromValue(item));
            m.insert(QStringLiteral("className"), QString::fromLatin1(item->metaObject()->className()));
            m.insert(QStringLiteral("objectName"), item->objectName());
            m.insert(QStringLiteral("textInput"), item->inherits("QQuickTextInput") || item->inherits("QQuickTextField")
                                                      || item->inherits("QQuickTextArea")
                                                      || item->inherits("QQuickTextEdit"));
            m.insert(QStringLiteral("checkable"), item->property("checkable").toBool());
            m.insert(QStringLiteral("node"), nodes.value(who));
            m.insert(QStringLiteral("declaredRole"), declaredRole(who));
            out.append(m);
        }
        const auto kids = item->childItems();
        for (QQuickItem *k : kids)
            collect(k, nodes, out);
    }
};

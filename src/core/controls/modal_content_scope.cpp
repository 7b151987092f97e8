/*
 * Watches a window's overlay for a dimmer and empties the scope's accessibility node while one
 * shows. Entering a window runs watch, then watchOverlay, then update; each of the first two
 * connects the signals that run a later stage again, and update alone changes the covered flag.
 * The accessibility node stores no list itself: it asks the scope for its children on each call,
 * so it follows that flag at once.
 */
#include "modal_content_scope.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickWindow>

namespace {

bool isDimmer(const QQuickItem *item)
{
    // The overlay holds the open popups' items and, under each popup that
    // is modal or dims, the item drawn from its Overlay.modal (or
    // Overlay.modeless) component.
    return item && !item->inherits("QQuickPopupItem") && item->isVisible() && item->opacity() > 0.0;
}

// Accessible.ignored: the item gives no node of its own, its children do.
bool isIgnored(const QQuickItem *item)
{
    const auto kids = item->children();
    for (const QObject *k : kids) {
        // The attached type is private to Qt Quick, so it is found by class name among the item's
        // QObject children and read through the property system. An item without one counts as not
        // ignored.
        if (k->inherits("QQuickAccessibleAttached"))
            return k->property("ignored").toBool();
    }
    return false;
}

// As Qt Quick hands out an item's children: the nearest descendants that
// have a node.
void collect(QQuickItem *item, QList<QQuickItem *> &out)
{
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        // An item with a node is not searched further, since its own node answers for what lies
        // below it. A plain row holding two buttons adds both buttons at the row's place in the
        // order.
        if (!isIgnored(child) && QAccessible::queryAccessibleInterface(child))
            out.append(child);
        else
            collect(child, out);
    }
}

QRect screenRect(QQuickItem *item)
{
    if (!item || !item->window())
        return {};
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QPoint topLeft = item->window()->mapToGlobal(scene.topLeft().toPoint());
    return QRect(topLeft, scene.size().toSize());
}

// The scope's node: a plain container that hands out its children, or none
// while covered.
class ModalContentScopeAccessible : public QAccessibleObject {
public:
    explicit ModalContentScopeAccessible(ModalContentScope *scope) : QAccessibleObject(scope) { }

    ModalContentScope *scope() const { return static_cast<ModalContentScope *>(object()); }

    QAccessibleInterface *parent() const override
    {
        for (QQuickItem *p = scope()->parentItem(); p; p = p->parentItem()) {
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(p))
                return iface;
        }
        return scope()->window() ? QAccessible::queryAccessibleInterface(scope()->window()) : nullptr;
    }
    int childCount() const override { return int(scope()->accessibleChildren().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QQuickItem *> children = scope()->accessibleChildren();
        // The list is rebuilt on each call, so an index taken from an earlier childCount can be
        // past the end once the scope is covered.
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // An interface with no item behind it casts to null, which the list never holds, so the
        // answer is -1.
        return int(scope()->accessibleChildren().indexOf(qobject_cast<QQuickItem *>(child->object())));
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QList<QQuickItem *> children = scope()->accessibleChildren();
        // Later siblings are painted over earlier ones at equal z, so the search runs from the end
        // and the topmost hit wins.
        for (qsizetype i = children.size() - 1; i >= 0; --i) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(children.at(i));
            if (iface && iface->rect().contains(x, y))
                return iface;
        }
        return nullptr;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Client; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!scope()->isVisible() || scope()->isCovered())
            state.invisible = true;
        return state;
    }
    QRect rect() const override { return screenRect(scope()); }
};

QAccessibleInterface *scopeFactory(const QString &className, QObject *object)
{
    // Qt asks for each class name up the inheritance chain, so a type derived from the scope in
    // QML also arrives here under this name. Null leaves other objects to other factories.
    if (className == QLatin1String(ModalContentScope::staticMetaObject.className()))
        return new ModalContentScopeAccessible(static_cast<ModalContentScope *>(object));
    return nullptr;
}

} // namespace

ModalContentScope::ModalContentScope(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, false);
    static const bool installed = [] {
        QAccessible::installFactory(&scopeFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

ModalContentScope::~ModalContentScope()
{
    // Left to QObject's destructor, the connections would outlive these members, and a signal in
    // between could run update on a partly destroyed scope.
    for (const auto &c : std::as_const(m_overlayConnections))
        disconnect(c);
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
}

QList<QQuickItem *> ModalContentScope::accessibleChildren() const
{
    QList<QQuickItem *> out;
    if (!m_covered)
        collect(const_cast<ModalContentScope *>(this), out);
    return out;
}

void ModalContentScope::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange)
        watch(value.window);
    QQuickItem::itemChange(change, value);
}

void ModalContentScope::watch(QQuickWindow *window)
{
    if (window == m_window)
        return;
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_window = window;
    // The overlay is made with the window's first popup: look again when
    // the root's children change, once the new child is whole (the signal
    // comes from inside its constructor).
    if (window)
        m_connections.append(connect(window->contentItem(), &QQuickItem::childrenChanged, this,
                                     &ModalContentScope::watchOverlay, Qt::QueuedConnection));
    // The overlay may exist already, and a null window must drop the old one.
    watchOverlay();
}

void ModalContentScope::watchOverlay()
{
    QQuickItem *overlay = nullptr;
    if (m_window) {
        const auto children = m_window->contentItem()->childItems();
        for (QQuickItem *child : children) {
            if (child->inherits("QQuickOverlay"))
                overlay = child;
        }
    }
    if (overlay != m_overlay) {
        for (const auto &c : std::as_const(m_overlayConnections))
            disconnect(c);
        m_overlayConnections.clear();
        m_overlay = overlay;
        if (overlay) {
            m_overlayConnections.append(
                connect(overlay, &QQuickItem::childrenChanged, this, &ModalContentScope::update));
            // A dimmer can show or hide without joining or leaving the overlay, so its children's
            // visibility is watched too.
            m_overlayConnections.append(
                connect(overlay, &QQuickItem::visibleChildrenChanged, this, &ModalContentScope::update));
            m_overlayConnections.append(connect(overlay, &QQuickItem::visibleChanged, this, &ModalContentScope::update));
        }
    }
    update();
}

void ModalContentScope::update()
{
    // Worked out afresh each time, not counted: with two modal dialogs open, closing one leaves
    // the other's dimmer, covered stays true and nothing is emitted.
    bool covered = false;
    if (m_overlay && m_overlay->isVisible()) {
        const auto children = m_overlay->childItems();
        for (QQuickItem *child : children) {
            if (isDimmer(child))
                covered = true;
        }
    }
    if (covered == m_covered)
        return;
    // Set before the signal and the event, because both may lead straight back to
    // accessibleChildren, which reads it.
    m_covered = covered;
    emit coveredChanged();
    // Readers that keep a copy of the tree read the scope's children again.
    if (QAccessible::isActive()) {
        QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
}

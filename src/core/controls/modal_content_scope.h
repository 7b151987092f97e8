#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Holds the window's screens and takes them out of what a screen reader
// can reach while a modal popup (a question, a sheet, a picker) covers them:
// Qt Quick leaves the whole window in the accessibility tree, so a reader's
// review mode walked from a dialog into the library behind it. The scope is
// one node of the tree whose children are the screens' nodes, or none while
// it is covered.
//
// A popup covers the window when it is open and modal (or dims what is
// behind it), which the window's overlay shows by the dimmer it lays under
// the popup.
class ModalContentScope : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool covered READ isCovered NOTIFY coveredChanged)
public:
    explicit ModalContentScope(QQuickItem *parent = nullptr);
    ~ModalContentScope() override;

    bool isCovered() const { return m_covered; }
    // The nodes a reader meets inside the scope: its accessible
    // descendants, nearest first (an item without a node of its own passes
    // on its children), in item order; none while covered.
    QList<QQuickItem *> accessibleChildren() const;

signals:
    void coveredChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void watch(QQuickWindow *window);
    void watchOverlay();
    void update();

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_overlay;
    QList<QMetaObject::Connection> m_connections;
    QList<QMetaObject::Connection> m_overlayConnections;
    bool m_covered = false;
};

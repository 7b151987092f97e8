#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QKeyEvent;
class QQuickWindow;

// Two window-wide keyboard habits that Qt Quick leaves out.
//
// Return and Enter press the focused button, as Space does: Qt Quick's
// buttons answer Space only. A Return that lands on a focused button is
// that button's alone: its own key handler may take it, else it becomes a
// Space press and release on it, which clicks, toggles or checks it the way
// the button itself would. The items around the button never see it (a row
// that opens on Return must not open when its Copy button is pressed).
// Everywhere else the key goes to the window as usual, so a control that
// handles Return itself (a text field, a row, a menu) keeps doing so.
//
// A popup (dialog, sheet, menu) that closes gives the focus back to the
// control that had it when the popup took it. Qt hands it to the window's
// root instead, and the next Tab would start from the top of the screen.
// A popup that moves the focus on itself (to a new screen, a next popup)
// keeps that.
//
// Place one anywhere in the window's items; it watches the whole window.
class KeyboardSupport : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit KeyboardSupport(QQuickItem *parent = nullptr);
    ~KeyboardSupport() override;

    // True for Return or Enter without Shift, Ctrl, Alt or Meta.
    static bool isActivationKey(const QKeyEvent &event);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QQuickWindow *window);
    bool activateOnReturn(QKeyEvent *key);
    void focusChanged();
    void restoreFocus(QQuickItem *popup);

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_pressed;
    bool m_delivering = false;
    // The last input was a key, not a pointer.
    bool m_keyboardUse = false;
    QPointer<QQuickItem> m_focus;
    // Each open popup's item and the item that had the focus before it.
    QHash<QQuickItem *, QPointer<QQuickItem>> m_openers;
    QMetaObject::Connection m_focusConnection;
};

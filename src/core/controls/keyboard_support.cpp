#include "keyboard_support.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QTimer>

namespace {

bool isButton(const QQuickItem *item)
{
    return item && item->inherits("QQuickAbstractButton") && item->isEnabled() && item->isVisible();
}

// The popup item an item lies in, or null.
QQuickItem *popupOf(QQuickItem *item)
{
    for (QQuickItem *p = item; p; p = p->parentItem()) {
        if (p->inherits("QQuickPopupItem"))
            return p;
    }
    return nullptr;
}

bool isOpen(QQuickItem *popup)
{
    return popup->parentItem() != nullptr && popup->isVisible();
}

// A control a user can Tab to, as opposed to a scope or the window's root
// that the focus falls back to.
bool isTabStop(QQuickItem *item)
{
    if (!item)
        return false;
    if (item->activeFocusOnTab())
        return true;
    const QVariant policy = item->property("focusPolicy");
    return policy.isValid() && (policy.toInt() & Qt::TabFocus);
}

bool isUsable(QQuickItem *item, QQuickWindow *window)
{
    if (!item || item->window() != window || !item->isVisible() || !item->isEnabled())
        return false;
    // A popup that was closed meanwhile is no place to go back to.
    QQuickItem *popup = popupOf(item);
    return !popup || isOpen(popup);
}

} // namespace

KeyboardSupport::KeyboardSupport(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, false);
}

KeyboardSupport::~KeyboardSupport()
{
    watch(nullptr);
}

bool KeyboardSupport::isActivationKey(const QKeyEvent &event)
{
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    const Qt::KeyboardModifiers mods =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return mods == Qt::NoModifier;
}

void KeyboardSupport::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange)
        watch(value.window);
    QQuickItem::itemChange(change, value);
}

void KeyboardSupport::watch(QQuickWindow *window)
{
    if (m_window == window)
        return;
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_focusConnection);
    }
    m_window = window;
    m_openers.clear();
    m_focus = nullptr;
    if (m_window) {
        m_window->installEventFilter(this);
        m_focus = m_window->activeFocusItem();
        m_focusConnection =
            connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &KeyboardSupport::focusChanged);
    }
}

void KeyboardSupport::focusChanged()
{
    QQuickItem *previous = m_focus;
    QQuickItem *now = m_window ? m_window->activeFocusItem() : nullptr;
    m_focus = now;
    QQuickItem *from = popupOf(previous);
    QQuickItem *to = popupOf(now);
    if (to && to != from && !m_openers.contains(to)) {
        m_openers.insert(to, previous);
        connect(to, &QObject::destroyed, this, [this, to] { m_openers.remove(to); });
    }
    // Qt takes the focus off a closing popup at the start of its exit
    // transition and hands it to the window's root: that is the moment.
    if (from && from != to && !to && !isTabStop(now)) {
        // Qt's own hand-back to the window runs after this: look once all
        // of it is done.
        QPointer<QQuickItem> closed = from;
        QTimer::singleShot(0, this, [this, closed] {
            if (closed)
                restoreFocus(closed);
        });
    }
}

void KeyboardSupport::restoreFocus(QQuickItem *popup)
{
    if (!m_window)
        return;
    const QPointer<QQuickItem> opener = m_openers.take(popup);
    QQuickItem *now = m_window->activeFocusItem();
    // The popup put the focus somewhere on purpose.
    if (isTabStop(now) && !popupOf(now))
        return;
    if (now && popupOf(now) && isOpen(popupOf(now)))
        return;
    if (!isUsable(opener, m_window))
        return;
    // Closed from the keyboard, the opener shows its focus ring again.
    opener->forceActiveFocus(m_keyboardUse ? Qt::TabFocusReason : Qt::PopupFocusReason);
}

bool KeyboardSupport::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || m_delivering)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin)
        m_keyboardUse = false;
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    if (type == QEvent::KeyPress)
        m_keyboardUse = true;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!isActivationKey(*key))
        return false;
    if (type == QEvent::KeyRelease) {
        // Ends the press this filter started, on the same button.
        if (!m_pressed)
            return false;
        m_pressed = nullptr;
        if (key->isAutoRepeat())
            return true;
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(m_window, &release);
        return true;
    }
    return activateOnReturn(key);
}

bool KeyboardSupport::activateOnReturn(QKeyEvent *key)
{
    QQuickItem *focus = m_window->activeFocusItem();
    if (!isButton(focus))
        return false;
    // The button's own handler may take Return first. Only the button's: a
    // row around it opens its link or category on Return, and a Copy or
    // More-options button sitting in that row would open the row instead
    // of doing its own job.
    m_delivering = true;
    key->setAccepted(false);
    QCoreApplication::sendEvent(focus, key);
    m_delivering = false;
    if (key->isAccepted() || key->isAutoRepeat())
        return true;
    if (m_window->activeFocusItem() != focus || !isButton(focus))
        return true;
    m_pressed = focus;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(m_window, &press);
    return true;
}

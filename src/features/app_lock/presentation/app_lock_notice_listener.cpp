/*
 * Follows one lock controller at a time and passes its pending notice to the window's messages.
 * Both a new controller and each later state change lead to showPendingNotice, which shows the
 * notice and then acknowledges it.
 */
#include "features/app_lock/presentation/app_lock_notice_listener.h"

#include "core/controls/app_messages.h"
#include "features/app_lock/domain/app_lock_texts.h"

AppLockNoticeListener::AppLockNoticeListener(QQuickItem *parent) : QQuickItem(parent) { }

void AppLockNoticeListener::setController(AppLockController *controller)
{
    if (m_controller == controller)
        return;
    // Drops the previous controller's signal; on the first call the connection is empty and this
    // does nothing.
    disconnect(m_connection);
    m_controller = controller;
    if (controller)
        m_connection = connect(controller, &AppLockController::stateChanged, this,
                               &AppLockNoticeListener::showPendingNotice);
    emit controllerChanged();
    showPendingNotice();
}

void AppLockNoticeListener::showPendingNotice()
{
    if (!m_controller || !m_controller->hasNotice())
        return;
    // Dereferencing the state and the notice below relies on the hasNotice check above.
    const std::optional<AppLockNotice> notice = m_controller->state()->notice;
    if (*notice == AppLockNotice::disabledNoCredential) {
        if (AppMessages *messages = AppMessages::instance())
            messages->show(AppLockTexts::disabledNotice(), AppMessageTone::warning, {}, {}, noticeDurationMs);
    }
    m_controller->acknowledgeNotice();
}

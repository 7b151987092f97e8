/*
 * Feeds the settings section from the lock controller and sends the user's choices back to it. The
 * getters read the controller on demand, and one changed signal tells QML to read them all again.
 * Toggling and choosing a timeout run as coroutines that hold QPointers, since the section can be
 * destroyed while they wait.
 */
#include "features/app_lock/presentation/app_lock_settings_controller.h"

#include "core/context/engine_context.h"
#include "core/controls/app_messages.h"
#include "core/l10n/ui_language.h"
#include "features/app_lock/domain/app_lock_texts.h"
#include "features/app_lock/presentation/app_lock_context.h"

AppLockSettingsController::AppLockSettingsController(QObject *parent) : QObject(parent) { }

void AppLockSettingsController::componentComplete()
{
    // The labels are translated when read, so a language change only has to announce that they
    // must be read again.
    if (UiLanguage *language = EngineContext::of<UiLanguage>(this))
        connect(language, &UiLanguage::changed, this, &AppLockSettingsController::changed);
    if (AppLockContext *context = EngineContext::of<AppLockContext>(this)) {
        // The context can exist before its controller does, so attach runs now and again whenever
        // the context changes.
        connect(context, &AppLockContext::changed, this, [this, context] { attach(context->controller()); });
        attach(context->controller());
    }
}

void AppLockSettingsController::attach(AppLockController *controller)
{
    // Attaching the same controller twice would otherwise leave two connections, and each state
    // change would be announced twice.
    disconnect(m_stateConnection);
    m_controller = controller;
    if (controller)
        m_stateConnection = connect(controller, &AppLockController::stateChanged, this,
                                    &AppLockSettingsController::changed);
    emit changed();
}

bool AppLockSettingsController::shown() const
{
    return m_controller && m_controller->isLoaded() && m_controller->isAuthenticationAvailable();
}

bool AppLockSettingsController::lockEnabled() const
{
    return m_controller && m_controller->isEnabled();
}

int AppLockSettingsController::timeoutIndex() const
{
    // Before a state is loaded the index is 0, so timeoutLabel shows "Immediately".
    if (!m_controller || !m_controller->state())
        return 0;
    return static_cast<int>(LockTimeouts::all().indexOf(m_controller->state()->timeout));
}

QString AppLockSettingsController::timeoutLabel() const
{
    return LockTimeouts::label(LockTimeouts::all().value(timeoutIndex()));
}

QStringList AppLockSettingsController::timeoutLabels() const
{
    QStringList labels;
    for (LockTimeout timeout : LockTimeouts::all())
        labels << LockTimeouts::label(timeout);
    return labels;
}

void AppLockSettingsController::requestEnabled(bool on)
{
    if (m_busy || !m_controller)
        return;
    // Must come before runToggle: the coroutine starts running at once and may finish without
    // suspending. Set afterwards, the flag would stay true and block every later request.
    setBusy(true);
    runToggle(QPointer<AppLockSettingsController>(this), m_controller, on);
}

// Static, so that nothing after the co_await goes through a this pointer that may be gone; self is
// checked before each use instead.
QCoro::Task<> AppLockSettingsController::runToggle(QPointer<AppLockSettingsController> self,
                                                   QPointer<AppLockController> controller, bool on)
{
    AuthOutcome outcome = AuthOutcome::failed;
    try {
        const QString reason = on ? AppLockTexts::turnOnReason() : AppLockTexts::turnOffReason();
        auto toggling = controller->setEnabled(on, reason);
        outcome = co_await toggling;
    } catch (...) {
        // The setting could not be stored: nothing changed, and the user
        // hears that it did not work.
        outcome = AuthOutcome::failed;
    }
    if (outcome != AuthOutcome::success) {
        const QString message = outcome == AuthOutcome::unavailable ? AppLockTexts::disabledNotice()
                                                                     : AppLockTexts::verifyFailed();
        // The warning goes to the window's messages whether or not the section still exists; only
        // the refused signal needs self.
        if (AppMessages *messages = AppMessages::instance())
            messages->show(message, AppMessageTone::warning);
        if (self)
            emit self->refused(message);
    }
    if (self) {
        self->setBusy(false);
        // The switch snaps back to the stored state when nothing changed.
        emit self->changed();
    }
}

void AppLockSettingsController::chooseTimeout(int index)
{
    const QList<LockTimeout> all = LockTimeouts::all();
    // Valid positions are 0 to 3; -1 or 4 is ignored.
    if (!m_controller || index < 0 || index >= all.size())
        return;
    // Nothing is announced here: the row follows the controller's stateChanged signal, connected
    // in attach.
    runTimeout(m_controller, all.at(index));
}

QCoro::Task<> AppLockSettingsController::runTimeout(QPointer<AppLockController> controller, LockTimeout timeout)
{
    try {
        auto storing = controller->setTimeout(timeout);
        co_await storing;
    } catch (...) {
        // Not stored: the row keeps showing the timeout in force.
    }
}

void AppLockSettingsController::setBusy(bool busy)
{
    // Only a real change is announced, so setting the same value again causes no re-read in QML.
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit changed();
}

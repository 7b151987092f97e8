/*
 * Turns a request from the lock screen into one unlock attempt and publishes how it ended. A
 * prompt raises the prompting flag, a coroutine awaits the app lock's answer, and the outcome is
 * folded back into the flags before promptFinished goes out.
 */
#include "features/app_lock/presentation/lock_screen_controller.h"

#include "core/context/engine_context.h"
#include "features/app_lock/domain/app_lock_texts.h"
#include "features/app_lock/presentation/app_lock_context.h"

LockScreenController::LockScreenController(QObject *parent) : QObject(parent) { }

void LockScreenController::componentComplete()
{
    // Without a context the controller stays null, and a prompt then ends as failed.
    if (AppLockContext *context = EngineContext::of<AppLockContext>(this))
        m_controller = context->controller();
}

void LockScreenController::prompt()
{
    if (m_prompting)
        return;
    setFlags(true, false);
    // Both pointers go in by value, so the coroutine's own copies outlive this screen.
    run(QPointer<LockScreenController>(this), m_controller);
}

QCoro::Task<> LockScreenController::run(QPointer<LockScreenController> self, QPointer<AppLockController> controller)
{
    AuthOutcome outcome = AuthOutcome::failed;
    if (controller) {
        try {
            const QString reason = AppLockTexts::unlockReason();
            auto unlocking = controller->unlock(reason);
            outcome = co_await unlocking;
        } catch (...) {
            // A failure to store the lock's change counts as not verified:
            // the screen stays and offers another try.
            outcome = AuthOutcome::failed;
        }
    }
    // The screen may have gone with the lock; then nothing is left to show.
    if (!self)
        co_return;
    // An unavailable outcome sets both flags, a failed one only `failed`, a success neither.
    const bool unavailable = outcome == AuthOutcome::unavailable;
    const bool failed = outcome != AuthOutcome::success;
    self->setFlags(false, failed, unavailable);
    emit self->promptFinished(failed);
}

void LockScreenController::setFlags(bool prompting, bool failed, bool unavailable)
{
    if (prompting == m_prompting && failed == m_failed && unavailable == m_unavailable)
        return;
    m_prompting = prompting;
    m_failed = failed;
    m_unavailable = unavailable;
    emit changed();
}

/*
 * Holds one optional lock state and changes it by copying it, editing the copy and handing the
 * copy to setState, which notifies the listeners. Operations that need the state await
 * ensureLoaded first, which starts a load or waits for the one in progress. The calls about going
 * out of sight and coming back do not wait: without a loaded state they never lock. The instant of
 * going out of sight is kept apart from the state and is the base of each time-away check.
 */
#include "features/app_lock/application/app_lock_controller.h"

#include "core/utils/clock.h"
#include "features/app_lock/domain/lock_policy.h"
#include "features/settings/domain/settings_keys.h"

#include <QCoroSignal>
#include <algorithm>

AppLockController::AppLockController(SettingsRepository &settings, Authenticator &authenticator, QObject *parent)
    : QObject(parent), m_settings(settings), m_authenticator(authenticator)
{
}

bool AppLockController::isAuthenticationAvailable()
{
    // The first answer is kept as long as this object lives, including the false that stands for
    // an exception, so a later change on the device goes unseen.
    if (!m_available) {
        try {
            m_available = m_authenticator.isAvailable();
        } catch (...) {
            m_available = false;
        }
    }
    return *m_available;
}

QCoro::Task<> AppLockController::load()
{
    m_loading = true;
    bool enabledKnown = false;
    std::optional<QString> enabledText;
    std::optional<QString> timeoutText;
    try {
        const QString enabledKey = SettingsKeys::appLockEnabled;
        const QString timeoutKey = SettingsKeys::appLockTimeout;
        enabledText = co_await m_settings.get(enabledKey);
        // From here on a failure can only concern the timeout, so a lock that the user turned off
        // stays off even when the timeout cannot be read.
        enabledKnown = true;
        timeoutText = co_await m_settings.get(timeoutKey);
    } catch (...) {
        // An unreadable timeout reads as "immediately", the strictest one.
        timeoutText.reset();
    }
    // Cleared before either path below emits stateChanged: the waiters in ensureLoaded wake on
    // that signal and would wait again if the flag were still set.
    m_loading = false;
    if (m_state) {
        emit stateChanged(); // loaded meanwhile by another call
        co_return;
    }
    // When it is unknown whether the user turned the lock on, it counts as
    // on: an unreadable library never opens without its owner, and a
    // successful verification still lets them in.
    const bool enabled = !enabledKnown || enabledText == QStringLiteral("true");
    setState(AppLockState{enabled, LockTimeouts::fromCode(timeoutText), enabled, std::nullopt});
}

QCoro::Task<> AppLockController::ensureLoaded()
{
    if (m_state)
        co_return;
    if (m_loading) {
        while (m_loading) {
            auto changed = qCoro(this, &AppLockController::stateChanged);
            co_await changed;
        }
        if (m_state)
            co_return;
    }
    co_await load();
}

void AppLockController::appBackgrounded()
{
    m_hiddenSince = systemUtcNow();
}

void AppLockController::appForegrounded()
{
    const std::optional<Instant> hiddenSince = m_hiddenSince;
    // Cleared ahead of the early returns, so that once the application is in view
    // lockIfAwayLongEnough has no instant to measure from, even when nothing gets locked here.
    m_hiddenSince.reset();
    if (!hiddenSince || !m_state || !m_state->enabled || m_state->locked)
        return;
    if (shouldLock(true, hiddenSince, systemUtcNow(), m_state->timeout)) {
        AppLockState next = *m_state;
        next.locked = true;
        setState(next);
    }
}

std::optional<qint64> AppLockController::lockIfAwayLongEnough()
{
    // The instant is only read here, so repeated calls measure the same absence from its start.
    if (!m_hiddenSince || !m_state || !m_state->enabled || m_state->locked)
        return std::nullopt;
    const Instant now = systemUtcNow();
    if (shouldLock(true, m_hiddenSince, now, m_state->timeout)) {
        AppLockState next = *m_state;
        next.locked = true;
        setState(next);
        return std::nullopt;
    }
    // With a timeout of 60 s and 45 s away, 60000 - 45000 leaves 15000 ms to wait. The lower bound
    // of 1 keeps that wait positive if the difference comes out at zero or below.
    const qint64 timeoutMs = LockTimeouts::durationSeconds(m_state->timeout) * 1000;
    const qint64 awayMs = now.millis() - m_hiddenSince->millis();
    // A clock that went back: the whole timeout from now.
    return awayMs < 0 ? timeoutMs : std::max<qint64>(1, timeoutMs - awayMs);
}

QCoro::Task<AuthOutcome> AppLockController::unlock(QString reason)
{
    co_await ensureLoaded();
    // An open lock answers success without asking the authenticator.
    if (!m_state->locked)
        co_return AuthOutcome::success;
    const AuthOutcome outcome = co_await m_authenticator.authenticate(reason);
    switch (outcome) {
    case AuthOutcome::success: {
        // Copied after the verification rather than before it, so a timeout changed while the
        // prompt was open is not overwritten.
        AppLockState next = *m_state;
        next.locked = false;
        setState(next);
        break;
    }
    case AuthOutcome::failed:
    case AuthOutcome::unavailable:
        // Unavailable is no verification either: a missing PAM service or a
        // broken system setup must not be a way past the lock, nor switch
        // it off for good. The lock screen says why and offers a new try.
        break;
    }
    co_return outcome;
}

QCoro::Task<AuthOutcome> AppLockController::setEnabled(bool enabled, QString reason)
{
    co_await ensureLoaded();
    if (m_state->enabled == enabled)
        co_return AuthOutcome::success;
    const AuthOutcome outcome = co_await m_authenticator.authenticate(reason);
    if (outcome != AuthOutcome::success)
        co_return outcome;
    const QString key = SettingsKeys::appLockEnabled;
    const QString value = enabled ? QStringLiteral("true") : QStringLiteral("false");
    co_await m_settings.set(key, value);
    AppLockState next = *m_state;
    next.enabled = enabled;
    // The owner has just been verified, so turning the lock on does not shut them out at once.
    next.locked = false;
    setState(next);
    co_return outcome;
}

QCoro::Task<> AppLockController::setTimeout(LockTimeout timeout)
{
    co_await ensureLoaded();
    const QString key = SettingsKeys::appLockTimeout;
    const QString value = LockTimeouts::code(timeout);
    co_await m_settings.set(key, value);
    AppLockState next = *m_state;
    // The time-away checks read the timeout when they run, so the new value also counts for an
    // absence already under way.
    next.timeout = timeout;
    setState(next);
}

void AppLockController::acknowledgeNotice()
{
    if (!m_state || !m_state->notice)
        return;
    AppLockState next = *m_state;
    next.notice.reset();
    setState(next);
}

void AppLockController::setState(AppLockState state)
{
    // Taken before the state is replaced, so that lockedChanged goes out only on a real change. An
    // absent state counts as unlocked: loading an enabled lock emits the signal, loading a
    // disabled one does not.
    const bool wasLocked = isLocked();
    m_state = std::move(state);
    emit stateChanged();
    if (wasLocked != isLocked())
        emit lockedChanged();
}

/*
 * Holds the sync state that screens watch and runs sign-in, sign-out and sync against it. Each of
 * these three refuses to start while isBusy is set, sets it, awaits the work and then publishes
 * the result with isBusy cleared. State changes go through setState() as an edited copy of
 * m_state. That copy is taken after the awaits, so changes made by other coroutines in between are
 * kept. The request methods start the same operations for callers that cannot await, and sign-in
 * and sync then report their end by signal.
 */
#include "features/sync/application/sync_controller.h"

#include "features/settings/data/settings_repository.h"
#include "features/settings/domain/settings_keys.h"
#include "features/sync/application/drive_auth.h"
#include "features/sync/application/drive_sync_service.h"
#include "features/sync/domain/sign_in_exception.h"
#include "features/sync/domain/sync_messages.h"

SyncController::SyncController(DriveAuth &auth, DriveSyncService &sync, SettingsRepository &settings, QObject *parent)
    : QObject(parent), m_auth(auth), m_sync(sync), m_settings(settings)
{
    // Both flags must be set before load(), which runs at once up to its first suspension and
    // later reads syncAvailable to decide on a restore.
    m_state.syncAvailable = auth.syncAvailable();
    m_state.autoSyncAvailable = auth.syncAvailable() && auth.autoSyncAvailable();
    load();
}

void SyncController::setState(SyncViewState next)
{
    // An equal state is dropped without a signal, so callers may publish without checking whether
    // anything changed.
    if (next == m_state)
        return;
    m_state = std::move(next);
    emit stateChanged();
}

QDateTime SyncController::lastSyncedAtDateTime() const
{
    if (!m_state.lastSyncedAt)
        return QDateTime();
    // Built as UTC: 1700000000000 ms gives 2023-11-14 22:13:20 UTC. Before the first sync the
    // result is an invalid QDateTime.
    return QDateTime::fromMSecsSinceEpoch(m_state.lastSyncedAt->millis(), Qt::UTC);
}

QCoro::Task<> SyncController::load()
{
    bool autoSync = false;
    std::optional<Instant> lastSynced;
    bool signedIn = false;
    // Each step has its own try block, so a failing one keeps its default and the others still
    // run; loadedChanged comes in either case.
    try {
        QString key = SettingsKeys::syncAutoEnabled;
        autoSync = (co_await m_settings.get(std::move(key))) == QStringLiteral("true");
    } catch (...) {
    }
    try {
        lastSynced = co_await m_sync.lastSyncedAt();
    } catch (...) {
    }
    if (m_state.syncAvailable) {
        try {
            signedIn = co_await m_auth.restoreSession();
        } catch (...) {
        }
    }
    SyncViewState next = m_state;
    next.autoSyncEnabled = autoSync;
    next.lastSyncedAt = lastSynced;
    // A sign-in that finished while loading counts as well.
    next.isSignedIn = m_state.syncAvailable && (signedIn || m_auth.isSignedIn());
    next.accountEmail = std::nullopt;
    setState(std::move(next));
    // Set after the state is published, so a listener of loadedChanged already reads the loaded
    // values.
    m_loaded = true;
    emit loadedChanged();
}

QCoro::Task<SignInOutcome> SyncController::signIn()
{
    if (!m_state.syncAvailable)
        co_return SignInOutcome::notSupported;
    if (m_state.isBusy)
        co_return SignInOutcome::cancelled;
    // Nothing suspends between the busy check and this update, so two calls on the same thread
    // cannot both get past the check.
    SyncViewState busy = m_state;
    busy.isBusy = true;
    setState(std::move(busy));

    SignInOutcome outcome = SignInOutcome::failed;
    bool connected = false;
    try {
        connected = co_await m_auth.signIn();
        outcome = connected ? SignInOutcome::connected : SignInOutcome::cancelled;
    } catch (const SignInTimeoutException &) {
        outcome = SignInOutcome::timedOut;
        // A failed attempt may leave an earlier client in place, so the auth object is asked
        // instead of assuming signed out.
        connected = m_auth.isSignedIn();
    } catch (...) {
        outcome = SignInOutcome::failed;
        connected = m_auth.isSignedIn();
    }
    SyncViewState next = m_state;
    next.isBusy = false;
    next.isSignedIn = connected;
    next.accountEmail = std::nullopt;
    setState(std::move(next));
    co_return outcome;
}

QCoro::Task<> SyncController::signOut()
{
    if (m_state.isBusy)
        co_return;
    SyncViewState busy = m_state;
    busy.isBusy = true;
    setState(std::move(busy));
    try {
        co_await m_auth.signOut();
    } catch (...) {
    }
    SyncViewState next = m_state;
    next.isBusy = false;
    next.isSignedIn = false;
    next.accountEmail = std::nullopt;
    setState(std::move(next));
}

QCoro::Task<SyncResult> SyncController::syncNow()
{
    if (m_state.isBusy)
        co_return SyncResult{SyncOutcome::busy};
    SyncViewState busy = m_state;
    busy.isBusy = true;
    setState(std::move(busy));

    const SyncResult result = co_await m_sync.syncNow();
    // Sent while isBusy is still set: a directly connected listener that calls syncNow() gets the
    // busy outcome.
    if (result.outcome == SyncOutcome::pulled)
        emit libraryReplaced();
    // Starts from the shown instant, so a failed read keeps it instead of blanking it.
    std::optional<Instant> lastSynced = m_state.lastSyncedAt;
    try {
        lastSynced = co_await m_sync.lastSyncedAt();
    } catch (...) {
    }
    SyncViewState next = m_state;
    next.isBusy = false;
    next.lastSyncedAt = lastSynced;
    next.lastOutcome = result.outcome;
    setState(std::move(next));
    co_return result;
}

QCoro::Task<> SyncController::setAutoSync(bool on)
{
    QString key = SettingsKeys::syncAutoEnabled;
    QString value = on ? QStringLiteral("true") : QStringLiteral("false");
    // Stored first: if the write raises, the state keeps the old value and the error goes to the
    // caller.
    co_await m_settings.set(std::move(key), std::move(value));
    SyncViewState next = m_state;
    next.autoSyncEnabled = on;
    setState(std::move(next));
}

QCoro::Task<> SyncController::autoSyncOnLaunch()
{
    if (!m_state.syncAvailable || !m_state.autoSyncAvailable)
        co_return;
    // Read from the settings, not from m_state, because load() may not have published the switch
    // yet.
    QString key = SettingsKeys::syncAutoEnabled;
    const std::optional<QString> enabled = co_await m_settings.get(std::move(key));
    if (enabled != QStringLiteral("true"))
        co_return;
    if (!m_auth.isSignedIn()) {
        // Shares the restore the load may have started.
        const bool restored = co_await m_auth.restoreSession();
        if (!restored)
            co_return;
        // The restore can end before load() publishes its result, so the sign-in is shown before
        // the sync starts.
        if (!m_state.isSignedIn) {
            SyncViewState next = m_state;
            next.isSignedIn = true;
            setState(std::move(next));
        }
    }
    co_await syncNow();
}

QCoro::Task<std::optional<SyncResult>> SyncController::syncAfterLocalChange()
{
    if (!m_state.syncAvailable || !m_state.isSignedIn || !m_state.autoSyncEnabled)
        co_return std::nullopt;
    // No value means automatic sync does not apply; a change made during a running sync gets the
    // busy outcome instead, and no later sync is queued here.
    co_return co_await syncNow();
}

// Member coroutines rather than lambdas: a lambda's captures would die with
// the lambda object while the coroutine is still suspended.
void SyncController::requestSignIn()
{
    // The returned task is dropped on purpose: a QCoro task starts at once and its coroutine runs
    // on without the task object.
    reportSignIn();
}

QCoro::Task<> SyncController::reportSignIn()
{
    const SignInOutcome outcome = co_await signIn();
    emit signInFinished(static_cast<int>(outcome), signInMessage(outcome).value_or(QString()));
}

void SyncController::cancelSignIn()
{
    // isBusy is also set during a sync or sign-out, so the second test keeps the call from being
    // passed on while signed in.
    if (m_state.isBusy && !m_state.isSignedIn)
        m_auth.cancelSignIn();
}

void SyncController::requestSignOut()
{
    signOut();
}

void SyncController::requestSync()
{
    reportSync();
}

QCoro::Task<> SyncController::reportSync()
{
    const SyncResult result = co_await syncNow();
    emit syncFinished(static_cast<int>(result.outcome), syncOutcomeMessage(result.outcome),
                      static_cast<int>(syncOutcomeTone(result.outcome)));
}

void SyncController::requestAutoSync(bool on)
{
    storeAutoSync(on);
}

QCoro::Task<> SyncController::storeAutoSync(bool on)
{
    // No one awaits this task, so a failed write ends here; autoSyncEnabled then still shows the
    // old value.
    try {
        co_await setAutoSync(on);
    } catch (...) {
    }
}

/*
 * Reads the engine's sync controller on demand for the QML sync controls and passes their requests
 * on to it. No sync state is copied here: a change in the controller or in the context emits
 * `changed`, and the bindings then read the getters again. attach() has to run first, since until
 * then there is no context, the getters give their signed-out answers and requests do nothing.
 * Sign-in and sync run as coroutines that report their outcome in the message bar.
 */
#include "features/sync/presentation/sync_section_model.h"

#include "core/context/engine_context.h"
#include "core/controls/app_messages.h"
#include "features/sync/application/sync_controller.h"
#include "features/sync/domain/sync_messages.h"
#include "features/sync/presentation/sync_context.h"


SyncSectionModel::SyncSectionModel(QObject *parent) : QObject(parent) { }

void SyncSectionModel::attach()
{
    m_context = EngineContext::of<SyncContext>(this);
    if (!m_context)
        return;
    // Moves the subscription to the controller the context holds now. It runs at each context
    // change, so the old connections go first; otherwise setting the same controller twice would
    // emit `changed` twice for one state change.
    auto reconnect = [this] {
        for (const auto &c : m_connections)
            disconnect(c);
        m_connections.clear();
        if (SyncController *sync = controller())
            m_connections.append(connect(sync, &SyncController::stateChanged, this, &SyncSectionModel::changed));
        // Emitted even when there is no controller, so that the bindings fall back to the
        // disconnected values.
        emit changed();
    };
    connect(m_context, &SyncContext::changed, this, reconnect);
    // The context may have received its controller before this object attached, and no signal
    // would come for that, so the first pass is made by hand.
    reconnect();
}

SyncController *SyncSectionModel::controller() const
{
    // Null before attach(), after the context is gone, or while no library is open. Callers must
    // test the result.
    return m_context ? m_context->controller() : nullptr;
}

bool SyncSectionModel::available() const
{
    return controller() && controller()->syncAvailable();
}

bool SyncSectionModel::signedIn() const
{
    return controller() && controller()->isSignedIn();
}

bool SyncSectionModel::busy() const
{
    return controller() && controller()->isBusy();
}

bool SyncSectionModel::autoSyncAvailable() const
{
    return controller() && controller()->autoSyncAvailable();
}

bool SyncSectionModel::autoSyncEnabled() const
{
    return controller() && controller()->autoSyncEnabled();
}

QString SyncSectionModel::status() const
{
    if (!controller())
        return QStringLiteral("disconnected");
    switch (controller()->state().connectionStatus()) {
    case SyncConnectionStatus::disconnected:
        return QStringLiteral("disconnected");
    case SyncConnectionStatus::syncing:
        return QStringLiteral("syncing");
    case SyncConnectionStatus::failed:
        return QStringLiteral("failed");
    case SyncConnectionStatus::connected:
        return QStringLiteral("connected");
    }
    // Reached only by a value outside the enum; the cases above all return.
    return QStringLiteral("disconnected");
}

QString SyncSectionModel::statusText() const
{
    // Compares the texts status() returns, so a renamed status has to be changed here as well, or
    // it falls through to "Not connected".
    const QString s = status();
    if (s == QLatin1String("syncing"))
        return tr("Syncing…");
    if (s == QLatin1String("failed"))
        return tr("Sync failed");
    if (s == QLatin1String("connected"))
        return tr("Connected to Google Drive");
    return tr("Not connected");
}

QString SyncSectionModel::detailText() const
{
    // Signing in implies not being signed in, so this test must come before the next one, which
    // would otherwise answer first with the invitation to connect.
    if (signingIn())
        return tr("Waiting for you to finish signing in with Google in your browser…");
    if (!signedIn())
        return tr("Connect Google Drive to back up and sync your data.");
    // The controller can be used untested here: signedIn() was true, which needs one.
    const std::optional<Instant> last = controller()->state().lastSyncedAt;
    return last ? lastSyncedText(*last) : tr("Not synced yet");
}

bool SyncSectionModel::everSynced() const
{
    return controller() && controller()->state().lastSyncedAt.has_value();
}

void SyncSectionModel::connectDrive()
{
    if (SyncController *sync = controller())
        runSignIn(sync);
}

void SyncSectionModel::syncNow()
{
    // As with signing in, the task is dropped and the coroutine carries on by itself.
    if (SyncController *sync = controller())
        runSync(sync);
}

// Member coroutines rather than lambdas (a lambda's captures would die while
// the coroutine waits). Past the wait only `self` is touched: the control may
// have gone meanwhile, and then nothing is said.
QCoro::Task<> SyncSectionModel::runSignIn(SyncController *sync)
{
    QPointer<SyncSectionModel> self(this);
    auto task = sync->signIn();
    const SignInOutcome outcome = co_await task;
    const std::optional<QString> message = signInMessage(outcome);
    // A successful sign-in has no message, so nothing is shown for it; the controls change through
    // `changed` instead.
    if (self && message)
        if (AppMessages *messages = AppMessages::instance())
            messages->show(*message);
}

QCoro::Task<> SyncSectionModel::runSync(SyncController *sync)
{
    QPointer<SyncSectionModel> self(this);
    auto task = sync->syncNow();
    const SyncResult result = co_await task;
    // Tested before anything is shown, because the control may have been destroyed during the
    // wait.
    if (!self)
        co_return;
    AppMessages *messages = AppMessages::instance();
    if (!messages)
        co_return;
    const SyncMessageTone tone = syncOutcomeTone(result.outcome);
    // Translates the sync tone into the message bar's own enum, with neutral for whatever is
    // neither success nor warning.
    messages->show(syncOutcomeMessage(result.outcome), tone == SyncMessageTone::success   ? AppMessageTone::success
                                                       : tone == SyncMessageTone::warning ? AppMessageTone::warning
                                                                                          : AppMessageTone::neutral);
}

void SyncSectionModel::disconnectDrive()
{
    if (SyncController *sync = controller())
        sync->requestSignOut();
}

void SyncSectionModel::cancelSignIn()
{
    if (SyncController *sync = controller())
        sync->cancelSignIn();
}

void SyncSectionModel::setAutoSync(bool on)
{
    if (SyncController *sync = controller())
        sync->requestAutoSync(on);
}

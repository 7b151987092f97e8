#pragma once

#include "features/sync/domain/sign_in_outcome.h"
#include "features/sync/domain/sync_outcome.h"
#include "features/sync/domain/sync_view_state.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <optional>

class DriveAuth;
class DriveSyncService;
class SettingsRepository;

// The one place the interface talks to for Drive sync: holds the observable
// state and runs sign-in, sign-out and syncs one at a time (busy flag).
class SyncController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)
    Q_PROPERTY(bool syncAvailable READ syncAvailable NOTIFY stateChanged)
    Q_PROPERTY(bool autoSyncAvailable READ autoSyncAvailable NOTIFY stateChanged)
    Q_PROPERTY(bool isSignedIn READ isSignedIn NOTIFY stateChanged)
    Q_PROPERTY(bool autoSyncEnabled READ autoSyncEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY stateChanged)
    Q_PROPERTY(int connectionStatus READ connectionStatus NOTIFY stateChanged)
    Q_PROPERTY(QDateTime lastSyncedAt READ lastSyncedAtDateTime NOTIFY stateChanged)
public:
    SyncController(DriveAuth &auth, DriveSyncService &sync, SettingsRepository &settings, QObject *parent = nullptr);

    const SyncViewState &state() const { return m_state; }
    bool isLoaded() const { return m_loaded; }

    QCoro::Task<SignInOutcome> signIn();
    QCoro::Task<> signOut();
    QCoro::Task<SyncResult> syncNow();
    QCoro::Task<> setAutoSync(bool on);
    // Run once by start-up, not awaited; failures only show in the state.
    QCoro::Task<> autoSyncOnLaunch();
    // A sync when signed in with automatic sync on; otherwise nothing.
    QCoro::Task<std::optional<SyncResult>> syncAfterLocalChange();

    // For screens: start an operation; the matching signal reports its end.
    Q_INVOKABLE void requestSignIn();
    Q_INVOKABLE void requestSignOut();
    // Gives up a sign-in that waits for the browser; it then ends as cancelled.
    Q_INVOKABLE void cancelSignIn();
    Q_INVOKABLE void requestSync();
    Q_INVOKABLE void requestAutoSync(bool on);

    bool syncAvailable() const { return m_state.syncAvailable; }
    bool autoSyncAvailable() const { return m_state.autoSyncAvailable; }
    bool isSignedIn() const { return m_state.isSignedIn; }
    bool autoSyncEnabled() const { return m_state.autoSyncEnabled; }
    bool isBusy() const { return m_state.isBusy; }
    int connectionStatus() const { return static_cast<int>(m_state.connectionStatus()); }
    QDateTime lastSyncedAtDateTime() const;

signals:
    void stateChanged();
    void loadedChanged();
    // A pull replaced the library: holders of theme, language and view
    // preferences read theirs again.
    void libraryReplaced();
    void signInFinished(int outcome, const QString &message);
    void syncFinished(int outcome, const QString &message, int tone);

private:
    QCoro::Task<> load();
    QCoro::Task<> reportSignIn();
    QCoro::Task<> reportSync();
    QCoro::Task<> storeAutoSync(bool on);
    void setState(SyncViewState next);

    DriveAuth &m_auth;
    DriveSyncService &m_sync;
    SettingsRepository &m_settings;
    SyncViewState m_state;
    bool m_loaded = false;
};

#pragma once

#include "core/utils/instant.h"
#include "features/app_lock/data/authenticator.h"
#include "features/app_lock/domain/app_lock_state.h"
#include "features/settings/data/settings_repository.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <optional>

// The app lock of the run: whether the user turned it on, after how long it
// locks again, whether it is locked now, and the notice to show once. The
// state is absent until loaded; every operation that needs it waits for it.
// Settings are stored before the state changes, so a failed write changes
// nothing.
class AppLockController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application")
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY stateChanged)
    Q_PROPERTY(bool locked READ isLocked NOTIFY lockedChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool hasNotice READ hasNotice NOTIFY stateChanged)
public:
    AppLockController(SettingsRepository &settings, Authenticator &authenticator, QObject *parent = nullptr);

    const std::optional<AppLockState> &state() const { return m_state; }
    bool isLoaded() const { return m_state.has_value(); }
    // False while the state is loading.
    bool isLocked() const { return m_state && m_state->locked; }
    bool isEnabled() const { return m_state && m_state->enabled; }
    bool hasNotice() const { return m_state && m_state->notice.has_value(); }
    // Since when the application is out of sight, if it is.
    const std::optional<Instant> &hiddenSince() const { return m_hiddenSince; }
    // Asked of the authenticator once per run.
    bool isAuthenticationAvailable();

    // Reads "app_lock_enabled" and "app_lock_timeout"; an enabled lock
    // starts locked. When the settings cannot be read the lock counts as on
    // (locked, "immediately"): it fails closed and never raises.
    QCoro::Task<> load();

    void appBackgrounded();
    void appForegrounded();
    // While the application is still out of sight: locks as soon as the
    // time away reaches the timeout, so it comes back already locked and
    // shows nothing of the library first. Answers the milliseconds still to
    // wait before asking again, or nothing when there is nothing to wait
    // for (the lock is off, already locked, or the application is in view).
    std::optional<qint64> lockIfAwayLongEnough();

    QCoro::Task<AuthOutcome> unlock(QString reason);
    // Turning the lock on and turning it off both need a verification.
    QCoro::Task<AuthOutcome> setEnabled(bool enabled, QString reason);
    QCoro::Task<> setTimeout(LockTimeout timeout);
    Q_INVOKABLE void acknowledgeNotice();

signals:
    void stateChanged();
    void lockedChanged();

private:
    QCoro::Task<> ensureLoaded();
    void setState(AppLockState state);

    SettingsRepository &m_settings;
    Authenticator &m_authenticator;
    std::optional<AppLockState> m_state;
    std::optional<Instant> m_hiddenSince;
    std::optional<bool> m_available;
    bool m_loading = false;
};

#pragma once

#include "features/sync/application/drive_auth.h"
#include "features/sync/data/google_config.h"
#include "features/sync/data/http_exchange.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

class LoopbackSignInFlow;

class AuthorizedClient;
class QNetworkAccessManager;
class SecretStore;
class UrlLauncher;

// Sign-in for desktop systems: the browser consents, a loopback listener
// receives the code (installed-app flow with PKCE), the refresh token is kept
// in the system's secret store.
class DesktopDriveAuth final : public QObject, public DriveAuth {
    Q_OBJECT
public:
    static constexpr int defaultSignInTimeLimitMs = 60 * 1000;
    static constexpr int defaultRevokeTimeLimitMs = 5 * 1000;

    DesktopDriveAuth(GoogleConfig config, SecretStore &secrets, UrlLauncher &launcher, QObject *parent = nullptr);
    ~DesktopDriveAuth() override;

    void setSignInTimeLimitMs(int ms) { m_signInTimeLimitMs = ms; }
    void setRevokeTimeLimitMs(int ms) { m_revokeTimeLimitMs = ms; }
    // How long a token or Drive request may wait on a silent server.
    void setRequestTimeLimitMs(int ms) { m_requestTimeLimitMs = ms; }

    static QStringList requiredScopes();

    // Without an OAuth client in the build there is nothing to sign in to.
    bool syncAvailable() const override { return m_config.isConfigured(); }
    bool autoSyncAvailable() const override { return syncAvailable(); }
    bool isSignedIn() const override { return static_cast<bool>(m_client); }
    std::optional<QString> accountEmail() const override { return std::nullopt; }
    AuthorizedClient *authorizedClient() override { return m_client.get(); }

    QCoro::Task<bool> restoreSession() override;
    QCoro::Task<bool> signIn() override;
    void cancelSignIn() override;
    QCoro::Task<> signOut() override;

signals:
    // Internal: a shared restore has its answer.
    void restoreFinished(bool signedIn);

private:
    struct NetworkDeleter {
        void operator()(QNetworkAccessManager *nam) const;
    };
    using NetworkPtr = std::unique_ptr<QNetworkAccessManager, NetworkDeleter>;

    QCoro::Task<bool> runRestore();
    QCoro::Task<> forgetStoredSession();

    GoogleConfig m_config;
    SecretStore &m_secrets;
    UrlLauncher &m_launcher;
    int m_signInTimeLimitMs = defaultSignInTimeLimitMs;
    // The browser flow being waited for, if any.
    QPointer<LoopbackSignInFlow> m_waitingFlow;
    int m_revokeTimeLimitMs = defaultRevokeTimeLimitMs;
    int m_requestTimeLimitMs = kGoogleIdleTimeLimitMs;
    NetworkPtr m_plain;
    std::unique_ptr<AuthorizedClient> m_client;
    bool m_restoring = false;
    bool m_lastRestoreResult = false;
};

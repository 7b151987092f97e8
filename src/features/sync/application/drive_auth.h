#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

class AuthorizedClient;

// Signing in to Google Drive and keeping the grant between runs.
class DriveAuth {
public:
    virtual ~DriveAuth() = default;

    // Whether Drive sync can work here at all.
    virtual bool syncAvailable() const = 0;
    virtual bool autoSyncAvailable() const = 0;
    // True exactly while an authorised client exists.
    virtual bool isSignedIn() const = 0;
    virtual std::optional<QString> accountEmail() const = 0;
    // The client that signs Drive requests; null while signed out.
    virtual AuthorizedClient *authorizedClient() = 0;

    // Signs in silently with the stored grant. Concurrent callers share one restore.
    virtual QCoro::Task<bool> restoreSession() = 0;
    // Interactive sign-in. True when connected; raises SignInTimeoutException
    // or SignInFailedException.
    virtual QCoro::Task<bool> signIn() = 0;
    // Stops waiting for the browser: a sign-in still waiting answers false.
    virtual void cancelSignIn() = 0;
    // Forgets and revokes the grant. Never raises.
    virtual QCoro::Task<> signOut() = 0;
};

/*
 * Signs in to Drive through the browser, brings a stored grant back at start-up, and forgets and
 * revokes it at sign-out. A sign-in or restore first works on its own network manager and only at
 * the end moves it into m_plain and builds m_client over it, so a failed attempt leaves the
 * current client untouched. Being signed in is nothing more than m_client being set. The client
 * refers to the manager, so the two are always replaced and torn down client first.
 */
#include "features/sync/application/desktop_drive_auth.h"

#include "features/sync/data/authorized_client.h"
#include "features/sync/data/google_token_endpoint.h"
#include "features/sync/data/http_exchange.h"
#include "features/sync/data/loopback_sign_in_flow.h"
#include "features/sync/data/secret_store.h"
#include "features/sync/data/token_endpoint_exception.h"
#include "features/sync/domain/sign_in_exception.h"
#include "features/sync/domain/stored_drive_session.h"

#include <QCoroSignal>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>

namespace {
// The flow's owner is a coroutine that may be resumed from inside the flow's own finished signal,
// so the object must outlive that emission; deleteLater leaves the deletion to the event loop.
struct LaterDeleter {
    void operator()(QObject *o) const { o->deleteLater(); }
};
} // namespace

void DesktopDriveAuth::NetworkDeleter::operator()(QNetworkAccessManager *nam) const
{
    closeHttpClient(nam);
}

// The secret store and the launcher are held by reference and must outlive this object.
DesktopDriveAuth::DesktopDriveAuth(GoogleConfig config, SecretStore &secrets, UrlLauncher &launcher, QObject *parent)
    : QObject(parent), m_config(std::move(config)), m_secrets(secrets), m_launcher(launcher)
{
}

DesktopDriveAuth::~DesktopDriveAuth()
{
    m_client.reset();
    m_plain.reset();
}

QStringList DesktopDriveAuth::requiredScopes()
{
    return {GoogleConfig::driveFileScope()};
}

QCoro::Task<bool> DesktopDriveAuth::restoreSession()
{
    if (isSignedIn())
        co_return true;
    // A second caller waits for the running restore's signal and takes its answer, so one refresh
    // request serves both.
    if (m_restoring) {
        const bool shared = co_await qCoro(this, &DesktopDriveAuth::restoreFinished);
        co_return shared;
    }
    m_restoring = true;
    bool result = false;
    try {
        result = co_await runRestore();
    } catch (...) {
        // An error has to end here as false: if it escaped, m_restoring would stay set and later
        // callers would wait for a signal that does not come.
        result = false;
    }
    // Cleared before the signal, so a waiter resumed by it can start a new restore instead of
    // waiting on this one.
    m_restoring = false;
    emit restoreFinished(result);
    co_return result;
}

QCoro::Task<bool> DesktopDriveAuth::runRestore()
{
    if (!m_config.isConfigured())
        co_return false;
    std::optional<QString> text;
    try {
        text = co_await m_secrets.read();
    } catch (...) {
        co_return false;
    }
    if (!text)
        co_return false;
    const std::optional<StoredDriveSession> session = StoredDriveSession::decode(*text);
    if (!session)
        co_return false;
    // A grant lacking a scope needed now cannot be widened by a refresh, so it is dropped and the
    // user has to consent again.
    if (!session->covers(requiredScopes())) {
        co_await forgetStoredSession();
        co_return false;
    }

    NetworkPtr plain(new QNetworkAccessManager());
    GoogleTokenEndpoint endpoint(*plain, m_config);
    QString refreshToken = session->refreshToken;
    QStringList scopes = session->scopes;
    OAuthCredentials credentials;
    bool refreshed = false;
    // Carried out of the handler in a flag, because co_await is not allowed inside a catch block.
    bool grantRejected = false;
    try {
        credentials = co_await endpoint.refresh(std::move(refreshToken), std::move(scopes), m_requestTimeLimitMs);
        refreshed = true;
    } catch (const TokenEndpointException &e) {
        grantRejected = e.grantRejected();
    }
    if (!refreshed) {
        plain.reset();
        // 400 and 401 mean the grant was revoked or has expired; anything
        // else may pass, so the grant is kept for the next attempt.
        if (grantRejected)
            co_await forgetStoredSession();
        co_return false;
    }
    if (isSignedIn())
        co_return true; // an interactive sign-in finished meanwhile and wins
    m_plain = std::move(plain);
    m_client = std::make_unique<AuthorizedClient>(*m_plain, m_config, std::move(credentials), m_requestTimeLimitMs);
    co_return true;
}

QCoro::Task<bool> DesktopDriveAuth::signIn()
{
    if (!m_config.isConfigured())
        throw SignInFailedException();
    const QDeadlineTimer deadline(m_signInTimeLimitMs);
    NetworkPtr plain(new QNetworkAccessManager());
    std::unique_ptr<LoopbackSignInFlow, LaterDeleter> flow(new LoopbackSignInFlow(m_config, m_launcher, m_signInTimeLimitMs));
    // The wait is set up before start(), so a finish signalled during start() itself is not
    // missed.
    auto finished = qCoro(flow.get(), &LoopbackSignInFlow::finished);
    m_waitingFlow = flow.get();
    flow->start();
    co_await finished;
    // From here on cancelSignIn() has nothing to act on: once the code has arrived, the exchange
    // runs to its end.
    m_waitingFlow = nullptr;

    switch (flow->result()) {
    case LoopbackSignInFlow::Result::codeReceived:
        break;
    case LoopbackSignInFlow::Result::cancelled:
        co_return false;
    case LoopbackSignInFlow::Result::timedOut:
        throw SignInTimeoutException();
    default:
        throw SignInFailedException();
    }

    GoogleTokenEndpoint endpoint(*plain, m_config);
    QByteArray code = flow->code();
    QByteArray verifier = flow->pkce().verifier;
    QString redirectUri = flow->redirectUri();
    // Browser and code exchange share one time limit: with 60000 ms in all and 45000 spent in the
    // browser, the exchange gets 15000. A used-up deadline gives 1.
    const int remaining = static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
    OAuthCredentials credentials;
    try {
        credentials = co_await endpoint.exchangeCode(std::move(code), std::move(verifier), std::move(redirectUri), remaining);
    } catch (const TokenEndpointException &e) {
        flow->respond(false);
        if (e.timedOut())
            throw SignInTimeoutException();
        throw SignInFailedException();
    }
    flow->respond(true);

    // A new sign-in replaces whatever client there was.
    m_client.reset();
    m_plain = std::move(plain);
    // The credentials are copied here, not moved as in runRestore(), because the refresh token and
    // scopes are still read below.
    m_client = std::make_unique<AuthorizedClient>(*m_plain, m_config, credentials, m_requestTimeLimitMs);

    if (!credentials.refreshToken.isEmpty()) {
        StoredDriveSession session{credentials.refreshToken, credentials.scopes};
        QString encoded = session.encode();
        try {
            co_await m_secrets.write(std::move(encoded));
        } catch (...) {
            // Signed in for this run only; the next run starts signed out.
        }
    }
    co_return true;
}

void DesktopDriveAuth::cancelSignIn()
{
    if (m_waitingFlow)
        m_waitingFlow->cancel();
}

QCoro::Task<> DesktopDriveAuth::signOut()
{
    // Taking both members out before the first co_await makes isSignedIn() false at once, and a
    // sign-in finishing meanwhile is not torn down by this sign-out.
    std::unique_ptr<AuthorizedClient> client = std::move(m_client);
    NetworkPtr plain = std::move(m_plain);
    try {
        co_await forgetStoredSession();
    } catch (...) {
    }
    // Revoking comes after the local removal and its failure is ignored, so an unreachable server
    // cannot stop the sign-out.
    if (client && plain && !client->credentials().refreshToken.isEmpty()) {
        GoogleTokenEndpoint endpoint(*plain, m_config);
        QString token = client->credentials().refreshToken;
        try {
            co_await endpoint.revoke(std::move(token), m_revokeTimeLimitMs);
        } catch (...) {
        }
    }
    client.reset();
    plain.reset();
}

QCoro::Task<> DesktopDriveAuth::forgetStoredSession()
{
    // Falls back to overwriting when removal fails. Errors of both steps are swallowed, so callers
    // need no handling of their own.
    bool removed = true;
    try {
        co_await m_secrets.remove();
    } catch (...) {
        removed = false;
    }
    if (removed)
        co_return;
    // An empty secret reads back as no session.
    QString empty;
    try {
        co_await m_secrets.write(std::move(empty));
    } catch (...) {
    }
}

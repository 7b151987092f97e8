/*
 * Assembles the OAuth client and the service addresses from build constants and environment
 * overrides. Each address goes through one check that silently returns the built-in address when
 * the override is unset or not acceptable. The client id and secret are replaced together.
 */
#include "features/sync/data/google_config.h"

#include "build_config.h"

#include <QHostAddress>

namespace {
// QHostAddress parses literal addresses and does no name lookup, so a host name other than
// localhost gives a null address and is refused, even if it would resolve to this computer.
bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Tokens travel to these addresses, so plain http is accepted only when it
// cannot leave the computer.
QUrl overridden(const QProcessEnvironment &env, const char *name, const QUrl &fallback)
{
    const QString value = env.value(QString::fromLatin1(name));
    if (value.isEmpty())
        return fallback;
    const QUrl url(value, QUrl::StrictMode);
    // A relative text such as drive/v3 can be a valid URL, so a missing host is tested separately.
    if (!url.isValid() || url.host().isEmpty())
        return fallback;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopbackHost(url.host())))
        return url;
    return fallback;
}
} // namespace

GoogleConfig GoogleConfig::fromBuild(const QProcessEnvironment &env)
{
    GoogleConfig config;
    config.clientId = QString::fromUtf8(QUILLBOX_OAUTH_CLIENT_ID);
    config.clientSecret = QString::fromUtf8(QUILLBOX_OAUTH_CLIENT_SECRET);
    const QString testId = env.value(QStringLiteral("QUILLBOX_TEST_OAUTH_CLIENT_ID"));
    if (!testId.isEmpty()) {
        config.clientId = testId;
        // Taken even when unset, so a test id is never paired with the build's secret.
        config.clientSecret = env.value(QStringLiteral("QUILLBOX_TEST_OAUTH_CLIENT_SECRET"));
    }
    config.authorizationUrl = overridden(env, "QUILLBOX_GOOGLE_AUTH_URL",
                                         QUrl(QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth")));
    config.tokenUrl = overridden(env, "QUILLBOX_GOOGLE_TOKEN_URL", QUrl(QStringLiteral("https://oauth2.googleapis.com/token")));
    config.revocationUrl = overridden(env, "QUILLBOX_GOOGLE_REVOKE_URL",
                                      QUrl(QStringLiteral("https://oauth2.googleapis.com/revoke")));
    config.driveBaseUrl = overridden(env, "QUILLBOX_GOOGLE_DRIVE_URL", QUrl(QStringLiteral("https://www.googleapis.com/")));
    // Resolving a relative path replaces whatever follows the last slash: without this, /mock and
    // drive/v3/files would give /drive/v3/files.
    if (!config.driveBaseUrl.path().endsWith(QLatin1Char('/')))
        config.driveBaseUrl.setPath(config.driveBaseUrl.path() + QLatin1Char('/'));
    return config;
}

#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

// Where sync talks to Google, and as which OAuth client. The client comes
// from the build; the addresses are Google's unless the environment points
// them elsewhere at start-up (tests run local servers).
struct GoogleConfig {
    QString clientId;
    QString clientSecret;
    QUrl authorizationUrl;
    QUrl tokenUrl;
    QUrl revocationUrl;
    // The Drive v3 REST API's base; request paths are relative to it.
    QUrl driveBaseUrl;

    // Drive's per-file scope: only files this application created are visible.
    static QString driveFileScope() { return QStringLiteral("https://www.googleapis.com/auth/drive.file"); }

    bool isConfigured() const { return !clientId.isEmpty(); }

    // The build's client and Google's published addresses, with these
    // overrides from `env`: QUILLBOX_GOOGLE_AUTH_URL, QUILLBOX_GOOGLE_TOKEN_URL,
    // QUILLBOX_GOOGLE_REVOKE_URL, QUILLBOX_GOOGLE_DRIVE_URL (absolute https
    // addresses, or plain http to the loopback interface only), and
    // QUILLBOX_TEST_OAUTH_CLIENT_ID / QUILLBOX_TEST_OAUTH_CLIENT_SECRET.
    static GoogleConfig fromBuild(const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
};

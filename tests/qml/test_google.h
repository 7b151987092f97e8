#pragma once

// Google's sign-in and Drive, played on 127.0.0.1 behind the application's
// own sync, for the suites that connect the window to Drive: the fake
// server, the browser the user would consent in, the keychain the grant is
// kept in, and a second computer that shares the same Drive file.

#include "core/storage/data_directory.h"
#include "core/utils/clock.h"
#include "features/backup/application/backup_service.h"
#include "features/backup/domain/backup_data.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/settings/data/settings_repository.h"
#include "features/sync/domain/remote_snapshot.h"
#include "features/sync/domain/stored_drive_session.h"
#include "support/async_test.h"
#include "support/fake_google_server.h"
#include "support/in_memory_secret_store.h"
#include "support/scripted_browser.h"
#include "support/temp_library.h"
#include "test_library.h"

#include <QFile>
#include <QHostAddress>
#include <QObject>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QUrl>
#include <QVariantMap>
#include <memory>

class TestGoogle : public QObject {
    Q_OBJECT
public:
    // Everything the process logs is kept, to look for secrets in it.
    explicit TestGoogle(QObject *parent = nullptr) : QObject(parent)
    {
        s_previousHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context,
                                                       const QString &message) {
            s_log.append(message).append(u'\n');
            if (s_previousHandler)
                s_previousHandler(type, context, message);
        });
    }
    ~TestGoogle() override { qInstallMessageHandler(s_previousHandler); }

    // The application reads Google's addresses and its client when its
    // services are created, so this comes first.
    void pointTheApplicationHere() const
    {
        const QByteArray base = m_google.baseUrl().toString().toUtf8();
        qputenv("QUILLBOX_TEST_OAUTH_CLIENT_ID", m_google.clientId.toUtf8());
        qputenv("QUILLBOX_TEST_OAUTH_CLIENT_SECRET", m_google.clientSecret.toUtf8());
        qputenv("QUILLBOX_GOOGLE_AUTH_URL", m_google.authorizationUrl().toString().toUtf8());
        qputenv("QUILLBOX_GOOGLE_TOKEN_URL", m_google.tokenUrl().toString().toUtf8());
        qputenv("QUILLBOX_GOOGLE_REVOKE_URL", m_google.revocationUrl().toString().toUtf8());
        qputenv("QUILLBOX_GOOGLE_DRIVE_URL", base);
    }
    // The keychain the application keeps its grant in; this object reads it.
    std::unique_ptr<SecretStore> makeSecretStore()
    {
        auto store = std::make_unique<InMemorySecretStore>();
        m_secrets = store.get();
        return store;
    }
    void setLibrary(TestLibrary *library) { m_library = library; }

public slots:
    // The desktop's handler for http addresses: the consent page goes to the
    // test's browser, any other page is an opened link.
    void openUrl(const QUrl &url)
    {
        if (url.host() == m_google.authorizationUrl().host() && url.port() == m_google.authorizationUrl().port()) {
            m_signInPages.append(url);
            return;
        }
        if (m_library)
            m_library->recordOpen(url);
    }

public:
    Q_INVOKABLE int signInPagesOpened() const { return m_signInPages.size(); }
    // The user consents on the newest consent page; the browser then follows
    // the redirect to the application's listener.
    Q_INVOKABLE bool consent()
    {
        if (m_signInPages.isEmpty())
            return false;
        m_browser = std::make_unique<ScriptedBrowser>();
        return m_browser->openExternally(m_signInPages.last());
    }
    // What the application's listener answered the browser (0 before it did).
    Q_INVOKABLE int browserStatus() const { return m_browser && m_browser->finished ? m_browser->finalStatus : 0; }
    // The redirect address of the newest consent page, for a browser that
    // comes back after the application stopped waiting.
    Q_INVOKABLE bool listenerAnswers() const
    {
        if (m_signInPages.isEmpty())
            return false;
        const QUrl redirect(QUrlQuery(m_signInPages.last()).queryItemValue(QStringLiteral("redirect_uri"),
                                                                            QUrl::FullyDecoded));
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, redirect.port());
        return probe.waitForConnected(1000);
    }

    Q_INVOKABLE bool hasStoredGrant() const { return m_secrets && m_secrets->value.has_value(); }
    Q_INVOKABLE bool storedGrantIsValid() const
    {
        if (!hasStoredGrant())
            return false;
        const auto session = StoredDriveSession::decode(*m_secrets->value);
        return session && m_google.isRefreshTokenValid(session->refreshToken);
    }
    // Where a code or token Google handed out has ended up: the library file
    // (with its write-ahead log), the backup on Drive or the log. Empty when
    // they stayed in memory and the keychain.
    Q_INVOKABLE QStringList placesHoldingSecrets() const
    {
        QList<QPair<QString, QByteArray>> places;
        for (const QString &suffix : {QString(), QStringLiteral("-wal")}) {
            QFile file(DataDirectory::databaseFilePath() + suffix);
            if (file.open(QIODevice::ReadOnly))
                places.append({QStringLiteral("library") + suffix, file.readAll()});
        }
        for (const FakeGoogleServer::File &f : m_google.files)
            places.append({QStringLiteral("Drive backup"), f.content});
        places.append({QStringLiteral("log"), s_log.toUtf8()});
        QStringList found;
        for (const QString &secret : m_google.issuedSecrets) {
            for (const auto &[name, bytes] : places) {
                if (bytes.contains(secret.toUtf8()))
                    found << name + QStringLiteral(": ") + secret;
            }
        }
        return found;
    }
    Q_INVOKABLE int secretsIssued() const { return static_cast<int>(m_google.issuedSecrets.size()); }
    Q_INVOKABLE int uploads() const { return m_google.uploads(); }
    Q_INVOKABLE int revokeCalls() const { return m_google.revokeCalls; }
    Q_INVOKABLE int remoteFiles() const { return static_cast<int>(m_google.files.size()); }
    // Uploads answer with this HTTP status (0: normally).
    Q_INVOKABLE void failUploads(int status) { m_google.uploadStatus = status; }
    // Drive's file listing waits this long, so a sync stays visibly busy.
    Q_INVOKABLE void delayListing(int ms) { m_google.listDelayMs = ms; }

    // The titles of the links in the backup on Drive, in the document's order.
    Q_INVOKABLE QStringList remoteLinkTitles() const
    {
        const FakeGoogleServer::File *file = remote();
        if (!file)
            return {};
        auto task = BackupService::decodeOffThread(file->content);
        const std::shared_ptr<const BackupData> data = TestAsync::await(std::move(task));
        QStringList titles;
        for (const Link &link : data->links)
            titles << link.title;
        return titles;
    }

    // Another computer pulls the Drive file into its own library, changes
    // settings there, adds a link to `categoryId` and pushes, a little later
    // than anything this window did.
    Q_INVOKABLE bool pushFromAnotherComputer(const QVariantMap &settings, const QString &categoryId,
                                             const QString &title, const QString &url)
    {
        FakeGoogleServer::File *file = remote();
        if (!file)
            return false;
        TempLibrary other;
        BackupService backup(*other.db);
        TestAsync::await(backup.importBackup(file->content));
        SettingsRepositorySqlite otherSettings(*other.db);
        for (auto it = settings.begin(); it != settings.end(); ++it)
            TestAsync::await(otherSettings.set(it.key(), it.value().toString()));
        LinkRepositorySqlite links(*other.db);
        Link added = Fixtures::link(QStringLiteral("00000000-0000-4000-8000-0000000000aa"), categoryId, title, url);
        TestAsync::await(links.upsertAll({added}));
        const QString at = systemUtcNow().plusSeconds(5).toIsoString();
        file->content = TestAsync::await(backup.exportBackup());
        file->appProperties.insert(QString::fromLatin1(RemoteSnapshot::exportedAtProperty), at);
        file->modifiedTime = at;
        return true;
    }

private:
    FakeGoogleServer::File *remote() const
    {
        for (FakeGoogleServer::File &f : m_google.files) {
            if (!f.trashed && f.name == QLatin1String(RemoteSnapshot::fileName))
                return &f;
        }
        return nullptr;
    }

    static inline QString s_log;
    static inline QtMessageHandler s_previousHandler = nullptr;
    mutable FakeGoogleServer m_google;
    std::unique_ptr<ScriptedBrowser> m_browser;
    InMemorySecretStore *m_secrets = nullptr;
    TestLibrary *m_library = nullptr;
    QList<QUrl> m_signInPages;
};

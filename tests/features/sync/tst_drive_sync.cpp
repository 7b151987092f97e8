#include "core/utils/clock.h"
#include "features/backup/application/backup_service.h"
#include "features/backup/domain/backup_codec.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/settings/data/settings_repository.h"
#include "features/settings/domain/settings_keys.h"
#include "features/sync/application/desktop_drive_auth.h"
#include "features/sync/application/drive_sync_service.h"
#include "features/sync/domain/stored_drive_session.h"
#include "support/async_test.h"
#include "support/fake_google_server.h"
#include "support/in_memory_secret_store.h"
#include "support/scripted_browser.h"
#include "support/temp_library.h"

#include <QtTest>


namespace {
const QString fileName = QStringLiteral("quill_keeper_backup.json");

// A library on a real SQLite file, signed in to the fake Google with a grant
// restored from the secret store, and the sync service over both.
struct Rig {
    TempLibrary library;
    LinkRepositorySqlite links{*library.db};
    CategoryRepositorySqlite categories{*library.db};
    SettingsRepositorySqlite settings{*library.db};
    BackupService backup{*library.db};
    FakeGoogleServer google;
    InMemorySecretStore secrets;
    ScriptedBrowser browser;
    std::unique_ptr<DesktopDriveAuth> auth;
    std::unique_ptr<DriveSyncService> sync;

    explicit Rig(bool signIn = true, bool configured = true)
    {
        GoogleConfig c;
        c.clientId = configured ? google.clientId : QString();
        c.clientSecret = google.clientSecret;
        c.authorizationUrl = google.authorizationUrl();
        c.tokenUrl = google.tokenUrl();
        c.revocationUrl = google.revocationUrl();
        c.driveBaseUrl = google.baseUrl();
        auth = std::make_unique<DesktopDriveAuth>(c, secrets, browser);
        sync = std::make_unique<DriveSyncService>(*auth, c.driveBaseUrl, backup, *library.db, links, categories,
                                                  settings);
        if (signIn) {
            secrets.value = StoredDriveSession{google.grantRefreshToken(),
                                               {QStringLiteral("https://www.googleapis.com/auth/drive.file")}}
                                .encode();
            if (!TestAsync::await(auth->restoreSession()))
                throw std::runtime_error("restore failed");
        }
    }

    SyncOutcome syncNow() { return TestAsync::await(sync->syncNow()).outcome; }
    std::optional<QString> lastSyncedText() { return TestAsync::await(settings.get(SettingsKeys::syncLastSyncedAt)); }
    QStringList linkIds()
    {
        QStringList ids;
        for (const Link &l : TestAsync::await(links.all(true)))
            ids << l.id;
        ids.sort();
        return ids;
    }
    void addLink(const QString &id, Instant updatedAt)
    {
        TestAsync::await(categories.upsert(Fixtures::category("c-local", std::nullopt, "Local")));
        Link link = Fixtures::link(id, "c-local", "Local " + id);
        link.updatedAt = updatedAt;
        TestAsync::await(links.upsert(link));
    }
    // A remote backup file holding one category and one link named after `tag`.
    FakeGoogleServer::File &addRemote(const QString &id, const QString &tag, const QString &exportedAt,
                                      const QString &modifiedTime = QStringLiteral("2020-01-01T00:00:00.000Z"),
                                      qint64 schemaVersion = kBackupSchemaVersion)
    {
        BackupData data;
        data.schemaVersion = schemaVersion;
        data.exportedAt = Instant::fromUtc(2025, 1, 1);
        data.categories.append(Fixtures::category("c-" + tag, std::nullopt, "Remote " + tag));
        data.links.append(Fixtures::link("l-" + tag, "c-" + tag, "Remote " + tag));
        data.settings.insert(SettingsKeys::themeMode, QStringLiteral("dark"));
        FakeGoogleServer::File file;
        file.id = id;
        file.name = fileName;
        file.modifiedTime = modifiedTime;
        if (!exportedAt.isNull())
            file.appProperties.insert(QStringLiteral("exportedAt"), exportedAt);
        file.content = encodeBackupUtf8(data);
        google.files.append(file);
        return google.files.last();
    }
    int downloads() const
    {
        int n = 0;
        for (const auto &r : google.driveRequests)
            n += r.query.queryItemValue("alt") == QLatin1String("media") ? 1 : 0;
        return n;
    }
};
} // namespace

class TestDriveSync : public QObject {
    Q_OBJECT
private slots:
    void firstSyncPushesThenIsUpToDate();
    void localChangePushesOverTheSameFile();
    void pullReplacesTheLibraryAndStoresTheRemoteInstant();
    void neverSyncedWithLaterLocalChangesPushes();
    void chooseAmongSeveralRemoteFiles_data();
    void chooseAmongSeveralRemoteFiles();
    void linkAddedDuringDownloadStopsThePull();
    void newerRemoteSchemaFailsAndChangesNothing();
    void pullWhoseMarkerCannotBeWrittenChangesNothing();
    void failedUploadStoresNoInstant();
    void unavailableOrSignedOut();
};

void TestDriveSync::firstSyncPushesThenIsUpToDate()
{
    Rig rig;
    QCOMPARE(rig.syncNow(), SyncOutcome::pushed);
    QCOMPARE(rig.google.files.size(), 1);
    const auto &file = rig.google.files.first();
    QCOMPARE(file.name, fileName);
    const QString exportedAt = file.appProperties.value("exportedAt");
    QVERIFY(Instant::parse(exportedAt));
    QVERIFY(exportedAt.endsWith('Z'));
    QCOMPARE(rig.lastSyncedText(), std::optional<QString>(exportedAt));
    // The upload is a real backup document of the (empty) library.
    const BackupData uploaded = decodeBackupUtf8(file.content);
    QVERIFY(uploaded.links.isEmpty());
    QVERIFY(!file.content.contains("refresh"));
    QVERIFY(!file.content.contains("ya29"));
    QCOMPARE(TestAsync::await(rig.sync->lastSyncedAt()), Instant::parse(exportedAt));

    QCOMPARE(rig.syncNow(), SyncOutcome::upToDate);
    QCOMPARE(rig.google.uploads(), 1);
    QCOMPARE(rig.lastSyncedText(), std::optional<QString>(exportedAt));
}

void TestDriveSync::localChangePushesOverTheSameFile()
{
    Rig rig;
    QCOMPARE(rig.syncNow(), SyncOutcome::pushed);
    const QString id = rig.google.files.first().id;
    rig.addLink("l-new", systemUtcNow().plusSeconds(5));
    QCOMPARE(rig.syncNow(), SyncOutcome::pushed);
    QCOMPARE(rig.google.files.size(), 1);
    QCOMPARE(rig.google.files.first().id, id);
    QCOMPARE(rig.google.files.first().name, fileName);
    QCOMPARE(rig.google.driveRequests.last().method, QByteArray("PATCH"));
    const BackupData uploaded = decodeBackupUtf8(rig.google.files.first().content);
    QCOMPARE(uploaded.links.size(), 1);
    QCOMPARE(uploaded.links.first().id, QStringLiteral("l-new"));
}

void TestDriveSync::pullReplacesTheLibraryAndStoresTheRemoteInstant()
{
    Rig rig;
    rig.addLink("l-old", Instant::fromUtc(2024, 6, 1));
    rig.addRemote("f1", "remote", "2025-02-01T08:00:00.000Z");
    QCOMPARE(rig.syncNow(), SyncOutcome::pulled);
    QCOMPARE(rig.linkIds(), QStringList{"l-remote"});
    QCOMPARE(TestAsync::await(rig.settings.get(SettingsKeys::themeMode)), std::optional<QString>("dark"));
    QCOMPARE(rig.lastSyncedText(), std::optional<QString>("2025-02-01T08:00:00.000Z"));
    QCOMPARE(rig.google.uploads(), 0);
    QCOMPARE(rig.syncNow(), SyncOutcome::upToDate);
}

void TestDriveSync::neverSyncedWithLaterLocalChangesPushes()
{
    Rig rig;
    rig.addLink("l-local", Instant::fromUtc(2025, 6, 1));
    rig.addRemote("f1", "remote", "2025-02-01T08:00:00.000Z");
    QCOMPARE(rig.syncNow(), SyncOutcome::pushed);
    QCOMPARE(rig.linkIds(), QStringList{"l-local"});
    QCOMPARE(rig.google.files.size(), 1);
    QCOMPARE(decodeBackupUtf8(rig.google.files.first().content).links.first().id, QStringLiteral("l-local"));
}

void TestDriveSync::chooseAmongSeveralRemoteFiles_data()
{
    QTest::addColumn<QString>("exportedA");
    QTest::addColumn<QString>("modifiedA");
    QTest::addColumn<QString>("exportedB");
    QTest::addColumn<QString>("modifiedB");
    QTest::addColumn<QString>("pulledTag");
    const QString old = QStringLiteral("2020-01-01T00:00:00.000Z");
    QTest::newRow("later exportedAt") << "2025-02-01T08:00:00.000Z" << old << "2025-02-01T09:00:00.000Z" << old << "b";
    QTest::newRow("equal instants: smaller id") << "2025-02-01T08:00:00.000Z" << old << "2025-02-01T08:00:00.000Z"
                                                << old << "a";
    QTest::newRow("no exportedAt: Drive's modification time")
        << QString() << "2025-03-01T00:00:00.000Z" << "2025-02-01T09:00:00.000Z" << old << "a";
}

void TestDriveSync::chooseAmongSeveralRemoteFiles()
{
    QFETCH(QString, exportedA);
    QFETCH(QString, modifiedA);
    QFETCH(QString, exportedB);
    QFETCH(QString, modifiedB);
    QFETCH(QString, pulledTag);
    Rig rig;
    // Listed in the other order than the ids sort.
    rig.addRemote("id-b", "b", exportedB, modifiedB);
    rig.addRemote("id-a", "a", exportedA, modifiedA);
    // A trashed file and a file of another name are never looked at.
    rig.addRemote("id-0", "trashed", "2030-01-01T00:00:00.000Z").trashed = true;
    rig.addRemote("id-1", "other", "2030-01-01T00:00:00.000Z").name = "other.json";
    QCOMPARE(rig.syncNow(), SyncOutcome::pulled);
    QCOMPARE(rig.linkIds(), QStringList{"l-" + pulledTag});
}

void TestDriveSync::linkAddedDuringDownloadStopsThePull()
{
    Rig rig;
    rig.addLink("l-before", Instant::fromUtc(2024, 6, 1));
    rig.addRemote("f1", "remote", "2025-02-01T08:00:00.000Z");
    rig.google.downloadDelayMs = 1500;
    auto running = rig.sync->syncNow();
    QVERIFY(TestAsync::waitUntil([&] { return rig.downloads() == 1; }));
    rig.addLink("l-during", systemUtcNow());
    QCOMPARE(TestAsync::await(std::move(running)).outcome, SyncOutcome::localChanged);
    QCOMPARE(rig.linkIds(), (QStringList{"l-before", "l-during"}));
    QCOMPARE(rig.lastSyncedText(), std::optional<QString>());

    // The next sync keeps the local changes by pushing them.
    rig.google.downloadDelayMs = 0;
    QCOMPARE(rig.syncNow(), SyncOutcome::pushed);
    QCOMPARE(decodeBackupUtf8(rig.google.files.first().content).links.size(), 2);
}

void TestDriveSync::newerRemoteSchemaFailsAndChangesNothing()
{
    Rig rig;
    rig.addLink("l-local", Instant::fromUtc(2024, 6, 1));
    rig.addRemote("f1", "future", "2025-02-01T08:00:00.000Z", "2020-01-01T00:00:00.000Z", kBackupSchemaVersion + 1);
    QCOMPARE(rig.syncNow(), SyncOutcome::failed);
    QCOMPARE(rig.linkIds(), QStringList{"l-local"});
    QCOMPARE(rig.lastSyncedText(), std::optional<QString>());
    QCOMPARE(rig.google.uploads(), 0);
}

// The pulled library and the last-synced marker land together: when the
// marker cannot be written (a trigger refuses it here, as a crash between two
// writes would), the library stays as it was.
void TestDriveSync::pullWhoseMarkerCannotBeWrittenChangesNothing()
{
    Rig rig;
    rig.addLink("l-local", Instant::fromUtc(2024, 6, 1));
    rig.addRemote("f1", "remote", "2025-02-01T08:00:00.000Z");
    rig.library.rawExec("CREATE TRIGGER refuse_marker BEFORE INSERT ON settings_entries "
                        "WHEN new.key = 'sync_last_synced_at' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    QCOMPARE(rig.syncNow(), SyncOutcome::failed);
    QCOMPARE(rig.linkIds(), QStringList{"l-local"});
    QCOMPARE(TestAsync::await(rig.settings.get(SettingsKeys::themeMode)), std::optional<QString>());
    QCOMPARE(rig.lastSyncedText(), std::optional<QString>());
}

void TestDriveSync::failedUploadStoresNoInstant()
{
    Rig rig;
    rig.google.uploadStatus = 500;
    QCOMPARE(rig.syncNow(), SyncOutcome::failed);
    QCOMPARE(rig.lastSyncedText(), std::optional<QString>());
    rig.google.uploadStatus = 0;
    QCOMPARE(rig.syncNow(), SyncOutcome::pushed);
}

void TestDriveSync::unavailableOrSignedOut()
{
    {
        Rig rig(false);
        QCOMPARE(rig.syncNow(), SyncOutcome::notSignedIn);
        QVERIFY(rig.google.driveRequests.isEmpty());
    }
    {
        Rig rig(false, false);
        QCOMPARE(rig.syncNow(), SyncOutcome::notSupported);
    }
    {
        // A revoked grant: the renewal fails and so does the sync.
        Rig rig;
        const Instant later = systemUtcNow().plusSeconds(7200);
        setClockForTesting([later] { return later; });
        rig.google.refreshStatus = 400;
        QCOMPARE(rig.syncNow(), SyncOutcome::failed);
        setClockForTesting({});
    }
}

QTEST_GUILESS_MAIN(TestDriveSync)
#include "tst_drive_sync.moc"

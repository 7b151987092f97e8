/*
 * Runs the Drive sync service over a real SQLite library and a fake Google server, and checks
 * which way a sync goes: push, pull, nothing to do, stopped or failed. A test builds a Rig, stamps
 * local rows and remote files with chosen instants, since those decide the direction, and starts a
 * sync. It then compares the outcome with what is left in the library, the stored last-synced
 * instant and the server's files. Delays in the fake server open the window for edits during a
 * download and stand for a server that never answers. The test clock is shared by the whole
 * process, so a test that moves it must put it back.
 */
#include "core/utils/clock.h"
#include "features/backup/application/backup_service.h"
#include "features/backup/data/backup_files.h"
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
#include "support/file_privacy.h"
#include "support/in_memory_secret_store.h"
#include "support/scripted_browser.h"
#include "support/temp_library.h"

#include <QElapsedTimer>
#include <limits>
#include <QtTest>


namespace {
// The service finds its document by this name, so a remote file called anything else is passed
// over.
const QString fileName = QStringLiteral("quill_keeper_backup.json");

// A library on a real SQLite file, signed in to the fake Google with a grant
// restored from the secret store, and the sync service over both.
struct Rig {
    // Member order matters. The repositories and the backup service are built from library.db, so
    // the library comes first. Destruction runs backwards: sync goes before the auth it was built
    // on, and both go before the browser, secrets, server and database they were given.
    TempLibrary library;
    LinkRepositorySqlite links{*library.db};
    CategoryRepositorySqlite categories{*library.db};
    SettingsRepositorySqlite settings{*library.db};
    BackupService backup{*library.db};
    FakeGoogleServer google;
    InMemorySecretStore secrets;
    ScriptedBrowser browser;
    // Held by pointer because the constructor body must first fill the configuration with the fake
    // server's addresses.
    std::unique_ptr<DesktopDriveAuth> auth;
    std::unique_ptr<DriveSyncService> sync;

    // With signIn off the secret store stays empty. With configured off the client id is empty,
    // which makes a sync answer notSupported. A request time limit of 0 leaves the auth object's
    // own limit alone.
    explicit Rig(bool signIn = true, bool configured = true, int requestTimeLimitMs = 0)
    {
        GoogleConfig c;
        c.clientId = configured ? google.clientId : QString();
        c.clientSecret = google.clientSecret;
        c.authorizationUrl = google.authorizationUrl();
        c.tokenUrl = google.tokenUrl();
        c.revocationUrl = google.revocationUrl();
        c.driveBaseUrl = google.baseUrl();
        auth = std::make_unique<DesktopDriveAuth>(c, secrets, browser);
        // Set before the session is restored, so the limit already covers the first token request.
        if (requestTimeLimitMs > 0)
            auth->setRequestTimeLimitMs(requestTimeLimitMs);
        sync = std::make_unique<DriveSyncService>(*auth, c.driveBaseUrl, backup, *library.db, links, categories,
                                                  settings);
        if (signIn) {
            // Written in the app's own stored form, with a refresh token the fake server has
            // granted. Restoring it takes the same path as a normal start and needs no browser
            // sign-in.
            secrets.value = StoredDriveSession{google.grantRefreshToken(),
                                               {QStringLiteral("https://www.googleapis.com/auth/drive.file")}}
                                .encode();
            // Thrown, because QVERIFY would only return from this constructor and let the test run
            // on with a signed-out rig.
            if (!TestAsync::await(auth->restoreSession()))
                throw std::runtime_error("restore failed");
        }
    }

    SyncOutcome syncNow() { return TestAsync::await(sync->syncNow()).outcome; }
    // The raw stored text, so tests can compare it character by character with the remote
    // property. It is nullopt as long as no sync has stored an instant.
    std::optional<QString> lastSyncedText() { return TestAsync::await(settings.get(SettingsKeys::syncLastSyncedAt)); }
    QStringList linkIds()
    {
        QStringList ids;
        for (const Link &l : TestAsync::await(links.all(true)))
            ids << l.id;
        // Sorted, so the comparisons do not depend on the order the repository returns.
        ids.sort();
        return ids;
    }
    void addLink(const QString &id, Instant updatedAt)
    {
        // The category goes in first because the link refers to it. Being an upsert, it can be
        // repeated for each added link.
        TestAsync::await(categories.upsert(Fixtures::category("c-local", std::nullopt, "Local")));
        Link link = Fixtures::link(id, "c-local", "Local " + id);
        // Replaces the fixture's own stamp: whether this instant is before or after the remote one
        // is what sends a sync one way or the other.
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
        // The instant inside the document is fixed and differs from the exportedAt property set
        // below, so a test can tell which of the two was stored after a pull.
        data.exportedAt = Instant::fromUtc(2025, 1, 1);
        data.categories.append(Fixtures::category("c-" + tag, std::nullopt, "Remote " + tag));
        data.links.append(Fixtures::link("l-" + tag, "c-" + tag, "Remote " + tag));
        data.settings.insert(SettingsKeys::themeMode, QStringLiteral("dark"));
        FakeGoogleServer::File file;
        file.id = id;
        file.name = fileName;
        file.modifiedTime = modifiedTime;
        // A null text leaves the property out, and the service then has to go by modifiedTime. The
        // third row of chooseAmongSeveralRemoteFiles relies on this.
        if (!exportedAt.isNull())
            file.appProperties.insert(QStringLiteral("exportedAt"), exportedAt);
        file.content = encodeBackupUtf8(data);
        google.files.append(file);
        // The reference points into the server's list, so use it at once: adding another file may
        // move the elements.
        return google.files.last();
    }
    // A remote backup file as another computer uploads it: `links` named
    // l-<tag><n>, every row stamped `stamped`, uploaded at `exportedAt`.
    FakeGoogleServer::File &putRemote(const QString &tag, Instant exportedAt, Instant stamped, int links = 1)
    {
        BackupData data;
        data.schemaVersion = kBackupSchemaVersion;
        data.exportedAt = exportedAt;
        Category category = Fixtures::category("c-" + tag, std::nullopt, "Remote " + tag);
        category.updatedAt = stamped;
        data.categories.append(category);
        for (int i = 0; i < links; ++i) {
            // Tag "r" gives l-r0, l-r1 and so on, while tag "r1-" gives l-r1-0.
            Link link = Fixtures::link(QStringLiteral("l-%1%2").arg(tag).arg(i), "c-" + tag, "Remote " + tag);
            link.updatedAt = stamped;
            data.links.append(link);
        }
        // Only the first call adds a file. Later calls overwrite the first one and keep its id, as
        // repeated uploads from one other computer would, so the service never has to choose
        // between files here.
        if (google.files.isEmpty()) {
            FakeGoogleServer::File file;
            file.id = QStringLiteral("f-remote");
            file.name = fileName;
            google.files.append(file);
        }
        FakeGoogleServer::File &file = google.files.first();
        // The property and the document carry the same instant here, unlike in addRemote.
        // Inserting again replaces the earlier value.
        file.appProperties.insert(QStringLiteral("exportedAt"), exportedAt.toIsoString());
        file.content = encodeBackupUtf8(data);
        return file;
    }
    QString backupFolder() const { return library.dir.filePath(QStringLiteral("backups")); }
    QStringList backupFiles() const { return BackupFolder(backupFolder()).files(); }
    // Counts the content requests the server has received, recognised by alt=media. The tests wait
    // for this number to rise to know that a delayed download is under way.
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

    void localEditAfterPullFromClockAheadPushes_data();
    void localEditAfterPullFromClockAheadPushes();
    void editDuringDownloadBelowPulledStampsStopsThePull();
    void pullsKeepTheLastFiveLibrariesAsBackups();
    void silentServerEndsTheSync_data();
    void silentServerEndsTheSync();
    void silentTokenEndpointEndsTheRestore();
    void oversizedRemoteDocumentIsRefused();
    void pullKeepsTheLockAndMendsTheRemoteDocument();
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
    // The stored instant is the very text put on the remote file. The next sync finds the two
    // equal and has nothing to do.
    QCOMPARE(rig.lastSyncedText(), std::optional<QString>(exportedAt));
    // The upload is a real backup document of the (empty) library.
    const BackupData uploaded = decodeBackupUtf8(file.content);
    QVERIFY(uploaded.links.isEmpty());
    // Nothing from the sign-in may travel in the uploaded document.
    QVERIFY(!file.content.contains("refresh"));
    QVERIFY(!file.content.contains("ya29"));
    QCOMPARE(TestAsync::await(rig.sync->lastSyncedAt()), Instant::parse(exportedAt));

    QCOMPARE(rig.syncNow(), SyncOutcome::upToDate);
    // The upload count is still 1, so upToDate means that nothing was sent, not that the same
    // document went up again.
    QCOMPARE(rig.google.uploads(), 1);
    QCOMPARE(rig.lastSyncedText(), std::optional<QString>(exportedAt));
}

void TestDriveSync::localChangePushesOverTheSameFile()
{
    Rig rig;
    QCOMPARE(rig.syncNow(), SyncOutcome::pushed);
    const QString id = rig.google.files.first().id;
    // Five seconds ahead, so the edit is clearly later than the instant the push has just stored,
    // even when both fall within the same moment.
    rig.addLink("l-new", systemUtcNow().plusSeconds(5));
    QCOMPARE(rig.syncNow(), SyncOutcome::pushed);
    QCOMPARE(rig.google.files.size(), 1);
    QCOMPARE(rig.google.files.first().id, id);
    QCOMPARE(rig.google.files.first().name, fileName);
    // PATCH updates an existing Drive file. A POST would have created a second file of the same
    // name.
    QCOMPARE(rig.google.driveRequests.last().method, QByteArray("PATCH"));
    const BackupData uploaded = decodeBackupUtf8(rig.google.files.first().content);
    QCOMPARE(uploaded.links.size(), 1);
    QCOMPARE(uploaded.links.first().id, QStringLiteral("l-new"));
}

void TestDriveSync::pullReplacesTheLibraryAndStoresTheRemoteInstant()
{
    Rig rig;
    // The local link is from June 2024 and the remote export from February 2025, so the remote
    // side is newer and wins.
    rig.addLink("l-old", Instant::fromUtc(2024, 6, 1));
    rig.addRemote("f1", "remote", "2025-02-01T08:00:00.000Z");
    QCOMPARE(rig.syncNow(), SyncOutcome::pulled);
    // A pull replaces and does not merge: l-old is gone.
    QCOMPARE(rig.linkIds(), QStringList{"l-remote"});
    QCOMPARE(TestAsync::await(rig.settings.get(SettingsKeys::themeMode)), std::optional<QString>("dark"));
    // This is the remote file's property, neither the time of the pull nor the January instant
    // inside the document.
    QCOMPARE(rig.lastSyncedText(), std::optional<QString>("2025-02-01T08:00:00.000Z"));
    QCOMPARE(rig.google.uploads(), 0);
    // The rows just written by the pull must not count as local changes, or every pull would be
    // followed by a push.
    QCOMPARE(rig.syncNow(), SyncOutcome::upToDate);
}

void TestDriveSync::neverSyncedWithLaterLocalChangesPushes()
{
    Rig rig;
    // June 2025 is later than the remote export of February, and there is no last-synced instant
    // to compare with, so the local library goes up.
    rig.addLink("l-local", Instant::fromUtc(2025, 6, 1));
    rig.addRemote("f1", "remote", "2025-02-01T08:00:00.000Z");
    QCOMPARE(rig.syncNow(), SyncOutcome::pushed);
    QCOMPARE(rig.linkIds(), QStringList{"l-local"});
    QCOMPARE(rig.google.files.size(), 1);
    // The push overwrote the remote file, so the local link now stands where the remote one was.
    QCOMPARE(decodeBackupUtf8(rig.google.files.first().content).links.first().id, QStringLiteral("l-local"));
}

void TestDriveSync::chooseAmongSeveralRemoteFiles_data()
{
    QTest::addColumn<QString>("exportedA");
    QTest::addColumn<QString>("modifiedA");
    QTest::addColumn<QString>("exportedB");
    QTest::addColumn<QString>("modifiedB");
    QTest::addColumn<QString>("pulledTag");
    // An early modification time, so a row that uses it is decided by exportedAt alone.
    const QString old = QStringLiteral("2020-01-01T00:00:00.000Z");
    // Nine o'clock beats eight, so file b is pulled.
    QTest::newRow("later exportedAt") << "2025-02-01T08:00:00.000Z" << old << "2025-02-01T09:00:00.000Z" << old << "b";
    // With equal instants the ids decide: "id-a" sorts before "id-b", although b is listed first.
    QTest::newRow("equal instants: smaller id") << "2025-02-01T08:00:00.000Z" << old << "2025-02-01T08:00:00.000Z"
                                                << old << "a";
    // File a has no exportedAt, so its modification time of 1 March stands in and beats b's export
    // of 1 February.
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
    // Both decoys carry an instant in 2030 and an id that sorts before "id-a", so either would win
    // if it were considered at all.
    rig.addRemote("id-1", "other", "2030-01-01T00:00:00.000Z").name = "other.json";
    QCOMPARE(rig.syncNow(), SyncOutcome::pulled);
    QCOMPARE(rig.linkIds(), QStringList{"l-" + pulledTag});
}

void TestDriveSync::linkAddedDuringDownloadStopsThePull()
{
    Rig rig;
    rig.addLink("l-before", Instant::fromUtc(2024, 6, 1));
    rig.addRemote("f1", "remote", "2025-02-01T08:00:00.000Z");
    // Long enough for a local write to land between the request for the document and its arrival.
    rig.google.downloadDelayMs = 1500;
    // Started but not awaited, so the test can act while the sync is running.
    auto running = rig.sync->syncNow();
    // Once the server has seen the download request, the service has already decided to pull. An
    // edit made before that could have changed the decision instead of interrupting the pull.
    QVERIFY(TestAsync::waitUntil([&] { return rig.downloads() == 1; }));
    rig.addLink("l-during", systemUtcNow());
    QCOMPARE(TestAsync::await(std::move(running)).outcome, SyncOutcome::localChanged);
    QCOMPARE(rig.linkIds(), (QStringList{"l-before", "l-during"}));
    // With no instant stored, the stopped pull leaves no trace, and the next sync decides afresh.
    QCOMPARE(rig.lastSyncedText(), std::optional<QString>());

    // The next sync keeps the local changes by pushing them.
    rig.google.downloadDelayMs = 0;
    QCOMPARE(rig.syncNow(), SyncOutcome::pushed);
    // Both local links go up, the one from before the download and the one from during it.
    QCOMPARE(decodeBackupUtf8(rig.google.files.first().content).links.size(), 2);
}

void TestDriveSync::newerRemoteSchemaFailsAndChangesNothing()
{
    Rig rig;
    rig.addLink("l-local", Instant::fromUtc(2024, 6, 1));
    // One version above what this build writes, the smallest step that must be refused.
    rig.addRemote("f1", "future", "2025-02-01T08:00:00.000Z", "2020-01-01T00:00:00.000Z", kBackupSchemaVersion + 1);
    QCOMPARE(rig.syncNow(), SyncOutcome::failed);
    QCOMPARE(rig.linkIds(), QStringList{"l-local"});
    QCOMPARE(rig.lastSyncedText(), std::optional<QString>());
    // Nothing is uploaded either: falling back to a push would overwrite the newer document with
    // an older form.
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
    // The trigger refuses only the marker's key, so the rows and the other settings can still be
    // written. ABORT undoes just the failing statement, and it takes a transaction around the
    // whole pull to take the rest back.
    rig.library.rawExec("CREATE TRIGGER refuse_marker BEFORE INSERT ON settings_entries "
                        "WHEN new.key = 'sync_last_synced_at' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    QCOMPARE(rig.syncNow(), SyncOutcome::failed);
    QCOMPARE(rig.linkIds(), QStringList{"l-local"});
    // The remote document holds "dark" and no theme was ever set here, so any value would be left
    // over from the refused pull.
    QCOMPARE(TestAsync::await(rig.settings.get(SettingsKeys::themeMode)), std::optional<QString>());
    QCOMPARE(rig.lastSyncedText(), std::optional<QString>());
}

void TestDriveSync::failedUploadStoresNoInstant()
{
    Rig rig;
    rig.google.uploadStatus = 500;
    QCOMPARE(rig.syncNow(), SyncOutcome::failed);
    // The instant may be stored only after the upload has succeeded. Stored earlier, it would mark
    // changes as synced that never reached the server.
    QCOMPARE(rig.lastSyncedText(), std::optional<QString>());
    rig.google.uploadStatus = 0;
    QCOMPARE(rig.syncNow(), SyncOutcome::pushed);
}

void TestDriveSync::unavailableOrSignedOut()
{
    {
        Rig rig(false);
        QCOMPARE(rig.syncNow(), SyncOutcome::notSignedIn);
        // The sign-in is checked first, so no request reaches Drive.
        QVERIFY(rig.google.driveRequests.isEmpty());
    }
    {
        Rig rig(false, false);
        QCOMPARE(rig.syncNow(), SyncOutcome::notSupported);
    }
    {
        // A revoked grant: the renewal fails and so does the sync.
        Rig rig;
        // Two hours on, the access token has run out, so the sync has to ask for a new one and
        // meets the refusal set below.
        const Instant later = systemUtcNow().plusSeconds(7200);
        setClockForTesting([later] { return later; });
        rig.google.refreshStatus = 400;
        // This is failed and not notSignedIn: a session was there, but its renewal was turned
        // down.
        QCOMPARE(rig.syncNow(), SyncOutcome::failed);
        // An empty function brings the real clock back for the tests that follow.
        setClockForTesting({});
    }
}

void TestDriveSync::localEditAfterPullFromClockAheadPushes_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<SyncOutcome>("next");
    QTest::newRow("no edit") << "none" << SyncOutcome::upToDate;
    QTest::newRow("edit a pulled link") << "edit" << SyncOutcome::pushed;
    QTest::newRow("add a link") << "add" << SyncOutcome::pushed;
    QTest::newRow("rename the pulled category") << "category" << SyncOutcome::pushed;
}

// The other computer's clock runs three hours ahead: the pulled rows and the
// stored last-synced instant are later than any edit made here for hours.
void TestDriveSync::localEditAfterPullFromClockAheadPushes()
{
    QFETCH(QString, edit);
    QFETCH(SyncOutcome, next);
    Rig rig;
    const Instant ahead = systemUtcNow().plusSeconds(3 * 3600);
    // The rows are stamped one minute before the export, so they still lie almost three hours in
    // the future as seen from here.
    rig.putRemote("r", ahead, ahead.plusSeconds(-60), 3);
    QCOMPARE(rig.syncNow(), SyncOutcome::pulled);
    QCOMPARE(rig.linkIds(), (QStringList{"l-r0", "l-r1", "l-r2"}));

    // About three hours below the stored last-synced instant. A check that only asked whether a
    // row is later than that instant would miss each of the edits below.
    const Instant now = systemUtcNow();
    if (edit == QLatin1String("edit")) {
        Link link = TestAsync::await(rig.links.all(true)).first();
        link.title = QStringLiteral("Edited here");
        link.updatedAt = now;
        TestAsync::await(rig.links.upsert(link));
    } else if (edit == QLatin1String("add")) {
        Link link = Fixtures::link("l-here", "c-r", "Added here");
        link.updatedAt = now;
        TestAsync::await(rig.links.upsert(link));
    } else if (edit == QLatin1String("category")) {
        // The id is the pulled category's own, so the upsert renames it instead of adding a second
        // one.
        Category category = Fixtures::category("c-r", std::nullopt, "Renamed here");
        category.updatedAt = now;
        TestAsync::await(rig.categories.upsert(category));
    }
    QCOMPARE(rig.syncNow(), next);
    if (next == SyncOutcome::pushed) {
        const BackupData uploaded = decodeBackupUtf8(rig.google.files.first().content);
        // One check serves all three kinds of edit: a link with the new title, the added link, or
        // the renamed category. An upload without the edit would pass the outcome check but fail
        // here.
        const bool carriesEdit = std::any_of(uploaded.links.cbegin(), uploaded.links.cend(), [](const Link &l) {
            return l.title == QLatin1String("Edited here") || l.id == QLatin1String("l-here");
        }) || (uploaded.categories.size() == 1 && uploaded.categories.first().name == QLatin1String("Renamed here"));
        QVERIFY(carriesEdit);
    }
    // Settled either way: the library still holds stamps from the future,
    // and they do not count as changes again.
    QCOMPARE(rig.syncNow(), SyncOutcome::upToDate);
}

void TestDriveSync::editDuringDownloadBelowPulledStampsStopsThePull()
{
    Rig rig;
    const Instant ahead = systemUtcNow().plusSeconds(3 * 3600);
    rig.putRemote("r", ahead, ahead.plusSeconds(-60), 2);
    QCOMPARE(rig.syncNow(), SyncOutcome::pulled);

    // The other computer uploads again; while that is downloading, a pulled
    // link is edited here with a stamp older than the library's newest.
    rig.putRemote("s", ahead.plusSeconds(3600), ahead.plusSeconds(3500), 1);
    rig.google.downloadDelayMs = 1500;
    // The first pull has already downloaded once, so the wait below looks for one more than this
    // count, not for 1.
    const int before = rig.downloads();
    auto running = rig.sync->syncNow();
    QVERIFY(TestAsync::waitUntil([&] { return rig.downloads() == before + 1; }));
    Link link = TestAsync::await(rig.links.all(true)).first();
    link.title = QStringLiteral("Edited during the download");
    // About three hours older than the pulled stamps, so the newest stamp in the library does not
    // move. The edit has to be noticed in some other way than by comparing the newest stamp before
    // and after.
    link.updatedAt = systemUtcNow();
    TestAsync::await(rig.links.upsert(link));
    QCOMPARE(TestAsync::await(std::move(running)).outcome, SyncOutcome::localChanged);
    // Both links of the first pull are still there and none tagged "s", so the second document was
    // not written.
    QCOMPARE(rig.linkIds(), (QStringList{"l-r0", "l-r1"}));
    QCOMPARE(TestAsync::await(rig.links.findById(link.id))->title, QStringLiteral("Edited during the download"));
}

void TestDriveSync::pullsKeepTheLastFiveLibrariesAsBackups()
{
    Rig rig;
    rig.addLink("l-initial", Instant::fromUtc(2024, 6, 1));
    TestAsync::await(rig.settings.set(SettingsKeys::themeMode, QStringLiteral("light")));
    QByteArray beforeLastPull;
    for (int i = 1; i <= 6; ++i) {
        // Taken just before the sixth pull as the reference for the newest copy, which is compared
        // with it below.
        if (i == 6)
            beforeLastPull = TestAsync::await(rig.backup.exportBackup());
        // Each export is a day later than the one before, 1 to 6 February at eight, so each round
        // finds the remote side newer and pulls.
        const Instant exported = Instant::fromUtc(2025, 2, i, 8);
        rig.putRemote(QStringLiteral("r%1-").arg(i), exported, exported.plusSeconds(-60));
        QCOMPARE(rig.syncNow(), SyncOutcome::pulled);
    }
    QCOMPARE(rig.linkIds(), QStringList{"l-r6-0"});

    const QStringList kept = rig.backupFiles();
    // Six pulls make six copies, and the oldest is dropped.
    QCOMPARE(kept.size(), 5);
    // Oldest first: the libraries before pulls 2 to 6. The very first one,
    // with the link made here, is gone.
    for (int i = 0; i < kept.size(); ++i) {
        QFile file(kept[i]);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const BackupData data = decodeBackupUtf8(file.readAll());
        QCOMPARE(data.links.size(), 1);
        // kept[0] was made before pull 2 and holds l-r1-0; kept[4] was made before pull 6 and
        // holds l-r5-0.
        QCOMPARE(data.links.first().id, QStringLiteral("l-r%1-0").arg(i + 1));
        // The copies hold the whole library, so only the owner may read or write them. An empty
        // text means that no problem was found.
        const QString why = FilePrivacy::problem(kept[i], 0600);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    QCOMPARE(QDir(rig.backupFolder()).entryList(QDir::Files).size(), 5); // no temporary files left

    // The newest copy restores the library as it was before the last pull.
    QFile newest(kept.last());
    QVERIFY(newest.open(QIODevice::ReadOnly));
    const QByteArray copy = newest.readAll();
    BackupData expected = decodeBackupUtf8(beforeLastPull);
    BackupData actual = decodeBackupUtf8(copy);
    // The two exports were made at different moments, so their instants are levelled before the
    // rest is compared.
    actual.exportedAt = expected.exportedAt = Instant();
    QCOMPARE(actual, expected);
    TestAsync::await(rig.backup.importBackup(copy));
    QCOMPARE(rig.linkIds(), QStringList{"l-r5-0"});

    // Files of other names in the folder are never removed.
    QFile mine(QDir(rig.backupFolder()).filePath("my_notes.json"));
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.close();
    rig.putRemote("r7-", Instant::fromUtc(2025, 3, 1), Instant::fromUtc(2025, 3, 1));
    QCOMPARE(rig.syncNow(), SyncOutcome::pulled);
    // The seventh pull adds a copy and drops the oldest again, this time with the foreign file in
    // the folder. That file is neither counted nor removed.
    QCOMPARE(rig.backupFiles().size(), 5);
    QVERIFY(mine.exists());
}

void TestDriveSync::silentServerEndsTheSync_data()
{
    QTest::addColumn<QString>("silent");
    QTest::newRow("file list") << "list";
    QTest::newRow("download") << "download";
    QTest::newRow("token renewal") << "token";
}

void TestDriveSync::silentServerEndsTheSync()
{
    QFETCH(QString, silent);
    constexpr int limitMs = 300;
    Rig rig(true, true, limitMs);
    rig.addLink("l-local", Instant::fromUtc(2024, 6, 1));
    rig.addRemote("f1", "remote", "2025-02-01T08:00:00.000Z");
    if (silent == QLatin1String("list")) {
        // A delay of -1 makes the server take the request and never answer it.
        rig.google.listDelayMs = -1;
    } else if (silent == QLatin1String("download")) {
        rig.google.downloadDelayMs = -1;
    } else {
        const Instant later = systemUtcNow().plusSeconds(7200); // the access token has expired
        setClockForTesting([later] { return later; });
        rig.google.refreshDelayMs = -1;
    }
    QElapsedTimer timer;
    timer.start();
    // The ten seconds are the test's own limit, far above the expected time, so a sync that hangs
    // shows as a failure and does not block the run.
    const SyncOutcome outcome = TestAsync::await(rig.sync->syncNow(), 10000).outcome;
    const qint64 elapsed = timer.elapsed();
    // Put back before the checks, because a failing QCOMPARE leaves the function at once and would
    // carry the moved clock into later tests.
    setClockForTesting({});
    QCOMPARE(outcome, SyncOutcome::failed);
    // Allows 5 * 300 + 1000 = 2500 ms: room for a few requests that each run into the limit, plus
    // slack for a slow machine.
    QVERIFY2(elapsed < 5 * limitMs + 1000, qPrintable(QString::number(elapsed)));
    QCOMPARE(rig.linkIds(), QStringList{"l-local"});
    QCOMPARE(rig.lastSyncedText(), std::optional<QString>());
}

void TestDriveSync::silentTokenEndpointEndsTheRestore()
{
    constexpr int limitMs = 300;
    // Built signed out, because the constructor would otherwise restore the session itself, before
    // the token endpoint is silenced.
    Rig rig(false, true, limitMs);
    const QString stored = StoredDriveSession{rig.google.grantRefreshToken(),
                                              {QStringLiteral("https://www.googleapis.com/auth/drive.file")}}
                               .encode();
    rig.secrets.value = stored;
    rig.google.refreshDelayMs = -1;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!TestAsync::await(rig.auth->restoreSession(), 10000));
    QVERIFY2(timer.elapsed() < 5 * limitMs + 1000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!rig.auth->isSignedIn());
    // Silence does not say that the grant is invalid, so the session must not be thrown away as it
    // might be after a refusal.
    QCOMPARE(rig.secrets.value, std::optional<QString>(stored)); // kept for the next attempt
}

void TestDriveSync::oversizedRemoteDocumentIsRefused()
{
    Rig rig;
    rig.addLink("l-local", Instant::fromUtc(2024, 6, 1));
    // Forty links are enough to tell this document from the local library by its count. The
    // reference stays valid because no file is added afterwards.
    const FakeGoogleServer::File &remote = rig.putRemote("big", Instant::fromUtc(2025, 2, 1), Instant::fromUtc(2025, 2, 1), 40);
    const qint64 size = remote.content.size();
    // One byte below the document's size, so the refusal is tested right at the edge.
    rig.sync->setDocumentSizeLimit(size - 1);
    QCOMPARE(rig.syncNow(), SyncOutcome::failed);
    QCOMPARE(rig.linkIds(), QStringList{"l-local"});
    QCOMPARE(rig.lastSyncedText(), std::optional<QString>());
    // No backup folder means that the refusal came before the pull began to copy the current
    // library aside.
    QVERIFY(!QFileInfo::exists(rig.backupFolder()));

    // At the limit it is taken.
    rig.sync->setDocumentSizeLimit(size);
    // The limit is inclusive: a document of exactly that many bytes is accepted.
    QCOMPARE(rig.syncNow(), SyncOutcome::pulled);
    QCOMPARE(rig.linkIds().size(), 40);
}

// The remote document is another computer's, or anyone's who can write to
// the Drive file: it may turn the lock off, loop its categories or carry
// script addresses. The pull keeps this computer's lock and mends the rest.
void TestDriveSync::pullKeepsTheLockAndMendsTheRemoteDocument()
{
    Rig rig;
    // The lock settings here are the opposite of the remote ones below, so whichever side wins can
    // be seen.
    TestAsync::await(rig.settings.set(SettingsKeys::appLockEnabled, QStringLiteral("true")));
    TestAsync::await(rig.settings.set(SettingsKeys::appLockTimeout, QStringLiteral("5m")));
    BackupData data;
    data.exportedAt = Instant::fromUtc(2025, 1, 1);
    // Each category names the other as its parent, which makes a loop with no root.
    data.categories = {Fixtures::category("c-a", QString("c-b"), "A"), Fixtures::category("c-b", QString("c-a"), "B")};
    Link good = Fixtures::link("l-good", "c-a", QString(5000, u't'), "https://example.com");
    good.websiteName = QString(3000, u'w');
    // The largest 64-bit value, far above the 2^53 (9007199254740992) that the pull is expected to
    // cut it down to.
    good.openCount = std::numeric_limits<qint64>::max();
    data.links = {good, Fixtures::link("l-script", "c-b", "Script", "javascript:alert(1)"),
                  Fixtures::link("l-file", "c-b", "File", "file:///etc/passwd")};
    // The theme is there for contrast: it must come across, which shows that settings are pulled
    // and that just the two lock keys are held back.
    data.settings = {{SettingsKeys::appLockEnabled, QStringLiteral("false")},
                     {SettingsKeys::appLockTimeout, QStringLiteral("immediately")},
                     {SettingsKeys::themeMode, QStringLiteral("dark")}};
    FakeGoogleServer::File file;
    file.id = QStringLiteral("f-remote");
    file.name = fileName;
    file.appProperties.insert(QStringLiteral("exportedAt"), QStringLiteral("2025-02-01T08:00:00.000Z"));
    file.content = encodeBackupUtf8(data);
    rig.google.files.append(file);

    QCOMPARE(rig.syncNow(), SyncOutcome::pulled);
    QCOMPARE(TestAsync::await(rig.settings.get(SettingsKeys::appLockEnabled)), std::optional<QString>("true"));
    QCOMPARE(TestAsync::await(rig.settings.get(SettingsKeys::appLockTimeout)), std::optional<QString>("5m"));
    QCOMPARE(TestAsync::await(rig.settings.get(SettingsKeys::themeMode)), std::optional<QString>("dark"));
    // The links with the javascript: and file: addresses are dropped whole, not kept with an empty
    // address.
    QCOMPARE(rig.linkIds(), QStringList{"l-good"});
    const std::optional<Link> pulled = TestAsync::await(rig.links.findById("l-good"));
    QVERIFY(pulled.has_value());
    // Overlong texts are cut, not refused: 5000 and 3000 characters both come down to 2048.
    QCOMPARE(pulled->title.size(), 2048);
    QCOMPARE(pulled->websiteName->size(), 2048);
    QCOMPARE(pulled->openCount, qint64(1) << 53);
    // Both parents are cleared, so the two categories end up at the top level. Breaking the loop
    // at only one of them would fail here.
    for (const QString id : {"c-a", "c-b"})
        QCOMPARE(TestAsync::await(rig.categories.findById(id))->parentId, std::nullopt);
    // Mending changed no stamp: the next sync finds both sides as they were.
    QCOMPARE(rig.syncNow(), SyncOutcome::upToDate);
}

// Runs with a core application and no display, which is enough for timers, files and network
// requests. The moc include below is needed because the Q_OBJECT class is declared in this source
// file.
QTEST_GUILESS_MAIN(TestDriveSync)
#include "tst_drive_sync.moc"

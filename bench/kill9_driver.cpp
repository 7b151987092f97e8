// Runs one library-wide write through the real services so that
// bench/kill9_campaign.py can kill it with SIGKILL at a random moment:
//
//   quillbox-kill9-driver empty-trash DATA_DIR
//   quillbox-kill9-driver bulk-delete DATA_DIR
//   quillbox-kill9-driver pull DATA_DIR BACKUP.json
//
// empty-trash empties the Trash; bulk-delete moves every top-level category
// (with everything below it) to the Trash; pull signs in to a Google Drive
// played on 127.0.0.1 that holds BACKUP.json as the newer remote copy and
// syncs, which replaces the library with it. Prints "done" when the write
// has finished; exits 1 with a message on any failure.

#include "core/database/app_database.h"
#include "core/storage/data_directory.h"
#include "features/backup/application/backup_service.h"
#include "features/bulk_actions/application/bulk_action_service.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/settings/data/settings_repository.h"
#include "features/sync/application/desktop_drive_auth.h"
#include "features/sync/application/drive_sync_service.h"
#include "features/sync/data/google_config.h"
#include "features/sync/domain/stored_drive_session.h"
#include "features/trash/application/trash_service.h"
#include "features/view_preferences/data/view_preference_repository.h"
#include "support/async_test.h"
#include "support/fake_google_server.h"
#include "support/in_memory_secret_store.h"
#include "support/scripted_browser.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <exception>

namespace {

constexpr int kTimeoutMs = 10 * 60 * 1000;

// The remote copy is marked as uploaded at this instant: later than any
// change in the generated libraries, so the sync pulls.
const QString kRemoteExportedAt = QStringLiteral("2025-06-01T00:00:00.000Z");

int usage()
{
    std::fputs("usage: quillbox-kill9-driver empty-trash|bulk-delete DATA_DIR\n"
               "       quillbox-kill9-driver pull DATA_DIR BACKUP.json\n",
               stderr);
    return 2;
}

void emptyTrash(AppDatabase &db)
{
    CategoryRepositorySqlite categories(db);
    LinkRepositorySqlite links(db);
    ViewPreferenceRepositorySqlite viewPreferences(db);
    TrashService trash(db, categories, links, viewPreferences);
    TestAsync::await(trash.emptyTrash(), kTimeoutMs);
}

void bulkDelete(AppDatabase &db)
{
    auto topLevel = [](SqliteConnection &c) {
        QStringList ids;
        auto &st = c.prepare("SELECT id FROM categories WHERE parent_id IS NULL AND deleted_at IS NULL ORDER BY id");
        while (st.step())
            ids << st.text(0);
        st.reset();
        return ids;
    };
    const QStringList ids = TestAsync::await(db.read(topLevel), kTimeoutMs);
    BulkActionService bulk(db);
    TestAsync::await(bulk.deleteCategoriesToTrash(ids), kTimeoutMs);
}

void pull(AppDatabase &db, const QString &backupPath)
{
    QFile file(backupPath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + backupPath.toStdString());

    FakeGoogleServer google;
    FakeGoogleServer::File remote;
    remote.id = QStringLiteral("remote-1");
    remote.name = QStringLiteral("quill_keeper_backup.json");
    remote.modifiedTime = kRemoteExportedAt;
    remote.appProperties.insert(QStringLiteral("exportedAt"), kRemoteExportedAt);
    remote.content = file.readAll();
    google.files.append(remote);

    GoogleConfig config;
    config.clientId = google.clientId;
    config.clientSecret = google.clientSecret;
    config.authorizationUrl = google.authorizationUrl();
    config.tokenUrl = google.tokenUrl();
    config.revocationUrl = google.revocationUrl();
    config.driveBaseUrl = google.baseUrl();
    InMemorySecretStore secrets;
    secrets.value =
        StoredDriveSession{google.grantRefreshToken(), {QStringLiteral("https://www.googleapis.com/auth/drive.file")}}
            .encode();
    ScriptedBrowser browser;
    DesktopDriveAuth auth(config, secrets, browser);
    if (!TestAsync::await(auth.restoreSession(), kTimeoutMs))
        throw std::runtime_error("signing in to the local Drive failed");

    LinkRepositorySqlite links(db);
    CategoryRepositorySqlite categories(db);
    SettingsRepositorySqlite settings(db);
    BackupService backup(db);
    DriveSyncService sync(auth, config.driveBaseUrl, backup, db, links, categories, settings);
    const SyncResult result = TestAsync::await(sync.syncNow(), kTimeoutMs);
    if (result.outcome != SyncOutcome::pulled)
        throw std::runtime_error("the sync did not pull (outcome " + std::to_string(int(result.outcome)) + ")");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return usage();
    const QString op = args.at(0);
    if ((op == QLatin1String("pull")) != (args.size() == 3) || args.size() > 3)
        return usage();

    try {
        DataDirectory::setOverride(args.at(1));
        const QString path = DataDirectory::databaseFilePath();
        AppDatabase db([path] { return path; });
        if (op == QLatin1String("empty-trash"))
            emptyTrash(db);
        else if (op == QLatin1String("bulk-delete"))
            bulkDelete(db);
        else if (op == QLatin1String("pull"))
            pull(db, args.at(2));
        else
            return usage();
        db.drain();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "quillbox-kill9-driver: %s\n", e.what());
        return 1;
    }
    std::puts("done");
    return 0;
}

#include "features/sync/application/drive_sync_service.h"

#include "core/database/sqlite_connection.h"
#include "core/utils/clock.h"
#include "features/backup/application/backup_service.h"
#include "features/backup/domain/import_aborted_exception.h"
#include "features/categories/data/category_repository.h"
#include "features/links/data/link_repository.h"
#include "features/settings/data/settings_repository.h"
#include "features/settings/domain/settings_keys.h"
#include "features/sync/application/drive_auth.h"
#include "features/sync/data/drive_client.h"
#include "features/sync/domain/remote_snapshot.h"
#include "features/sync/domain/sync_direction.h"
#include "features/backup/data/backup_files.h"
#include "features/backup/domain/backup_data.h"
#include "features/sync/data/local_change_mark.h"

#include <QCoroFuture>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <sqlite3.h>

#include <exception>
#include <memory>
#include <stdexcept>

DriveSyncService::DriveSyncService(DriveAuth &auth, QUrl driveBaseUrl, BackupService &backup, AppDatabase &db,
                                   LinkRepository &links, CategoryRepository &categories, SettingsRepository &settings)
    : m_auth(auth), m_driveBaseUrl(std::move(driveBaseUrl)), m_backup(backup), m_db(db), m_links(links),
      m_categories(categories), m_settings(settings)
{
}

Instant DriveSyncService::localModifiedInstant(SqliteConnection &connection)
{
    // The same whole-second maxima the link and category stores answer.
    auto &st = connection.prepare(
        "SELECT (SELECT datetime(max(unixepoch(updated_at)), 'unixepoch') FROM links), "
        "(SELECT datetime(max(unixepoch(updated_at)), 'unixepoch') FROM categories)");
    Instant latest;
    if (st.step()) {
        if (auto links = st.optInstant(0); links && *links > latest)
            latest = *links;
        if (auto categories = st.optInstant(1); categories && *categories > latest)
            latest = *categories;
    }
    st.reset();
    return latest;
}

QCoro::Task<Instant> DriveSyncService::localModified()
{
    // Both asked at once.
    auto links = m_links.latestUpdatedAt();
    auto categories = m_categories.latestUpdatedAt();
    const std::optional<Instant> l = co_await links;
    const std::optional<Instant> c = co_await categories;
    Instant latest;
    if (l && *l > latest)
        latest = *l;
    if (c && *c > latest)
        latest = *c;
    co_return latest;
}

namespace {
std::optional<Instant> parseLastSynced(const std::optional<QString> &stored)
{
    if (!stored)
        return std::nullopt;
    const std::optional<Instant> parsed = Instant::parse(*stored);
    if (!parsed || *parsed == Instant())
        return std::nullopt;
    return parsed;
}
} // namespace

QCoro::Task<std::optional<Instant>> DriveSyncService::lastSyncedAt()
{
    QString key = SettingsKeys::syncLastSyncedAt;
    const std::optional<QString> stored = co_await m_settings.get(std::move(key));
    co_return parseLastSynced(stored);
}

QCoro::Task<SyncResult> DriveSyncService::syncNow()
{
    try {
        co_return co_await run();
    } catch (const ImportAbortedException &) {
        co_return SyncResult{SyncOutcome::localChanged};
    } catch (...) {
        co_return SyncResult{SyncOutcome::failed};
    }
}

QCoro::Task<QString> DriveSyncService::libraryFolder()
{
    if (m_libraryFolder.isEmpty()) {
        auto job = [](SqliteConnection &c) {
            const char *file = sqlite3_db_filename(c.handle(), "main");
            return file && *file ? QFileInfo(QString::fromUtf8(file)).absolutePath() : QString();
        };
        m_libraryFolder = co_await m_db.read(std::move(job));
    }
    // A copy: co_return of a member may move out of it.
    QString folder = m_libraryFolder;
    co_return folder;
}

void DriveSyncService::rememberSync(const QString &lastSyncedAt, const LocalChangeMark &mark)
{
    if (m_libraryFolder.isEmpty())
        return;
    // A marker that cannot be written leaves the old one, which names another
    // sync and so is ignored: the next sync then goes by the stamps alone.
    SyncMarker{lastSyncedAt, mark}.save(QDir(m_libraryFolder).filePath(markerFileName));
}

QCoro::Task<SyncResult> DriveSyncService::run()
{
    if (!m_auth.syncAvailable())
        co_return SyncResult{SyncOutcome::notSupported};
    AuthorizedClient *client = m_auth.authorizedClient();
    if (!m_auth.isSignedIn() || !client)
        co_return SyncResult{SyncOutcome::notSignedIn};
    DriveClient drive(*client, m_driveBaseUrl);

    const QList<DriveFile> files = co_await drive.findBackupFiles();
    const std::optional<DriveFile> remote = selectRemoteSnapshot(files);
    if (!remote) {
        std::optional<QString> newFile;
        co_await push(drive, std::move(newFile));
        co_return SyncResult{SyncOutcome::pushed};
    }

    const Instant local = co_await localModified();
    const Instant remoteInstant = remoteModifiedInstant(*remote);
    QString key = SettingsKeys::syncLastSyncedAt;
    const std::optional<QString> storedLastSynced = co_await m_settings.get(std::move(key));
    const Instant lastSynced = parseLastSynced(storedLastSynced).value_or(Instant());

    // This computer's marker of the last sync, when it belongs to the stored
    // last-synced instant (a restore may have brought another one).
    const QString folder = co_await libraryFolder();
    std::optional<SyncMarker> marker;
    if (!folder.isEmpty() && storedLastSynced) {
        marker = SyncMarker::load(QDir(folder).filePath(markerFileName));
        if (marker && marker->lastSyncedAt != *storedLastSynced)
            marker.reset();
    }
    const Instant checkedAt = systemUtcNow();
    auto inspect = [marker, checkedAt](SqliteConnection &c) {
        const bool changedSinceSync = marker && marker->mark.changedIn(c);
        return std::make_pair(changedSinceSync, LocalChangeMark::take(c, checkedAt));
    };
    const auto [changedSinceSync, checked] = co_await m_db.read(std::move(inspect));

    // The last-synced instant may come from another computer's clock (a pull
    // stores the remote file's instant), so local edits are not compared with
    // it when this computer has its own marker of that sync.
    const bool localChanged = marker ? changedSinceSync : local > lastSynced;
    const bool remoteChanged = remoteInstant > lastSynced;
    switch (decideSyncDirection(localChanged, remoteChanged, local, remoteInstant)) {
    case SyncDirection::upToDate:
        co_return SyncResult{SyncOutcome::upToDate};
    case SyncDirection::push: {
        std::optional<QString> id = remote->id;
        co_await push(drive, std::move(id));
        co_return SyncResult{SyncOutcome::pushed};
    }
    case SyncDirection::pull: {
        QString id = *remote->id;
        co_await pull(drive, std::move(id), remoteInstant, local, checked);
        co_return SyncResult{SyncOutcome::pulled};
    }
    }
    co_return SyncResult{SyncOutcome::failed};
}

QCoro::Task<> DriveSyncService::push(DriveClient &drive, std::optional<QString> fileId)
{
    co_await libraryFolder();
    // Marked before the export: a row edited after this is either in the
    // upload and absorbed by the mark, or changes it and is pushed next time.
    const Instant markedAt = systemUtcNow();
    auto markJob = [markedAt](SqliteConnection &c) { return LocalChangeMark::take(c, markedAt); };
    const LocalChangeMark mark = co_await m_db.read(std::move(markJob));

    QByteArray document = co_await m_backup.exportBackup();
    const Instant pushedAt = systemUtcNow();
    QString exportedAt = pushedAt.toIsoString();
    if (fileId) {
        QString id = *fileId;
        co_await drive.update(std::move(id), std::move(document), exportedAt);
    } else {
        co_await drive.create(std::move(document), exportedAt);
    }
    QString key = SettingsKeys::syncLastSyncedAt;
    QString value = exportedAt;
    co_await m_settings.set(std::move(key), std::move(value));
    rememberSync(exportedAt, mark);
}

QCoro::Task<> DriveSyncService::pull(DriveClient &drive, QString fileId, Instant remoteInstant, Instant local,
                                     LocalChangeMark checked)
{
    QByteArray document = co_await drive.download(std::move(fileId), m_documentSizeLimit);
    std::shared_ptr<const BackupData> data = co_await BackupService::decodeOffThread(std::move(document));

    // The library about to be replaced is kept as a backup document first, so
    // a pull the user regrets can be undone with "Import data". Without that
    // copy nothing is replaced.
    const QString folder = co_await libraryFolder();
    if (folder.isEmpty())
        throw std::runtime_error("the library has no folder to keep a backup in");
    QByteArray current = co_await m_backup.exportBackup();
    auto keep = [backups = QDir(folder).filePath(backupFolderName), current = std::move(current),
                 now = QDateTime::currentDateTime()]() -> std::exception_ptr {
        try {
            BackupFolder(backups, keptPullBackups).keep(current, now);
            return {};
        } catch (...) {
            return std::current_exception();
        }
    };
    if (const std::exception_ptr failed = co_await QtConcurrent::run(std::move(keep)))
        std::rethrow_exception(failed);

    // A link or category changed while the file was downloading stops the
    // pull; the restore's transaction then changes nothing. The newest stamp
    // alone misses an edit stamped earlier than rows from a clock running
    // ahead, so the rows stamped since the decision are compared as well.
    BackupService::Precondition unchanged = [local, checked](SqliteConnection &c) {
        return localModifiedInstant(c) == local && !checked.changedIn(c);
    };
    // Marked inside the restore's transaction: every later local edit is
    // stamped after this moment on this computer's clock.
    // The last-synced instant is written with the pulled library: a crash
    // between two transactions would otherwise leave the new library with
    // the old instant, and the next sync would take it for a local change.
    auto pulledMark = std::make_shared<LocalChangeMark>();
    const QString lastSynced = remoteInstant.toIsoString();
    BackupService::AfterWrite mark = [pulledMark, lastSynced](SqliteConnection &c) {
        SettingsRepositorySqlite::setSync(c, SettingsKeys::syncLastSyncedAt, lastSynced);
        *pulledMark = LocalChangeMark::take(c, systemUtcNow());
    };
    co_await m_backup.importDecoded(std::move(data), std::move(unchanged), std::move(mark));
    rememberSync(lastSynced, *pulledMark);
}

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

QCoro::Task<std::optional<Instant>> DriveSyncService::lastSyncedAt()
{
    QString key = SettingsKeys::syncLastSyncedAt;
    const std::optional<QString> stored = co_await m_settings.get(std::move(key));
    if (!stored)
        co_return std::nullopt;
    const std::optional<Instant> parsed = Instant::parse(*stored);
    if (!parsed || *parsed == Instant())
        co_return std::nullopt;
    co_return parsed;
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

    SyncDirection direction = SyncDirection::push;
    Instant local;
    Instant remoteInstant;
    if (remote) {
        local = co_await localModified();
        remoteInstant = remoteModifiedInstant(*remote);
        const Instant lastSynced = (co_await lastSyncedAt()).value_or(Instant());
        direction = resolveSyncDirection(lastSynced, local, remoteInstant);
    }

    switch (direction) {
    case SyncDirection::upToDate:
        co_return SyncResult{SyncOutcome::upToDate};
    case SyncDirection::push: {
        QByteArray document = co_await m_backup.exportBackup();
        const Instant pushedAt = systemUtcNow();
        QString exportedAt = pushedAt.toIsoString();
        if (remote) {
            QString id = *remote->id;
            co_await drive.update(std::move(id), std::move(document), exportedAt);
        } else {
            co_await drive.create(std::move(document), exportedAt);
        }
        QString key = SettingsKeys::syncLastSyncedAt;
        co_await m_settings.set(std::move(key), std::move(exportedAt));
        co_return SyncResult{SyncOutcome::pushed};
    }
    case SyncDirection::pull: {
        QString id = *remote->id;
        QByteArray document = co_await drive.download(std::move(id));
        // A link or category changed while the file was downloading stops
        // the pull; the restore's transaction then changes nothing.
        BackupService::Precondition unchanged = [local](SqliteConnection &c) {
            return localModifiedInstant(c) == local;
        };
        // The marker is written with the pulled library: a crash between two
        // transactions would otherwise leave the new library with the old
        // marker, and the next sync would take it for a local change.
        BackupService::Finish markSynced = [synced = remoteInstant.toIsoString()](SqliteConnection &c) {
            SettingsRepositorySqlite::setSync(c, SettingsKeys::syncLastSyncedAt, synced);
        };
        co_await m_backup.importBackup(std::move(document), std::move(unchanged), std::move(markSynced));
        co_return SyncResult{SyncOutcome::pulled};
    }
    }
    co_return SyncResult{SyncOutcome::failed};
}

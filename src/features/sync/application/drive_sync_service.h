#pragma once

#include "core/utils/instant.h"
#include "features/sync/domain/sync_outcome.h"

#include <QCoroTask>
#include <QUrl>
#include <optional>

class AppDatabase;
class BackupService;
class CategoryRepository;
class DriveAuth;
class LinkRepository;
class SettingsRepository;
class SqliteConnection;

// Keeps the library and one backup file in the user's Drive in step: each
// sync uploads the library (push), replaces it with the file (pull) or does
// nothing, decided from the last sync, the newest local change and the
// file's upload instant. No merging.
class DriveSyncService {
public:
    DriveSyncService(DriveAuth &auth, QUrl driveBaseUrl, BackupService &backup, AppDatabase &db,
                     LinkRepository &links, CategoryRepository &categories, SettingsRepository &settings);

    // One full sync. Never raises: every error becomes an outcome.
    QCoro::Task<SyncResult> syncNow();
    // The stored instant of the last completed push or pull; none when
    // absent, unreadable or the zero instant.
    QCoro::Task<std::optional<Instant>> lastSyncedAt();

    // The newest updated_at over links and categories, on the connection.
    static Instant localModifiedInstant(SqliteConnection &connection);

private:
    QCoro::Task<SyncResult> run();
    QCoro::Task<Instant> localModified();

    DriveAuth &m_auth;
    QUrl m_driveBaseUrl;
    BackupService &m_backup;
    AppDatabase &m_db;
    LinkRepository &m_links;
    CategoryRepository &m_categories;
    SettingsRepository &m_settings;
};

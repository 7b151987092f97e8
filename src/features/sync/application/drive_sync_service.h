#pragma once

#include "core/utils/instant.h"
#include "features/backup/domain/backup_too_large_exception.h"
#include "features/sync/domain/sync_outcome.h"

#include <QCoroTask>
#include <QUrl>
#include <optional>

class AppDatabase;
class BackupService;
class CategoryRepository;
class DriveAuth;
class DriveClient;
class LinkRepository;
class SettingsRepository;
class SqliteConnection;
struct DriveFile;
struct LocalChangeMark;

// Keeps the library and one backup file in the user's Drive in step: each
// sync uploads the library (push), replaces it with the file (pull) or does
// nothing, decided from the last sync, the local changes since and the
// file's upload instant. No merging.
//
// Beside the library it keeps two things of its own: a marker of the last
// sync taken on this computer's clock (so a local edit is seen even when the
// library holds stamps from a computer whose clock runs ahead), and the last
// few libraries that a pull replaced, as backup documents in "backups/".
class DriveSyncService {
public:
    static constexpr int keptPullBackups = 5;
    static inline const QString markerFileName = QStringLiteral("sync_state.json");
    static inline const QString backupFolderName = QStringLiteral("backups");

    DriveSyncService(DriveAuth &auth, QUrl driveBaseUrl, BackupService &backup, AppDatabase &db,
                     LinkRepository &links, CategoryRepository &categories, SettingsRepository &settings);

    // The longest remote document a pull downloads; a longer one fails the
    // sync before anything is written.
    void setDocumentSizeLimit(qint64 bytes) { m_documentSizeLimit = bytes; }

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
    QCoro::Task<QString> libraryFolder();
    QCoro::Task<> push(DriveClient &drive, std::optional<QString> fileId);
    QCoro::Task<> pull(DriveClient &drive, QString fileId, Instant remoteInstant, Instant local,
                       LocalChangeMark checked);
    void rememberSync(const QString &lastSyncedAt, const LocalChangeMark &mark);

    DriveAuth &m_auth;
    QUrl m_driveBaseUrl;
    BackupService &m_backup;
    AppDatabase &m_db;
    LinkRepository &m_links;
    CategoryRepository &m_categories;
    SettingsRepository &m_settings;
    qint64 m_documentSizeLimit = kMaxBackupDocumentBytes;
    QString m_libraryFolder;
};

#include "features/backup/application/backup_service.h"

#include "core/platform/process_memory.h"
#include "core/utils/clock.h"
#include "features/backup/data/bulk_row_writer.h"
#include "features/backup/domain/backup_codec.h"
#include "features/backup/domain/backup_too_large_exception.h"
#include "features/backup/domain/import_aborted_exception.h"
#include "features/backup/domain/restore_repair.h"
#include "features/categories/data/category_rows.h"
#include "features/links/data/link_rows.h"
#include "features/settings/data/settings_repository.h"
#include "features/settings/domain/settings_keys.h"
#include "features/view_preferences/data/view_preference_repository.h"

#include <QCoroFuture>
#include <QFileDevice>
#include <QSaveFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace {

constexpr DbTables kAllTables =
    (DbTable::Links | DbTable::Categories) | (DbTable::Settings | DbTable::ViewPreferences);

// Streams the live library into `writer` row by row: nothing but the row
// being written and the writer's block is held, whatever the library's size.
// Run inside one snapshot, so the document is one consistent library even
// while other writes are queued behind it.
void writeLibraryDocument(SqliteConnection &c, BackupDocumentWriter &writer)
{
    {
        auto &st = c.prepare(std::string("SELECT ") + CategoryRows::columns
                             + " FROM categories WHERE deleted_at IS NULL");
        while (st.step())
            writer.category(CategoryRows::read(st));
        st.reset();
    }
    {
        auto &st = c.prepare(std::string("SELECT ") + LinkRows::columns + " FROM links WHERE deleted_at IS NULL");
        while (st.step())
            writer.link(LinkRows::read(st));
        st.reset();
    }
    const SettingsMap settings = SettingsRepositorySqlite::getAllSync(c);
    QMap<QString, QString> texts;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        texts.insert(it.key(), it.value());
    writer.finish(texts, ViewPreferenceRepositorySqlite::getAllSync(c));
}

// The app lock guards this computer's window, so it stays as it is here: a
// document with the lock off must not open the window without a password,
// nor one with it on lock someone out of a library they restore.
bool isLocalOnly(const QString &key)
{
    return key == SettingsKeys::appLockEnabled || key == SettingsKeys::appLockTimeout;
}

QList<std::pair<QString, QString>> localOnlySettings(SqliteConnection &c)
{
    QList<std::pair<QString, QString>> out;
    for (const QString &key : {SettingsKeys::appLockEnabled, SettingsKeys::appLockTimeout}) {
        auto &st = c.prepare("SELECT value FROM settings_entries WHERE key = ?1");
        st.bind(1, key);
        if (st.step())
            out.append({key, st.text(0)});
        st.reset();
    }
    return out;
}

// Plain inserts into emptied tables: a later record with an id already
// written replaces the earlier one, as the document order says.
void writeLibrary(SqliteConnection &c, const BackupData &data, const QList<std::pair<QString, QString>> &localOnly)
{
    BulkRowWriter rows(c, BulkRowWriter::Conflict::Replace);
    for (const Category &category : data.categories)
        rows.write(category);
    for (const Link &link : data.links)
        rows.write(link);
    for (auto it = data.settings.cbegin(); it != data.settings.cend(); ++it) {
        if (!isLocalOnly(it.key()))
            SettingsRepositorySqlite::setSync(c, it.key(), it.value());
    }
    for (const auto &[key, value] : localOnly)
        SettingsRepositorySqlite::setSync(c, key, value);
    for (const ViewPreferenceEntry &e : data.viewPreferences)
        ViewPreferenceRepositorySqlite::upsertSync(c, e);
}

} // namespace

QCoro::Task<QByteArray> BackupService::exportBackup()
{
    auto job = [](SqliteConnection &c) {
        QByteArray out;
        // Encoded on the worker as well: the interface thread only receives bytes.
        BackupDocumentWriter writer([&out](std::string_view bytes) { out.append(bytes.data(), qsizetype(bytes.size())); },
                                    kBackupSchemaVersion, systemUtcNow());
        // One snapshot: quillbox-cli may export while the window writes.
        c.snapshot([&] { writeLibraryDocument(c, writer); });
        return out;
    };
    co_return co_await m_db.read(std::move(job));
}

QCoro::Task<> BackupService::exportBackupTo(QString path)
{
    auto job = [path = std::move(path)](SqliteConnection &c) {
        {
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                throw std::runtime_error(file.errorString().toStdString());
            // Before the first byte: the temporary file starts with the
            // umask's mode, and the copy holds the whole library.
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            BackupDocumentWriter writer(
                [&file](std::string_view bytes) {
                    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
                        throw std::runtime_error(file.errorString().toStdString());
                },
                kBackupSchemaVersion, systemUtcNow());
            c.snapshot([&] { writeLibraryDocument(c, writer); });
            if (!file.commit())
                throw std::runtime_error(file.errorString().toStdString());
        }
        // The rows read went through this thread's heap; hand the pages back.
        ProcessMemory::releaseFreedMemory();
    };
    co_await m_db.read(std::move(job));
}

QCoro::Task<std::shared_ptr<const BackupData>> BackupService::decodeOffThread(QByteArray json)
{
    if (json.size() > kMaxBackupDocumentBytes)
        throw BackupTooLargeException();
    // A large document takes a while to decode, so it is decoded on a pool
    // thread while the interface keeps running.
    struct Decoded {
        std::shared_ptr<const BackupData> data;
        std::exception_ptr error;
    };
    auto decode = [json = std::move(json)]() {
        Decoded out;
        try {
            // The document's tree is freed on another pool thread while the
            // records are mended and written.
            const auto dispose = [](std::shared_ptr<void> tree) {
                QThreadPool::globalInstance()->start([tree = std::move(tree)]() mutable {
                    tree.reset();
                    ProcessMemory::releaseFreedMemory();
                });
            };
            BackupData data = decodeBackupUtf8(json, dispose);
            repairForRestore(data);
            out.data = std::make_shared<const BackupData>(std::move(data));
        } catch (...) {
            out.error = std::current_exception();
        }
        return out;
    };
    const Decoded decoded = co_await QtConcurrent::run(std::move(decode));
    if (decoded.error)
        std::rethrow_exception(decoded.error);
    co_return decoded.data;
}

QCoro::Task<> BackupService::importBackup(QByteArray json, Precondition precondition, AfterWrite afterWrite)
{
    // Decoding comes first and touches nothing: a bad document leaves the
    // library as it is.
    std::shared_ptr<const BackupData> data = co_await decodeOffThread(std::move(json));
    co_await importDecoded(std::move(data), std::move(precondition), std::move(afterWrite));
    data.reset();
    // The decoded document and the rows written went through the heap.
    ProcessMemory::releaseFreedMemory();
}

QCoro::Task<> BackupService::importDecoded(std::shared_ptr<const BackupData> data, Precondition precondition,
                                           AfterWrite afterWrite)
{
    auto job = [data = std::move(data), precondition = std::move(precondition),
                afterWrite = std::move(afterWrite)](SqliteConnection &c) {
        if (precondition && !precondition(c))
            throw ImportAbortedException();
        const QList<std::pair<QString, QString>> localOnly = localOnlySettings(c);
        c.prepare("DELETE FROM links").exec();
        c.prepare("DELETE FROM categories").exec();
        c.prepare("DELETE FROM settings_entries").exec();
        c.prepare("DELETE FROM view_preferences").exec();
        writeLibrary(c, *data, localOnly);
        if (afterWrite)
            afterWrite(c);
    };
    co_await m_db.write(kAllTables, std::move(job));
}

#include "features/backup/application/backup_service.h"

#include "core/utils/clock.h"
#include "features/backup/data/bulk_row_writer.h"
#include "features/backup/domain/backup_codec.h"
#include "features/backup/domain/import_aborted_exception.h"
#include "features/categories/data/category_rows.h"
#include "features/links/data/link_rows.h"
#include "features/settings/data/settings_repository.h"
#include "features/view_preferences/data/view_preference_repository.h"

#include <memory>

namespace {

constexpr DbTables kAllTables =
    (DbTable::Links | DbTable::Categories) | (DbTable::Settings | DbTable::ViewPreferences);

// Reads the live library in one read job, so the document is one consistent
// snapshot even while other writes are queued behind it.
BackupData readLibrary(SqliteConnection &c)
{
    BackupData data;
    {
        auto &st = c.prepare(std::string("SELECT ") + CategoryRows::columns
                             + " FROM categories WHERE deleted_at IS NULL");
        data.categories = CategoryRows::readAll(st);
    }
    {
        auto &count = c.prepare("SELECT COUNT(*) FROM links WHERE deleted_at IS NULL");
        if (count.step())
            data.links.reserve(count.int64(0));
        count.reset();
        auto &st = c.prepare(std::string("SELECT ") + LinkRows::columns + " FROM links WHERE deleted_at IS NULL");
        while (st.step())
            data.links.append(LinkRows::read(st));
    }
    const SettingsMap settings = SettingsRepositorySqlite::getAllSync(c);
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        data.settings.insert(it.key(), it.value());
    data.viewPreferences = ViewPreferenceRepositorySqlite::getAllSync(c);
    return data;
}

// Plain inserts into emptied tables: a later record with an id already
// written replaces the earlier one, as the document order says.
void writeLibrary(SqliteConnection &c, const BackupData &data)
{
    BulkRowWriter rows(c, BulkRowWriter::Conflict::Replace);
    for (const Category &category : data.categories)
        rows.write(category);
    for (const Link &link : data.links)
        rows.write(link);
    for (auto it = data.settings.cbegin(); it != data.settings.cend(); ++it)
        SettingsRepositorySqlite::setSync(c, it.key(), it.value());
    for (const ViewPreferenceEntry &e : data.viewPreferences)
        ViewPreferenceRepositorySqlite::upsertSync(c, e);
}

} // namespace

QCoro::Task<QByteArray> BackupService::exportBackup()
{
    auto job = [](SqliteConnection &c) {
        BackupData data = readLibrary(c);
        data.schemaVersion = kBackupSchemaVersion;
        data.exportedAt = systemUtcNow();
        // Encoded on the worker as well: the interface thread only receives bytes.
        return encodeBackupUtf8(data);
    };
    co_return co_await m_db.read(std::move(job));
}

QCoro::Task<> BackupService::importBackup(QByteArray json, Precondition precondition, Finish finish)
{
    // Decoding comes first and touches nothing: a bad document leaves the
    // library as it is.
    auto data = std::make_shared<const BackupData>(decodeBackupUtf8(json));
    json = QByteArray(); // the text is no longer needed; free it before the write
    auto job = [data, precondition = std::move(precondition), finish = std::move(finish)](SqliteConnection &c) {
        if (precondition && !precondition(c))
            throw ImportAbortedException();
        c.prepare("DELETE FROM links").exec();
        c.prepare("DELETE FROM categories").exec();
        c.prepare("DELETE FROM settings_entries").exec();
        c.prepare("DELETE FROM view_preferences").exec();
        writeLibrary(c, *data);
        if (finish)
            finish(c);
    };
    co_await m_db.write(kAllTables, std::move(job));
}

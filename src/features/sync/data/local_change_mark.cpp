/*
 * Fingerprints the category and link rows stamped at or after an instant, and keeps that
 * fingerprint with its instant as a small JSON marker file. Two fingerprints are comparable only
 * when taken with the same instant, so row order, separators and stamp text must stay the same
 * between runs. encode() and decode() mirror each other: a member renamed in one must be renamed
 * in the other, or saved markers stop loading.
 */
#include "features/sync/data/local_change_mark.h"
#include "core/storage/private_files.h"

#include "core/database/sqlite_connection.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

#include <nlohmann/json.hpp>

// The 'c' and 'l' tags keep a category and a link with the same id apart, and the fixed order
// keeps storage order out of the hash.
LocalChangeMark LocalChangeMark::take(SqliteConnection &connection, Instant since)
{
    // Every row is looked at: the stamps are text, and a stamp in a form the
    // database reads but that does not sort as text must still count.
    auto &st = connection.prepare("SELECT 'c', id, updated_at FROM categories "
                                  "UNION ALL SELECT 'l', id, updated_at FROM links ORDER BY 1, 2");
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (st.step()) {
        const QString stamp = st.text(2);
        const std::optional<Instant> at = Instant::parse(stamp);
        // An unreadable stamp cannot be placed in time: it counts as recent.
        if (at && *at < since)
            continue;
        // A separator ends each field and another ends the row; without them, id "a1" with stamp
        // "2" would hash like id "a" with stamp "12".
        hash.addData(st.text(0).toUtf8());
        hash.addData(QByteArrayView("\x1f", 1));
        hash.addData(st.text(1).toUtf8());
        hash.addData(QByteArrayView("\x1f", 1));
        // The raw text is hashed, so the same instant written in another form counts as a change.
        hash.addData(stamp.toUtf8());
        hash.addData(QByteArrayView("\x1e", 1));
    }
    st.reset();
    return LocalChangeMark{since, hash.result().toHex()};
}

QByteArray SyncMarker::encode() const
{
    nlohmann::ordered_json doc{{"v", 1},
                               {"lastSyncedAt", lastSyncedAt.toStdString()},
                               {"since", mark.since.toIsoString().toStdString()},
                               {"fingerprint", mark.fingerprint.toStdString()}};
    return QByteArray::fromStdString(doc.dump());
}

std::optional<SyncMarker> SyncMarker::decode(const QByteArray &bytes)
{
    if (bytes.isEmpty() || bytes.size() > maxFileBytes)
        return std::nullopt;
    // With exceptions off, malformed JSON comes back as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr,
                                                     false);
    if (doc.is_discarded() || !doc.is_object())
        return std::nullopt;
    const auto text = [&doc](const char *name) -> std::optional<QString> {
        const auto it = doc.find(name);
        if (it == doc.end() || !it->is_string())
            return std::nullopt;
        return QString::fromStdString(it->get<std::string>());
    };
    const auto version = doc.find("v");
    if (version == doc.end() || !version->is_number_integer() || version->get<int>() != 1)
        return std::nullopt;
    const std::optional<QString> lastSynced = text("lastSyncedAt");
    const std::optional<QString> since = text("since");
    const std::optional<QString> fingerprint = text("fingerprint");
    // A SHA-256 digest is 32 bytes, hence 64 hex digits.
    if (!lastSynced || lastSynced->isEmpty() || !since || !fingerprint || fingerprint->size() != 64)
        return std::nullopt;
    const std::optional<Instant> sinceInstant = Instant::parse(*since);
    if (!sinceInstant)
        return std::nullopt;
    return SyncMarker{*lastSynced, LocalChangeMark{*sinceInstant, fingerprint->toLatin1()}};
}

std::optional<SyncMarker> SyncMarker::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte over the limit is requested so that decode() rejects a longer file instead of
    // parsing a cut-off one.
    const QByteArray bytes = file.read(maxFileBytes + 1);
    return decode(bytes);
}

bool SyncMarker::save(const QString &path) const
{
    return PrivateFiles::write(path, encode()).isEmpty();
}

#pragma once

#include "core/utils/instant.h"

#include <QByteArray>
#include <QString>
#include <optional>

class SqliteConnection;

// Tells whether the library's links and categories changed since a moment
// read on this computer's clock, without trusting any other computer's clock.
//
// Every local edit stamps its row's updated_at with this computer's time, so
// after the moment `since` an edited row carries a stamp at or after it. Rows
// can also carry such stamps without a local edit: a pulled document written
// on a computer whose clock runs ahead. So the mark remembers exactly which
// rows were stamped at or after `since` when it was taken; the library has
// changed locally when that set is no longer the same.
struct LocalChangeMark {
    Instant since;
    QByteArray fingerprint; // hex SHA-256 over (table, id, updated_at) of those rows

    // Reads the rows on `connection` (in the caller's transaction, if any).
    static LocalChangeMark take(SqliteConnection &connection, Instant since);
    bool changedIn(SqliteConnection &connection) const { return take(connection, since).fingerprint != fingerprint; }

    friend bool operator==(const LocalChangeMark &, const LocalChangeMark &) = default;
};

// What this computer remembers of its last completed sync, beside the library
// and outside it (a pull replaces the library's settings): the stored
// last-synced text it belongs to, and the local change mark taken then.
struct SyncMarker {
    QString lastSyncedAt;
    LocalChangeMark mark;

    // The file's largest plausible size; a longer file is ignored.
    static constexpr qint64 maxFileBytes = 64 * 1024;

    QByteArray encode() const;
    // None for anything but a well-formed marker.
    static std::optional<SyncMarker> decode(const QByteArray &bytes);

    // Reads `path`; none when absent, too long or not a marker.
    static std::optional<SyncMarker> load(const QString &path);
    // Replaces `path` whole (a temporary file renamed over it); false on failure.
    bool save(const QString &path) const;
};

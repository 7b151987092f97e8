#pragma once

#include "features/backup/domain/backup_too_large_exception.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

class QIODevice;

// Reads a whole backup file from `device`, refusing (BackupTooLargeException)
// one longer than `maxBytes` without reading it all. Raises
// std::runtime_error when the device cannot be read.
QByteArray readBackupFile(QIODevice &device, qint64 maxBytes = kMaxBackupDocumentBytes);

// Writes `document` to `path` whole or not at all, readable by this user
// only (a copy holds the whole library). Answers the reason on failure, or
// an empty text.
QString writePrivateFile(const QString &path, const QByteArray &document);

// The library copies kept in a folder before something replaces the library
// (a Drive pull): each one a backup document named after the local time it
// was taken, the oldest removed once there are more than `keep`.
class BackupFolder {
public:
    static constexpr int defaultKeep = 5;

    explicit BackupFolder(QString folder, int keep = defaultKeep) : m_folder(std::move(folder)), m_keep(keep) {}

    // Writes `document` as a new file (complete or not at all), then removes
    // the oldest kept copies; answers the new file's path. Raises
    // std::runtime_error when the file cannot be written. Blocking file work:
    // call it off the interface thread.
    QString keep(const QByteArray &document, const QDateTime &localNow) const;

    // The kept copies, oldest first.
    QStringList files() const;

    static QString fileNameFor(const QDateTime &localNow, int sequence);

private:
    QString m_folder;
    int m_keep;
};

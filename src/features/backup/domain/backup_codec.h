#pragma once

#include "features/backup/domain/backup_data.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The backup document: a UTF-8 JSON object, pretty-printed with two-space
// indentation, members in a fixed order, every member present (absent values
// as null). The same document is the file kept by cloud sync.

// Encodes the whole library as the backup document.
QString encodeBackup(const BackupData &data);

// As encodeBackup, as the UTF-8 bytes that go into a file or an upload.
QByteArray encodeBackupUtf8(const BackupData &data);

// Decodes a backup document. Throws BackupFormatException with a fixed message
// at the first problem found; never changes anything.
BackupData decodeBackup(QStringView text);

// As decodeBackup, straight from the file's bytes. Bytes that are not UTF-8
// make the text invalid JSON.
BackupData decodeBackupUtf8(QByteArrayView utf8);

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// Files and folders readable by this user only, whatever the process umask:
// the library, its index, icons, check results and every copy or export of
// the library hold the user's whole collection.
namespace PrivateFiles {

// Creates `folder` and any missing parents as 0700, and narrows `folder`
// itself to 0700 when it is wider. False when it cannot be had.
bool makeFolder(const QString &folder);

// Makes sure `path` exists as a file readable by this user only: created
// empty as 0600 when missing (so a program that opens it later, such as
// SQLite, inherits that mode for its own side files), narrowed to 0600 when
// wider where the disk allows. Answers the system's reason when a missing
// file cannot be created, or an empty text.
QString prepareFile(const QString &path);

// Writes `bytes` to `path` whole or not at all (beside it, then renamed), as
// a 0600 file. Answers the reason on failure, or an empty text.
QString write(const QString &path, const QByteArray &bytes);

// As write for many files at once (a bookmark import's icons): each written
// beside its path and renamed over it, as 0600, and all of them flushed to
// the disk together once at the end rather than one flush per file. Files of
// the same bytes are written once and share them under each name. Answers,
// for each file in order, whether it is in place on the disk.
QList<bool> writeAll(const QList<std::pair<QString, QByteArray>> &files);

} // namespace PrivateFiles

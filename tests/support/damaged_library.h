#pragma once

#include <QByteArray>
#include <QString>

// Real library files with real damage, written the way the program writes
// them, then broken on disk.
namespace DamagedLibrary {

// Writes a library at `path` holding `links` links (long descriptions, so
// the rows span many pages) in one category; answers the file's page count.
int writeLibrary(const QString &path, int links = 400);

// A page in the middle of the leaf pages of `table`: a scan of the table
// meets it, a query of other tables does not.
int middleLeafPage(const QString &path, const QString &table);

// Overwrites page `page` (1-based) of the file with garbage bytes.
void overwritePage(const QString &path, int page);

// Overwrites the first bytes of the file (its header): no longer a database.
void overwriteHeader(const QString &path);

// The file's bytes, to compare before and after.
QByteArray bytesOf(const QString &path);

} // namespace DamagedLibrary

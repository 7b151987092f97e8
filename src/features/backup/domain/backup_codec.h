#pragma once

#include "features/backup/domain/backup_data.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The backup document: a UTF-8 JSON object, pretty-printed with two-space
// indentation, members in a fixed order, every member present (absent values
// as null). The same document is the file kept by cloud sync.

// Writes the backup document piece by piece, in exactly the bytes
// encodeBackupUtf8 gives for the same records: the categories, then the
// links, then finish() with the settings and view preferences. What is
// written so far goes to `sink` in blocks of about a megabyte, so a library
// of any size is encoded in bounded memory. A sink that cannot take the
// bytes raises; the writer is then of no further use.
class BackupDocumentWriter {
public:
    using Sink = std::function<void(std::string_view)>;

    BackupDocumentWriter(Sink sink, qint64 schemaVersion, Instant exportedAt);

    void category(const Category &c);
    void link(const Link &l);
    // Closes the document and hands the rest of it to the sink.
    void finish(const QMap<QString, QString> &settings, const QList<ViewPreferenceEntry> &viewPreferences);

private:
    static constexpr std::size_t kFlushBytes = 1 << 20;
    enum class Section { Categories, Links, Done };

    void element(Section section);
    void closeArray();
    void flushIfFull();
    void flush();

    Sink m_sink;
    std::string m_buffer;
    Section m_section = Section::Categories;
    bool m_sectionHasRows = false;
};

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

// As above, handing the parsed document's tree to `dispose` once the records
// are out of it instead of freeing it here: freeing the tree of a large
// backup takes about as long as reading its records, and a caller can have
// that done on another thread while it goes on. The tree goes with the last
// copy of the pointer.
BackupData decodeBackupUtf8(QByteArrayView utf8, const std::function<void(std::shared_ptr<void>)> &dispose);

/*
 * Turns a Firefox places database into a tree of bookmark folders. The file is copied and opened,
 * all bookmark rows are grouped by their parent's id, and descriptions are collected by item id;
 * only then does Tree walk down from each top-level folder, since it looks up both tables as it
 * goes. Problems with the database end in BrowserBookmarksRefused, while a single bookmark without
 * a usable web address is just counted in its folder.
 */
#include "features/bookmark_import/data/firefox_places_reader.h"

#include "core/utils/outside_values.h"
#include "features/bookmark_import/domain/chromium_bookmarks_reader.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>

#include <sqlite3.h>

#include <memory>

namespace {

// Values of the type column in moz_bookmarks. Rows of other types, such as separators, are neither
// kept nor counted.
constexpr int kTypeBookmark = 1;
constexpr int kTypeFolder = 2;

struct Item {
    qint64 id = 0;
    int type = 0;
    QString title;
    QString url;
    QString guid;
    std::optional<Instant> added;
    std::optional<Instant> modified;
};

// sqlite3_close_v2 may be called while statements are still open; the connection is then released
// after the last of them.
struct CloseDb {
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt *st) const { sqlite3_finalize(st); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

[[noreturn]] void unreadable(sqlite3 *db)
{
    // The message belongs to the connection, so it is copied into a QString before unwinding
    // closes the handle. A null handle means SQLite could not allocate one.
    throw BrowserBookmarksRefused(BrowserBookmarksRefused::Reason::Unreadable,
                                  QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory"));
}

// Also where a file that is no database shows up: opening does not read its content, the first
// prepare does.
Statement prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        unreadable(db);
    return Statement(st);
}

QString textAt(sqlite3_stmt *st, int column)
{
    // The text call comes first because it may convert the value; the byte count then fits the
    // UTF-8 result. SQL NULL gives a null pointer and so an empty string.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(st, column));
    if (!bytes)
        return {};
    return boundedOutsideText(QString::fromUtf8(bytes, sqlite3_column_bytes(st, column)));
}

// PRTime: microseconds since 1970; 0 or below is no date.
std::optional<Instant> timeAt(sqlite3_stmt *st, int column)
{
    // Checked before reading, as SQLite would turn NULL or text into a number.
    if (sqlite3_column_type(st, column) != SQLITE_INTEGER)
        return std::nullopt;
    const sqlite3_int64 v = sqlite3_column_int64(st, column);
    if (v <= 0)
        return std::nullopt;
    return Instant::fromMicros(v);
}

bool hasTable(sqlite3 *db, const char *name)
{
    Statement st = prepare(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    // SQLITE_STATIC makes no copy of the name, so it must outlive the statement; the callers pass
    // literals.
    sqlite3_bind_text(st.get(), 1, name, -1, SQLITE_STATIC);
    return sqlite3_step(st.get()) == SQLITE_ROW;
}

// Used for the top-level folders only; a folder further down keeps its stored title, whatever its
// guid.
QString rootName(const Item &item)
{
    // The roots' stored titles are short keys ("menu", "toolbar"); these are
    // the names Firefox shows for them.
    if (item.guid == QLatin1String("menu________"))
        return QStringLiteral("Bookmarks Menu");
    if (item.guid == QLatin1String("toolbar_____"))
        return QStringLiteral("Bookmarks Toolbar");
    if (item.guid == QLatin1String("unfiled_____"))
        return QStringLiteral("Other Bookmarks");
    if (item.guid == QLatin1String("mobile______"))
        return QStringLiteral("Mobile Bookmarks");
    return item.title;
}

// Holds the rows by parent and builds the nested folders from them. Both tables must be complete
// before the first fill, and one Tree serves all top-level folders, so the ids it has seen count
// across them.
class Tree {
public:
    QHash<qint64, QList<Item>> children; // by parent, in position order
    QHash<qint64, QString> descriptions;

    void fill(const Item &folderItem, BookmarkFolder &folder, int depth)
    {
        // The top-level folders start at depth 1. A deeper nesting refuses the whole import rather
        // than cutting the branch off, and it bounds the recursion.
        if (depth > kMaxBookmarkFolderDepth)
            throw BrowserBookmarksRefused(BrowserBookmarksRefused::Reason::FoldersTooDeep);
        // An id is expanded once; if it turns up again, that folder stays empty.
        if (m_seen.contains(folderItem.id))
            return;
        m_seen.insert(folderItem.id);
        for (const Item &item : children.value(folderItem.id)) {
            if (item.type == kTypeFolder) {
                BookmarkFolder sub;
                sub.name = item.title;
                fill(item, sub, depth + 1);
                folder.folders.append(std::move(sub));
            } else if (item.type == kTypeBookmark) {
                // An empty result means an address that is not for import, which the folder counts
                // so that the number can be reported.
                if (std::optional<ParsedBookmark> b = bookmark(item))
                    folder.bookmarks.append(std::move(*b));
                else
                    ++folder.notWebAddresses;
            }
        }
    }

private:
    std::optional<ParsedBookmark> bookmark(const Item &item) const
    {
        const QString address = item.url.trimmed();
        const QUrl url(address, QUrl::TolerantMode);
        const QString scheme = url.scheme();
        if (address.isEmpty() || !url.isValid() || url.host().isEmpty() ||
            (scheme.compare(u"http", Qt::CaseInsensitive) != 0 && scheme.compare(u"https", Qt::CaseInsensitive) != 0))
            return std::nullopt;
        QString title = item.title.trimmed();
        if (title.isEmpty())
            title = url.host();
        // The address is kept as stored, only trimmed; the QUrl serves for checking and for the
        // host.
        ParsedBookmark b{title, address};
        b.addedAt = item.added;
        b.modifiedAt = item.modified;
        b.description = boundedOutsideText(descriptions.value(item.id).trimmed(), kMaxBookmarkDescriptionLength);
        return b;
    }

    QSet<qint64> m_seen;
};

} // namespace

BookmarkFolder readFirefoxPlaces(const QString &placesPath)
{
    // Read from a copy in a private folder: the browser's own files are only
    // ever read, never opened by SQLite, so no lock is taken on them and no
    // journal is written beside them, also while the browser runs. The
    // write-ahead log is copied too: a running Firefox keeps its latest
    // changes there, which the copy then replays for itself.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw BrowserBookmarksRefused(BrowserBookmarksRefused::Reason::Unreadable, folder.errorString());
    const QString copy = folder.filePath(QStringLiteral("places.sqlite"));
    if (!QFileInfo(placesPath).isFile())
        throw BrowserBookmarksRefused(BrowserBookmarksRefused::Reason::Unreadable,
                                      QStringLiteral("%1 is missing").arg(placesPath));
    if (!QFile::copy(placesPath, copy))
        throw BrowserBookmarksRefused(BrowserBookmarksRefused::Reason::Unreadable,
                                      QStringLiteral("%1 cannot be read").arg(placesPath));
    // SQLite finds the log by name, so the copy must be called exactly like the copied database
    // plus "-wal".
    if (const QString wal = placesPath + QStringLiteral("-wal"); QFileInfo(wal).isFile())
        QFile::copy(wal, copy + QStringLiteral("-wal"));
    sqlite3 *raw = nullptr;
    // Write access lets SQLite replay the log into the copy. Without the create flag a missing
    // file is an error, not a new empty database.
    const int rc = sqlite3_open_v2(copy.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the result is checked, because a failed open usually still returns a handle,
    // which holds the message and must be closed. Being declared after `folder`, it is also closed
    // before the folder is deleted.
    Db db(raw);
    if (rc != SQLITE_OK)
        unreadable(db.get());
    if (!hasTable(db.get(), "moz_bookmarks") || !hasTable(db.get(), "moz_places"))
        throw BrowserBookmarksRefused(BrowserBookmarksRefused::Reason::NotBookmarks);

    Tree tree;
    Item root;
    bool haveRoot = false;
    {
        // The LEFT JOIN keeps folders, which have no address row. Sorting by position within a
        // parent lets plain appending give the right order, with the id settling ties.
        Statement st = prepare(db.get(),
                               "SELECT b.id, b.type, b.parent, b.title, b.dateAdded, b.lastModified, b.guid, p.url"
                               " FROM moz_bookmarks b LEFT JOIN moz_places p ON p.id = b.fk"
                               " ORDER BY b.parent, b.position, b.id");
        int step;
        while ((step = sqlite3_step(st.get())) == SQLITE_ROW) {
            Item item;
            item.id = sqlite3_column_int64(st.get(), 0);
            item.type = sqlite3_column_int(st.get(), 1);
            const qint64 parent = sqlite3_column_int64(st.get(), 2);
            item.title = textAt(st.get(), 3);
            item.added = timeAt(st.get(), 4);
            item.modified = timeAt(st.get(), 5);
            item.guid = textAt(st.get(), 6);
            item.url = textAt(st.get(), 7);
            // The root is known by its guid, not by a fixed id. It stays out of `children`, and
            // its id is the key to the top-level folders.
            if (item.guid == QLatin1String("root________")) {
                root = item;
                haveRoot = true;
                continue;
            }
            tree.children[parent].append(std::move(item));
        }
        // Any other result means the rows broke off early, and a partial tree would pass for the
        // whole one.
        if (step != SQLITE_DONE)
            unreadable(db.get());
    }
    if (!haveRoot)
        throw BrowserBookmarksRefused(BrowserBookmarksRefused::Reason::NotBookmarks);
    // Tested first because preparing a query on a missing table throws, and a profile without
    // these tables is still importable.
    if (hasTable(db.get(), "moz_items_annos") && hasTable(db.get(), "moz_anno_attributes")) {
        Statement st = prepare(db.get(), "SELECT a.item_id, a.content FROM moz_items_annos a"
                                         " JOIN moz_anno_attributes n ON n.id = a.anno_attribute_id"
                                         " WHERE n.name = 'bookmarkProperties/description'");
        while (sqlite3_step(st.get()) == SQLITE_ROW)
            tree.descriptions.insert(sqlite3_column_int64(st.get(), 0), textAt(st.get(), 1));
    }

    BookmarkFolder top;
    for (const Item &item : tree.children.value(root.id)) {
        // Tags are a second view of the same bookmarks, not folders.
        if (item.type != kTypeFolder || item.guid == QLatin1String("tags________"))
            continue;
        BookmarkFolder folder;
        folder.name = rootName(item);
        tree.fill(item, folder, 1);
        // A folder holding nothing but skipped addresses is kept, so that its count is not lost.
        if (!folder.bookmarks.isEmpty() || !folder.folders.isEmpty() || folder.notWebAddresses > 0)
            top.folders.append(std::move(folder));
    }
    return top;
}

/*
 * Reads a Chromium bookmarks file into a folder tree in steps from cheap to costly: size, nesting,
 * JSON syntax, then the "roots" object. Each known root is then read recursively. A problem with
 * the file as a whole throws BrowserBookmarksRefused, while a malformed entry is passed over or
 * counted and the rest is still read. The tree has an unnamed top folder with one sub-folder per
 * root that holds something.
 */
#include "features/bookmark_import/domain/chromium_bookmarks_reader.h"

#include "core/utils/outside_values.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include <QCoreApplication>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <string_view>

namespace {

using nlohmann::json;

// Microseconds from 1601-01-01, where Chromium counts its times from, to 1970.
constexpr std::int64_t kWindowsToUnixMicros = 11644473600LL * 1000000LL;

// Each folder is an object in an array in an object: the JSON nests twice
// as deep as the folders, plus the roots around them.
constexpr int kMaxJsonDepth = 2 * kMaxBookmarkFolderDepth + 8;

// Chromium writes its times as strings of decimal digits. For example, "11644473601000000" less
// the offset leaves 1000000 microseconds, one second into 1970.
std::optional<Instant> chromiumTime(const json &entry, const char *key)
{
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_string())
        return std::nullopt;
    const std::string &text = it->get_ref<const std::string &>();
    // Eighteen digits stay below 10^18, which a signed 64-bit integer holds, so the loop below
    // cannot overflow.
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        // Signs, spaces and decimal points are refused as well, so a value is either wholly digits
        // or no date.
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // 0 stands for "never"; a time before 1970 is no date the planner keeps.
    if (value <= kWindowsToUnixMicros)
        return std::nullopt;
    return Instant::fromMicros(value - kWindowsToUnixMicros);
}

QString text(const json &entry, const char *key)
{
    const auto it = entry.find(key);
    // A missing key and a value of another type both read as empty text. The type test must come
    // first, as get_ref throws on a mismatch.
    if (it == entry.end() || !it->is_string())
        return {};
    const std::string &s = it->get_ref<const std::string &>();
    return boundedOutsideText(QString::fromUtf8(s.data(), qsizetype(s.size())));
}

// An http(s) address with a host, as an HTML import keeps them.
std::optional<ParsedBookmark> webBookmark(const json &entry)
{
    const QString address = text(entry, "url").trimmed();
    if (address.isEmpty())
        return std::nullopt;
    // Parsed only to check the address and to get its host; the bookmark keeps the trimmed text as
    // the file wrote it.
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme();
    if (scheme.compare(u"http", Qt::CaseInsensitive) != 0 && scheme.compare(u"https", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    if (url.host().isEmpty())
        return std::nullopt;
    QString title = text(entry, "name").trimmed();
    if (title.isEmpty())
        title = url.host();
    ParsedBookmark bookmark{title, address};
    bookmark.addedAt = chromiumTime(entry, "date_added");
    bookmark.modifiedAt = chromiumTime(entry, "date_modified");
    return bookmark;
}

void readChildren(const json &node, BookmarkFolder &folder, int depth)
{
    // Tested on entry, before the children are looked at, so even an empty folder one level too
    // deep refuses the whole file. This also bounds the recursion.
    if (depth > kMaxBookmarkFolderDepth)
        throw BrowserBookmarksRefused(BrowserBookmarksRefused::Reason::FoldersTooDeep);
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array())
        return;
    for (const json &child : *children) {
        if (!child.is_object())
            continue;
        // Entries without a text type, or with one other than "folder" and "url", are ignored and
        // not counted as skipped.
        const auto type = child.find("type");
        if (type == child.end() || !type->is_string())
            continue;
        if (*type == "folder") {
            BookmarkFolder sub;
            sub.name = text(child, "name");
            readChildren(child, sub, depth + 1);
            folder.folders.append(std::move(sub));
        } else if (*type == "url") {
            if (std::optional<ParsedBookmark> bookmark = webBookmark(child))
                folder.bookmarks.append(std::move(*bookmark));
            else
                ++folder.notWebAddresses;
        }
    }
}

QString rootName(const json &root, const char *key)
{
    // A name in the file wins over the defaults below, so a browser's own or translated name is
    // kept.
    if (QString name = text(root, "name").trimmed(); !name.isEmpty())
        return name;
    // Files of older versions leave the roots unnamed.
    if (std::string_view(key) == "bookmark_bar")
        return QStringLiteral("Bookmarks bar");
    if (std::string_view(key) == "synced")
        return QStringLiteral("Mobile bookmarks");
    return QStringLiteral("Other bookmarks");
}

} // namespace

// The message is built from m_reason and m_detail, so m_what has to stay declared after them in
// the class. Storing the bytes keeps the pointer that what() returns valid as long as the
// exception lives.
BrowserBookmarksRefused::BrowserBookmarksRefused(Reason reason, QString detail)
    : m_reason(reason), m_detail(std::move(detail)), m_what(message().toUtf8())
{
}

QString BrowserBookmarksRefused::message() const
{
    switch (m_reason) {
    case Reason::TooLarge:
        // Shifting by 20 bits turns bytes into MiB, so the limit of 256 << 20 is shown as 256.
        return QCoreApplication::translate("BookmarkImport", "That browser's bookmarks are larger than %1 MiB.")
            .arg(kMaxChromiumBookmarksBytes >> 20);
    case Reason::NotBookmarks:
        return QCoreApplication::translate("BookmarkImport", "That file isn't a browser's bookmarks.");
    case Reason::FoldersTooDeep:
        return QCoreApplication::translate("BookmarkImport",
                                           "That file nests its folders more than %1 levels deep. Nothing was imported.")
            .arg(kMaxBookmarkFolderDepth);
    case Reason::Unreadable:
        return QCoreApplication::translate("BookmarkImport", "That browser's bookmarks can't be read: %1").arg(m_detail);
    }
    return {};
}

BookmarkFolder readChromiumBookmarks(QByteArrayView bytes)
{
    if (bytes.size() > kMaxChromiumBookmarksBytes)
        throw BrowserBookmarksRefused(BrowserBookmarksRefused::Reason::TooLarge);
    const std::string_view view(bytes.data(), std::size_t(bytes.size()));
    // Checked before parsing, so that no tree is built for a hostile file.
    if (!jsonWithinBounds(view, std::size_t(kMaxChromiumBookmarksBytes), kMaxJsonDepth))
        throw BrowserBookmarksRefused(BrowserBookmarksRefused::Reason::FoldersTooDeep);
    // With exceptions switched off, a syntax error yields a discarded value, which the next test
    // reports as NotBookmarks instead of letting a JSON exception escape.
    const json document = json::parse(view, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw BrowserBookmarksRefused(BrowserBookmarksRefused::Reason::NotBookmarks);
    const auto roots = document.find("roots");
    if (roots == document.end() || !roots->is_object())
        throw BrowserBookmarksRefused(BrowserBookmarksRefused::Reason::NotBookmarks);
    BookmarkFolder top;
    // This order, not the file's, sets the order of the top folders. Other keys under "roots" are
    // not read.
    for (const char *key : {"bookmark_bar", "other", "synced"}) {
        const auto root = roots->find(key);
        if (root == roots->end() || !root->is_object())
            continue;
        BookmarkFolder folder;
        folder.name = rootName(*root, key);
        // Roots start at depth 1 because the unnamed top folder is level 0.
        readChildren(*root, folder, 1);
        // A root with nothing but skipped addresses is kept, since dropping it would lose its
        // count before the planner adds the counts up.
        if (!folder.bookmarks.isEmpty() || !folder.folders.isEmpty() || folder.notWebAddresses > 0)
            top.folders.append(std::move(folder));
    }
    return top;
}

qsizetype countBookmarks(const BookmarkFolder &folder)
{
    // Skipped addresses are left out: a folder with 2 bookmarks, 4 skipped ones and a sub-folder
    // of 3 bookmarks gives 5.
    qsizetype n = folder.bookmarks.size();
    for (const BookmarkFolder &sub : folder.folders)
        n += countBookmarks(sub);
    return n;
}

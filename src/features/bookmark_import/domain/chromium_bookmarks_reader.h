#pragma once

#include "features/bookmark_import/domain/bookmark_folder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <exception>

// A Chromium profile's "Bookmarks" file (Chromium, Chrome, Brave, Edge,
// Vivaldi) larger than this is refused unread: real ones stay far below.
inline constexpr qint64 kMaxChromiumBookmarksBytes = qint64(256) << 20;

// A browser's bookmark store that cannot be read. Nothing has been read
// from it.
class BrowserBookmarksRefused : public std::exception {
public:
    enum class Reason { TooLarge, NotBookmarks, FoldersTooDeep, Unreadable };
    BrowserBookmarksRefused(Reason reason, QString detail = {});
    Reason reason() const noexcept { return m_reason; }
    // A one-line explanation for the user.
    QString message() const;
    const char *what() const noexcept override { return m_what.constData(); }

private:
    Reason m_reason;
    QString m_detail;
    QByteArray m_what;
};

// Reads the JSON of a Chromium "Bookmarks" file into a tree: each root the
// file has bookmarks in ("Bookmarks bar", "Other bookmarks", "Mobile
// bookmarks", by the names the file gives them) becomes a folder; titles,
// addresses and the dates added and modified come along. Only http and https
// bookmarks with a host are kept; the others are counted per folder, and a
// blank title falls back to the host, as in an HTML import. Throws
// BrowserBookmarksRefused for a file over kMaxChromiumBookmarksBytes, one
// that is not a bookmarks file, or folders nested deeper than
// kMaxBookmarkFolderDepth.
BookmarkFolder readChromiumBookmarks(QByteArrayView json);

// The web bookmarks a tree holds, in all its folders.
qsizetype countBookmarks(const BookmarkFolder &folder);

#pragma once

#include "features/bookmark_import/domain/bookmark_folder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <chrono>
#include <exception>

// A file whose folders nest deeper than this is refused as a whole: no
// browser writes such files, and a bound keeps every walk over the tree
// shallow. Leaving the deep folders out would lose bookmarks unseen.
inline constexpr int kMaxBookmarkFolderDepth = 128;

// A bookmark's description is kept up to this many characters.
inline constexpr qsizetype kMaxBookmarkDescriptionLength = 4096;

// An inline icon larger than this (decoded) is left out, as a downloaded one
// would be.
inline constexpr qsizetype kMaxBookmarkIconBytes = 512 * 1024;

// What a bookmark file may cost to read. Markup nested thousands of levels
// deep makes the HTML tree builder's work grow with the square of the
// nesting, so such a file is refused before parsing, and any other parse that
// outlasts its time (a base allowance plus a share per MiB of markup, many
// times what a real export needs) is given up.
struct BookmarkParseLimits {
    int maxNesting = 1024;
    std::chrono::milliseconds baseTime{2000};
    std::chrono::milliseconds timePerMiB{500};
};

// A file refused by those limits. Nothing has been read from it.
class BookmarkFileRefused : public std::exception {
public:
    enum class Reason { TooDeep, TooSlow, FoldersTooDeep };
    explicit BookmarkFileRefused(Reason reason);
    Reason reason() const noexcept { return m_reason; }
    // A one-line explanation for the user.
    QString message() const;
    const char *what() const noexcept override { return m_what.constData(); }

private:
    Reason m_reason;
    QByteArray m_what;
};

// Reads a browser bookmark export (the Netscape bookmark HTML format) with the
// browsers' own HTML tree-building rules. Any text within the limits gives a
// tree, possibly empty; a text beyond them, or folders nested deeper than
// kMaxBookmarkFolderDepth, throws BookmarkFileRefused. Only http and https
// bookmarks with a host are kept; the others are counted per folder.
//
// A folder's list is the "dl" inside its "dt", the "dl" that follows it, or
// (where a description follows the heading, as Firefox writes it) the "dl"
// inside the "dd" after it. A "dd" after a bookmark is its description.
BookmarkFolder parseNetscapeBookmarks(const QString &html);

// As above, straight from the file's bytes: malformed UTF-8 is replaced by
// the HTML parser, never refused, and no UTF-16 copy of a large file is made.
// Attributes the reader never looks at, inline site icons first, are taken
// out before parsing (withoutUnreadAttributes). `stripUnreadFirst` false
// parses the bytes exactly as given.
BookmarkFolder parseNetscapeBookmarksUtf8(QByteArrayView html, bool stripUnreadFirst = true,
                                          const BookmarkParseLimits &limits = {});

// As above, for a caller that gives the bytes up: the file's text is let go
// as soon as it is stripped, before the tree is built, so a large file and
// its tree are never held at once.
BookmarkFolder parseNetscapeBookmarksUtf8(QByteArray &&html, bool stripUnreadFirst = true,
                                          const BookmarkParseLimits &limits = {});

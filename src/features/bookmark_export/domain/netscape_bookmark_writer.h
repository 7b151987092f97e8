#pragma once

#include "features/categories/domain/category.h"
#include "features/links/domain/link.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What an export wrote.
struct BookmarkExport {
    QByteArray html;
    qsizetype folders = 0;
    qsizetype links = 0;
};

// Told how many of the export's links are written: 0 at the start, then
// every few thousand and at the end. May throw to stop the export.
using BookmarkExportProgress = std::function<void(qsizetype written, qsizetype total)>;

// The live categories and links as a Netscape bookmark file (the format every
// browser imports, UTF-8): each category a folder, its sub-categories before
// its links, both by name. `root` none exports every top-level category,
// otherwise that category with everything below it. Names, titles,
// addresses and descriptions (<DD>) are HTML-escaped; ADD_DATE and
// LAST_MODIFIED hold whole seconds since 1970 (left out before it).
// A category with a blank name (only damaged data has one) is written as
// "(no name)", so that its links stay in a folder of their own; a blank
// link title is left blank, and importers show the address's host.
// Favourites carry TAGS="favorite", which Firefox turns into a tag and other
// browsers ignore. Trashed records, and links of a trashed category, are left
// out.
BookmarkExport writeNetscapeBookmarks(const QList<Category> &categories, const QList<Link> &links,
                                      const std::optional<QString> &root = std::nullopt,
                                      const BookmarkExportProgress &progress = {});

// Appends `text` as UTF-8 with &, <, >, " and ' written as references: safe
// inside an element and inside a quoted attribute.
void appendEscapedHtml(QByteArray &out, QStringView text);

#pragma once

#include "cli/category_paths.h"
#include "features/links/domain/link.h"

#include <QList>
#include <QString>

// Links with their category paths, as the listing commands print them.
struct Listed {
    Link link;
    QString path;
};

// Sorted by path and then title.
QList<Listed> listed(const QList<Link> &links, const CategoryPaths &paths);
// One line a link, or the JSON array with --json.
void printLinks(const QList<Listed> &links, bool json);

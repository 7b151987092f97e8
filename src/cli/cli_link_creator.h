#pragma once

#include "core/database/sqlite_connection.h"
#include "core/utils/instant.h"
#include "features/links/domain/link.h"

#include <QString>
#include <QStringList>
#include <functional>

// Adds one link under a category path, creating the missing categories of the
// path, all in the caller's transaction.
//
// To switch: LinkService.create and CategoryService.create own these rules
// (trimming, the empty-title/URL/name checks, time stamps, ids). Until they
// are in the library, the same rules are kept here and nowhere else in the
// command line; replace this class with calls to the services then.
class CliLinkCreator {
public:
    struct Result {
        Link link;
        QString categoryPath;
        int createdCategories = 0;
    };

    // Throws ValidationException with the services' messages; writes nothing then.
    static Result create(SqliteConnection &c, const QString &url, const QString &title,
                         const QStringList &categorySegments, Instant now, const std::function<QString()> &newId);
};

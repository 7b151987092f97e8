#pragma once

#include "core/database/app_database.h"
#include "features/links/domain/link.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QSet>
#include <memory>
#include <optional>

using LinkList = QList<Link>;
using LiveLinks = std::shared_ptr<LiveQuery<LinkList>>;
using LiveCount = std::shared_ptr<LiveQuery<qint64>>;
// The first links of a search, in its order, and how many it finds in all.
struct LinkSearchPage {
    LinkList links;
    qint64 total = 0;
    bool complete() const { return links.size() == total; }
};

using LiveCountMap = std::shared_ptr<LiveQuery<QHash<QString, qint64>>>;

// The only way the rest of the application reads and writes the links table.
// Applies no rules: validation, time stamps and trash policy live in services.
class LinkRepository {
public:
    virtual ~LinkRepository() = default;

    virtual QCoro::Task<LinkList> all(bool includeDeleted = false) = 0;
    virtual QCoro::Task<LinkList> inCategory(QString categoryId) = 0;
    virtual LiveLinks watchInCategory(const QString &categoryId) = 0;
    virtual LiveLinks watchFavorites() = 0;
    virtual QCoro::Task<LinkList> trashed() = 0;
    virtual LiveLinks watchTrashed() = 0;
    virtual QCoro::Task<std::optional<Link>> findById(QString id) = 0;
    // Links whose title, address or description contain `query` (LIKE,
    // ASCII case only); with `letterVariants` also those that contain it
    // when both are folded (foldLetters()): always a superset.
    virtual QCoro::Task<LinkList> search(QString query, bool letterVariants) = 0;
    // The first links search() answers, in the same order: `limit` of them,
    // or more (up to all) when they cost no more to find; and the number
    // search() answers. Cheaper than search() when it finds many.
    virtual QCoro::Task<LinkSearchPage> searchFirst(QString query, int limit, bool letterVariants) = 0;
    virtual QCoro::Task<LinkList> candidatesForHost(QString host) = 0;
    virtual LiveCountMap watchCountsByCategory() = 0;
    virtual LiveLinks watchRecentlyOpened(int limit) = 0;
    virtual LiveLinks watchMostUsed(int limit) = 0;
    virtual LiveCount watchFavoriteCount() = 0;
    virtual LiveCount watchActiveCount() = 0;
    virtual QCoro::Task<std::optional<Instant>> latestUpdatedAt() = 0;
    virtual QCoro::Task<QSet<QString>> referencedFaviconPaths() = 0;
    virtual QCoro::Task<> upsert(Link link) = 0;
    virtual QCoro::Task<> upsertAll(LinkList links) = 0;
    virtual QCoro::Task<> deletePermanently(QString id) = 0;
    virtual QCoro::Task<> deleteAll() = 0;
};

#pragma once

#include "core/database/app_database.h"
#include "core/utils/instant.h"
#include "features/categories/data/category_repository.h"
#include "features/links/data/link_repository.h"
#include "features/links/domain/link.h"

#include <QCoroTask>

#include <functional>
#include <optional>

// Creates, edits, moves, opens, favours, trashes and restores single links.
// Each operation reads the link and writes it back whole inside one job on
// the database worker, so an operation always starts from the result of the
// one before it and overlapping changes to one link are all kept.
class LinkService {
public:
    using Clock = std::function<Instant()>;
    using IdGenerator = std::function<QString()>;
    using ChangeCallback = std::function<void()>;

    LinkService(AppDatabase &db, LinkRepository &links, CategoryRepository &categories, Clock clock,
                IdGenerator newId, ChangeCallback changed = {});

    LinkRepository &links() { return m_links; }
    // The active links of a category, shared per category id.
    LiveLinks watchInCategory(const QString &categoryId) { return m_links.watchInCategory(categoryId); }

    QCoro::Task<Link> create(QString categoryId, QString title, QString url,
                             std::optional<QString> description = std::nullopt,
                             std::optional<QString> websiteName = std::nullopt,
                             std::optional<QString> faviconUrl = std::nullopt,
                             std::optional<QString> faviconPath = std::nullopt);
    QCoro::Task<Link> update(QString id, QString title, bool isFavorite, std::optional<QString> url = std::nullopt,
                             std::optional<QString> description = std::nullopt);
    QCoro::Task<Link> move(QString id, QString categoryId);
    // A new address only, under the same rules as update(): trimmed, never
    // empty; everything else of the link stays as stored.
    QCoro::Task<Link> changeUrl(QString id, QString url);
    QCoro::Task<Link> registerOpen(QString id);
    QCoro::Task<Link> applyMetadata(QString id, std::optional<QString> websiteName,
                                    std::optional<QString> faviconUrl, std::optional<QString> faviconPath);
    QCoro::Task<Link> setFavorite(QString id, bool isFavorite);
    QCoro::Task<> deleteToTrash(QString id);
    QCoro::Task<Link> restore(QString id);
    QCoro::Task<std::optional<Link>> findDuplicateInCategory(QString categoryId, QString url);

private:
    using Change = std::function<void(SqliteConnection &, Link &)>;
    // Reads the active link, applies change to it and writes it back, all in
    // one worker job; returns the written link. Pass a named Change: a
    // temporary argument inside co_await is destroyed twice by GCC 12.
    QCoro::Task<Link> modifyActive(QString id, Change change);

    AppDatabase &m_db;
    LinkRepository &m_links;
    CategoryRepository &m_categories;
    Clock m_clock;
    IdGenerator m_newId;
    ChangeCallback m_changed;
};

/*
 * Declares SQLite storage for links in two styles: tasks that answer once when awaited, and watch
 * methods that return a live value directly. The static functions take a connection instead of
 * using the member database, so they need no repository object. Their statements join whatever
 * transaction the caller has open on that connection.
 */
#pragma once

#include "features/links/data/link_repository.h"

// LinkRepository over the shared library database.
class LinkRepositorySqlite final : public LinkRepository {
public:
    explicit LinkRepositorySqlite(AppDatabase &db) : m_db(db) {}

    QCoro::Task<LinkList> all(bool includeDeleted = false) override;
    // The id is taken by value because a coroutine may resume after the caller's own string is
    // gone.
    QCoro::Task<LinkList> inCategory(QString categoryId) override;
    LiveLinks watchInCategory(const QString &categoryId) override;
    LiveLinks watchFavorites() override;
    QCoro::Task<LinkList> trashed() override;
    LiveLinks watchTrashed() override;
    QCoro::Task<std::optional<Link>> findById(QString id) override;
    QCoro::Task<LinkList> search(QString query, bool letterVariants) override;
    QCoro::Task<LinkSearchPage> searchFirst(QString query, int limit, bool letterVariants) override;
    QCoro::Task<LinkList> candidatesForHost(QString host) override;
    LiveCountMap watchCountsByCategory() override;
    LiveLinks watchRecentlyOpened(int limit) override;
    LiveLinks watchMostUsed(int limit) override;
    LiveCount watchFavoriteCount() override;
    LiveCount watchActiveCount() override;
    QCoro::Task<std::optional<Instant>> latestUpdatedAt() override;
    QCoro::Task<QSet<QString>> referencedFaviconPaths() override;
    QCoro::Task<> upsert(Link link) override;
    QCoro::Task<> upsertAll(LinkList links) override;
    QCoro::Task<> deletePermanently(QString id) override;
    QCoro::Task<> deleteAll() override;

    // Plain statement bodies, so services can run them inside their own
    // transaction on the worker.
    static LinkList inCategorySync(SqliteConnection &c, const QString &categoryId);
    static LinkList watchInCategoryQuery(SqliteConnection &c, const QString &categoryId,
                                         const LinkList *previous = nullptr);
    static LinkList searchSync(SqliteConnection &c, const QString &query, bool letterVariants = false);
    static LinkSearchPage searchFirstSync(SqliteConnection &c, const QString &query, int limit,
                                          bool letterVariants = false);

private:
    // An empty bind suits SQL without parameters; it must be tested before use, since calling an
    // empty std::function throws.
    LiveLinks observeList(const QString &key, std::string sql, std::function<void(SqliteStatement &)> bind = {});
    LiveCount observeCount(const QString &key, std::string sql);
    // Held by reference and not owned, so the database must outlive this repository.
    AppDatabase &m_db;
};

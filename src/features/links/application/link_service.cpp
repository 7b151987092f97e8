/*
 * Turns requests to change one link into jobs for the database worker. The edits of an existing
 * link build a Change and hand it to modifyActive(), which loads the row through activeLink(),
 * lets the Change check and alter it, and writes it with LinkRows::upsert. Creating and restoring
 * run jobs of their own, since the first has no row to load and the second must accept a trashed
 * one. Rules that depend on stored data are checked inside the job, next to the write, and a
 * broken rule reaches the caller as an exception from the awaited task.
 */
#include "features/links/application/link_service.h"

#include "core/database/record_table.h"
#include "core/errors/domain_exception.h"
#include "core/utils/outside_values.h"
#include "core/utils/url_normalizer.h"
#include "features/categories/application/category_service.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_rows.h"

namespace {

// Finds trashed links too, which restore() relies on; callers that need a living link go through
// activeLink().
std::optional<Link> findLinkSync(SqliteConnection &c, const QString &id)
{
    static const std::string sql = std::string("SELECT ") + LinkRows::columns + " FROM links WHERE id = ?1";
    auto &st = c.prepare(sql);
    st.bind(1, id);
    if (!st.step())
        return std::nullopt;
    return LinkRows::read(st);
}

// A trashed link is reported exactly like a missing one, so callers cannot tell the two apart.
Link activeLink(SqliteConnection &c, const QString &id)
{
    std::optional<Link> found = findLinkSync(c, id);
    if (!found || !found->isActive())
        throw NotFoundException::link(id);
    return *found;
}

// Must run in the same job as the write that uses the category, so that no other job can trash the
// category between the check and the write.
void requireTargetCategory(SqliteConnection &c, const QString &categoryId)
{
    const std::optional<Category> category = CategoryRepositorySqlite::findByIdSync(c, categoryId);
    if (!category || !category->isActive())
        throw NotFoundException::targetCategory();
}

} // namespace

LinkService::LinkService(AppDatabase &db, LinkRepository &links, CategoryRepository &categories, Clock clock,
                         IdGenerator newId, ChangeCallback changed)
    : m_db(db), m_links(links), m_categories(categories), m_clock(std::move(clock)), m_newId(std::move(newId)),
      m_changed(std::move(changed))
{
}

QCoro::Task<Link> LinkService::modifyActive(QString id, Change change)
{
    // Captures its own copy of the id because it runs later, on the worker. It is a named
    // std::function for the reason given at modifyActive()'s declaration.
    std::function<Link(SqliteConnection &)> load = [id](SqliteConnection &c) { return activeLink(c, id); };
    co_return co_await RecordTable::readCheckWrite<Link>(m_db, tables(DbTable::Links), std::move(load),
                                                         std::move(change), &LinkRows::upsert);
}

QCoro::Task<Link> LinkService::create(QString categoryId, QString title, QString url,
                                      std::optional<QString> description, std::optional<QString> websiteName,
                                      std::optional<QString> faviconUrl, std::optional<QString> faviconPath)
{
    const QString trimmedTitle = title.trimmed();
    const QString trimmedUrl = url.trimmed();
    // Text is checked before any job is queued, so a bad title or address costs no database work
    // and uses up no id.
    if (trimmedTitle.isEmpty())
        throw ValidationException::emptyLinkTitle();
    if (trimmedUrl.isEmpty())
        throw ValidationException::emptyLinkUrl();
    const Instant now = m_clock();
    Link link;
    link.id = m_newId();
    link.categoryId = categoryId;
    link.title = trimmedTitle;
    link.url = trimmedUrl;
    link.description = description;
    link.websiteName = websiteName;
    link.faviconUrl = faviconUrl;
    link.faviconPath = faviconPath;
    // Both stamps share one clock reading, so a new link has equal creation and update times.
    link.createdAt = now;
    link.updatedAt = now;
    auto job = [link](SqliteConnection &c) {
        requireTargetCategory(c, link.categoryId);
        LinkRows::upsert(c, link);
    };
    co_await m_db.write(tables(DbTable::Links), std::move(job));
    // Reached only once the write has succeeded; an exception from the job skips it.
    if (m_changed)
        m_changed();
    co_return link;
}

QCoro::Task<Link> LinkService::update(QString id, QString title, bool isFavorite, std::optional<QString> url,
                                      std::optional<QString> description)
{
    // Read when the operation starts, not when the worker gets to the job, so the stamp is the
    // time of the request.
    const Instant now = m_clock();
    // The lookup comes first: updating a missing link reports the link even
    // when the new title is empty too.
    Change change = [title, url, description, isFavorite, now](SqliteConnection &, Link &link) {
        const QString trimmedTitle = title.trimmed();
        if (trimmedTitle.isEmpty())
            throw ValidationException::emptyLinkTitle();
        std::optional<QString> trimmedUrl;
        // No address means keep the stored one, while a given address must have text: "  " trims
        // to empty and throws.
        if (url) {
            trimmedUrl = url->trimmed();
            if (trimmedUrl->isEmpty())
                throw ValidationException::emptyLinkUrl();
        }
        // Assignments start only after both checks have passed, so a rejected update leaves the
        // link object untouched.
        link.title = trimmedTitle;
        if (trimmedUrl)
            link.url = *trimmedUrl;
        // An absent description keeps the stored one; an empty string replaces it.
        if (description)
            link.description = description;
        link.isFavorite = isFavorite;
        link.updatedAt = now;
    };
    co_return co_await modifyActive(id, std::move(change));
}

QCoro::Task<Link> LinkService::move(QString id, QString categoryId)
{
    const Instant now = m_clock();
    Change change = [categoryId, now](SqliteConnection &c, Link &link) {
        // Runs after the link was loaded, so when both link and category are missing the link is
        // the one reported.
        requireTargetCategory(c, categoryId);
        link.categoryId = categoryId;
        link.updatedAt = now;
    };
    co_return co_await modifyActive(id, std::move(change));
}

QCoro::Task<Link> LinkService::changeUrl(QString id, QString url)
{
    const Instant now = m_clock();
    Change change = [url, now](SqliteConnection &, Link &link) {
        const QString trimmedUrl = url.trimmed();
        if (trimmedUrl.isEmpty())
            throw ValidationException::emptyLinkUrl();
        link.url = trimmedUrl;
        link.updatedAt = now;
    };
    co_return co_await modifyActive(id, std::move(change));
}

QCoro::Task<Link> LinkService::registerOpen(QString id)
{
    const Instant now = m_clock();
    Change change = [now](SqliteConnection &, Link &link) {
        // updatedAt stays as it is: opening a link does not count as editing it.
        link.openCount = nextOpenCount(link.openCount);
        link.lastOpenedAt = now;
    };
    co_return co_await modifyActive(id, std::move(change));
}

QCoro::Task<Link> LinkService::applyMetadata(QString id, std::optional<QString> websiteName,
                                             std::optional<QString> faviconUrl, std::optional<QString> faviconPath)
{
    const Instant now = m_clock();
    Change change = [websiteName, faviconUrl, faviconPath, now](SqliteConnection &, Link &link) {
        // Unlike in update(), an absent value here overwrites: passing no faviconPath clears the
        // stored one.
        link.websiteName = websiteName;
        link.faviconUrl = faviconUrl;
        link.faviconPath = faviconPath;
        link.updatedAt = now;
    };
    co_return co_await modifyActive(id, std::move(change));
}

QCoro::Task<Link> LinkService::setFavorite(QString id, bool isFavorite)
{
    const Instant now = m_clock();
    Change change = [isFavorite, now](SqliteConnection &, Link &link) {
        link.isFavorite = isFavorite;
        link.updatedAt = now;
    };
    co_return co_await modifyActive(id, std::move(change));
}

QCoro::Task<> LinkService::deleteToTrash(QString id)
{
    const Instant now = m_clock();
    Change change = [now](SqliteConnection &, Link &link) {
        // The row stays in the table with its categoryId, which restore() needs to put it back. A
        // second call for the same link throws not found, because activeLink() refuses trashed
        // links.
        link.deletedAt = now;
        link.updatedAt = now;
    };
    co_await modifyActive(id, std::move(change));
}

QCoro::Task<Link> LinkService::restore(QString id)
{
    const Instant now = m_clock();
    // Cannot go through modifyActive(), which would refuse the trashed link this is meant to bring
    // back. A link that is already active is accepted too and gets a new updatedAt.
    auto job = [id, now](SqliteConnection &c) {
        std::optional<Link> found = findLinkSync(c, id);
        if (!found)
            throw NotFoundException::link(id);
        Link link = *found;
        const std::optional<Category> category = CategoryRepositorySqlite::findByIdSync(c, link.categoryId);
        // Only a trashed category sends the link elsewhere. With category C and its parent B both
        // trashed under a living A, the link moves to A.
        if (category && !category->isActive()) {
            // A missing category, or one whose ancestors are all gone, keeps
            // the old id: the link reappears when that category does.
            const std::optional<Category> living = CategoryService::nearestLivingAncestorSync(c, category->id);
            if (living)
                link.categoryId = living->id;
        }
        link.deletedAt = std::nullopt;
        link.updatedAt = now;
        LinkRows::upsert(c, link);
        return link;
    };
    co_return co_await m_db.write(tables(DbTable::Links), std::move(job));
}

// Compares normalized addresses, so two spellings that normalize alike count as duplicates. Links
// in the trash are not considered, and the first match in the repository's order is returned. The
// read is a job separate from any later create(), so the answer can be outdated by then.
QCoro::Task<std::optional<Link>> LinkService::findDuplicateInCategory(QString categoryId, QString url)
{
    const QString key = UrlNormalizer::normalize(url);
    const LinkList links = co_await m_links.inCategory(categoryId);
    for (const Link &link : links) {
        if (UrlNormalizer::normalize(link.url) == key)
            co_return link;
    }
    co_return std::nullopt;
}

/*
 * Works out what an import would add, without writing anything. The planner first indexes the
 * active categories and links, then walks the folder tree, turning folders into categories and
 * bookmarks into links. The same indexes take in what the walk plans, so repeats within the file
 * are treated like repeats of saved records. The result is moved out at the end, so a planner
 * serves a single walk.
 */
#include "features/bookmark_import/domain/bookmark_import_planner.h"

#include "core/utils/clock.h"
#include "core/utils/ids.h"
#include "core/utils/url_normalizer.h"

#include <QHash>
#include <QSet>
#include <QUrl>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace {

// Full Unicode lower-casing, so that names match the way people read them
// ("STRASSE" and "strasse", "İ" and "i̇").
QString lowerCased(const QString &text)
{
    // ICU counts in UTF-16 units just as QString does, so the buffer is taken over without
    // conversion. The root locale keeps the result the same on every machine; Turkish rules, for
    // one, would lower "I" to a dotless letter.
    icu::UnicodeString u(reinterpret_cast<const UChar *>(text.utf16()), static_cast<int32_t>(text.size()));
    u.toLower(icu::Locale::getRoot());
    // The length comes from ICU because lower-casing can change it: "İ" becomes two units.
    return QString(reinterpret_cast<const QChar *>(u.getBuffer()), u.length());
}

QString placeKey(const std::optional<QString> &parent, const QString &name)
{
    // The NUL keeps parent and name apart, so parent "a" with name "bc" cannot match parent "ab"
    // with name "c". A folder " Work " under "c1" gives "c1", NUL, "work"; at the top level the
    // part before the NUL is empty.
    return parent.value_or(QString()) + QChar(u'\0') + lowerCased(name.trimmed());
}

class Planner {
public:
    Planner(const QList<Category> &categories, const QList<Link> &links, Instant now,
            const std::function<QString()> &newId)
        : m_now(now)
        , m_newId(newId)
    {
        for (const Category &c : categories) {
            if (!c.isActive())
                continue;
            m_existing.insert(c.id);
            const QString key = placeKey(c.parentId, c.name);
            // When two active categories share a place and a name, the first in the list receives
            // the folder's content.
            if (!m_places.contains(key))
                m_places.insert(key, c.id);
        }
        for (const Link &l : links) {
            if (l.isActive())
                m_urls[l.categoryId].insert(UrlNormalizer::normalize(l.url));
        }
    }

    void walk(const BookmarkFolder &folder, const std::optional<QString> &current)
    {
        // Counted even for a folder that has no category, so the total covers the whole tree.
        m_plan.notWebAddresses += folder.notWebAddresses;
        for (const ParsedBookmark &bookmark : folder.bookmarks)
            place(bookmark, current);
        // categoryFor runs before the walk descends, which puts each new category into the plan
        // ahead of its children.
        for (const BookmarkFolder &sub : folder.folders)
            walk(sub, categoryFor(sub, current));
    }

    ImportPlan result()
    {
        m_plan.mergedCategories = static_cast<int>(m_merged.size());
        return std::move(m_plan);
    }

private:
    void place(const ParsedBookmark &bookmark, const std::optional<QString> &current)
    {
        // Checked before duplicates because URLs are compared per category, and here there is
        // none.
        if (!current) {
            ++m_plan.unplaceable;
            return;
        }
        QSet<QString> &urls = m_urls[*current];
        const QString normalized = UrlNormalizer::normalize(bookmark.url);
        if (urls.contains(normalized)) {
            ++m_plan.duplicates;
            return;
        }
        // A second copy in the same category now counts as a duplicate, while the same URL in
        // another category is still imported.
        urls.insert(normalized);
        Link link;
        link.id = m_newId();
        link.categoryId = *current;
        link.title = bookmark.title;
        link.url = bookmark.url;
        if (!bookmark.description.isEmpty())
            link.description = bookmark.description;
        // The file's dates when they are plausible: after 1970 and not after
        // the import. A change never comes before the bookmark's creation.
        link.createdAt = plausible(bookmark.addedAt) ? *bookmark.addedAt : m_now;
        // A bookmark added on 10 May but changed on 3 May gets the import time here, not its
        // creation date. Without a plausible added date, createdAt is already the import time, so
        // an earlier change date is dropped too.
        link.updatedAt = plausible(bookmark.modifiedAt) && *bookmark.modifiedAt >= link.createdAt
            ? *bookmark.modifiedAt
            : m_now;
        // Must run before the link is appended: attachIcon uses the current size of newLinks as
        // the index this link is about to get.
        if (!bookmark.icon.isEmpty())
            attachIcon(bookmark, link);
        m_plan.newLinks.append(std::move(link));
    }

    bool plausible(const std::optional<Instant> &at) const
    {
        return at && at->micros() > 0 && *at <= m_now;
    }

    // The icon cache keeps one icon per host; the first bookmark to bring one
    // for a host decides it, and the others of that host show it too.
    void attachIcon(const ParsedBookmark &bookmark, Link &link)
    {
        const QString host = QUrl(bookmark.iconUrl).host();
        if (host.isEmpty())
            return;
        auto it = m_iconOfHost.constFind(host);
        if (it == m_iconOfHost.cend()) {
            // The size before the append is the new icon's index; swapping these two steps would
            // make it point one past the icon.
            it = m_iconOfHost.insert(host, m_plan.icons.size());
            m_plan.icons.append(ImportedIcon{host, bookmark.icon, {}});
        }
        m_plan.icons[*it].links.append(m_plan.newLinks.size());
        link.faviconUrl = bookmark.iconUrl;
    }

    // A blank folder name hands the folder's content to its parent's category.
    std::optional<QString> categoryFor(const BookmarkFolder &folder, const std::optional<QString> &parent)
    {
        const QString name = folder.name.trimmed();
        if (name.isEmpty())
            return parent;
        const QString key = placeKey(parent, name);
        if (const auto it = m_places.constFind(key); it != m_places.cend()) {
            // Categories planned during this walk are in m_places but not in m_existing. A second
            // "Work" folder in the file therefore reuses the planned category without counting as
            // a merge.
            if (m_existing.contains(*it))
                m_merged.insert(*it);
            return *it;
        }
        Category category;
        category.id = m_newId();
        category.parentId = parent;
        category.name = name;
        category.createdAt = m_now;
        category.updatedAt = m_now;
        // Registered at once so that later folders of this name, and folders inside this one, find
        // the same id.
        m_places.insert(key, category.id);
        m_plan.newCategories.append(category);
        return category.id;
    }

    Instant m_now;
    // Held by reference, so the caller's function must outlive the planner.
    const std::function<QString()> &m_newId;
    QSet<QString> m_existing;
    QHash<QString, QString> m_places;
    QHash<QString, QSet<QString>> m_urls;
    // A set, so two folders that land in one existing category count once.
    QSet<QString> m_merged;
    QHash<QString, qsizetype> m_iconOfHost;
    ImportPlan m_plan;
};

} // namespace

ImportPlan planBookmarkImport(const std::optional<QString> &destination, const QList<Category> &categories,
                              const QList<Link> &links, const BookmarkFolder &root)
{
    // The clock is read once here, which gives all records that fall back to the import time the
    // same instant.
    return planBookmarkImport(destination, categories, links, root, systemUtcNow(), uuidV4);
}

ImportPlan planBookmarkImport(const std::optional<QString> &destination, const QList<Category> &categories,
                              const QList<Link> &links, const BookmarkFolder &root, Instant now,
                              const std::function<QString()> &newId)
{
    Planner planner(categories, links, now, newId);
    planner.walk(root, destination);
    return planner.result();
}

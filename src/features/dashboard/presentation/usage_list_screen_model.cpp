/*
 * Fills one full-screen usage list with either link rows or category rows, as the route slug
 * decides. The repositories come from the constructor or from the engine's context, and attach
 * stores them before subscribe opens the one live query the list needs. Updates of that query run
 * rebuild, which makes the full set of rows again; count updates do so only while categories are
 * shown. A slug set before completion is only recorded, and the first query starts when
 * componentComplete attaches.
 */
#include "features/dashboard/presentation/usage_list_screen_model.h"

#include "core/context/engine_context.h"
#include "features/categories/application/category_counts_map.h"
#include "features/categories/presentation/grouped_link_rows_model.h"
#include "features/dashboard/application/usage_queries.h"
#include "features/dashboard/presentation/usage_list_screen_context.h"

namespace {
QString positionOf(qsizetype index, qsizetype count)
{
    // Tested first, since a sole row has index 0 and is also the last; three rows give first,
    // middle and last.
    if (count == 1)
        return QStringLiteral("only");
    if (index == 0)
        return QStringLiteral("first");
    if (index == count - 1)
        return QStringLiteral("last");
    return QStringLiteral("middle");
}

QVariantMap categoryToMap(const Category &category)
{
    return {{QStringLiteral("id"), category.id},
            {QStringLiteral("name"), category.name},
            {QStringLiteral("iconKey"), category.iconKey.value_or(QString())},
            {QStringLiteral("colorHex"), category.colorHex.value_or(QString())},
            {QStringLiteral("pinned"), category.isPinned()}};
}
} // namespace

UsageListScreenModel::UsageListScreenModel(QObject *parent)
    : ObservedListModel({"kind", "link", "category", "countsKnown", "links", "subs", "position"}, parent)
{
}

UsageListScreenModel::UsageListScreenModel(LinkRepository &links, CategoryRepository &categories,
                                           CategoryCountsMap *counts, QObject *parent)
    : UsageListScreenModel(parent)
{
    m_complete = true;
    attach(&links, &categories, counts);
}

UsageListScreenModel::~UsageListScreenModel()
{
    disconnect(m_liveConnection);
    disconnect(m_countsConnection);
}

void UsageListScreenModel::setSlug(const QString &slug)
{
    if (slug == m_slug)
        return;
    m_slug = slug;
    const UsageList list = UsageLists::forRoute(slug);
    // Two unknown slugs both stand for the recently opened links, so going from one to the other
    // emits listChanged but keeps the query and its rows.
    const bool changed = list != m_list;
    m_list = list;
    emit listChanged();
    if (changed && m_complete)
        subscribe();
}

void UsageListScreenModel::componentComplete()
{
    m_complete = true;
    m_context = EngineContext::of<UsageListScreenContext>(this);
    // Connected even if the services are already set, because they are cleared when the library
    // closes and set again when one opens.
    if (m_context)
        connect(m_context, &UsageListScreenContext::changed, this, &UsageListScreenModel::attachFromContext);
    attachFromContext();
}

void UsageListScreenModel::attachFromContext()
{
    if (m_context && m_context->ready()) {
        const UsageListScreenServices &s = m_context->services();
        // ready does not ask for counts, so the function may be empty; categories are then listed
        // with their counts unknown.
        attach(s.links, s.categories, s.counts ? s.counts() : nullptr);
    } else {
        attach(nullptr, nullptr, nullptr);
    }
}

void UsageListScreenModel::attach(LinkRepository *links, CategoryRepository *categories, CategoryCountsMap *counts)
{
    disconnect(m_countsConnection);
    m_links = links;
    m_categories = categories;
    m_counts = counts;
    if (counts)
        m_countsConnection = connect(counts, &CategoryCountsMap::updated, this, [this] {
            // Checked at each update and not when connecting, as setSlug can change the list
            // without a new attach.
            if (!holdsLinks())
                rebuild();
        });
    subscribe();
}

void UsageListScreenModel::subscribe()
{
    // Both queries are dropped before one is made, so rebuild never finds the previous list's
    // data.
    disconnect(m_liveConnection);
    m_liveLinks.reset();
    m_liveCategories.reset();
    // Another list's rows never show under this one's title.
    setRows({});
    if (m_links && holdsLinks()) {
        m_liveLinks = UsageQueries::linksFor(*m_links, m_list, UsageLists::screenLimit);
        m_liveConnection = connect(m_liveLinks.get(), &LiveQueryBase::updated, this, &UsageListScreenModel::rebuild);
    } else if (m_categories && !holdsLinks()) {
        m_liveCategories = UsageQueries::recentCategories(*m_categories, UsageLists::screenLimit);
        m_liveConnection =
            connect(m_liveCategories.get(), &LiveQueryBase::updated, this, &UsageListScreenModel::rebuild);
    }
    // Run at once because a shared query may already hold its value; otherwise this announces the
    // loading state.
    rebuild();
}

void UsageListScreenModel::rebuild()
{
    QList<Row> rows;
    QStringList ids;
    bool loaded = false;
    const QString linkKind = QStringLiteral("link");
    const QString categoryKind = QStringLiteral("category");
    if (m_liveLinks && m_liveLinks->value()) {
        loaded = true;
        const LinkList &links = *m_liveLinks->value();
        rows.reserve(links.size());
        ids.reserve(links.size());
        for (const Link &l : links)
            ids.append(l.id);
        for (qsizetype i = 0; i < links.size(); ++i)
            rows.append(Row{links.at(i).id,
                            {linkKind, GroupedLinkRowsModel::linkToMap(links.at(i)), QVariant(), false, 0, 0,
                             positionOf(i, links.size())}});
    } else if (m_liveCategories && m_liveCategories->value()) {
        loaded = true;
        const CategoryList &categories = *m_liveCategories->value();
        rows.reserve(categories.size());
        for (qsizetype i = 0; i < categories.size(); ++i) {
            const Category &c = categories.at(i);
            const std::optional<CategoryCounts> counts = m_counts ? m_counts->countsFor(c.id) : std::nullopt;
            // Unknown counts give false, 0, 0 and an empty category gives true, 0, 0, so the
            // delegate can tell them apart.
            rows.append(Row{c.id,
                            {categoryKind, QVariant(), categoryToMap(c), counts.has_value(),
                             counts ? static_cast<int>(counts->links) : 0, counts ? static_cast<int>(counts->subs) : 0,
                             positionOf(i, categories.size())}});
        }
    }
    // A failing query keeps what was shown (or the loading state): only a
    // delivered list is looked at.
    if (loaded || (!m_liveLinks && !m_liveCategories)) {
        setRows(std::move(rows));
        // For categories ids is still empty here, so no link ids remain from an earlier list.
        m_linkIds = std::move(ids);
    }
    // A delivered list with no entries counts as loaded, which sets an empty list apart from one
    // still waiting.
    m_loaded = loaded;
    emit stateChanged();
}

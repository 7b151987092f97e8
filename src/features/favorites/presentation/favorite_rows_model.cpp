/*
 * Turns the favourites into grouped, filtered rows. Attaching puts a SortedFavorites over the
 * store; its updates, a changed grouping and a changed query end in rebuild(), which filters,
 * groups and hands the rows to the base model. Sorting stays in the source, so typing filters a
 * list that is already sorted.
 */
#include "features/favorites/presentation/favorite_rows_model.h"

#include "core/context/engine_context.h"
#include "features/categories/presentation/grouped_link_rows_model.h"
#include "features/favorites/application/sorted_favorites.h"
#include "features/favorites/presentation/favorites_context.h"
#include "features/links/domain/link_filters.h"
#include "features/links/domain/link_grouping.h"
#include "features/view_preferences/application/view_preferences_controller.h"
#include "features/view_preferences/domain/view_keys.h"

FavoriteRowsModel::FavoriteRowsModel(QObject *parent) : ObservedListModel(GroupedLinkRowsModel::roles(), parent) { }

FavoriteRowsModel::FavoriteRowsModel(LinkRepository &links, ViewPreferencesController &preferences, QObject *parent)
    : FavoriteRowsModel(parent)
{
    attach(&links, &preferences);
}

FavoriteRowsModel::~FavoriteRowsModel()
{
    disconnect(m_preferencesConnection);
}

void FavoriteRowsModel::componentComplete()
{
    // Only the QML path looks up a context; the C++ constructor attaches its services directly.
    m_context = EngineContext::of<FavoritesContext>(this);
    if (!m_context)
        return;
    // A library that closes takes its services along; one that opens brings
    // new ones.
    connect(m_context, &FavoritesContext::changed, this, &FavoriteRowsModel::attachFromContext);
    attachFromContext();
}

void FavoriteRowsModel::attachFromContext()
{
    if (m_context && m_context->ready())
        attach(m_context->services().links, m_context->services().viewPreferences);
    else
        attach(nullptr, nullptr);
}

void FavoriteRowsModel::attach(LinkRepository *links, ViewPreferencesController *preferences)
{
    disconnect(m_preferencesConnection);
    // The old source goes first, so it can no longer reach rebuild(). With null services none
    // replaces it and the model reports loading.
    m_source.reset();
    m_preferences = preferences;
    if (links && preferences) {
        const QString key = ViewKeys::favorites();
        m_grouping = preferences->groupingFor(key);
        m_source = std::make_unique<SortedFavorites>(*links, preferences->sortFor(key));
        connect(m_source.get(), &SortedFavorites::updated, this, &FavoriteRowsModel::rebuild);
        m_preferencesConnection = connect(preferences, &ViewPreferencesController::changed, this,
                                          &FavoriteRowsModel::preferencesChanged);
    }
    // Needed even with a source: one that already had its list emitted its update in its
    // constructor, before the connection above. Without a source this clears the rows.
    rebuild();
}

void FavoriteRowsModel::preferencesChanged()
{
    if (!m_source || !m_preferences)
        return;
    const QString key = ViewKeys::favorites();
    const GroupingOption grouping = m_preferences->groupingFor(key);
    const bool regroup = grouping != m_grouping;
    // Stored before the sort is applied, because setSortOption() can run rebuild() synchronously
    // and that groups by m_grouping. When both choices change, one rebuild covers them.
    m_grouping = grouping;
    const SortOption sort = m_preferences->sortFor(key);
    // A new sort re-sorts the source, which then rebuilds the rows; another
    // view's change leaves this list as it is.
    if (sort != m_source->sortOption())
        m_source->setSortOption(sort);
    else if (regroup)
        rebuild();
}

void FavoriteRowsModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    rebuild();
}

bool FavoriteRowsModel::isLoading() const
{
    // An error ends loading too, even if no list ever came.
    return !m_source || (!m_source->value() && !m_source->error());
}

bool FavoriteRowsModel::hasFailed() const
{
    return m_source && m_source->error();
}

QStringList FavoriteRowsModel::linkIds() const
{
    QStringList ids;
    ids.reserve(rows().size());
    for (const Row &row : rows()) {
        // The first value of a row is its kind, so group rows are left out here.
        if (row.values.value(0).toString() == QLatin1String("link"))
            ids.append(row.id);
    }
    return ids;
}

void FavoriteRowsModel::rebuild()
{
    QStringList allIds;
    if (!m_source) {
        setRows({});
        m_linkCount = m_totalLinkCount = 0;
    } else if (m_source->value() && !m_source->error()) {
        const LinkList &sorted = *m_source->value();
        allIds.reserve(sorted.size());
        for (const Link &link : sorted)
            allIds.append(link.id);
        // The ids above come from the unfiltered list, so a new query changes the rows and
        // linkCount but neither allIds nor totalLinkCount.
        const LinkList kept = filterLinksByQuery(sorted, m_query);
        m_totalLinkCount = static_cast<int>(sorted.size());
        m_linkCount = static_cast<int>(kept.size());
        setRows(GroupedLinkRowsModel::buildRows(groupLinks(kept, m_grouping)));
    } else {
        // Loading or failed: the screen shows that state instead of rows.
        allIds = m_allIds;
    }
    if (allIds != m_allIds) {
        // Stored before the signal, so a handler that reads allIds gets the new list.
        m_allIds = allIds;
        emit allIdsChanged();
    }
    emit stateChanged();
}

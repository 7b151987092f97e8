/*
 * Feeds the category lists and the header of a single category from live queries, joined with link
 * and subcategory counts. The list model subscribes to the children of one parent or of the top
 * level, and updates of the query, the counts, the view preferences or the search text all end in
 * rebuild(), which sorts, filters and fills the rows anew. The detail object does the same for one
 * category through refresh(). Both wait for the QML component to be complete before they
 * subscribe, unless the list model was given its services directly.
 */
#include "features/categories/presentation/category_rows_model.h"

#include "core/context/engine_context.h"
#include "features/categories/domain/category_filters.h"
#include "features/categories/domain/category_sorting.h"
#include "features/categories/presentation/categories_context.h"
#include "features/view_preferences/domain/view_keys.h"

// The order of these names has to match the order of the values that rebuild() puts into each row.
CategoryRowsModel::CategoryRowsModel(QObject *parent)
    : ObservedListModel({"name", "iconKey", "colorHex", "pinned", "countsKnown", "links", "subs"}, parent)
{
}

// No componentComplete() is needed on this path: the model counts as complete at once, and the
// first setParentId() or setTopLevel() that changes something subscribes.
CategoryRowsModel::CategoryRowsModel(CategoryService &service, CategoryCountsMap &counts,
                                     ViewPreferencesController &preferences, QObject *parent)
    : CategoryRowsModel(parent)
{
    m_service = &service;
    m_counts = &counts;
    m_preferences = &preferences;
    connect(&counts, &CategoryCountsMap::updated, this, &CategoryRowsModel::rebuild);
    connect(&preferences, &ViewPreferencesController::changed, this, &CategoryRowsModel::rebuild);
    m_complete = true;
}

CategoryRowsModel::~CategoryRowsModel()
{
    disconnect(m_liveConnection);
}

QString CategoryRowsModel::viewKey() const
{
    // The top-level flag wins over a parent id, here as in subscribe(), so the sort order belongs
    // to the list being shown.
    return m_topLevel ? ViewKeys::home() : ViewKeys::category(m_parentId);
}

void CategoryRowsModel::setParentId(const QString &id)
{
    if (id == m_parentId)
        return;
    m_parentId = id;
    emit sourceChanged();
    if (m_complete)
        subscribe();
}

void CategoryRowsModel::setTopLevel(bool topLevel)
{
    if (topLevel == m_topLevel)
        return;
    m_topLevel = topLevel;
    emit sourceChanged();
    if (m_complete)
        subscribe();
}

void CategoryRowsModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    // Filters the value already loaded; the database is not asked again.
    rebuild();
}

void CategoryRowsModel::componentComplete()
{
    const CategoriesContext *context = EngineContext::of<CategoriesContext>(this);
    // Services passed to the constructor are kept, and the context is then not used.
    const bool fromContext = !m_service && context && context->ready() && context->services().counts
                             && context->services().viewPreferences;
    if (fromContext) {
        m_service = context->services().categories;
        m_preferences = context->services().viewPreferences;
        connect(m_preferences, &ViewPreferencesController::changed, this, &CategoryRowsModel::rebuild);
    }
    m_complete = true;
    // The rows' own query goes to the database first: the counts (a pass
    // over every link, the first time) are asked for after it, and the rows
    // show without them until they come.
    subscribe();
    if (fromContext && (m_counts = context->counts())) {
        connect(m_counts, &CategoryCountsMap::updated, this, &CategoryRowsModel::rebuild);
        // Uses whatever counts the map already holds instead of waiting for its next update.
        rebuild();
    }
}

void CategoryRowsModel::subscribe()
{
    disconnect(m_liveConnection);
    m_live.reset();
    // An empty parent id without the top-level flag means the parent is not set yet; it gives no
    // rows rather than the top level.
    if (m_service && (m_topLevel || !m_parentId.isEmpty())) {
        m_live = m_service->watchChildrenOf(m_topLevel ? std::nullopt : std::optional<QString>(m_parentId));
        m_liveConnection = connect(m_live.get(), &LiveQueryBase::updated, this, &CategoryRowsModel::rebuild);
    }
    rebuild();
}

void CategoryRowsModel::rebuild()
{
    // Only a missing query clears the rows. While a query waits for its first value or reports an
    // error, the present rows stay, and stateChanged() still tells the view to look at the state.
    if (!m_live || !m_live->hasValue() || m_live->hasError()) {
        if (!m_live)
            setRows({});
        emit stateChanged();
        return;
    }
    const SortOption sort = m_preferences ? m_preferences->sortFor(viewKey()) : SortOption{};
    const QList<Category> sorted = sortCategories(*m_live->value(), sort);
    // Total and ids are taken before the search filter: with five children and a query matching
    // two, the total is 5 and two rows are shown.
    m_totalCount = static_cast<int>(sorted.size());
    m_allIds.clear();
    for (const Category &c : sorted)
        m_allIds.append(c.id);
    m_shown = filterCategoriesByQuery(sorted, m_query);

    QList<Row> rows;
    rows.reserve(m_shown.size());
    for (const Category &c : m_shown) {
        // Without counts the row carries zeros and countsKnown false, which tells a category not
        // counted yet from one that is really empty.
        const std::optional<CategoryCounts> counts = m_counts ? m_counts->countsFor(c.id) : std::nullopt;
        rows.append(Row{c.id,
                        {c.name, c.iconKey.value_or(QString()), c.colorHex.value_or(QString()), c.isPinned(),
                         counts.has_value(), counts ? static_cast<int>(counts->links) : 0,
                         counts ? static_cast<int>(counts->subs) : 0}});
    }
    setRows(std::move(rows));
    emit stateChanged();
}

CategoryDetail::CategoryDetail(QObject *parent) : QObject(parent) {}

CategoryDetail::~CategoryDetail()
{
    disconnect(m_liveConnection);
    disconnect(m_countsConnection);
}

void CategoryDetail::setCategoryId(const QString &id)
{
    if (id == m_categoryId)
        return;
    m_categoryId = id;
    emit categoryIdChanged();
    if (m_complete)
        subscribe();
}

void CategoryDetail::componentComplete()
{
    m_complete = true;
    subscribe();
}

void CategoryDetail::subscribe()
{
    // Dropping the old connections first keeps updates for the previous category from reaching
    // refresh().
    disconnect(m_liveConnection);
    disconnect(m_countsConnection);
    m_live.reset();
    const CategoriesContext *context = EngineContext::of<CategoriesContext>(this);
    if (!m_categoryId.isEmpty() && context && context->ready() && context->counts()) {
        m_live = context->services().categories->watchById(m_categoryId);
        m_countsMap = context->counts();
        m_liveConnection = connect(m_live.get(), &LiveQueryBase::updated, this, &CategoryDetail::refresh);
        m_countsConnection = connect(m_countsMap, &CategoryCountsMap::updated, this, &CategoryDetail::refresh);
    }
    refresh();
}

void CategoryDetail::refresh()
{
    m_category.reset();
    // The category stays unset in three cases: no value has arrived, the value holds no category,
    // or the category is not active.
    if (m_live && m_live->value() && m_live->value()->has_value() && (*m_live->value())->isActive())
        m_category = *m_live->value();
    m_counts = m_countsMap ? m_countsMap->countsFor(m_categoryId) : std::nullopt;
    // Sent after both parts are set, so a listener never sees a new category with the old counts.
    emit changed();
}

/*
 * Reads and edits a two-level map of stored texts, view key first, then preference key. Lookups go
 * through raw(), whose nullopt lets sortFor fall back to the default sort, and edits build a new
 * value from copied maps.
 */
#include "features/view_preferences/domain/view_preferences.h"

#include "features/view_preferences/domain/view_keys.h"

ViewPreferences::ViewPreferences(SortOption defaultSort, ViewMaps views)
    : m_defaultSort(defaultSort), m_views(std::move(views))
{
}

std::optional<QString> ViewPreferences::raw(const QString &viewKey, const QString &prefKey) const
{
    const auto view = m_views.constFind(viewKey);
    if (view == m_views.cend())
        return std::nullopt;
    const auto entry = view->constFind(prefKey);
    if (entry == view->cend())
        return std::nullopt;
    return *entry;
}

SortOption ViewPreferences::sortFor(const QString &viewKey) const
{
    const std::optional<QString> stored = raw(viewKey, PreferenceKeys::sort());
    return stored ? decodeSortOption(stored) : m_defaultSort;
}

GroupingOption ViewPreferences::groupingFor(const QString &viewKey) const
{
    return decodeGroupingOption(raw(viewKey, PreferenceKeys::grouping()));
}

std::optional<QString> ViewPreferences::storedSortText(const SortOption &option) const
{
    if (option == m_defaultSort)
        return std::nullopt;
    return encodeSortOption(option);
}

ViewPreferences ViewPreferences::withEntry(const QString &viewKey, const QString &prefKey,
                                           const std::optional<QString> &value) const
{
    // QHash shares its data until a write detaches it, so this object's maps stay untouched by the
    // edits below.
    ViewMaps views = m_views;
    if (value) {
        views[viewKey].insert(prefKey, *value);
    } else {
        const auto view = views.find(viewKey);
        if (view != views.end()) {
            view->remove(prefKey);
            // Dropping the emptied view keeps equality exact: adding a view's first entry and
            // removing it again gives back an equal value.
            if (view->isEmpty())
                views.erase(view);
        }
    }
    return ViewPreferences(m_defaultSort, std::move(views));
}

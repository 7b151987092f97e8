/*
 * Stateless rules that turn a query's full results into what is displayed: refine narrows both
 * lists by text, countsOf counts them, and shown drops the group that the filter hides. Counting
 * has to use the lists from before shown, or a hidden group would count as zero.
 */
#include "features/search/domain/search_refinement.h"

#include "features/categories/domain/category_filters.h"
#include "features/links/domain/link_filters.h"

SearchResults SearchRefinement::refine(const SearchResults &results, const QString &refineText)
{
    return SearchResults{filterCategoriesByQuery(results.categories, refineText),
                         filterLinksByQuery(results.links, refineText)};
}

SearchCounts SearchRefinement::countsOf(const SearchResults &refined)
{
    const int c = static_cast<int>(refined.categories.size());
    const int l = static_cast<int>(refined.links.size());
    return SearchCounts{c + l, c, l};
}

SearchResults SearchRefinement::shown(const SearchResults &refined, SearchResultFilter filter)
{
    // Each test excludes only the opposite filter, so `all` passes both.
    SearchResults out;
    if (filter != SearchResultFilter::links)
        out.categories = refined.categories;
    if (filter != SearchResultFilter::categories)
        out.links = refined.links;
    return out;
}

std::optional<QString> SearchRefinement::commitQuery(const QString &committed, const QString &fieldText)
{
    // With "qt" committed, "qt " gives nullopt, while an emptied field gives an empty string,
    // which does commit.
    const QString trimmed = fieldText.trimmed();
    if (trimmed == committed)
        return std::nullopt;
    return trimmed;
}

QString SearchRefinement::noResultsTerm(const QString &committed, const QString &refineText)
{
    const QString refine = refineText.trimmed();
    return refine.isEmpty() ? committed : refine;
}

/*
 * Turns each usage list into a live repository query, with the limit chosen by the caller.
 */
#include "features/dashboard/application/usage_queries.h"

LiveLinks UsageQueries::recentlyOpenedLinks(LinkRepository &links, int limit)
{
    return links.watchRecentlyOpened(limit);
}

LiveLinks UsageQueries::mostUsedLinks(LinkRepository &links, int limit)
{
    return links.watchMostUsed(limit);
}

LiveCategories UsageQueries::recentCategories(CategoryRepository &categories, int limit)
{
    return categories.watchRecentlyOpened(limit);
}

LiveLinks UsageQueries::linksFor(LinkRepository &links, UsageList list, int limit)
{
    // Every value but mostUsedLinks ends in the recently opened links, recentCategories included,
    // so callers check for the category list first.
    return list == UsageList::mostUsedLinks ? mostUsedLinks(links, limit) : recentlyOpenedLinks(links, limit);
}

/*
 * Asks the category store and then the link store, one after the other, for the trimmed text;
 * runFirst() reads only a first page of links with their total.
 */
#include "features/search/application/search_query.h"

QCoro::Task<SearchResults> SearchQuery::run(QString text, bool letterVariants)
{
    const QString trimmed = text.trimmed();
    SearchResults results;
    if (trimmed.isEmpty())
        co_return results;
    results.categories = co_await m_categories.search(trimmed, letterVariants);
    results.links = co_await m_links.search(trimmed, letterVariants);
    co_return results;
}

QCoro::Task<SearchQuery::First> SearchQuery::runFirst(QString text, int linkLimit, bool letterVariants)
{
    const QString trimmed = text.trimmed();
    First first;
    // No links and a total of 0 make complete() true, so a blank text needs no run() afterwards.
    if (trimmed.isEmpty())
        co_return first;
    first.results.categories = co_await m_categories.search(trimmed, letterVariants);
    LinkSearchPage page = co_await m_links.searchFirst(trimmed, linkLimit, letterVariants);
    first.results.links = std::move(page.links);
    first.linkTotal = page.total;
    co_return first;
}

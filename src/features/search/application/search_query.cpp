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

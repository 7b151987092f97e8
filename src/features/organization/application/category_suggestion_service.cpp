/*
 * Reads the categories, then the links that may match the host, and leaves the ranking to
 * suggestCategories.
 */
#include "features/organization/application/category_suggestion_service.h"

#include "features/organization/domain/category_suggestions.h"

CategorySuggestionService::CategorySuggestionService(CategoryRepository &categories, LinkRepository &links,
                                                     QObject *parent)
    : QObject(parent), m_categories(categories), m_links(links)
{
}

QCoro::Task<QList<Category>> CategorySuggestionService::suggestionsForHost(QString host)
{
    auto readCategories = m_categories.all(false);
    const CategoryList categories = co_await readCategories;
    // Stays empty for a host such as "localhost", which has no dot; the ranking then rests on the
    // categories alone.
    LinkList candidates;
    if (isSuggestibleHost(host)) {
        auto readCandidates = m_links.candidatesForHost(host);
        candidates = co_await readCandidates;
    }
    QList<Category> answer = suggestCategories(categories, host, candidates);
    co_return answer;
}

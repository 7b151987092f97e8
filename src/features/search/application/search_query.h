#pragma once

#include "features/categories/data/category_repository.h"
#include "features/links/data/link_repository.h"
#include "features/search/domain/search_results.h"

#include <QCoroTask>
#include <QString>

// Finds the categories and links that match a query text.
class SearchQuery {
public:
    SearchQuery(CategoryRepository &categories, LinkRepository &links) : m_categories(categories), m_links(links) {}

    // Trims the text; a blank text answers empty lists without touching the
    // stores. Otherwise asks the category store, then the link store; with
    // `letterVariants` both also match folded text (foldLetters()).
    QCoro::Task<SearchResults> run(QString text, bool letterVariants = false);

    // What run() answers first: every category, its first links (at least
    // `linkLimit` of them, see LinkRepository::searchFirst) and the number of
    // links run() answers (`complete` when those are all).
    struct First {
        SearchResults results;
        qint64 linkTotal = 0;
        bool complete() const { return results.links.size() == linkTotal; }
    };
    QCoro::Task<First> runFirst(QString text, int linkLimit, bool letterVariants = false);

private:
    CategoryRepository &m_categories;
    LinkRepository &m_links;
};

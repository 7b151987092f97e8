/*
 * Stores the services of the search screens and owns the answer cache built over the query
 * service. The cache is replaced only when the query pointer changes, and it is in place before
 * changed is emitted.
 */
#include "features/search/presentation/search_context.h"

#include "features/search/application/search_answers.h"

SearchContext::SearchContext(QObject *parent) : QObject(parent) { }

SearchContext::~SearchContext() = default;

void SearchContext::setServices(const Services &services)
{
    const bool sameQuery = services.query == m_services.query;
    m_services = services;
    // Answers belong to the library they were computed over.
    if (!sameQuery)
        m_answers = services.query ? std::make_unique<SearchAnswers>(*services.query) : nullptr;
    emit changed();
}

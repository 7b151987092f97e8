#include "features/search/application/search_answers.h"

#include "features/search/application/search_query.h"

void SearchAnswer::showFirst(SearchResults first, qint64 linkTotal)
{
    if (m_done)
        return;
    m_first = std::move(first);
    m_firstLinkTotal = linkTotal;
    m_hasFirst = true;
    emit firstArrived();
}

void SearchAnswer::finish(SearchResults results)
{
    m_first = {};
    m_hasFirst = false;
    m_results = std::move(results);
    m_done = true;
    m_failed = false;
    emit finished();
}

void SearchAnswer::fail()
{
    m_done = true;
    m_failed = true;
    emit finished();
}

std::shared_ptr<SearchAnswer> SearchAnswers::answerFor(const QString &text, bool letterVariants)
{
    const QString trimmed = text.trimmed();
    // A mark no typed text starts with keeps the two kinds of answer apart.
    const QString key = letterVariants ? u'\x1f' + trimmed : trimmed;
    if (auto existing = m_answers.value(key).lock())
        return existing;
    // Entries of answers that were dropped are cleared as new ones come.
    for (auto it = m_answers.begin(); it != m_answers.end();)
        it = it->expired() ? m_answers.erase(it) : std::next(it);
    auto answer = std::make_shared<SearchAnswer>(trimmed);
    m_answers.insert(key, answer);
    if (!trimmed.isEmpty())
        ++m_computations;
    compute(answer, trimmed, letterVariants);
    return answer;
}

QCoro::Task<> SearchAnswers::compute(std::weak_ptr<SearchAnswer> answer, QString text, bool letterVariants)
{
    // Nothing of `this` is touched after the first suspension: the cache may
    // be gone by then, and the answer too when no screen shows it any more.
    SearchQuery &query = m_query;
    try {
        // The first rows come from one pass that reads only those rows whole;
        // an answer that is larger is then read whole while they are shown.
        auto firstTask = query.runFirst(text, firstLinks, letterVariants);
        SearchQuery::First first = co_await firstTask;
        if (first.complete()) {
            if (auto held = answer.lock())
                held->finish(std::move(first.results));
            co_return;
        }
        if (auto held = answer.lock())
            held->showFirst(std::move(first.results), first.linkTotal);
        else
            co_return;
        auto task = query.run(text, letterVariants);
        SearchResults results = co_await task;
        if (auto held = answer.lock())
            held->finish(std::move(results));
    } catch (...) {
        if (auto held = answer.lock())
            held->fail();
    }
}

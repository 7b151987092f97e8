#pragma once

#include "features/search/domain/search_results.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

class SearchQuery;

// The answer to one query text: being computed, failed, or its results.
// While a large answer is computed, its first rows are known already: every
// category and the first links, in the answer's order, with the number of
// links the whole answer holds.
class SearchAnswer : public QObject {
    Q_OBJECT
public:
    explicit SearchAnswer(QString text) : m_text(std::move(text)) { }

    const QString &text() const { return m_text; }
    bool loading() const { return !m_done; }
    bool failed() const { return m_done && m_failed; }
    const SearchResults &results() const { return m_results; }
    // Only while loading: whether the first rows are there, and those.
    bool hasFirst() const { return m_hasFirst; }
    const SearchResults &first() const { return m_first; }
    qint64 firstLinkTotal() const { return m_firstLinkTotal; }

    void showFirst(SearchResults first, qint64 linkTotal);
    void finish(SearchResults results);
    void fail();

signals:
    void firstArrived();
    void finished();

private:
    QString m_text;
    SearchResults m_results;
    SearchResults m_first;
    qint64 m_firstLinkTotal = 0;
    bool m_hasFirst = false;
    bool m_done = false;
    bool m_failed = false;
};

// Answers query texts, each one computed once: while any screen holds the
// answer for a text, asking again hands out the same answer and the stores
// are not asked a second time. An answer nobody holds any more is dropped,
// and is not refreshed when the library changes in the meantime.
class SearchAnswers : public QObject {
    Q_OBJECT
public:
    // How many links an answer shows before the whole of it has arrived: more
    // than the tallest window holds.
    static constexpr int firstLinks = 200;

    explicit SearchAnswers(SearchQuery &query, QObject *parent = nullptr) : QObject(parent), m_query(query) { }

    // The answer for the trimmed text, started on first use; answers with
    // and without letter variants are kept apart.
    std::shared_ptr<SearchAnswer> answerFor(const QString &text, bool letterVariants = false);
    // How many answers have been computed: each one is one search over the stores.
    int computations() const { return m_computations; }

private:
    QCoro::Task<> compute(std::weak_ptr<SearchAnswer> answer, QString text, bool letterVariants);

    SearchQuery &m_query;
    QHash<QString, std::weak_ptr<SearchAnswer>> m_answers;
    int m_computations = 0;
};

#pragma once

#include "features/search/domain/search_refinement.h"
#include "features/search/domain/search_result_filter.h"
#include "features/search/presentation/search_result_rows_model.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class RecentSearchesController;
class SearchAnswer;
class SearchAnswers;
class SearchContext;

// The state of one open search screen: the query field's text and the
// pause after typing that commits it, the committed query and its answer,
// the refine text and the filter over that answer, and the recent searches.
// It lives as long as the screen; nothing of it is kept when it closes.
class SearchScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The query field's text, as typed.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QString committedQuery READ committedQuery NOTIFY committedQueryChanged)
    // Kept as typed (untrimmed); applied at once on every change.
    Q_PROPERTY(QString refineText READ refineText WRITE setRefineText NOTIFY refineTextChanged)
    // "all", "categories" or "links".
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    // "prompt", "recent", "loading", "failed", "noResults" or "results"
    // (also while the rest of a large answer is read behind its first rows).
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    // The whole answer is shown (not only its first rows).
    Q_PROPERTY(bool complete READ complete NOTIFY stateChanged)
    Q_PROPERTY(int allCount READ allCount NOTIFY resultsChanged)
    Q_PROPERTY(int categoryCount READ categoryCount NOTIFY resultsChanged)
    Q_PROPERTY(int linkCount READ linkCount NOTIFY resultsChanged)
    // Results exist but the refine text and the filter leave nothing to show.
    Q_PROPERTY(bool nothingShown READ nothingShown NOTIFY resultsChanged)
    // The text the "No results" messages name.
    Q_PROPERTY(QString noResultsTerm READ noResultsTerm NOTIFY resultsChanged)
    Q_PROPERTY(QStringList highlightTerms READ highlightTerms NOTIFY resultsChanged)
    Q_PROPERTY(QStringList recentSearches READ recentSearches NOTIFY recentSearchesChanged)
    Q_PROPERTY(SearchResultRowsModel *rows READ rows CONSTANT)
    // Searches over the stores so far, for every screen of this engine.
    Q_PROPERTY(int storeSearches READ storeSearches NOTIFY stateChanged)
    // Whether the search also matches letter variants (case, accents, Arabic
    // letter forms); the stored preference, off by default.
    Q_PROPERTY(bool letterVariants READ letterVariants WRITE setLetterVariants NOTIFY letterVariantsChanged)
    // A first build of the search index is running (large libraries only).
    Q_PROPERTY(bool indexBuilding READ indexBuilding NOTIFY indexProgressChanged)
    // 0 to 1 while the index is built.
    Q_PROPERTY(double indexProgress READ indexProgress NOTIFY indexProgressChanged)
public:
    // The pause after the last keystroke before the query is committed.
    static constexpr int commitDelayMs = 250;

    // For QML: the services come from the engine's SearchContext.
    explicit SearchScreenController(QObject *parent = nullptr);
    // For C++: works over the given answers and recent searches (may be null).
    SearchScreenController(SearchAnswers &answers, RecentSearchesController *recent, QObject *parent = nullptr);
    ~SearchScreenController() override;

    QString query() const { return m_query; }
    void setQuery(const QString &text);
    QString committedQuery() const { return m_committed; }
    QString refineText() const { return m_refineText; }
    void setRefineText(const QString &text);
    QString filter() const;
    void setFilter(const QString &filter);
    QString state() const;
    bool complete() const;
    int allCount() const { return m_counts.all; }
    int categoryCount() const { return m_counts.categories; }
    int linkCount() const { return m_counts.links; }
    bool nothingShown() const;
    QString noResultsTerm() const;
    QStringList highlightTerms() const { return {m_committed, m_refineText}; }
    QStringList recentSearches() const;
    SearchResultRowsModel *rows() { return &m_rows; }
    int storeSearches() const;
    bool letterVariants() const;
    void setLetterVariants(bool on);
    bool commitPending() const { return m_commitTimer.isActive(); }

    // Enter in the query field: records the field's text; the commit still
    // comes from the pause.
    Q_INVOKABLE void submit();
    // Commits the field's text now (the pause has passed).
    Q_INVOKABLE void commit();
    // Runs a recent search: it becomes the field's text and is committed and
    // recorded at once.
    Q_INVOKABLE void chooseRecent(const QString &text);
    Q_INVOKABLE void removeRecent(const QString &text);
    Q_INVOKABLE void clearRecent();
    // Opening a result records the committed query.
    Q_INVOKABLE void recordCommitted();

    void classBegin() override { }
    void componentComplete() override;

    bool indexBuilding() const;
    double indexProgress() const;

signals:
    void indexProgressChanged();
    void queryChanged();
    // The query was replaced by the screen (a recent search was chosen): the
    // field shows the new text with the cursor at its end.
    void queryReplaced(const QString &text);
    void committedQueryChanged();
    void refineTextChanged();
    void filterChanged();
    void stateChanged();
    void resultsChanged();
    void recentSearchesChanged();
    void letterVariantsChanged();

private:
    void attach(SearchAnswers *answers, RecentSearchesController *recent);
    void attachFromContext();
    void applyCommit(const QString &trimmed);
    void askForAnswer();
    void rebuild();
    void record(const QString &text);

    QPointer<SearchContext> m_context;
    QMetaObject::Connection m_indexConnection;
    QPointer<SearchAnswers> m_answers;
    QPointer<RecentSearchesController> m_recent;
    QMetaObject::Connection m_recentConnection;
    QMetaObject::Connection m_variantsConnection;
    // The switch's state when no preference is attached (C++ use).
    bool m_letterVariants = false;
    std::shared_ptr<SearchAnswer> m_answer;
    QMetaObject::Connection m_answerConnection;
    QMetaObject::Connection m_firstConnection;
    QTimer m_commitTimer;
    QString m_query;
    QString m_committed;
    QString m_refineText;
    SearchResultFilter m_filter = SearchResultFilter::all;
    SearchCounts m_counts;
    // The shown answer's refinements, and which answer they are of.
    std::optional<RefinableResults> m_refinable;
    const SearchAnswer *m_refinableAnswer = nullptr;
    const SearchResults *m_refinableSource = nullptr;
    SearchResultRowsModel m_rows;
};

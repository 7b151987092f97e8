/*
 * Carries a search from typed text to shown rows. setQuery() restarts a timer, whose end commits
 * the text; applyCommit() then clears the refinement, askForAnswer() fetches the answer and
 * rebuild() turns it into counts and rows. Refine text and filter changes call rebuild() alone, so
 * they cost no new search. A change of the services or of the letter variants asks again for the
 * committed query. askForAnswer() drops the old answer without touching the rows, so a rebuild()
 * has to follow it.
 */
#include "features/search/presentation/search_screen_controller.h"

#include "features/search/application/search_index_preparation.h"

#include "core/context/engine_context.h"
#include "features/search/application/recent_searches_controller.h"
#include "features/search/application/search_answers.h"
#include "features/search/presentation/search_context.h"

#include <QQmlEngine>

namespace {
QString filterName(SearchResultFilter filter)
{
    switch (filter) {
    case SearchResultFilter::categories:
        return QStringLiteral("categories");
    case SearchResultFilter::links:
        return QStringLiteral("links");
    case SearchResultFilter::all:
        break;
    }
    return QStringLiteral("all");
}
} // namespace

SearchScreenController::SearchScreenController(QObject *parent) : QObject(parent)
{
    // The rows are part of this object; QML only reads them.
    QQmlEngine::setObjectOwnership(&m_rows, QQmlEngine::CppOwnership);
    m_commitTimer.setSingleShot(true);
    m_commitTimer.setInterval(commitDelayMs);
    connect(&m_commitTimer, &QTimer::timeout, this, &SearchScreenController::commit);
}

// Attaches the services directly. m_context stays null on this path, so no index is prepared and
// no category counts are set.
SearchScreenController::SearchScreenController(SearchAnswers &answers, RecentSearchesController *recent,
                                               QObject *parent)
    : SearchScreenController(parent)
{
    attach(&answers, recent);
}

// The connections are cut by hand because QObject would do it only after the members are gone. A
// signal arriving in between would run rebuild() on a destroyed row model.
SearchScreenController::~SearchScreenController()
{
    m_commitTimer.stop();
    disconnect(m_answerConnection);
    disconnect(m_firstConnection);
    disconnect(m_recentConnection);
    disconnect(m_variantsConnection);
}

void SearchScreenController::componentComplete()
{
    m_context = EngineContext::of<SearchContext>(this);
    if (!m_context)
        return;
    connect(m_context, &SearchContext::changed, this, &SearchScreenController::attachFromContext);
    attachFromContext();
}

void SearchScreenController::attachFromContext()
{
    // This runs again on each change of the context, so the former index must be let go first, or
    // its progress would still be reported here.
    disconnect(m_indexConnection);
    if (SearchIndexPreparation *index = m_context ? m_context->indexPreparation() : nullptr) {
        m_indexConnection = connect(index, &SearchIndexPreparation::progressChanged, this,
                                    &SearchScreenController::indexProgressChanged);
        // Opening the screen is the first use: the index is checked (and
        // built when needed) while the query is being typed.
        index->prepare();
    }
    // Sent without an index too, so that QML reads false and 0.0 after the services were cleared.
    emit indexProgressChanged();
    m_rows.setCounts(m_context ? m_context->counts() : nullptr);
    attach(m_context ? m_context->answers() : nullptr, m_context ? m_context->recent() : nullptr);
}

bool SearchScreenController::indexBuilding() const
{
    const SearchIndexPreparation *index = m_context ? m_context->indexPreparation() : nullptr;
    return index && index->building();
}

double SearchScreenController::indexProgress() const
{
    const SearchIndexPreparation *index = m_context ? m_context->indexPreparation() : nullptr;
    return index ? index->progress() : 0.0;
}

void SearchScreenController::attach(SearchAnswers *answers, RecentSearchesController *recent)
{
    // The recent searches are handled before the answers, so that a new answer is asked for with
    // the new preference.
    if (recent != m_recent) {
        disconnect(m_recentConnection);
        disconnect(m_variantsConnection);
        // Has to be read before m_recent is replaced, since letterVariants() takes its value from
        // there.
        const bool variantsBefore = letterVariants();
        m_recent = recent;
        if (recent) {
            m_recentConnection = connect(recent, &RecentSearchesController::entriesChanged, this, [this] {
                // The state depends on the entries as well: with no committed query it is "recent"
                // or "prompt" by whether there are any.
                emit recentSearchesChanged();
                emit stateChanged();
            });
            // The stored preference read, or the switch moved: the shown
            // answer is the other kind's now.
            m_variantsConnection = connect(recent, &RecentSearchesController::letterVariantsChanged, this, [this] {
                emit letterVariantsChanged();
                askForAnswer();
                rebuild();
                emit stateChanged();
            });
        }
        emit recentSearchesChanged();
        if (letterVariants() != variantsBefore) {
            emit letterVariantsChanged();
            // If the answers change too, the block below asks anyway; asking here as well would do
            // it twice.
            if (answers == m_answers) {
                askForAnswer();
                rebuild();
            }
        }
    }
    if (answers != m_answers) {
        m_answers = answers;
        // An answer belongs to the library it was computed over.
        askForAnswer();
        rebuild();
    }
    emit stateChanged();
}

bool SearchScreenController::letterVariants() const
{
    return m_recent ? m_recent->letterVariants() : m_letterVariants;
}

void SearchScreenController::setLetterVariants(bool on)
{
    // With a preference attached, m_letterVariants is neither read nor changed.
    if (m_recent) {
        m_recent->setLetterVariants(on); // answers through letterVariantsChanged
        return;
    }
    if (on == m_letterVariants)
        return;
    m_letterVariants = on;
    emit letterVariantsChanged();
    askForAnswer();
    rebuild();
    emit stateChanged();
}

void SearchScreenController::setQuery(const QString &text)
{
    if (text == m_query)
        return;
    m_query = text;
    // start() restarts a running timer: keys at 0, 100 and 200 ms commit once, at about 450 ms.
    // Setting the same text again returns above and leaves the timer alone.
    emit queryChanged();
    // Typing keeps pushing the commit back: only a pause commits.
    m_commitTimer.start();
}

void SearchScreenController::commit()
{
    // A direct call may come while the timer still runs, which would otherwise commit a second
    // time. When commitQuery() gives no value, the answer, the refine text and the filter stay as
    // they are.
    m_commitTimer.stop();
    if (const std::optional<QString> next = SearchRefinement::commitQuery(m_committed, m_query))
        applyCommit(*next);
}

void SearchScreenController::applyCommit(const QString &trimmed)
{
    m_committed = trimmed;
    // The members are reset directly, since setRefineText() and setFilter() would each rebuild the
    // rows from the answer about to be dropped.
    if (!m_refineText.isEmpty()) {
        m_refineText.clear();
        emit refineTextChanged();
    }
    if (m_filter != SearchResultFilter::all) {
        m_filter = SearchResultFilter::all;
        emit filterChanged();
    }
    emit committedQueryChanged();
    askForAnswer();
    rebuild();
    emit stateChanged();
}

void SearchScreenController::askForAnswer()
{
    // Cut first, so that a late signal of the former answer cannot rebuild the new one's rows.
    disconnect(m_answerConnection);
    disconnect(m_firstConnection);
    // The former answer is let go: when no other screen shows its text, it
    // is dropped.
    m_answer.reset();
    m_refinable.reset();
    // A new answer may be allocated at the old address. Without this reset, rebuild() could take
    // it for the former one and make no RefinableResults for it.
    m_refinableAnswer = nullptr;
    m_refinableSource = nullptr;
    if (m_committed.isEmpty() || !m_answers)
        return;
    // An index found out of step since the screen opened (another program
    // changed the library) is built again before this search, with progress.
    if (SearchIndexPreparation *index = m_context ? m_context->indexPreparation() : nullptr)
        index->prepare();
    m_answer = m_answers->answerFor(m_committed, letterVariants());
    // An answer that is already there needs no connections; the caller's rebuild() shows it. A
    // loading one can rebuild twice, for its first rows and for its end.
    if (m_answer->loading()) {
        const auto update = [this] {
            rebuild();
            emit stateChanged();
        };
        m_answerConnection = connect(m_answer.get(), &SearchAnswer::finished, this, update);
        m_firstConnection = connect(m_answer.get(), &SearchAnswer::firstArrived, this, update);
    }
}

void SearchScreenController::rebuild()
{
    // The source is the whole answer once it has arrived, its first rows while the rest loads, and
    // nothing when there is no answer, no first rows yet or a failure. Without a source the rows
    // and the counts become empty.
    const bool ready = m_answer && !m_answer->loading() && !m_answer->failed();
    const bool first = m_answer && m_answer->loading() && m_answer->hasFirst();
    const SearchResults *source = ready ? &m_answer->results() : first ? &m_answer->first() : nullptr;
    // An answer never changes once it has arrived: its refinements are made
    // from one RefinableResults for as long as it is shown (and its first
    // rows from another until the whole answer is there).
    if (!source) {
        m_refinable.reset();
        m_refinableSource = nullptr;
    } else if (m_refinableSource != source || m_refinableAnswer != m_answer.get()) {
        m_refinable.emplace(*source);
        m_refinableSource = source;
        m_refinableAnswer = m_answer.get();
    }
    const SearchResults refined = m_refinable ? m_refinable->refine(m_refineText) : SearchResults();
    // Counted before the filter is applied, so choosing "links" does not change the number of
    // categories shown on its chip.
    m_counts = SearchRefinement::countsOf(refined);
    // Unrefined first rows count the whole answer: the chips show the same
    // numbers before and after the rest arrives.
    if (first && m_refineText.trimmed().isEmpty()) {
        // If 50 links of 1,200 have arrived with 3 categories, this gives 1,200 links and 1,203 in
        // all. With a refine text the total would not fit, as only the loaded rows were refined.
        m_counts.links = static_cast<int>(m_answer->firstLinkTotal());
        m_counts.all = m_counts.categories + m_counts.links;
    }
    m_rows.setShown(SearchRefinement::shown(refined, m_filter));
    emit resultsChanged();
}

void SearchScreenController::setRefineText(const QString &text)
{
    if (text == m_refineText)
        return;
    m_refineText = text;
    emit refineTextChanged();
    rebuild();
}

QString SearchScreenController::filter() const
{
    return filterName(m_filter);
}

void SearchScreenController::setFilter(const QString &filter)
{
    // Any word other than the two below selects all.
    SearchResultFilter next = SearchResultFilter::all;
    if (filter == QLatin1String("categories"))
        next = SearchResultFilter::categories;
    else if (filter == QLatin1String("links"))
        next = SearchResultFilter::links;
    if (next == m_filter)
        return;
    m_filter = next;
    emit filterChanged();
    rebuild();
}

QString SearchScreenController::state() const
{
    // The order matters: failed() and results() are asked only once an answer exists and is not
    // waiting for its first rows. "noResults" needs the whole answer, so empty first rows still
    // give "results" while the rest loads.
    if (m_committed.isEmpty())
        return recentSearches().isEmpty() ? QStringLiteral("prompt") : QStringLiteral("recent");
    if (!m_answer || (m_answer->loading() && !m_answer->hasFirst()))
        return QStringLiteral("loading");
    if (m_answer->failed())
        return QStringLiteral("failed");
    if (!m_answer->loading() && m_answer->results().isEmpty())
        return QStringLiteral("noResults");
    return QStringLiteral("results");
}

bool SearchScreenController::nothingShown() const
{
    // Also true with no query or while nothing has arrived yet; state() tells these cases apart.
    return m_rows.count() == 0;
}

QString SearchScreenController::noResultsTerm() const
{
    return SearchRefinement::noResultsTerm(m_committed, m_refineText);
}

QStringList SearchScreenController::recentSearches() const
{
    return m_recent ? m_recent->entries() : QStringList();
}

int SearchScreenController::storeSearches() const
{
    return m_answers ? m_answers->computations() : 0;
}

void SearchScreenController::submit()
{
    record(m_query);
}

void SearchScreenController::chooseRecent(const QString &text)
{
    // m_query is set directly because setQuery() would start the timer again for a text that is
    // committed below. queryReplaced is sent even for an equal text.
    m_commitTimer.stop();
    if (text != m_query) {
        m_query = text;
        emit queryChanged();
    }
    emit queryReplaced(text);
    commit();
    record(text);
}

void SearchScreenController::removeRecent(const QString &text)
{
    if (m_recent)
        m_recent->removeEntry(text);
}

void SearchScreenController::clearRecent()
{
    if (m_recent)
        m_recent->clearAll();
}

void SearchScreenController::recordCommitted()
{
    record(m_committed);
}

void SearchScreenController::record(const QString &text)
{
    if (m_recent)
        m_recent->record(text);
}

bool SearchScreenController::complete() const
{
    // True without an answer and for a failed one, as neither has more rows to come.
    return !m_answer || !m_answer->loading();
}

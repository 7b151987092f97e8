#include "features/search/domain/search_refinement.h"

#include "core/utils/lower_case.h"
#include "features/categories/domain/category_filters.h"
#include "features/links/domain/link_filters.h"

#include <algorithm>

SearchResults SearchRefinement::refine(const SearchResults &results, const QString &refineText)
{
    RefinableResults refinable(results);
    return refinable.refine(refineText);
}

RefinableResults::RefinableResults(SearchResults results) : m_results(std::move(results)) { }

void RefinableResults::lowerOnce()
{
    if (m_lowered)
        return;
    m_lowered = true;
    m_lowerCategories.reserve(size_t(m_results.categories.size()));
    for (const Category &category : m_results.categories)
        m_lowerCategories.push_back(toFullLowerCase(category.name));
    // Every link's lower-cased title, address and description one after the
    // other in one text, each followed by a NUL (which no refine text holds,
    // so no match spans two of them), and where each link's part starts: a
    // refine text is then looked for in the whole text at once.
    m_linkStarts.reserve(size_t(m_results.links.size()) + 1);
    for (const Link &link : m_results.links) {
        m_linkStarts.push_back(qsizetype(m_linkTexts.size()));
        appendFullLowerCase(link.title, m_linkTexts);
        m_linkTexts.push_back(u'\0');
        appendFullLowerCase(link.url, m_linkTexts);
        m_linkTexts.push_back(u'\0');
        if (link.description) {
            appendFullLowerCase(*link.description, m_linkTexts);
            m_linkTexts.push_back(u'\0');
        }
    }
    m_linkStarts.push_back(qsizetype(m_linkTexts.size()));
}

bool RefinableResults::linkMatches(qsizetype i, const QString &q) const
{
    const QStringView texts(m_linkTexts.data(), qsizetype(m_linkTexts.size()));
    const qsizetype from = m_linkStarts[size_t(i)];
    return texts.mid(from, m_linkStarts[size_t(i) + 1] - from).contains(q);
}

void RefinableResults::findLinks(const QString &q, std::vector<qsizetype> &out) const
{
    const QStringView texts(m_linkTexts.data(), qsizetype(m_linkTexts.size()));
    qsizetype at = texts.indexOf(q);
    while (at >= 0) {
        // The link whose part holds the match; the search goes on after it.
        const auto next = std::upper_bound(m_linkStarts.begin(), m_linkStarts.end(), at);
        out.push_back(qsizetype(next - m_linkStarts.begin()) - 1);
        at = texts.indexOf(q, *next);
    }
}

SearchResults RefinableResults::refine(const QString &refineText)
{
    const QString q = toFullLowerCase(QStringView(refineText).trimmed());
    if (q.isEmpty()) {
        m_last.reset();
        return m_results;
    }
    lowerOnce();
    // A NUL is where one text of the answer ends and the next begins: such
    // a refine text is looked for in each text on its own.
    if (q.contains(QChar(u'\0'))) {
        m_last.reset();
        return SearchResults{filterCategoriesByQuery(m_results.categories, refineText),
                             filterLinksByQuery(m_results.links, refineText)};
    }
    // A text that holds the last refinement's only keeps fewer of its rows:
    // typing on reads only the rows still shown.
    const bool narrowing = m_last && q.contains(m_last->text);
    Kept kept{q, {}, {}};
    const auto keepCategory = [&](qsizetype i) {
        if (m_lowerCategories[size_t(i)].contains(q))
            kept.categories.push_back(i);
    };
    if (narrowing) {
        for (const qsizetype i : m_last->categories)
            keepCategory(i);
        for (const qsizetype i : m_last->links)
            if (linkMatches(i, q))
                kept.links.push_back(i);
    } else {
        for (qsizetype i = 0; i < m_results.categories.size(); ++i)
            keepCategory(i);
        findLinks(q, kept.links);
    }
    SearchResults out;
    // Every row kept: the answer's own lists, shared, not copied.
    if (qsizetype(kept.categories.size()) == m_results.categories.size()
        && qsizetype(kept.links.size()) == m_results.links.size()) {
        m_last = std::move(kept);
        return m_results;
    }
    out.categories.reserve(kept.categories.size());
    for (const qsizetype i : kept.categories)
        out.categories.push_back(m_results.categories[i]);
    out.links.reserve(kept.links.size());
    for (const qsizetype i : kept.links)
        out.links.push_back(m_results.links[i]);
    m_last = std::move(kept);
    return out;
}

SearchCounts SearchRefinement::countsOf(const SearchResults &refined)
{
    const int c = static_cast<int>(refined.categories.size());
    const int l = static_cast<int>(refined.links.size());
    return SearchCounts{c + l, c, l};
}

SearchResults SearchRefinement::shown(const SearchResults &refined, SearchResultFilter filter)
{
    // Each test excludes only the opposite filter, so `all` passes both.
    SearchResults out;
    if (filter != SearchResultFilter::links)
        out.categories = refined.categories;
    if (filter != SearchResultFilter::categories)
        out.links = refined.links;
    return out;
}

std::optional<QString> SearchRefinement::commitQuery(const QString &committed, const QString &fieldText)
{
    // With "qt" committed, "qt " gives nullopt, while an emptied field gives an empty string,
    // which does commit.
    const QString trimmed = fieldText.trimmed();
    if (trimmed == committed)
        return std::nullopt;
    return trimmed;
}

QString SearchRefinement::noResultsTerm(const QString &committed, const QString &refineText)
{
    const QString refine = refineText.trimmed();
    return refine.isEmpty() ? committed : refine;
}

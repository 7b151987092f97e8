#include "features/search/domain/search_refinement.h"

#include "core/utils/lower_case.h"

namespace {

// Whether the full lower case of `text` contains `needle` (already lower
// case). Most texts are ASCII: they are compared as they are, a character
// lowered at a time, without making a lower-case copy; only a text with
// other characters is lowered as a whole. An ASCII stretch of a text lowers
// to itself lowered wherever it stands, so a match found inside one is a
// match of the whole text's lower case.
bool containsLowered(QStringView text, QStringView needle, bool needleAscii)
{
    const qsizetype n = text.size();
    const qsizetype m = needle.size();
    const char16_t *t = text.utf16();
    const char16_t *q = needle.utf16();
    const auto lower = [](char16_t u) { return (u >= 'A' && u <= 'Z') ? char16_t(u + 32) : u; };
    bool otherSeen = false;
    if (needleAscii) {
        for (qsizetype i = 0; i < n; ++i) {
            if (t[i] >= 0x80) {
                otherSeen = true;
                continue;
            }
            if (i + m > n || lower(t[i]) != q[0])
                continue;
            qsizetype j = 1;
            while (j < m && t[i + j] < 0x80 && lower(t[i + j]) == q[j])
                ++j;
            if (j == m)
                return true;
        }
    } else {
        for (qsizetype i = 0; i < n && !otherSeen; ++i)
            otherSeen = t[i] >= 0x80;
    }
    // An ASCII text lowers to ASCII, which holds no other character.
    if (!otherSeen)
        return false;
    return toFullLowerCase(text).contains(needle);
}

bool isAscii(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

SearchResults SearchRefinement::refine(const SearchResults &results, const QString &refineText)
{
    RefinableResults refinable(results);
    return refinable.refine(refineText);
}

RefinableResults::RefinableResults(SearchResults results) : m_results(std::move(results)) { }

SearchResults RefinableResults::refine(const QString &refineText)
{
    const QString q = toFullLowerCase(QStringView(refineText).trimmed());
    if (q.isEmpty()) {
        m_last.reset();
        return m_results;
    }
    const bool ascii = isAscii(q);
    const auto matches = [&](const QString &text) { return containsLowered(text, q, ascii); };
    // A text that holds the last refinement's only keeps fewer of its rows:
    // typing on reads only the rows still shown.
    const bool narrowing = m_last && q.contains(m_last->text);
    Kept kept{q, {}, {}};
    const auto keepCategory = [&](qsizetype i) {
        if (matches(m_results.categories[i].name))
            kept.categories.push_back(i);
    };
    const auto keepLink = [&](qsizetype i) {
        const Link &link = m_results.links[i];
        if (matches(link.title) || matches(link.url) || (link.description && matches(*link.description)))
            kept.links.push_back(i);
    };
    if (narrowing) {
        for (const qsizetype i : m_last->categories)
            keepCategory(i);
        for (const qsizetype i : m_last->links)
            keepLink(i);
    } else {
        for (qsizetype i = 0; i < m_results.categories.size(); ++i)
            keepCategory(i);
        for (qsizetype i = 0; i < m_results.links.size(); ++i)
            keepLink(i);
    }
    SearchResults out;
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
    SearchResults out;
    if (filter != SearchResultFilter::links)
        out.categories = refined.categories;
    if (filter != SearchResultFilter::categories)
        out.links = refined.links;
    return out;
}

std::optional<QString> SearchRefinement::commitQuery(const QString &committed, const QString &fieldText)
{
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

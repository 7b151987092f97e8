#pragma once

#include "features/search/domain/search_result_filter.h"
#include "features/search/domain/search_results.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

// The counts the filter chips show; they never depend on the chosen filter.
struct SearchCounts {
    int all = 0;
    int categories = 0;
    int links = 0;
    friend bool operator==(const SearchCounts &, const SearchCounts &) = default;
};

// The in-memory rules of the search screen, applied at every redraw.
namespace SearchRefinement {

// Keeps the categories whose name, and the links whose title, URL or
// description, contains the trimmed, lower-cased refine text.
SearchResults refine(const SearchResults &results, const QString &refineText);
SearchCounts countsOf(const SearchResults &refined);
// Hides the categories for `links` and the links for `categories`.
SearchResults shown(const SearchResults &refined, SearchResultFilter filter);

// The query the pause after typing commits: the field's trimmed text when it
// differs from the committed one, none when nothing changes (so a trailing
// blank keeps the refine text and the filter).
std::optional<QString> commitQuery(const QString &committed, const QString &fieldText);

// The text of the "No results" message under the toolbar: the trimmed
// refine text when it is not blank, else the committed query.
QString noResultsTerm(const QString &committed, const QString &refineText);

} // namespace SearchRefinement

// One answer refined keystroke after keystroke, as SearchRefinement::refine()
// would refine it each time. Its texts are lower-cased once, at the first
// refine text, and it remembers which rows the last refine text kept, so
// that a text that extends it reads only those rows again.
class RefinableResults {
public:
    explicit RefinableResults(SearchResults results);
    const SearchResults &results() const { return m_results; }
    SearchResults refine(const QString &refineText);

private:
    struct Kept {
        QString text; // trimmed and lower-cased
        std::vector<qsizetype> categories;
        std::vector<qsizetype> links;
    };
    void lowerOnce();
    bool linkMatches(qsizetype link, const QString &lowered) const;
    // The links whose texts hold `lowered`, in order.
    void findLinks(const QString &lowered, std::vector<qsizetype> &out) const;

    SearchResults m_results;
    bool m_lowered = false;
    std::vector<QString> m_lowerCategories;
    std::u16string m_linkTexts;
    std::vector<qsizetype> m_linkStarts;
    std::optional<Kept> m_last;
};

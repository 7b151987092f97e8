/*
 * Cuts a text into matched and unmatched runs for highlighting. Terms and text are both
 * lower-cased, hits are flagged per UTF-16 unit of the lowered text, and the flags are then turned
 * into runs cut from the original text. When lowering changes the length, the flags are first
 * mapped back to original positions. The QML variant only repacks the finished runs.
 */
#include "core/controls/text_matches.h"

#include "core/utils/lower_case.h"

#include <QVariantMap>
#include <algorithm>
#include <vector>

QList<TextMatchSegment> findMatches(const QString &text, const QStringList &terms)
{
    QStringList kept;
    for (const QString &term : terms) {
        const QString t = term.trimmed();
        if (!t.isEmpty())
            kept.append(toFullLowerCase(t));
    }
    if (text.isEmpty() || kept.isEmpty())
        return {TextMatchSegment{text, false}};

    const QString lower = toFullLowerCase(text);
    std::vector<char> flags(static_cast<size_t>(lower.size()), 0);
    for (const QString &term : kept) {
        qsizetype from = 0;
        // Sizes are signed, so a term longer than the text gives a negative bound and the loop is
        // skipped.
        while (from <= lower.size() - term.size()) {
            const qsizetype p = lower.indexOf(term, from);
            if (p < 0)
                break;
            std::fill(flags.begin() + p, flags.begin() + p + term.size(), 1);
            // Advancing by one rather than by the term's length finds overlapping hits: "aa" in
            // "aaa" matches at 0 and 1, marking all three.
            from = p + 1;
        }
    }

    // Positions were found in the lower-cased text. When lower-casing changed
    // the length (a few letters grow), carry each mark back to the character
    // it came from, so nothing outside the text is marked.
    if (lower.size() != text.size()) {
        // Holds, for each lowered unit, the index of its source unit. If the first letter of a
        // two-letter text lowers to two units, origin is 0, 0, 1, so a flag at 2 lands on 1.
        std::vector<qsizetype> origin;
        origin.reserve(static_cast<size_t>(lower.size()));
        for (qsizetype i = 0; i < text.size();) {
            // A surrogate pair is lowered as one character, since its halves mean nothing alone.
            const qsizetype step = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const qsizetype len = toFullLowerCase(QStringView(text).mid(i, step)).size();
            for (qsizetype k = 0; k < len; ++k)
                origin.push_back(i + std::min(k, step - 1));
            i += step;
        }
        std::vector<char> mapped(static_cast<size_t>(text.size()), 0);
        if (origin.size() == flags.size()) {
            for (size_t k = 0; k < flags.size(); ++k)
                if (flags[k])
                    mapped[static_cast<size_t>(origin[k])] = 1;
        } else {
            // Context-dependent lower-casing: keep the positions, clipped.
            for (size_t k = 0; k < mapped.size() && k < flags.size(); ++k)
                mapped[k] = flags[k];
        }
        flags = std::move(mapped);
    }

    QList<TextMatchSegment> segments;
    const qsizetype n = text.size();
    qsizetype start = 0;
    auto flagAt = [&](qsizetype i) { return i < static_cast<qsizetype>(flags.size()) && flags[static_cast<size_t>(i)]; };
    bool current = flagAt(0);
    // Runs to n inclusive so that the last run is closed too. "banana" with the term "an" gives
    // "b", "anan" (matched, two touching hits) and "a".
    for (qsizetype i = 1; i <= n; ++i) {
        if (i == n || flagAt(i) != current) {
            segments.append({text.mid(start, i - start), current});
            if (i < n) {
                start = i;
                current = flagAt(i);
            }
        }
    }
    return segments;
}

QVariantList findMatchesForQml(const QString &text, const QStringList &terms)
{
    QVariantList out;
    for (const auto &s : findMatches(text, terms))
        out.append(QVariantMap{{QStringLiteral("text"), s.text}, {QStringLiteral("matched"), s.matched}});
    return out;
}

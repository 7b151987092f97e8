/*
 * Decides whether a text is a single emoji and cuts longer input down to its first visible
 * character. Both entry points trim the text and let ICU find the cluster boundaries, asking for
 * two at most, since a second boundary already proves there is more than one cluster. The emoji
 * test then looks at the code points inside that one cluster.
 */
#include "features/categories/domain/emoji_validation.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <QList>

#include <memory>

namespace {

constexpr qsizetype maxUnits = 64;
constexpr char32_t zeroWidthJoiner = 0x200D;
constexpr char32_t variationSelector16 = 0xFE0F;
constexpr char32_t combiningKeycap = 0x20E3;

bool isKeycapBase(char32_t cp)
{
    return (cp >= U'0' && cp <= U'9') || cp == U'#' || cp == U'*';
}

// The end offsets (UTF-16) of the text's extended grapheme clusters, at
// most `limit` of them; empty when ICU cannot segment.
QList<int> graphemeEnds(const QString &text, int limit)
{
    QList<int> ends;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !it)
        return ends;
    // ICU keeps a pointer to the text: it must outlive the iteration.
    const icu::UnicodeString u(false, reinterpret_cast<const UChar *>(text.utf16()), static_cast<int32_t>(text.size()));
    it->setText(u);
    it->first();
    for (int32_t end = it->next(); end != icu::BreakIterator::DONE && ends.size() < limit; end = it->next())
        ends.append(end);
    return ends;
}

} // namespace

bool isSingleEmoji(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > maxUnits)
        return false;
    // An ICU failure yields no boundaries, so the text is refused here as well.
    if (graphemeEnds(trimmed, 2).size() != 1)
        return false;

    const QList<uint> points = trimmed.toUcs4();
    // A keycap: base, then U+20E3, or base, U+FE0F, U+20E3.
    if (!points.isEmpty() && isKeycapBase(points.front())) {
        if (points.size() == 2 && points[1] == combiningKeycap)
            return true;
        if (points.size() == 3 && points[1] == variationSelector16 && points[2] == combiningKeycap)
            return true;
    }

    int checked = 0;
    for (uint cp : points) {
        if (cp == zeroWidthJoiner || cp == variationSelector16)
            continue;
        // Unicode gives digits, "#" and "*" the Emoji property too, so they need their own
        // refusal.
        if (isKeycapBase(cp) || !u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_EMOJI))
            return false;
        ++checked;
    }
    // Two emoji joined by U+200D give checked = 2; a lone joiner gives 0 and is refused.
    return checked > 0;
}

QString limitToOneGrapheme(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QList<int> ends = graphemeEnds(trimmed, 2);
    // Also taken when ICU fails, so the input then comes back uncut and untrimmed.
    if (ends.size() < 2)
        return text;
    return trimmed.left(ends.front());
}

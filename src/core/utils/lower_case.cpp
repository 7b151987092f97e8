/*
 * Lower-cases text after one scan that sorts it into three shapes: ASCII without capitals is kept
 * as it is, ASCII with capitals is shifted letter by letter, and anything else goes to ICU. The
 * public functions share these steps and differ in what they take and where the result goes.
 */
#include "core/utils/lower_case.h"

#include <unicode/ustring.h>

namespace {

enum class Shape { LowerAscii, Ascii, Other };

Shape shapeOf(QStringView text)
{
    bool hasUpper = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // One such character decides the shape, whatever capitals came before, because ICU then
        // converts the whole text.
        if (u >= 0x80)
            return Shape::Other;
        if (u >= 'A' && u <= 'Z')
            hasUpper = true;
    }
    return hasUpper ? Shape::Ascii : Shape::LowerAscii;
}

QString lowerAscii(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    const char16_t *s = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = s[i];
        // ASCII capitals lie 32 below their small letters: 'A' is 65 and 'a' is 97.
        d[i] = (u >= 'A' && u <= 'Z') ? char16_t(u + 32) : u;
    }
    return out;
}

QString lowerIcu(QStringView text)
{
    const auto *src = reinterpret_cast<const UChar *>(text.utf16());
    const auto srcLength = static_cast<int32_t>(text.size());
    // Lower-casing can grow a text (U+0130 becomes two code units); retry
    // once with the length ICU reports when the first guess is too small.
    QString out(text.size() + 8, Qt::Uninitialized);
    UErrorCode error = U_ZERO_ERROR;
    int32_t length = u_strToLower(reinterpret_cast<UChar *>(out.data()), static_cast<int32_t>(out.size()), src,
                                  srcLength, "", &error);
    if (error == U_BUFFER_OVERFLOW_ERROR) {
        out.resize(length);
        error = U_ZERO_ERROR;
        length = u_strToLower(reinterpret_cast<UChar *>(out.data()), static_cast<int32_t>(out.size()), src, srcLength,
                              "", &error);
    }
    // A result that exactly fills the buffer, as after the retry, leaves only a warning about the
    // missing terminator, which U_FAILURE does not count as an error.
    if (U_FAILURE(error))
        return text.toString().toLower();
    // Cuts off the spare units of the first guess.
    out.resize(length);
    return out;
}

} // namespace

QString toFullLowerCase(const QString &text)
{
    switch (shapeOf(text)) {
    case Shape::LowerAscii:
        // Returning the QString shares its data; the overload for views has to copy, since a view
        // owns nothing.
        return text;
    case Shape::Ascii:
        return lowerAscii(text);
    case Shape::Other:
        break;
    }
    return lowerIcu(text);
}

QString toFullLowerCase(QStringView text)
{
    switch (shapeOf(text)) {
    case Shape::LowerAscii:
        return text.toString();
    case Shape::Ascii:
        return lowerAscii(text);
    case Shape::Other:
        break;
    }
    return lowerIcu(text);
}

bool isLowerCaseAscii(QStringView text)
{
    return shapeOf(text) == Shape::LowerAscii;
}

void appendFullLowerCase(QStringView text, std::u16string &out)
{
    const Shape shape = shapeOf(text);
    if (shape != Shape::Other) {
        // Only the part appended from here on is changed, so keys already in the buffer stay as
        // they are.
        const size_t start = out.size();
        out.append(text.utf16(), size_t(text.size()));
        if (shape == Shape::Ascii) {
            for (size_t i = start; i < out.size(); ++i) {
                if (out[i] >= u'A' && out[i] <= u'Z')
                    out[i] = char16_t(out[i] + 32);
            }
        }
        return;
    }
    const QString lowered = lowerIcu(text);
    out.append(reinterpret_cast<const char16_t *>(lowered.utf16()), size_t(lowered.size()));
}

#include "core/utils/letter_fold.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <vector>

namespace {

bool removedMark(UChar32 c)
{
    const int8_t type = u_charType(c);
    if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK)
        return true;
    // Tatweel only stretches a word; harakat and the superscript alef are
    // marks already, named here so no Unicode version can bring them back.
    return c == 0x0640 || (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

char32_t arabicLetter(UChar32 c)
{
    switch (c) {
    case 0x0623: // أ
    case 0x0625: // إ
    case 0x0622: // آ
    case 0x0671: // ٱ
        return 0x0627;
    case 0x0649: // ى
        return 0x064A;
    case 0x0629: // ة
        return 0x0647;
    default:
        return c;
    }
}

// The fold of one code point, computed with ICU.
QString foldCodePoint(UChar32 c, const icu::Normalizer2 *nfd)
{
    if (c == u'%' || c == u'_' || c == 0)
        return QString(QChar(char16_t(c)));
    UChar in[2];
    int32_t inLength = 0;
    U16_APPEND_UNSAFE(in, inLength, c);
    UChar folded[32];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t foldedLength = u_strFoldCase(folded, 32, in, inLength, U_FOLD_CASE_DEFAULT, &status);
    icu::UnicodeString decomposed;
    if (U_SUCCESS(status) && nfd) {
        status = U_ZERO_ERROR;
        decomposed = nfd->normalize(icu::UnicodeString(folded, foldedLength), status);
    }
    if (U_FAILURE(status))
        decomposed = icu::UnicodeString(in, inLength);
    QString out;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 d = decomposed.char32At(i);
        i += U16_LENGTH(d);
        if (removedMark(d))
            continue;
        const char32_t letter = arabicLetter(d);
        if (letter == u'%' || letter == u'_' || letter == 0)
            return QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1); // keep wildcards unique
        out += QString::fromUcs4(&letter, 1);
    }
    return out;
}

// The folds of every 16-bit code point, made once: a fold is then one
// table look-up per character. Code points past 16 bits (rare in link
// text) fold through ICU each time.
struct FoldTable {
    std::vector<quint32> start; // into `text`, 65,537 entries
    std::vector<char16_t> text;
    const icu::Normalizer2 *nfd = nullptr;

    FoldTable()
    {
        UErrorCode status = U_ZERO_ERROR;
        nfd = icu::Normalizer2::getNFDInstance(status);
        if (U_FAILURE(status))
            nfd = nullptr;
        start.reserve(0x10001);
        text.reserve(0x11000);
        for (UChar32 c = 0; c <= 0xFFFF; ++c) {
            start.push_back(quint32(text.size()));
            if (U16_IS_SURROGATE(c)) {
                text.push_back(char16_t(c));
                continue;
            }
            const QString f = foldCodePoint(c, nfd);
            text.insert(text.end(), f.utf16(), f.utf16() + f.size());
        }
        start.push_back(quint32(text.size()));
    }
};

const FoldTable &table()
{
    static const FoldTable t;
    return t;
}

} // namespace

QString foldLetters(QStringView text)
{
    const FoldTable &t = table();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch < 0x80) {
            out.append(QChar(ch >= u'A' && ch <= u'Z' ? char16_t(ch + 32) : ch));
            continue;
        }
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            const UChar32 c = QChar::surrogateToUcs4(ch, text[i + 1].unicode());
            ++i;
            out.append(foldCodePoint(c, t.nfd));
            continue;
        }
        const quint32 from = t.start[ch];
        const quint32 to = t.start[ch + 1];
        out.append(reinterpret_cast<const QChar *>(t.text.data() + from), qsizetype(to - from));
    }
    return out;
}

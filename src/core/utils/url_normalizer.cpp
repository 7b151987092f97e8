#include "core/utils/url_normalizer.h"

#include "core/utils/lower_case.h"
#include "core/utils/uri_reference.h"

#include <string>

namespace {

enum CharClass : unsigned char {
    Unreserved = 1,
    SubDelim = 2,
    PcharExtra = 4, // ":" and "@"
    Slash = 8,
    Question = 16,
};

struct CharTable {
    unsigned char bits[128] = {};
    constexpr CharTable()
    {
        for (int c = 'a'; c <= 'z'; ++c)
            bits[c] |= Unreserved;
        for (int c = 'A'; c <= 'Z'; ++c)
            bits[c] |= Unreserved;
        for (int c = '0'; c <= '9'; ++c)
            bits[c] |= Unreserved;
        for (char c : {'-', '.', '_', '~'})
            bits[int(c)] |= Unreserved;
        for (char c : {'!', '$', '&', '\'', '(', ')', '*', '+', ',', ';', '='})
            bits[int(c)] |= SubDelim;
        bits[int(':')] |= PcharExtra;
        bits[int('@')] |= PcharExtra;
        bits[int('/')] |= Slash;
        bits[int('?')] |= Question;
    }
};
constexpr CharTable kChars;

constexpr unsigned kRegName = Unreserved | SubDelim;
constexpr unsigned kPath = Unreserved | SubDelim | PcharExtra | Slash;
constexpr unsigned kQuery = kPath | Question;

bool inClass(char16_t c, unsigned mask) { return c < 128 && (kChars.bits[c] & mask) != 0; }

int hexValue(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

char16_t asciiLower(char16_t c) { return (c >= 'A' && c <= 'Z') ? char16_t(c + 32) : c; }

void appendEscape(std::u16string &out, unsigned char byte)
{
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    out.push_back(u'%');
    out.push_back(kHex[byte >> 4]);
    out.push_back(kHex[byte & 0xF]);
}

// Percent-encoding normalisation of one component: escapes get upper-case
// digits, escapes of unreserved characters are decoded, and every character
// the component does not allow (including a "%" that starts no escape) is
// encoded as UTF-8. With lowerLetters, ASCII letters come out in lower case.
void appendNormalizedComponent(std::u16string &out, QStringView in, unsigned allowed, bool lowerLetters)
{
    const char16_t *s = in.utf16();
    const qsizetype n = in.size();
    for (qsizetype i = 0; i < n;) {
        const char16_t c = s[i];
        if (c == u'%' && i + 2 < n && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
            const auto byte = static_cast<unsigned char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
            if (inClass(byte, Unreserved))
                out.push_back(lowerLetters ? asciiLower(byte) : char16_t(byte));
            else
                appendEscape(out, byte);
            i += 3;
            continue;
        }
        if (c != u'%' && inClass(c, allowed)) {
            out.push_back(lowerLetters ? asciiLower(c) : c);
            ++i;
            continue;
        }
        // Not allowed here: encode the whole code point (a lone surrogate
        // becomes U+FFFD, as the UTF-8 encoder makes it).
        qsizetype len = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1]))
            len = 2;
        const QByteArray utf8 = in.sliced(i, len).toUtf8();
        for (char b : utf8)
            appendEscape(out, static_cast<unsigned char>(b));
        i += len;
    }
}

// RFC 3986 section 5.2.4, done in place on the tail of out that starts at
// `from`: segments are copied one by one, "." dropped and ".." removing the
// last copied segment.
void removeDotSegments(std::u16string &out, size_t from)
{
    const std::u16string input = out.substr(from);
    out.resize(from);
    std::u16string_view in(input);
    while (!in.empty()) {
        if (in.starts_with(u"../")) {
            in.remove_prefix(3);
        } else if (in.starts_with(u"./")) {
            in.remove_prefix(2);
        } else if (in.starts_with(u"/./")) {
            in.remove_prefix(2);
        } else if (in == u"/.") {
            in = u"/";
        } else if (in.starts_with(u"/../") || in == u"/..") {
            in = in.size() == 3 ? std::u16string_view(u"/") : in.substr(3);
            const size_t lastSlash = out.rfind(u'/');
            out.resize(lastSlash == std::u16string::npos || lastSlash < from ? from : lastSlash);
        } else if (in == u"." || in == u"..") {
            in = {};
        } else {
            const size_t next = in.find(u'/', 1);
            const size_t take = next == std::u16string_view::npos ? in.size() : next;
            out.append(in.substr(0, take));
            in.remove_prefix(take);
        }
    }
}

bool hasDotSegment(QStringView path)
{
    // Only a segment that is "." or ".." (possibly as %2E) needs the full
    // algorithm; most paths have none.
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path[i].unicode();
        if ((c == u'.' || c == u'%') && (i == 0 || path[i - 1] == u'/'))
            return true;
    }
    return false;
}

QStringView defaultPort(QStringView scheme)
{
    // Compared after lower-casing the scheme.
    if (scheme == u"http" || scheme == u"ws")
        return u"80";
    if (scheme == u"https" || scheme == u"wss")
        return u"443";
    if (scheme == u"ftp")
        return u"21";
    return {};
}

} // namespace

QString UrlNormalizer::normalize(const QString &url)
{
    const QStringView trimmed = QStringView(url).trimmed();
    const std::optional<UriReference> ref = UriReference::parse(trimmed);
    if (!ref || ref->host.isEmpty()) {
        if (trimmed.size() == url.size())
            return toFullLowerCase(url);
        return toFullLowerCase(trimmed);
    }

    thread_local std::u16string out;
    out.clear();
    out.reserve(size_t(trimmed.size()) + 16);

    // Scheme in lower case.
    const size_t schemeStart = out.size();
    for (QChar c : ref->scheme)
        out.push_back(asciiLower(c.unicode()));
    const std::u16string scheme = out.substr(schemeStart);
    if (!ref->scheme.isEmpty())
        out.append(u"://");

    // Host in lower case without one leading "www.". A host with non-ASCII
    // letters is lower-cased in full before its characters are encoded.
    const size_t hostStart = out.size();
    if (ref->isIpLiteral()) {
        for (QChar c : ref->host)
            out.push_back(asciiLower(c.unicode()));
    } else {
        bool ascii = true;
        for (QChar c : ref->host)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii) {
            appendNormalizedComponent(out, ref->host, kRegName, true);
        } else {
            const QString lowered = toFullLowerCase(ref->host);
            appendNormalizedComponent(out, lowered, kRegName, true);
        }
        if (std::u16string_view(out).substr(hostStart).starts_with(u"www."))
            out.erase(hostStart, 4);
    }

    // Port without leading zeros, left out when it is empty or the default.
    if (ref->hasPort && !ref->port.isEmpty()) {
        QStringView port = ref->port;
        while (port.size() > 1 && port.front() == u'0')
            port = port.sliced(1);
        if (port != defaultPort(QStringView(scheme.data(), qsizetype(scheme.size())))) {
            out.push_back(u':');
            out.append(reinterpret_cast<const char16_t *>(port.utf16()), size_t(port.size()));
        }
    }

    // Path with its case kept, without dot segments and one trailing "/".
    const size_t pathStart = out.size();
    appendNormalizedComponent(out, ref->path, kPath, false);
    if (hasDotSegment(ref->path))
        removeDotSegments(out, pathStart);
    if (out.size() > pathStart && out.back() == u'/')
        out.pop_back();

    if (ref->hasQuery && !ref->query.isEmpty()) {
        out.push_back(u'?');
        appendNormalizedComponent(out, ref->query, kQuery, false);
    }

    return QString(reinterpret_cast<const QChar *>(out.data()), qsizetype(out.size()));
}

/*
 * Splits a text into the parts of a URI reference from left to right and rejects it when the
 * scheme, the port or a bracketed host breaks the grammar. One position moves past the scheme,
 * authority, path, query and fragment in that order, so each step starts where the last one
 * stopped. The character tests at the top feed the scheme and IP literal checks, which callers can
 * also use by themselves. Nothing is copied or decoded: each part found is a slice of the input.
 */
#include "core/utils/uri_reference.h"

namespace {

bool isAlpha(char16_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char16_t c) { return c >= '0' && c <= '9'; }
bool isHex(char16_t c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isUnreserved(char16_t c) { return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
bool isSubDelim(char16_t c)
{
    switch (c) {
    case '!': case '$': case '&': case '\'': case '(': case ')':
    case '*': case '+': case ',': case ';': case '=':
        return true;
    default:
        return false;
    }
}

// The first of the delimiters from `from` on, or -1. The delimiter sets are
// tiny, so a plain loop beats a search per character.
template <char16_t... Delimiters>
qsizetype indexOfAny(QStringView text, qsizetype from)
{
    const char16_t *s = text.utf16();
    for (qsizetype i = from; i < text.size(); ++i) {
        const char16_t c = s[i];
        if (((c == Delimiters) || ...))
            return i;
    }
    return -1;
}

// Accepts exactly four decimal numbers from 0 to 255 without leading zeros. Each pass of the loop
// reads one number, then either ends or steps over one dot, so "1.2.3." fails on its empty fourth
// number.
bool isIpv4(QStringView text)
{
    int parts = 0;
    qsizetype i = 0;
    while (true) {
        qsizetype start = i;
        int value = 0;
        while (i < text.size() && isDigit(text[i].unicode())) {
            value = value * 10 + (text[i].unicode() - '0');
            ++i;
            // Giving up at the fourth digit keeps value below 10000, so a long run of digits
            // cannot overflow it.
            if (i - start > 3)
                return false;
        }
        const qsizetype len = i - start;
        if (len == 0 || value > 255 || (len > 1 && text[start] == u'0'))
            return false;
        ++parts;
        if (i == text.size())
            return parts == 4;
        if (text[i] != u'.' || parts == 4)
            return false;
        ++i;
    }
}

// Groups of 1 to 4 hexadecimal digits separated by ":", the last of which may
// be a dotted IPv4 address worth two groups; "::" once stands for at least
// one group of zeros.
bool isIpv6(QStringView text)
{
    const qsizetype gap = text.indexOf(u"::");
    // Searching from gap + 1 rather than gap + 2 also catches ":::", where two "::" overlap.
    if (gap >= 0 && text.indexOf(u"::", gap + 1) >= 0)
        return false;

    // Adds the groups on one side of the "::" to the running count. An empty side is valid and
    // adds none, but an empty group within a side, left by a single ":" at its start or end,
    // fails.
    auto countGroups = [](QStringView part, bool mayEndInIpv4, int &groups) {
        if (part.isEmpty())
            return true;
        qsizetype start = 0;
        while (true) {
            qsizetype end = part.indexOf(u':', start);
            const QStringView group = part.mid(start, (end < 0 ? part.size() : end) - start);
            if (end < 0 && mayEndInIpv4 && group.contains(u'.')) {
                if (!isIpv4(group))
                    return false;
                groups += 2;
                return true;
            }
            if (group.isEmpty() || group.size() > 4)
                return false;
            for (QChar c : group) {
                if (!isHex(c.unicode()))
                    return false;
            }
            ++groups;
            if (end < 0)
                return true;
            start = end + 1;
        }
    };

    int groups = 0;
    if (gap < 0)
        return countGroups(text, true, groups) && groups == 8;
    return countGroups(text.left(gap), false, groups) && countGroups(text.mid(gap + 2), true, groups) && groups <= 7;
}

bool isIpvFuture(QStringView text)
{
    if (text.size() < 4 || (text[0] != u'v' && text[0] != u'V'))
        return false;
    const qsizetype dot = text.indexOf(u'.');
    // A missing dot gives -1 and fails here too. A dot at 1 would leave no hexadecimal digit after
    // the "v", and a dot at the end nothing behind it.
    if (dot < 2 || dot == text.size() - 1)
        return false;
    for (qsizetype i = 1; i < dot; ++i) {
        if (!isHex(text[i].unicode()))
            return false;
    }
    for (qsizetype i = dot + 1; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!isUnreserved(c) && !isSubDelim(c) && c != ':')
            return false;
    }
    return true;
}

} // namespace

bool UriReference::isValidScheme(QStringView scheme)
{
    if (scheme.isEmpty() || !isAlpha(scheme[0].unicode()))
        return false;
    for (QChar c : scheme) {
        const char16_t u = c.unicode();
        if (!isAlpha(u) && !isDigit(u) && u != '+' && u != '-' && u != '.')
            return false;
    }
    return true;
}

bool UriReference::isValidIpLiteral(QStringView bracketed)
{
    if (bracketed.size() < 2 || bracketed.front() != u'[' || bracketed.back() != u']')
        return false;
    // "[]" passes the bracket test but leaves an empty inner text, which both checks below reject.
    const QStringView inner = bracketed.sliced(1, bracketed.size() - 2);
    return isIpv6(inner) || isIpvFuture(inner);
}

std::optional<UriReference> UriReference::parse(QStringView text)
{
    UriReference ref;
    qsizetype pos = 0;

    // A ":" before any "/", "?" or "#" ends a scheme; in a relative reference
    // the first path segment may not hold a ":", so an invalid scheme there
    // means the text is no URI reference at all.
    const qsizetype firstDelimiter = indexOfAny<u':', u'/', u'?', u'#'>(text, 0);
    // A host typed without a scheme can land here: "example.com:80" reads as scheme "example.com"
    // and path "80", because a scheme may hold dots.
    if (firstDelimiter >= 0 && text[firstDelimiter] == u':') {
        const QStringView scheme = text.left(firstDelimiter);
        if (!isValidScheme(scheme))
            return std::nullopt;
        ref.scheme = scheme;
        pos = firstDelimiter + 1;
    }

    if (text.sliced(pos).startsWith(u"//")) {
        ref.hasAuthority = true;
        const qsizetype start = pos + 2;
        qsizetype end = indexOfAny<u'/', u'?', u'#'>(text, start);
        if (end < 0)
            end = text.size();
        QStringView authority = text.sliced(start, end - start);
        pos = end;

        // The user information cannot hold an "@", so the last one ends it;
        // this also keeps the host the one a browser would contact.
        const qsizetype at = authority.lastIndexOf(u'@');
        if (at >= 0) {
            ref.hasUserInfo = true;
            ref.userInfo = authority.left(at);
            authority = authority.sliced(at + 1);
        }

        QStringView portPart;
        // Brackets are handled first because an IP literal holds colons of its own, which the
        // search for the port's colon would split.
        if (authority.startsWith(u'[')) {
            const qsizetype close = authority.indexOf(u']');
            if (close < 0)
                return std::nullopt;
            // Host and port must stay slices of the parsed text, even when empty: plainLinkHost
            // subtracts pointers to find where they stand in it.
            ref.host = authority.left(close + 1);
            if (!isValidIpLiteral(ref.host))
                return std::nullopt;
            const QStringView after = authority.sliced(close + 1);
            if (!after.isEmpty()) {
                if (after[0] != u':')
                    return std::nullopt;
                ref.hasPort = true;
                portPart = after.sliced(1);
            }
        } else {
            // The first colon splits, so "h:1:2" gets the port part "1:2" and fails the digit
            // check below. An IPv6 address without brackets fails the same way.
            const qsizetype colon = authority.indexOf(u':');
            if (colon >= 0) {
                ref.host = authority.left(colon);
                ref.hasPort = true;
                portPart = authority.sliced(colon + 1);
            } else {
                ref.host = authority;
            }
        }
        // Only the digits are checked, not the size of the number; plainHostOf applies its own
        // limit of 65535.
        for (QChar c : portPart) {
            if (!isDigit(c.unicode()))
                return std::nullopt;
        }
        ref.port = portPart;
    }

    qsizetype pathEnd = indexOfAny<u'?', u'#'>(text, pos);
    if (pathEnd < 0)
        pathEnd = text.size();
    ref.path = text.sliced(pos, pathEnd - pos);
    pos = pathEnd;

    if (pos < text.size() && text[pos] == u'?') {
        // A further "?" is part of the query; only "#" ends it.
        qsizetype queryEnd = text.indexOf(u'#', pos + 1);
        if (queryEnd < 0)
            queryEnd = text.size();
        ref.hasQuery = true;
        ref.query = text.sliced(pos + 1, queryEnd - pos - 1);
        pos = queryEnd;
    }
    if (pos < text.size()) { // at "#"
        ref.hasFragment = true;
        ref.fragment = text.sliced(pos + 1);
    }
    return ref;
}

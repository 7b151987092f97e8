#include "core/utils/url_helpers.h"

#include "core/utils/uri_reference.h"

#include <QSet>

namespace {

std::optional<QUrl> launchUriFrom(const QString &candidate)
{
    const QUrl url(candidate, QUrl::TolerantMode);
    if (url.isValid() && !url.host().isEmpty())
        return url;
    return std::nullopt;
}

bool isAsciiLetter(char16_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char16_t c) { return c >= '0' && c <= '9'; }

// The host of an authority that QUrl is known to accept unchanged apart from
// lower-casing: plain letter-digit-hyphen labels, no user information, no IP
// address (QUrl rewrites forms such as "127.1"), no IDNA label (QUrl shows
// those decoded) and a port in range. Anything else is left to QUrl, so both
// ways give the same host; this one just avoids QUrl's cost for the common
// case when thousands of links are grouped.
std::optional<QString> plainHostOf(QStringView authority)
{
    QStringView host = authority;
    const qsizetype colon = authority.indexOf(u':');
    if (colon >= 0) {
        host = authority.left(colon);
        int port = 0;
        for (QChar c : authority.sliced(colon + 1)) {
            if (!isAsciiDigit(c.unicode()))
                return std::nullopt;
            port = port * 10 + (c.unicode() - '0');
            if (port > 65535)
                return std::nullopt;
        }
    }
    if (host.isEmpty())
        return std::nullopt;

    QString lowered(host.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(lowered.data());
    qsizetype labelStart = 0;
    for (qsizetype i = 0; i <= host.size(); ++i) {
        if (i == host.size() || host[i] == u'.') {
            const QStringView label = host.sliced(labelStart, i - labelStart);
            if (label.isEmpty() || label.size() > 63 || label.front() == u'-' || label.back() == u'-'
                || label.startsWith(u"xn--", Qt::CaseInsensitive))
                return std::nullopt;
            if (i == host.size() && isAsciiDigit(label.front().unicode()))
                return std::nullopt;
            if (i < host.size())
                out[i] = u'.';
            labelStart = i + 1;
            continue;
        }
        const char16_t c = host[i].unicode();
        if (isAsciiLetter(c))
            out[i] = c | 0x20;
        else if (isAsciiDigit(c) || c == u'-')
            out[i] = c;
        else
            return std::nullopt;
    }
    return lowered;
}

std::optional<QString> plainLinkHost(QStringView trimmed)
{
    const std::optional<UriReference> ref = UriReference::parse(trimmed);
    if (!ref)
        return std::nullopt;
    QStringView authority;
    if (ref->hasScheme() && ref->hasAuthority) {
        if (ref->hasUserInfo)
            return std::nullopt;
        // host and port are adjacent in the text; take them as one view.
        const qsizetype start = ref->host.utf16() - trimmed.utf16();
        const qsizetype end = ref->hasPort ? (ref->port.utf16() - trimmed.utf16()) + ref->port.size()
                                           : start + ref->host.size();
        authority = trimmed.sliced(start, end - start);
    } else if (ref->hasAuthority) {
        return std::nullopt; // "//host" gains "https:" plus "//": an empty host
    } else {
        // No host on the first try: the second try reads the text after
        // "https://", whose authority runs to the first "/", "?" or "#".
        qsizetype end = 0;
        while (end < trimmed.size() && trimmed[end] != u'/' && trimmed[end] != u'?' && trimmed[end] != u'#')
            ++end;
        authority = trimmed.left(end);
        if (authority.contains(u'@'))
            return std::nullopt;
    }
    return plainHostOf(authority);
}

} // namespace

std::optional<QUrl> toLaunchUri(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    {
        const QUrl url(trimmed, QUrl::TolerantMode);
        if (url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty())
            return url;
    }
    return launchUriFrom(QStringLiteral("https://") + trimmed);
}

bool opensWithoutConfirmation(const QUrl &uri)
{
    static constexpr QLatin1StringView everyday[] = {QLatin1StringView("http"), QLatin1StringView("https"),
                                                     QLatin1StringView("mailto"), QLatin1StringView("ftp")};
    const QString scheme = uri.scheme();
    for (QLatin1StringView known : everyday) {
        if (scheme.compare(known, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString linkHost(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    if (std::optional<QString> host = plainLinkHost(trimmed))
        return *host;
    const std::optional<QUrl> uri = toLaunchUri(trimmed);
    if (uri) {
        QString host = uri->host();
        if (!host.isEmpty())
            return host;
    }
    return trimmed;
}

QString linkDisplayHost(const QString &text)
{
    const QString host = linkHost(text);
    if (host.startsWith(QLatin1String("www.")) && host.indexOf(u'.', 4) >= 0)
        return host.sliced(4);
    return host;
}

namespace {

// True when the letters of a decoded label come from more than one script.
// Japanese mixes Han with the kana by nature, and Latin letters often sit
// beside either, so those combinations alone count as one.
bool mixesScripts(const QString &label)
{
    QSet<int> scripts;
    for (qsizetype i = 0; i < label.size(); ++i) {
        char32_t c = label[i].unicode();
        if (label[i].isHighSurrogate() && i + 1 < label.size() && label[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(label[i], label[i + 1]);
            ++i;
        }
        if (!QChar::isLetter(c))
            continue;
        const QChar::Script script = QChar::script(c);
        if (script == QChar::Script_Common || script == QChar::Script_Inherited)
            continue;
        scripts.insert(int(script));
    }
    const bool japanese = scripts.remove(int(QChar::Script_Han)) | scripts.remove(int(QChar::Script_Hiragana))
        | scripts.remove(int(QChar::Script_Katakana));
    if (japanese)
        scripts.remove(int(QChar::Script_Latin));
    return japanese ? !scripts.isEmpty() : scripts.size() > 1;
}

} // namespace

static bool isPlainAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() > 0x7f)
            return false;
    return true;
}

QString unicodeHost(const QString &host)
{
    // Most hosts are plain ASCII: nothing to decode, and no QUrl to build.
    if (isPlainAscii(host) && !host.contains(QLatin1String("xn--"), Qt::CaseInsensitive))
        return host;
    // QUrl already shows some hosts in Unicode (those under the top-level
    // domains it trusts): start again from the ACE form, so every label gets
    // the same look-alike check.
    const QString ace = QString::fromLatin1(QUrl::toAce(host));
    if (ace.isEmpty())
        return host;
    QStringList labels = ace.split(u'.');
    for (QString &label : labels) {
        if (!label.startsWith(QLatin1String("xn--"), Qt::CaseInsensitive))
            continue;
        const QString decoded = QUrl::fromAce(label.toLatin1(), QUrl::IgnoreIDNWhitelist);
        // fromAce hands back the label as it was when it is no valid IDNA.
        if (decoded.isEmpty() || decoded.compare(label, Qt::CaseInsensitive) == 0 || mixesScripts(decoded))
            continue;
        label = decoded;
    }
    return labels.join(u'.');
}

QString linkUnicodeDisplayHost(const QString &text)
{
    return unicodeHost(linkDisplayHost(text));
}

QString displayUrl(const QString &text)
{
    const QString host = linkHost(text);
    const QString shown = unicodeHost(host);
    // The host as it stands in the text: typed in Unicode or in ACE form.
    for (const QString &typed : {host, QString::fromLatin1(QUrl::toAce(host))}) {
        if (typed.isEmpty() || typed == shown)
            continue;
        const qsizetype at = text.indexOf(typed, 0, Qt::CaseInsensitive);
        if (at >= 0)
            return QString(text).replace(at, typed.size(), shown);
    }
    return text;
}

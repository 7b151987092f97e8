/*
 * Decides which addresses count as web addresses and which redirects may be followed, using only
 * the values passed in.
 */
#include "core/network/web_fetch.h"

namespace WebFetch {

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isPermanentRedirect(int status)
{
    return status == 301 || status == 308;
}

bool mayFollowRedirect(const QUrl &from, const QUrl &to)
{
    if (!to.isValid() || !isWebAddress(to))
        return false;
    // An encrypted exchange never continues in the clear.
    return !(from.scheme().compare(u"https", Qt::CaseInsensitive) == 0
             && to.scheme().compare(u"http", Qt::CaseInsensitive) == 0);
}

QUrl redirectTarget(const QUrl &from, const QByteArray &location)
{
    // Trimming drops stray white space around the header value. A relative target is resolved:
    // "../b" answered from path /x/y/z leads to /x/b, while an absolute one replaces the address.
    return from.resolved(QUrl::fromEncoded(location.trimmed()));
}

} // namespace WebFetch

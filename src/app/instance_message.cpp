/*
 * Builds and reads the one-line message that passes a web link between running instances. Both
 * directions apply the same web-link test, so the reader does not rely on what the sender checked.
 */
#include "app/instance_message.h"

#include <QUrl>

namespace InstanceMessage {

namespace {
bool isWebLink(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
} // namespace

QByteArray openLineFor(const QString &link, qsizetype maxLine)
{
    const QUrl url(link);
    if (!isWebLink(url))
        return {};
    const QByteArray line = openPrefix + url.toEncoded(QUrl::FullyEncoded) + '\n';
    return line.size() <= maxLine ? line : QByteArray();
}

std::optional<QString> linkOfOpenLine(const QByteArray &line)
{
    if (!line.startsWith(openPrefix) || !line.endsWith('\n'))
        return std::nullopt;
    const QByteArray encoded = line.mid(qsizetype(sizeof openPrefix) - 1).chopped(1);
    for (char c : encoded) {
        // Percent-encoding leaves printable ASCII only.
        if (c <= ' ' || c > '~')
            return std::nullopt;
    }
    const QUrl url = QUrl::fromEncoded(encoded, QUrl::StrictMode);
    if (!isWebLink(url))
        return std::nullopt;
    return url.toString(QUrl::FullyEncoded);
}

} // namespace InstanceMessage

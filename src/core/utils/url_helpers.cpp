#include "core/utils/url_helpers.h"

std::optional<QUrl> toLaunchUri(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QUrl direct(trimmed);
    if (direct.isValid() && !direct.scheme().isEmpty() && !direct.host().isEmpty())
        return direct;
    const QUrl withScheme(QStringLiteral("https://") + trimmed);
    if (withScheme.isValid() && !withScheme.host().isEmpty())
        return withScheme;
    return std::nullopt;
}

QString linkHost(const QString &text)
{
    const auto uri = toLaunchUri(text);
    if (uri && !uri->host().isEmpty())
        return uri->host();
    return text.trimmed();
}

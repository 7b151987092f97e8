/*
 * Reduces shared text or the content of an Internet Shortcut file to one candidate address. Shared
 * text is passed to toLaunchUri, which accepts or refuses it, while a shortcut's value is returned
 * as text for the caller to convert.
 */
#include "features/capture/domain/capture_text.h"

#include "core/utils/url_helpers.h"

#include <QRegularExpression>

QString uriText(const QUrl &uri)
{
    return uri.toString(QUrl::FullyEncoded);
}

std::optional<QUrl> uriFromSharedText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;

    static const QRegularExpression whitespace(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption);
    if (!trimmed.contains(whitespace))
        return toLaunchUri(trimmed);

    static const QRegularExpression address(QStringLiteral("https?://\\S+"), QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = address.match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;

    QString candidate = match.captured();
    static const QString trailing = QStringLiteral(".,!?)]'\"");
    while (!candidate.isEmpty() && trailing.contains(candidate.back()))
        candidate.chop(1);
    return toLaunchUri(candidate);
}

std::optional<QString> parseInternetShortcutUrl(const QString &content)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    const QStringList lines = content.split(lineBreak);
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        // A bare "URL=" has only four characters once trimmed, so it is passed over and a later
        // line can still match; the answer is never empty.
        if (trimmed.size() > 4 && trimmed.left(4).toUpper() == QLatin1String("URL="))
            return trimmed.mid(4).trimmed();
    }
    return std::nullopt;
}

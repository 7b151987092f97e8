/*
 * Finds the address carried by a drop or a command-line argument. Dropped items are tried in
 * order, and within an item the search goes from the URL item to the text to the file. Dropped
 * files and arguments both end in urlFromDroppedFile, which either reads a shortcut file or takes
 * the string itself as an http(s) address; arguments then pass one more scheme and host check.
 */
#include "features/capture/data/drop_reading.h"

#include "core/utils/url_helpers.h"
#include "features/capture/domain/capture_text.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

std::optional<QString> urlFromDropReader(const DroppedItem &item)
{
    // A representation that is present but yields no address does not end the search; the next one
    // is still tried.
    if (item.uri) {
        if (const auto uri = uriFromSharedText(*item.uri))
            return uriText(*uri);
    }
    if (item.text) {
        if (const auto uri = uriFromSharedText(*item.text))
            return uriText(*uri);
    }
    // Only a file: URL has a local path to read, so a file address of any other scheme gives
    // nothing.
    if (item.file && item.file->scheme() == QLatin1String("file"))
        return urlFromDroppedFile(item.file->toLocalFile());
    return std::nullopt;
}

std::optional<QString> urlFromDrop(const QList<DroppedItem> &items)
{
    for (const DroppedItem &item : items) {
        if (!item.hasData())
            continue;
        if (auto url = urlFromDropReader(item))
            return url;
    }
    return std::nullopt;
}

std::optional<QString> urlFromDroppedFile(const QString &path)
{
    const QString lower = path.toLower();
    const bool desktopLink = lower.endsWith(QLatin1String(".desktop"));
    if (lower.endsWith(QLatin1String(".url")) || lower.endsWith(QLatin1String(".website")) || desktopLink) {
        // Only regular files: a pipe or a device under a shortcut's name
        // would block the read or never end.
        if (!QFileInfo(path).isFile())
            return std::nullopt;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxShortcutFileBytes)
            return std::nullopt;
        // One byte past the cap tells a file that grew meanwhile.
        const QByteArray bytes = file.read(kMaxShortcutFileBytes + 1);
        if (file.error() != QFileDevice::NoError || bytes.size() > kMaxShortcutFileBytes)
            return std::nullopt;
        // Stateless makes a sequence cut off at the end of the bytes an error instead of state
        // kept for a next call, so hasError() reports it.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString content = utf8.decode(bytes);
        if (utf8.hasError())
            return std::nullopt;
        // A launcher names a program to run, not a link: only Type=Link counts.
        static const QRegularExpression linkType(QStringLiteral("^\\s*Type\\s*=\\s*Link\\s*$"),
                                                 QRegularExpression::MultilineOption);
        if (desktopLink && !linkType.match(content).hasMatch())
            return std::nullopt;
        const std::optional<QString> value = parseInternetShortcutUrl(content);
        if (!value)
            return std::nullopt;
        // The scheme is not limited to http(s) here, so callers that need a web link must test the
        // result themselves.
        if (const auto uri = toLaunchUri(*value))
            return uriText(*uri);
        return std::nullopt;
    }

    const QUrl url(path);
    const QString scheme = url.scheme();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return uriText(url);
    return std::nullopt;
}

std::optional<QString> webLinkFromArgument(const QString &argument)
{
    const QString text = argument.trimmed();
    if (text.isEmpty() || text.size() > 8192)
        return std::nullopt;
    std::optional<QString> found;
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(text);
        if (url.isLocalFile())
            found = urlFromDroppedFile(url.toLocalFile());
    } else if (QFileInfo(text).isFile()) {
        // A relative argument is resolved against the current directory.
        found = urlFromDroppedFile(QFileInfo(text).absoluteFilePath());
    } else {
        found = urlFromDroppedFile(text);
    }
    if (!found)
        return std::nullopt;
    const QUrl url(*found);
    const QString scheme = url.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return std::nullopt;
    return found;
}

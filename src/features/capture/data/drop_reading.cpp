#include "features/capture/data/drop_reading.h"

#include "core/utils/url_helpers.h"
#include "features/capture/domain/capture_text.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// Whether a URL item or a text names a file: it starts with the file scheme.
// X11 offers a dropped file's URI again as plain text, and some sources put
// file: addresses in their URL formats. Read as a web link, such a text
// becomes an address on a host called "file".
bool namesFile(const QString &text)
{
    return text.trimmed().startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
}

// The link of a file named by a file: address given as text: the same as the
// file item's, nothing for an ordinary file. A list of several names none.
std::optional<QString> urlFromFileText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.contains(u'\n') || trimmed.contains(u'\r'))
        return std::nullopt;
    const QUrl url(trimmed);
    if (!url.isValid() || !url.isLocalFile())
        return std::nullopt;
    return urlFromDroppedFile(url.toLocalFile());
}

// A URL item or plain text: a file it names, else the web link it holds.
std::optional<QString> urlFromText(const QString &text)
{
    if (namesFile(text))
        return urlFromFileText(text);
    if (const auto uri = uriFromSharedText(text))
        return uriText(*uri);
    return std::nullopt;
}

// The link a shortcut file's bytes hold (`desktopLink`: a .desktop file,
// which must be of Type=Link).
std::optional<QString> shortcutLink(const QByteArray &bytes, bool desktopLink)
{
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
    if (const auto uri = toLaunchUri(*value))
        return uriText(*uri);
    return std::nullopt;
}

// UTF-16LE text up to its first NUL (or the end).
QString utf16Text(const char *data, qsizetype bytes)
{
    QString text;
    for (qsizetype i = 0; i + 1 < bytes; i += 2) {
        const char16_t unit = char16_t(uchar(data[i]) | (uchar(data[i + 1]) << 8));
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

} // namespace

std::optional<QString> uriFromUniformResourceLocatorW(const QByteArray &bytes)
{
    if (bytes.isEmpty() || bytes.size() > kMaxShellFormatBytes)
        return std::nullopt;
    const QString text = utf16Text(bytes.constData(), bytes.size()).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> urlFromShellFileContents(const QByteArray &groupDescriptorW, const QByteArray &contents)
{
    constexpr qsizetype recordBytes = 592;
    constexpr qsizetype nameOffset = 72;
    constexpr qsizetype nameBytes = 260 * 2;
    if (groupDescriptorW.size() < 4 + recordBytes || groupDescriptorW.size() > kMaxShellFormatBytes
        || contents.size() > kMaxShortcutFileBytes)
        return std::nullopt;
    const auto *d = reinterpret_cast<const uchar *>(groupDescriptorW.constData());
    const quint32 count = quint32(d[0]) | (quint32(d[1]) << 8) | (quint32(d[2]) << 16) | (quint32(d[3]) << 24);
    if (count < 1 || qsizetype(count) > (groupDescriptorW.size() - 4) / recordBytes)
        return std::nullopt;
    // FileContents without an index is the first file's.
    const QString name = utf16Text(groupDescriptorW.constData() + 4 + nameOffset, nameBytes).toLower();
    if (!name.endsWith(QLatin1String(".url")) && !name.endsWith(QLatin1String(".website")))
        return std::nullopt;
    return shortcutLink(contents, false);
}

std::optional<QString> urlFromDropReader(const DroppedItem &item)
{
    if (item.uri) {
        if (auto url = urlFromText(*item.uri))
            return url;
    }
    if (item.text) {
        if (auto url = urlFromText(*item.text))
            return url;
    }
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
        return shortcutLink(bytes, desktopLink);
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

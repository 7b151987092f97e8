#include "image_sniff.h"

#include <QByteArray>

#include <algorithm>

namespace {

bool startsWith(QByteArrayView bytes, QByteArrayView prefix)
{
    return bytes.size() >= prefix.size() && bytes.first(prefix.size()) == prefix;
}

// Where a declaration such as <!DOCTYPE ...> that `rest` starts with ends
// (just past its ">"), or -1 when it does not end within `rest`. A DOCTYPE
// may carry an internal subset in brackets whose entity declarations hold
// ">" of their own (drawing programs write them), and quoted identifiers may
// hold anything.
qsizetype declarationEnd(QByteArrayView rest)
{
    char quote = 0;
    int depth = 0;
    for (qsizetype i = 2; i < rest.size(); ++i) {
        const char c = rest[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            depth = std::max(0, depth - 1);
        } else if (c == '>' && depth == 0) {
            return i + 1;
        }
    }
    return -1;
}

// An SVG is XML whose first element is <svg>: a BOM, white space, an XML
// declaration, comments and a DOCTYPE may come before it. Only the opening
// of the file is read, so a huge body costs nothing.
bool looksLikeSvg(QByteArrayView bytes)
{
    QByteArrayView rest = bytes.first(std::min<qsizetype>(bytes.size(), 4096));
    if (startsWith(rest, "\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    for (;;) {
        while (!rest.isEmpty() && (rest[0] == ' ' || rest[0] == '\t' || rest[0] == '\r' || rest[0] == '\n'))
            rest = rest.sliced(1);
        if (startsWith(rest, "<!") && !startsWith(rest, "<!--")) {
            const qsizetype end = declarationEnd(rest);
            if (end < 0)
                return false;
            rest = rest.sliced(end);
            continue;
        }
        if (startsWith(rest, "<?") || startsWith(rest, "<!--")) {
            const QByteArrayView end = startsWith(rest, "<!--") ? QByteArrayView("-->") : QByteArrayView("?>");
            const qsizetype at = QByteArray::fromRawData(rest.data(), rest.size()).indexOf(end.toByteArray());
            if (at < 0)
                return false;
            rest = rest.sliced(at + end.size());
            continue;
        }
        break;
    }
    if (!startsWith(rest, "<svg") || rest.size() < 5)
        return false;
    const char after = rest[4];
    return after == ' ' || after == '>' || after == '\t' || after == '\r' || after == '\n' || after == '/';
}

} // namespace

std::optional<ImageFormat> sniffImageFormat(QByteArrayView bytes)
{
    if (startsWith(bytes, "\x89PNG\r\n\x1A\n"))
        return ImageFormat::Png;
    if (startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a"))
        return ImageFormat::Gif;
    if (startsWith(bytes, "\xFF\xD8\xFF"))
        return ImageFormat::Jpeg;
    if (bytes.size() >= 12 && startsWith(bytes, "RIFF") && bytes.sliced(8, 4) == QByteArrayView("WEBP"))
        return ImageFormat::WebP;
    // ICONDIR: reserved 0, type 1 (icon) or 2 (cursor), at least one image.
    if (bytes.size() >= 6 && bytes[0] == 0 && bytes[1] == 0 && (bytes[2] == 1 || bytes[2] == 2) && bytes[3] == 0
        && (bytes[4] != 0 || bytes[5] != 0))
        return ImageFormat::Ico;
    if (looksLikeSvg(bytes))
        return ImageFormat::Svg;
    return std::nullopt;
}

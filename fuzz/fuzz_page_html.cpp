// Feeds arbitrary bytes to the page lookup's decoding and parsing, as a
// fetched page goes through them: the first line is the Content-Type, the
// first byte of it (odd: cut short) says whether the body was truncated, the
// rest is the body. A body read as text is parsed for its title (trimmed,
// bounded) and icon.
#include "features/capture/domain/page_html.h"
#include "features/capture/domain/page_text_decoding.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1 || size > 256 * 1024)
        return 0;
    const bool truncated = (data[0] & 1) != 0;
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));
    const qsizetype lineEnd = rest.indexOf('\n');
    const QByteArray contentType = lineEnd < 0 ? QByteArray() : rest.left(lineEnd);
    const QByteArray body = lineEnd < 0 ? rest : rest.mid(lineEnd + 1);

    const std::optional<QString> text = decodePageText(body, contentType, truncated);
    if (!text)
        return 0;

    const PageHtml page(*text, std::chrono::milliseconds(8000));
    const std::optional<QString> title = page.siteTitle();
    if (title && (title->isEmpty() || *title != title->trimmed()))
        std::abort(); // a title is trimmed and never blank
    if (title && (title->size() > PageHtml::maxTitleLength || title->back().isHighSurrogate()))
        std::abort(); // bounded, and never cut inside a surrogate pair
    const QUrl base(QStringLiteral("https://www.example.com/dir/page.html?q=1#top"));
    const std::optional<QUrl> icon = page.faviconUri(base);
    if (icon && !icon->isValid())
        std::abort(); // an icon address is one that can be requested

    // The same bytes straight from UTF-8, as tests and the import read them.
    const PageHtml raw(body);
    raw.siteTitle();
    raw.faviconUri(base);
    return 0;
}

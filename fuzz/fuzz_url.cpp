// Feeds arbitrary text to the address helpers: the duplicate key of
// UrlNormalizer, the address to open and the host shown for a link. The
// first byte picks how the rest becomes text: UTF-8 (even) or raw UTF-16
// (odd), which also reaches unpaired surrogates.
//
// linkHost takes a fast path for plain host names; it must give the host
// that the general path (QUrl through toLaunchUri) gives.
#include "core/utils/uri_reference.h"
#include "core/utils/url_helpers.h"
#include "core/utils/url_normalizer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QString hostByQUrl(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    if (const std::optional<QUrl> uri = toLaunchUri(trimmed); uri && !uri->host().isEmpty())
        return uri->host();
    return trimmed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1 || size > 8192)
        return 0;
    const char *bytes = reinterpret_cast<const char *>(data) + 1;
    const qsizetype n = static_cast<qsizetype>(size - 1);
    const QString text = (data[0] & 1) ? QString(reinterpret_cast<const QChar *>(bytes), n / 2)
                                       : QString::fromUtf8(bytes, n);

    const QString key = UrlNormalizer::normalize(text);
    const QString trimmed = text.trimmed();
    if (const std::optional<UriReference> ref = UriReference::parse(trimmed); ref && !ref->host.isEmpty()) {
        // A key with a host is made of URI characters only.
        for (QChar c : key) {
            if (c.unicode() < 0x21 || c.unicode() > 0x7E) {
                std::fprintf(stderr, "key of <%s> has U+%04X: <%s>\n", text.toUtf8().constData(), c.unicode(),
                             key.toUtf8().constData());
                std::abort();
            }
        }
    }

    const QString host = linkHost(text);
    const QString expected = hostByQUrl(text);
    if (host != expected) {
        std::fprintf(stderr, "linkHost(<%s>) = <%s>, QUrl gives <%s>\n", text.toUtf8().constData(),
                     host.toUtf8().constData(), expected.toUtf8().constData());
        std::abort();
    }
    linkDisplayHost(text);
    if (const std::optional<QUrl> uri = toLaunchUri(text); uri && (!uri->isValid() || uri->host().isEmpty()))
        std::abort(); // an address to open always has a host
    return 0;
}

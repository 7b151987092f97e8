// Feeds arbitrary bytes to the image sniffer, as icon bodies from servers,
// pages and bookmark files reach it: it must answer for any bytes, read only
// the opening of a body, and name a format only when the bytes begin as one.
#include "features/capture/domain/image_sniff.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<ImageFormat> format = sniffImageFormat(bytes);
    if (!format)
        return 0;
    switch (*format) {
    case ImageFormat::Png:
        if (!bytes.startsWith("\x89PNG\r\n\x1A\n"))
            std::abort();
        break;
    case ImageFormat::Gif:
        if (!bytes.startsWith("GIF8"))
            std::abort();
        break;
    case ImageFormat::Jpeg:
        if (!bytes.startsWith("\xFF\xD8\xFF"))
            std::abort();
        break;
    case ImageFormat::WebP:
        if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WEBP")
            std::abort();
        break;
    case ImageFormat::Ico:
        if (bytes.size() < 6 || bytes[0] != 0 || bytes[1] != 0)
            std::abort();
        break;
    case ImageFormat::Svg:
        // The root element is found within the first 4 KiB.
        if (!bytes.left(4096).contains("<svg"))
            std::abort();
        break;
    }
    // Only the opening decides: more bytes after it change nothing.
    if (sniffImageFormat(bytes + QByteArray(4096, 'x')) != format)
        std::abort();
    return 0;
}

// Feeds arbitrary text to the readers of shared text (clipboard, drops) and
// of Internet Shortcut (.url) files.
#include "features/capture/domain/capture_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    if (const std::optional<QUrl> uri = uriFromSharedText(text)) {
        if (!uri->isValid() || uri->host().isEmpty())
            std::abort(); // a captured address always has a host
        uriText(*uri);
    }
    if (const std::optional<QString> url = parseInternetShortcutUrl(text)) {
        if (url->isEmpty() || url->contains(u'\n') || url->contains(u'\r'))
            std::abort(); // the value of one line, never empty
        if (const std::optional<QUrl> uri = uriFromSharedText(*url))
            uriText(*uri);
    }
    return 0;
}

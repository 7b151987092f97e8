// Feeds arbitrary bytes to the readers of Windows' own drop formats:
// UniformResourceLocatorW, and FileGroupDescriptorW with FileContents (the
// input split in two at a point its first byte chooses).
#include "features/capture/data/drop_reading.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 256 * 1024)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (const std::optional<QString> uri = uriFromUniformResourceLocatorW(bytes)) {
        if (uri->isEmpty() || uri->contains(QChar(0)))
            std::abort(); // the text before the first NUL, never empty
    }
    const qsizetype cut = size ? qsizetype(data[0]) * bytes.size() / 256 : 0;
    if (const std::optional<QString> link = urlFromShellFileContents(bytes.left(cut), bytes.mid(cut))) {
        if (link->isEmpty())
            std::abort();
    }
    return 0;
}

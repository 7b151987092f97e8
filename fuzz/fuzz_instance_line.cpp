// Feeds arbitrary bytes to the single-instance channel's "open" line reader,
// as a peer on the socket could send them. Whatever it accepts must be a web
// address that the line writer turns back into a line the reader accepts
// with the same address.
#include "app/instance_message.h"

#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The channel reads at most one 4 KiB line.
    if (size > 4096)
        return 0;
    const QByteArray line(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QString> link = InstanceMessage::linkOfOpenLine(line);
    if (!link)
        return 0;
    const QUrl url(*link);
    if (url.host().isEmpty() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        std::abort();
    const QByteArray again = InstanceMessage::openLineFor(*link, 1 << 20);
    if (again.isEmpty() || InstanceMessage::linkOfOpenLine(again) != link)
        std::abort();
    return 0;
}

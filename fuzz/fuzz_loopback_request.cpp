// Feeds arbitrary bytes, as the head of the request a browser sends to the
// sign-in listener, to the reader of the authorisation code. A code is only
// ever taken from a GET that carries our state.
#include "features/sync/data/loopback_request.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 16 * 1024)
        return 0;
    const QByteArray head(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    static const QByteArray state("s7Kq-3x_Zp");
    const QByteArray code = authorizationCodeFromRequest(head, state);
    if (!code.isEmpty() && !head.startsWith("GET "))
        std::abort();
    return 0;
}

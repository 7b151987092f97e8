// Feeds arbitrary bytes to the readers of Google's answers: a Drive file
// listing (first byte even) or a token endpoint answer (odd); the rest is the
// body.
#include "features/sync/data/drive_file_list.h"
#include "features/sync/data/token_response.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1 || size > 256 * 1024)
        return 0;
    const QByteArrayView body(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));
    if ((data[0] & 1) == 0) {
        parseDriveFileList(body);
        return 0;
    }
    const Instant asked = Instant::fromUtc(2025, 6, 1, 12);
    const QStringList fallback{QStringLiteral("https://www.googleapis.com/auth/drive.file")};
    if (const std::optional<OAuthCredentials> credentials = parseTokenResponse(body, asked, fallback)) {
        if (credentials->accessToken.isEmpty() || credentials->scopes.isEmpty())
            std::abort();
    }
    return 0;
}

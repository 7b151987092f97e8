// Feeds arbitrary text to the reader of the Drive grant kept in the secret
// store. A grant read must be written and read back unchanged.
#include "features/sync/domain/stored_drive_session.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<StoredDriveSession> session = StoredDriveSession::decode(text);
    if (!session)
        return 0;
    if (session->refreshToken.isEmpty() || session->scopes.isEmpty())
        std::abort();
    const std::optional<StoredDriveSession> again = StoredDriveSession::decode(session->encode());
    if (!again || !(*again == *session))
        std::abort();
    session->covers(session->scopes);
    return 0;
}

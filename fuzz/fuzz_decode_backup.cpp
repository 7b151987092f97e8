// Feeds arbitrary bytes to the backup decoder. Every input must either decode
// or raise BackupFormatException; a decoded document must survive an
// encode/decode round trip unchanged.
#include "features/backup/domain/backup_codec.h"
#include "features/backup/domain/backup_format_exception.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    BackupData decoded;
    try {
        decoded = decodeBackupUtf8(QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    } catch (const BackupFormatException &) {
        return 0;
    }
    const QString encoded = encodeBackup(decoded);
    BackupData again;
    try {
        again = decodeBackup(encoded);
    } catch (const BackupFormatException &) {
        std::abort(); // our own output must always be readable
    }
    if (!(again == decoded))
        std::abort();
    return 0;
}

// Feeds arbitrary bytes to the backup decoder. Every input must either decode
// or raise BackupFormatException; a decoded document must survive an
// encode/decode round trip unchanged. Mended for a restore, it must hold no
// live category off the tree and no link with a refused address.
#include "features/backup/domain/backup_codec.h"
#include "features/backup/domain/backup_format_exception.h"
#include "features/backup/domain/restore_repair.h"
#include "features/categories/domain/category_tree.h"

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

    repairForRestore(decoded);
    QList<Category> live;
    for (const Category &c : decoded.categories) {
        if (c.isActive())
            live.append(c);
    }
    const EffectiveParents parents = effectiveParents(live);
    for (const Category &c : live) {
        if (parents.value(c.id) != c.parentId)
            std::abort();
    }
    for (const Link &l : decoded.links) {
        if (!restorableAddress(l.url))
            std::abort();
    }
    return 0;
}

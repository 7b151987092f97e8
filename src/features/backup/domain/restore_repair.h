#pragma once

#include "features/backup/domain/backup_data.h"

#include <QString>

// What a restored or pulled document may put into the library. The document
// format accepts more than the library should hold; these rules take out or
// mend the records that would misbehave, and leave every good one as it was.

// True for an address a restored link may keep: one that opens only with a
// scheme every browser or mail program handles (http, https, mailto, ftp),
// written out or not ("example.com/page" opens over https), and the empty
// address, which opens nothing. "javascript:", "file:", "data:" and every
// other scheme are refused.
bool restorableAddress(const QString &url);

// Mends `data` before it is written: links whose address is not restorable
// are left out (one bad link does not cost the rest of the backup), and a
// live category whose parent chain loops or leaves the live categories of
// the document becomes top level, as the screens show it. Of several
// categories with one id the last is kept, as writing them in order would.
void repairForRestore(BackupData &data);

#pragma once

#include "core/utils/instant.h"

enum class SyncDirection {
    push,
    pull,
    upToDate,
};

// Decides a sync from the last completed sync on this computer, the newest
// local change and the remote file's upload instant. A side counts as
// changed when its instant is strictly after the last sync; when both
// changed, the strictly later remote pulls and everything else pushes.
SyncDirection resolveSyncDirection(Instant lastSynced, Instant localModified, Instant remoteModified);

#pragma once

#include "core/utils/instant.h"

enum class SyncDirection {
    push,
    pull,
    upToDate,
};

// Decides a sync from which sides changed since the last completed sync:
// neither is up to date, one alone wins, and when both changed the strictly
// later remote pulls while everything else pushes.
SyncDirection decideSyncDirection(bool localChanged, bool remoteChanged, Instant localModified,
                                  Instant remoteModified);

// As decideSyncDirection, with a side counting as changed when its instant
// is strictly after the last sync on this computer.
SyncDirection resolveSyncDirection(Instant lastSynced, Instant localModified, Instant remoteModified);

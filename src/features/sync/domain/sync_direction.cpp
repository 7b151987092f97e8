#include "features/sync/domain/sync_direction.h"

SyncDirection resolveSyncDirection(Instant lastSynced, Instant localModified, Instant remoteModified)
{
    const bool localChanged = localModified > lastSynced;
    const bool remoteChanged = remoteModified > lastSynced;
    if (!localChanged && !remoteChanged)
        return SyncDirection::upToDate;
    if (remoteChanged && !localChanged)
        return SyncDirection::pull;
    if (localChanged && !remoteChanged)
        return SyncDirection::push;
    return remoteModified > localModified ? SyncDirection::pull : SyncDirection::push;
}

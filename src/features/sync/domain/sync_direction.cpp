/*
 * Turns the two changed flags, or the three instants they come from, into a direction, using
 * nothing but its arguments.
 */
#include "features/sync/domain/sync_direction.h"

SyncDirection decideSyncDirection(bool localChanged, bool remoteChanged, Instant localModified,
                                  Instant remoteModified)
{
    if (!localChanged && !remoteChanged)
        return SyncDirection::upToDate;
    if (remoteChanged && !localChanged)
        return SyncDirection::pull;
    if (localChanged && !remoteChanged)
        return SyncDirection::push;
    // Reached with both sides changed. Equal instants make the comparison false, so a tie keeps
    // the local copy.
    return remoteModified > localModified ? SyncDirection::pull : SyncDirection::push;
}

SyncDirection resolveSyncDirection(Instant lastSynced, Instant localModified, Instant remoteModified)
{
    return decideSyncDirection(localModified > lastSynced, remoteModified > lastSynced, localModified, remoteModified);
}

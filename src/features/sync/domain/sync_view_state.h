/*
 * Holds the sync state as plain values and derives one connection status from three of them, so
 * the status is not stored and can't drift from the fields.
 */
#pragma once

#include "core/utils/instant.h"
#include "features/sync/domain/sync_outcome.h"

#include <QString>
#include <optional>

enum class SyncConnectionStatus {
    disconnected,
    syncing,
    failed,
    connected,
};

// What the sync screens show. Immutable: every change makes a new value.
struct SyncViewState {
    bool syncAvailable = false;
    bool autoSyncAvailable = false;
    bool isSignedIn = false;
    std::optional<QString> accountEmail;
    std::optional<Instant> lastSyncedAt;
    bool autoSyncEnabled = false;
    bool isBusy = false;
    std::optional<SyncOutcome> lastOutcome;

    SyncConnectionStatus connectionStatus() const
    {
        // The order of the tests is the priority: signed out hides a running sign-in, and a
        // running sync hides an earlier failure.
        if (!isSignedIn)
            return SyncConnectionStatus::disconnected;
        if (isBusy)
            return SyncConnectionStatus::syncing;
        // An empty lastOutcome compares unequal, so a session that has not synced yet counts as
        // connected.
        if (lastOutcome == SyncOutcome::failed)
            return SyncConnectionStatus::failed;
        return SyncConnectionStatus::connected;
    }

    friend bool operator==(const SyncViewState &, const SyncViewState &) = default;
};

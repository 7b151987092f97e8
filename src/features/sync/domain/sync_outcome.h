#pragma once

#include <QMetaType>

// What one sync request ended with.
enum class SyncOutcome {
    pushed,
    pulled,
    upToDate,
    notSignedIn,
    notSupported,
    busy,
    localChanged,
    failed,
};

// The answer of one sync request.
struct SyncResult {
    SyncOutcome outcome = SyncOutcome::failed;
    friend bool operator==(const SyncResult &, const SyncResult &) = default;
};

Q_DECLARE_METATYPE(SyncOutcome)

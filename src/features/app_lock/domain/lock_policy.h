#pragma once

#include "core/utils/instant.h"
#include "features/app_lock/domain/lock_timeout.h"

#include <optional>

// Whether the application must lock when shown again: never when the lock is
// off; always when it is not known since when it was hidden; otherwise when
// it was hidden for at least the timeout. A clock that went back never locks.
bool shouldLock(bool enabled, const std::optional<Instant> &hiddenSince, Instant now, LockTimeout timeout);

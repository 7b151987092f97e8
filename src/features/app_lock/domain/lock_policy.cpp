/*
 * Works out in whole microseconds whether the time spent hidden has reached the timeout.
 */
#include "features/app_lock/domain/lock_policy.h"

bool shouldLock(bool enabled, const std::optional<Instant> &hiddenSince, Instant now, LockTimeout timeout)
{
    if (!enabled)
        return false;
    if (!hiddenSince)
        return true;
    const std::int64_t elapsed = now.micros() - hiddenSince->micros();
    if (elapsed < 0)
        return false;
    // One minute locks at 60000000 microseconds, not at 59999999.
    return elapsed >= LockTimeouts::durationSeconds(timeout) * 1000000;
}

/*
 * Reads the system clock in whole microseconds since 1970, unless a replacement function is
 * installed, in which case that function answers each call instead.
 */
#include "core/utils/clock.h"

#include <chrono>

namespace {
std::function<Instant()> &clockOverride()
{
    static std::function<Instant()> fn;
    return fn;
}
} // namespace

Instant systemUtcNow()
{
    if (auto &fn = clockOverride())
        return fn();
    using namespace std::chrono;
    return Instant::fromMicros(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

void setClockForTesting(std::function<Instant()> clock)
{
    clockOverride() = std::move(clock);
}

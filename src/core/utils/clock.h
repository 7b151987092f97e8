#pragma once

#include "core/utils/instant.h"
#include <functional>

// The one clock every service reads. Tests replace it with setClockForTesting.
Instant systemUtcNow();
void setClockForTesting(std::function<Instant()> clock); // empty function restores the system clock

#pragma once

#include "core/utils/instant.h"

#include <cstdint>

// How long a trashed record is kept before it is deleted for good.
class TrashPolicy {
public:
    static constexpr std::int64_t retentionSeconds = 30 * 24 * 60 * 60;

    // The instant at which a record trashed at `deletedAt` is due for deletion.
    static Instant deletionDateFor(Instant deletedAt) { return deletedAt.plusSeconds(retentionSeconds); }

    // Due exactly from the deletion date on (not only after it).
    static bool isExpired(Instant deletedAt, Instant now) { return !(now < deletionDateFor(deletedAt)); }
};

/*
 * Wipes memory through explicit_bzero, skipping null or empty buffers.
 */
#include "core/platform/secure_memory.h"

#include <string.h>

void SecureMemory::wipe(void *data, std::size_t size)
{
    if (data && size)
        explicit_bzero(data, size);
}

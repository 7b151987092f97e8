/*
 * Zeroes a buffer with a call the compiler may not optimise away.
 */
#include "core/platform/secure_memory.h"

#include <windows.h>

void SecureMemory::wipe(void *data, std::size_t size)
{
    if (data && size)
        SecureZeroMemory(data, size);
}

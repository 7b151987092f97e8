#pragma once

#include <cstddef>

namespace SecureMemory {
// Overwrites `size` bytes at `data` with zeros in a way the compiler does not
// remove as a dead store (explicit_bzero on Linux, SecureZeroMemory on Windows).
void wipe(void *data, std::size_t size);
} // namespace SecureMemory

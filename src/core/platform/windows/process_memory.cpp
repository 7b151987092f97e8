#include "core/platform/process_memory.h"

// The Windows heap keeps its own policy and gives freed pages back by itself:
// nothing to set, nothing to hand back.
void ProcessMemory::keepFreedMemoryForReuse() { }

void ProcessMemory::releaseFreedMemory() { }

void ProcessMemory::giveBackFreedMemorySoon() { }

// Only the benchmarks ask, and they run on Linux.
long long ProcessMemory::residentKiB() { return -1; }

#pragma once

// Process-wide allocator settings, applied first thing by every program that
// holds a library in memory (the window, the CLI, and the benchmarks that
// stand in for them).
namespace ProcessMemory {
// A refreshed list of a few thousand links is one block of a megabyte or
// more, built on the database thread each time the list changes. By default
// glibc serves such a block with a fresh mapping, or hands freed memory back
// to the system at once, so every refresh pays a page fault per 4 KiB. Keep
// blocks up to 32 MiB in the heap, and up to 64 MiB of freed memory for
// reuse, instead. Other C libraries (Windows' among them) keep their own
// policy: nothing to set there.
void keepFreedMemoryForReuse();

// The resident memory of this process in KiB, for the benchmarks; -1 where
// the system does not tell it this way.
long long residentKiB();
}

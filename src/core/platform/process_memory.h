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
// reuse, instead. Jobs that touch the whole library (backups, imports,
// restores) work row by row and call releaseFreedMemory when done, so what
// is kept here never outlives them. Other C libraries (Windows' among them)
// keep their own policy: nothing to set there.
void keepFreedMemoryForReuse();
// Hands the freed memory the heap keeps for reuse back to the system, once
// a large list that is no longer shown has gone (up to 64 MiB would stay
// otherwise). Soon after the call, from the event loop, so that what is
// released just after it (a screen's rows, deleted later) goes back too.
void giveBackFreedMemorySoon();

// Hands the memory freed by a large job (a backup, an import, a restore)
// back to the system, from every thread's heap: what keepFreedMemoryForReuse
// keeps for the next refresh would otherwise stay with the process after a
// job that will not come again soon. Takes a few milliseconds; call it once
// the job is done, never per row.
void releaseFreedMemory();

// The resident memory of this process in KiB, for the benchmarks; -1 where
// the system does not tell it this way.
long long residentKiB();
}

#include "core/platform/process_memory.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdlib> // defines __GLIBC__ on glibc systems

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <cstdio>
#include <unistd.h>
#endif

void ProcessMemory::keepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

void ProcessMemory::giveBackFreedMemorySoon()
{
    auto *app = QCoreApplication::instance();
    if (!app)
        return;
    // One pending trim at a time: several lists let go at once trim once.
    static bool pending = false;
    if (pending)
        return;
    pending = true;
    QTimer::singleShot(200, app, [] {
        pending = false;
        releaseFreedMemory();
    });
}

void ProcessMemory::releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

long long ProcessMemory::residentKiB()
{
#if defined(__linux__)
    // /proc/self/statm: total and resident size, in pages.
    std::FILE *f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return -1;
    long long total = 0;
    long long resident = -1;
    const int read = std::fscanf(f, "%lld %lld", &total, &resident);
    std::fclose(f);
    if (read != 2)
        return -1;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
#else
    return -1;
#endif
}

/*
 * Collects the favicon paths still in use and has the cache sweep out the rest.
 */
#include "features/organization/application/favicon_maintenance.h"

#include "features/capture/data/favicon_cache.h"

FaviconMaintenance::FaviconMaintenance(ReferencedPaths referencedFaviconPaths, FaviconCache cache)
    : m_referencedFaviconPaths(std::move(referencedFaviconPaths)), m_cache(std::move(cache))
{
}

QCoro::Task<int> FaviconMaintenance::sweep()
{
    try {
        const QSet<QString> referenced = co_await m_referencedFaviconPaths();
        co_return m_cache.sweep(referenced);
    } catch (...) {
        // A failed read must not pass for an empty set, which would make every file look
        // unreferenced.
        co_return 0;
    }
}

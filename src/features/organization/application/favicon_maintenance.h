#pragma once

#include <QCoroTask>
#include <QSet>
#include <QString>
#include <functional>

#include "features/capture/data/favicon_cache.h"

// Deletes the cached favicon files that no link row refers to any more.
class FaviconMaintenance {
public:
    // Supplies every favicon path set on a link row, trashed links included
    // (the link store's referencedFaviconPaths).
    using ReferencedPaths = std::function<QCoro::Task<QSet<QString>>()>;

    FaviconMaintenance(ReferencedPaths referencedFaviconPaths, FaviconCache cache);

    // The number of files deleted; 0 when anything fails. Never raises.
    QCoro::Task<int> sweep();

private:
    ReferencedPaths m_referencedFaviconPaths;
    FaviconCache m_cache;
};

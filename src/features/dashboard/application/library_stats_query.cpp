/*
 * Joins three live counts into one statistics value. The constructor takes the three queries and
 * connects each to combine(), which reads all of them afresh whichever one signalled, so the order
 * of arrival doesn't matter.
 */
#include "features/dashboard/application/library_stats_query.h"

LibraryStatsQuery::LibraryStatsQuery(CategoryRepository &categories, LinkRepository &links, QObject *parent)
    : QObject(parent), m_categoryCount(categories.watchActiveCount()), m_linkCount(links.watchActiveCount()),
      m_favoriteCount(links.watchFavoriteCount())
{
    for (LiveQueryBase *q : {static_cast<LiveQueryBase *>(m_categoryCount.get()),
                             static_cast<LiveQueryBase *>(m_linkCount.get()),
                             static_cast<LiveQueryBase *>(m_favoriteCount.get())})
        connect(q, &LiveQueryBase::updated, this, &LibraryStatsQuery::combine);
    // Shared queries may already hold values from another observer.
    combine();
}

void LibraryStatsQuery::combine()
{
    for (const LiveQueryBase *q : {static_cast<LiveQueryBase *>(m_categoryCount.get()),
                                   static_cast<LiveQueryBase *>(m_linkCount.get()),
                                   static_cast<LiveQueryBase *>(m_favoriteCount.get())}) {
        // Errors are looked at before values. m_value keeps the last good statistics here, so a
        // reader must check error() as well as hasValue().
        if (q->hasError()) {
            m_error = q->error();
            emit updated();
            return;
        }
    }
    m_error = nullptr;
    const auto &c = m_categoryCount->value();
    const auto &l = m_linkCount->value();
    const auto &f = m_favoriteCount->value();
    // With 5 categories and 40 links but no favourite count yet, m_value stays unset and nothing
    // is signalled.
    if (!c || !l || !f)
        return;
    m_value = LibraryStats{*c, *l, *f};
    emit updated();
}

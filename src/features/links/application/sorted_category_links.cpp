#include "features/view_preferences/domain/view_keys.h"
#include "features/links/application/sorted_category_links.h"

#include "core/platform/process_memory.h"
#include "features/links/domain/link_grouping.h"
#include "features/links/domain/link_sorting.h"
#include "features/settings/domain/settings_keys.h"
#include "features/view_preferences/domain/view_keys.h"

namespace {
// From this many links a list's memory is worth handing back when it goes.
constexpr qsizetype kLargeList = 10000;
} // namespace

SortedCategoryLinks::SortedCategoryLinks(LinkRepository &links, ViewPreferencesController &preferences,
                                         QString categoryId, QObject *parent)
    : QObject(parent), m_live(links.watchInCategory(categoryId)), m_preferences(&preferences),
      m_categoryId(std::move(categoryId)), m_viewKey(ViewKeys::category(m_categoryId))
{
    connect(m_live.get(), &LiveQueryBase::updated, this, &SortedCategoryLinks::linksDelivered);
    connect(&preferences, &ViewPreferencesController::changed, this, &SortedCategoryLinks::preferencesChanged);
    // The shared subscription may already hold a result.
    if (m_live->hasValue() || m_live->hasError())
        linksDelivered();
}

SortedCategoryLinks::~SortedCategoryLinks()
{
    // A large category's rows are megabytes the heap would keep after the
    // screen closed.
    if (m_links && m_links->size() >= kLargeList)
        ProcessMemory::giveBackFreedMemorySoon();
}

void SortedCategoryLinks::linksDelivered()
{
    // Only the error is set here: links from an earlier delivery stay readable beside it, and the
    // next good result clears it.
    if (m_live->hasError()) {
        m_error = m_live->error();
        emit updated();
        return;
    }
    m_error = nullptr;
    m_links = m_live->value();
    recompute();
}

void SortedCategoryLinks::preferencesChanged()
{
    if (!m_links || !m_preferences)
        return;
    // Another view's change leaves this list as it is.
    if (m_sort == m_preferences->sortFor(m_viewKey) && m_grouping == m_preferences->groupingFor(m_viewKey))
        return;
    recompute();
}

void SortedCategoryLinks::recompute()
{
    // There is nothing to sort before the first delivery, and the preferences pointer turns null
    // if that object is destroyed first.
    if (!m_links || !m_preferences)
        return;
    m_sort = m_preferences->sortFor(m_viewKey);
    m_grouping = m_preferences->groupingFor(m_viewKey);
    m_sorted = sortLinks(*m_links, *m_sort);
    m_grouped = groupLinks(m_sorted, m_grouping);
    emit updated();
}

#include "features/links/domain/grouped_links.h"

#include <algorithm>
#include <stdexcept>

GroupedLinks::GroupedLinks(QList<LinkGroup> groups) : m_groups(std::move(groups))
{
    m_firstRows.reserve(m_groups.size());
    for (const LinkGroup &group : m_groups) {
        m_firstRows.push_back(m_rowCount);
        m_rowCount += group.links.size() + (group.label ? 1 : 0);
    }
}

GroupedLinkRow GroupedLinks::rowAt(qsizetype index) const
{
    if (index < 0 || index >= m_rowCount)
        throw std::out_of_range("GroupedLinks::rowAt: row index out of range");
    // The last group whose first row is not after index. Groups without rows
    // share their first row with the next group, and upper_bound steps past
    // them to the group that holds the row.
    const auto it = std::upper_bound(m_firstRows.cbegin(), m_firstRows.cend(), index);
    const qsizetype g = (it - m_firstRows.cbegin()) - 1;
    const LinkGroup &group = m_groups[g];
    qsizetype offset = index - m_firstRows[g];
    if (group.label) {
        if (offset == 0)
            return LinkGroupHeaderRow{*group.label, group.links.size()};
        --offset;
    }
    return LinkItemRow{group.links[offset]};
}

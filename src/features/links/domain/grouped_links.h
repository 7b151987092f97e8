#pragma once

#include "features/links/domain/link_group.h"

#include <QList>
#include <variant>

// The header row of a labelled group.
struct LinkGroupHeaderRow {
    QString label;
    qsizetype linkCount = 0;

    friend bool operator==(const LinkGroupHeaderRow &, const LinkGroupHeaderRow &) = default;
};

// A row that shows one link.
struct LinkItemRow {
    Link link;

    friend bool operator==(const LinkItemRow &, const LinkItemRow &) = default;
};

using GroupedLinkRow = std::variant<LinkGroupHeaderRow, LinkItemRow>;

// Groups of links seen as one flat list of rows: a labelled group shows a
// header row and then its links, a group without label only its links. The
// running totals of the groups' row counts let rowAt find a row by bisection,
// so a view can build just the rows it shows.
class GroupedLinks {
public:
    GroupedLinks() = default;
    explicit GroupedLinks(QList<LinkGroup> groups);

    const QList<LinkGroup> &groups() const { return m_groups; }
    qsizetype rowCount() const { return m_rowCount; }
    bool isEmpty() const { return m_rowCount == 0; }

    // The row at 0 <= index < rowCount(); throws std::out_of_range otherwise.
    GroupedLinkRow rowAt(qsizetype index) const;

    friend bool operator==(const GroupedLinks &a, const GroupedLinks &b) { return a.m_groups == b.m_groups; }

private:
    QList<LinkGroup> m_groups;
    QList<qsizetype> m_firstRows; // index of each group's first row
    qsizetype m_rowCount = 0;
};

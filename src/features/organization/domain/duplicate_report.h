#pragma once

#include "features/organization/domain/duplicate_group.h"

#include <QList>

// The duplicate links of a library, worst first (more copies first, then by
// key): one group per address across the whole library, and the same links
// split by category, keeping the parts with at least two copies.
struct DuplicateReport {
    QList<DuplicateGroup> acrossCategories;
    QList<DuplicateGroup> withinCategories;

    // Groups and copies beyond the first of each group, for the summary line.
    static int extraCopies(const QList<DuplicateGroup> &groups);

    friend bool operator==(const DuplicateReport &, const DuplicateReport &) = default;
};

// Groups the links by their normalised URL in one pass over the input.
DuplicateReport findDuplicates(const QList<Link> &links);

#pragma once

#include "features/links/domain/link.h"

#include <QList>
#include <QString>
#include <optional>

// One group of a grouped link list: a label (none for the single group of an
// ungrouped list) and its links in order.
struct LinkGroup {
    std::optional<QString> label;
    QList<Link> links;

    friend bool operator==(const LinkGroup &, const LinkGroup &) = default;
};

#pragma once

#include "features/links/domain/grouped_links.h"
#include "core/sorting/grouping_option.h"

// Groups links for display, keeping their order within each group.
// none: one group without label holding every link.
// host: one group per host (compared in lower case and without a leading
// "www."), labelled with the first link's host and ordered by that key; links
// without a host form the group with the empty key, which comes first.
GroupedLinks groupLinks(const QList<Link> &links, GroupingOption option);

// The label that grouping by host gives a URL: its link host without one
// leading "www.".
QString groupingHostLabel(const QString &url);

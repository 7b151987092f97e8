#pragma once

#include "core/sorting/sort_option.h"
#include "features/links/domain/link.h"

#include <QList>

// A sorted copy of a list of links; the input is left as it is. The order is
// total (the id breaks every tie), so the result does not depend on the input
// order: by the option's field, then by lower-cased title, then by id;
// descending reverses the whole order. A link never opened counts as opened
// at the epoch.
QList<Link> sortLinks(const QList<Link> &links, const SortOption &option);

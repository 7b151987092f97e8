#pragma once

#include "core/sorting/sort_option.h"
#include "features/categories/domain/category.h"
#include "features/links/domain/link.h"

#include <QList>

// Sorted copies of a list; the input is left as it is. Both orders are total
// (the id breaks every tie), so the result does not depend on the input order.

// By the option's field, then by lower-cased title, then by id; descending
// reverses the whole order. A link never opened counts as opened at the epoch.
QList<Link> sortLinks(const QList<Link> &links, const SortOption &option);

// Pinned categories first in either direction; then by the option's field
// (a never-opened category before every opened one), lower-cased name and id,
// reversed as a whole for descending.
QList<Category> sortCategories(const QList<Category> &categories, const SortOption &option);

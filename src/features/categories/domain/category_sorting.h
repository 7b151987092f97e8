#pragma once

#include "core/sorting/sort_option.h"
#include "features/categories/domain/category.h"

#include <QList>

// A sorted copy of a list of categories; the input is left as it is. Pinned
// categories first in either direction; then by the option's field (a
// never-opened category before every opened one), lower-cased name and id,
// reversed as a whole for descending. The id breaks every tie, so the result
// does not depend on the input order.
QList<Category> sortCategories(const QList<Category> &categories, const SortOption &option);

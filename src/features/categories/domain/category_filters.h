#pragma once

#include "features/categories/domain/category.h"

#include <QList>

// The categories whose name contains a typed filter, in their input order.
// The query is trimmed and lower-cased; a blank query keeps the whole list.
// Matching is a plain substring test on lower-cased names.
QList<Category> filterCategoriesByQuery(const QList<Category> &categories, const QString &query);

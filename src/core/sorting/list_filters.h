#pragma once

#include "features/categories/domain/category.h"
#include "features/links/domain/link.h"

#include <QList>

// The items that match a typed filter, in their input order. The query is
// trimmed and lower-cased; a blank query keeps the whole list. Matching is a
// plain substring test on lower-cased texts.

// Keeps links whose title, URL or description contains the query.
QList<Link> filterLinksByQuery(const QList<Link> &links, const QString &query);

// Keeps categories whose name contains the query.
QList<Category> filterCategoriesByQuery(const QList<Category> &categories, const QString &query);

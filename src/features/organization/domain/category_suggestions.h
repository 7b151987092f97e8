#pragma once

#include "features/categories/domain/category.h"
#include "features/links/domain/link.h"

#include <QList>
#include <QString>

// The most categories a capture is offered.
inline constexpr int kMaxCategorySuggestions = 3;

// Up to three categories that fit a link to `host`, best first: the
// categories where links to the same website were filed (most links first,
// then the one used most recently, then by name), filled up with the most
// recently opened other categories. Candidates whose host differs, or whose
// category is not among `categories`, are ignored.
QList<Category> suggestCategories(const QList<Category> &categories, const QString &host,
                                  const QList<Link> &candidates);

// Whether a host text can be looked for among the stored links: it holds a
// "." and no whitespace of any kind. A single word or a pasted sentence would
// match far too many addresses.
bool isSuggestibleHost(const QString &host);

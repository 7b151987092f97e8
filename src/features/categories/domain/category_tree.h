#pragma once

#include "features/categories/domain/category.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// The parent each category is shown under. Stored parent links may be broken
// (a parent that is trashed or missing) or circular (restored or synced
// data): such a category, every member of a parent cycle and everything
// below one count as top level, so every category is reachable from the top
// and every walk up the tree ends. Every screen, count, path and listing
// places categories by this one rule.
//
// Built from the live categories (the first of each id counts); a parent id
// outside the list is a broken link.
using EffectiveParents = QHash<QString, std::optional<QString>>;
EffectiveParents effectiveParents(const QList<Category> &categories);

// The same rule, on id and stored parent pairs only.
EffectiveParents effectiveParents(const QList<std::pair<QString, std::optional<QString>>> &parentById);

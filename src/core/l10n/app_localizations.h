#pragma once

#include <QString>

// The counted messages of the catalog. Counts are written as plain ASCII
// digits. Each language's forms live in its catalog as Qt numerus forms
// (English: one, other; Arabic: zero, one, two, few, many, other), so the
// exact-zero/one/two forms come first and the CLDR category decides the rest.
// Where a message has a zero form in both languages, it is chosen here.
namespace AppLocalizations {

QString categoryLinkCount(int count);
QString categorySubcategoryCount(int count);
QString deleteCategoryImpactMessage(const QString &name, int subcategories, int links);
QString bulkDeleteCategoriesMessage(int subcategories, int links);
QString duplicatesSummary(int groups, int extraCopies);
QString duplicatesCopies(int count);
QString duplicatesKeepAction(int count);

// The CLDR plural category of a count: "zero", "one", "two", "few", "many" or
// "other" ("one" and "other" only for English).
QString pluralCategory(const QString &languageCode, int count);

} // namespace AppLocalizations

/*
 * Keeps, in list order, the categories whose lower-cased name contains the trimmed, lower-cased
 * query; a blank query returns the whole list.
 */
#include "features/categories/domain/category_filters.h"

#include "core/utils/lower_case.h"

QList<Category> filterCategoriesByQuery(const QList<Category> &categories, const QString &query)
{
    const QString q = toFullLowerCase(QStringView(query).trimmed());
    if (q.isEmpty())
        return categories;
    QList<Category> out;
    for (const Category &category : categories) {
        if (toFullLowerCase(category.name).contains(q))
            out.push_back(category);
    }
    return out;
}

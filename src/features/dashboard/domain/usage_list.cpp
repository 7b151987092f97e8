/*
 * Maps the usage lists to route slugs and titles, and slugs back to lists. slug() is the one table
 * for both directions, since fromSlug() searches by calling it.
 */
#include "features/dashboard/domain/usage_list.h"

#include <QCoreApplication>

QString UsageLists::slug(UsageList list)
{
    switch (list) {
    case UsageList::recentlyOpenedLinks:
        return QStringLiteral("recently-opened");
    case UsageList::mostUsedLinks:
        return QStringLiteral("most-used");
    case UsageList::recentCategories:
        return QStringLiteral("recent-categories");
    }
    // Reached only by a value outside the enumerators; without a default label, compilers can warn
    // about a missing case.
    return QString();
}

QString UsageLists::title(UsageList list)
{
    switch (list) {
    case UsageList::recentlyOpenedLinks:
        return QCoreApplication::translate("Dashboard", "Recently opened");
    case UsageList::mostUsedLinks:
        return QCoreApplication::translate("Dashboard", "Most used");
    case UsageList::recentCategories:
        return QCoreApplication::translate("Dashboard", "Recent categories");
    }
    return QString();
}

std::optional<UsageList> UsageLists::fromSlug(const QString &text)
{
    // A new list must be added here too, or its slug is not found.
    for (UsageList list : {UsageList::recentlyOpenedLinks, UsageList::mostUsedLinks, UsageList::recentCategories}) {
        if (slug(list) == text)
            return list;
    }
    return std::nullopt;
}

UsageList UsageLists::forRoute(const QString &text)
{
    // The comparison is case-sensitive, so "Most-Used" falls back to the recently opened links.
    return fromSlug(text).value_or(UsageList::recentlyOpenedLinks);
}

bool UsageLists::holdsLinks(UsageList list)
{
    return list != UsageList::recentCategories;
}

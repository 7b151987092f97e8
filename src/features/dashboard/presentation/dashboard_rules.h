#pragma once

#include "features/dashboard/domain/dashboard_metrics.h"
#include "features/dashboard/domain/usage_list.h"

#include <QObject>
#include <QQuickItem>
#include <QVariantList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The dashboard's sizes and route names for QML.
class DashboardRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit DashboardRules(QObject *parent = nullptr) : QObject(parent) { }

    Q_INVOKABLE static double stripHeight(double textScale) { return DashboardMetrics::heightFor(textScale); }
    Q_INVOKABLE static double tileWidth(double stripWidth) { return DashboardMetrics::tileWidthFor(stripWidth); }
    // The route slugs of the usage lists, as the "See all" buttons push them.
    Q_INVOKABLE static QString recentlyOpenedSlug() { return UsageLists::slug(UsageList::recentlyOpenedLinks); }
    Q_INVOKABLE static QString mostUsedSlug() { return UsageLists::slug(UsageList::mostUsedLinks); }
    Q_INVOKABLE static QString recentCategoriesSlug() { return UsageLists::slug(UsageList::recentCategories); }
    // Stacks sibling items in the given order, which is the order Tab
    // visits them in (QML cannot pass an item to Item.stackAfter here).
    Q_INVOKABLE static void stackInOrder(const QVariantList &items)
    {
        QQuickItem *previous = nullptr;
        for (const QVariant &v : items) {
            auto *item = qobject_cast<QQuickItem *>(v.value<QObject *>());
            if (!item)
                continue;
            if (previous && previous->parentItem() == item->parentItem())
                item->stackAfter(previous);
            previous = item;
        }
    }
};

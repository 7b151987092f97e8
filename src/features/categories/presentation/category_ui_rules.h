#pragma once

#include "features/categories/domain/category_counts.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The small rules of category rows and cards, shared by the screens and
// their tests.
namespace CategoryUiRules {

// "3 links · 1 category", "2 categories", "Empty"; a blank while the counts
// are unknown.
QString countsLabel(const std::optional<CategoryCounts> &counts);

// Card columns for a content column of the given width: one per 272 pixels,
// never fewer than 2 nor more than 4.
int cardColumns(double availableWidth);

// Cards grow with the user's text size so two lines always fit.
double cardHeight(double textScale);

} // namespace CategoryUiRules

// The same rules for QML.
class CategoryRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit CategoryRules(QObject *parent = nullptr) : QObject(parent) {}

    // Bind to AppHost.language as well, so a language switch redraws it.
    Q_INVOKABLE static QString countsLabel(bool known, double links, double subs);
    Q_INVOKABLE static int cardColumns(double availableWidth) { return CategoryUiRules::cardColumns(availableWidth); }
    Q_INVOKABLE static double cardHeight(double textScale) { return CategoryUiRules::cardHeight(textScale); }
    // The header's expanded part fades out over the first half of the
    // collapse; the collapsed title eases in over the last 40 %.
    Q_INVOKABLE static double headerBodyOpacity(double collapsed);
    Q_INVOKABLE static double collapsedTitleOpacity(double collapsed);
};

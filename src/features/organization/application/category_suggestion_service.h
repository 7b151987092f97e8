#pragma once

#include "features/categories/data/category_repository.h"
#include "features/categories/domain/category.h"
#include "features/links/data/link_repository.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Works out the category suggestions for a website's host text from the
// library: every live category, and the live links whose address mentions
// the host (only when the host is worth looking for).
class CategorySuggestionService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application")
public:
    CategorySuggestionService(CategoryRepository &categories, LinkRepository &links, QObject *parent = nullptr);

    // Raises when the library cannot be read.
    QCoro::Task<QList<Category>> suggestionsForHost(QString host);

private:
    CategoryRepository &m_categories;
    LinkRepository &m_links;
};

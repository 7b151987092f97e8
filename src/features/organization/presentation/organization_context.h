#pragma once

#include "features/organization/application/category_suggestion_service.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The category suggestions that the capture and link forms offer.
// Handed to one QML engine by the composition root (see EngineContext); null
// until a library is open and again after it closed.
class OrganizationContext : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(CategorySuggestionService *suggestions READ suggestions NOTIFY changed)
public:
    explicit OrganizationContext(QObject *parent);
    static OrganizationContext *create(QQmlEngine *engine, QJSEngine *);

    CategorySuggestionService *suggestions() const { return m_suggestions; }
    void setSuggestions(CategorySuggestionService *suggestions);

signals:
    void changed();

private:
    QPointer<CategorySuggestionService> m_suggestions;
};

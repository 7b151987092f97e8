#pragma once

#include "features/organization/application/category_suggestion_service.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The category suggestions for one captured address, for the suggestion
// chips. Worked out once per host text; a new address with the same host
// keeps the answer. Held by the screen that shows it and gone with it.
class CategorySuggestions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CategorySuggestionService *service READ service WRITE setService NOTIFY serviceChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    // The host text the suggestions are for (the address's grouping label).
    Q_PROPERTY(QString host READ host NOTIFY urlChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY suggestionsChanged)
    // [{ id, name, iconKey, colorHex }], best first; empty while loading,
    // when there are none and when the library could not be read.
    Q_PROPERTY(QVariantList suggestions READ suggestions NOTIFY suggestionsChanged)
public:
    explicit CategorySuggestions(QObject *parent = nullptr);

    CategorySuggestionService *service() const { return m_service; }
    void setService(CategorySuggestionService *service);
    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QString host() const { return m_host; }
    bool loading() const { return m_loading; }
    QVariantList suggestions() const { return m_suggestions; }

signals:
    void serviceChanged();
    void urlChanged();
    void suggestionsChanged();

private:
    void refresh(bool force);
    QCoro::Task<> load(QString host, int generation);

    QPointer<CategorySuggestionService> m_service;
    QString m_url;
    QString m_host;
    QString m_requestedHost;
    bool m_requested = false;
    bool m_loading = false;
    int m_generation = 0;
    QVariantList m_suggestions;
};

/*
 * Turns an address into a list of suggested categories that QML can read. A new service or address
 * leads to refresh, which empties the list, raises the generation and starts load. load awaits the
 * service and publishes its answer only if its generation is still the newest.
 */
#include "features/organization/presentation/category_suggestions_model.h"

#include "features/links/domain/link_grouping.h"

#include <QVariantMap>

CategorySuggestions::CategorySuggestions(QObject *parent) : QObject(parent) { }

void CategorySuggestions::setService(CategorySuggestionService *service)
{
    if (m_service == service)
        return;
    m_service = service;
    emit serviceChanged();
    // Forced, because the answer held for this host came from the previous service.
    refresh(true);
}

void CategorySuggestions::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    m_host = groupingHostLabel(url);
    emit urlChanged();
    refresh(false);
}

void CategorySuggestions::refresh(bool force)
{
    // Another address of the same website keeps the answer it has.
    if (!force && m_requested && m_requestedHost == m_host)
        return;
    const int generation = ++m_generation;
    m_requested = true;
    m_requestedHost = m_host;
    m_suggestions.clear();
    // Without a service nothing is loading, yet the host counts as requested; setting a service
    // later forces a new start.
    m_loading = m_service != nullptr;
    emit suggestionsChanged();
    if (m_service)
        load(m_host, generation);
}

QCoro::Task<> CategorySuggestions::load(QString host, int generation)
{
    // Members may be gone after the co_await, so self has to be tested before m_generation is
    // read.
    QPointer<CategorySuggestions> self(this);
    QPointer<CategorySuggestionService> service = m_service;
    QList<Category> found;
    try {
        auto task = service->suggestionsForHost(host);
        found = co_await task;
    } catch (...) {
        // Nothing to suggest: the capture goes on without chips.
        found.clear();
    }
    // Dropped when the screen went away or asked for another host meanwhile.
    if (!self || generation != m_generation)
        co_return;
    QVariantList list;
    for (const Category &c : found) {
        QVariantMap item;
        item.insert(QStringLiteral("id"), c.id);
        item.insert(QStringLiteral("name"), c.name);
        // A missing icon or colour goes out as an empty string.
        item.insert(QStringLiteral("iconKey"), c.iconKey.value_or(QString()));
        item.insert(QStringLiteral("colorHex"), c.colorHex.value_or(QString()));
        list.append(item);
    }
    m_suggestions = list;
    m_loading = false;
    emit suggestionsChanged();
}

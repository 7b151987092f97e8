#include "features/view_preferences/application/view_preferences_controller.h"

#include "features/settings/domain/settings_keys.h"

ViewPreferencesController::ViewPreferencesController(SettingsRepository &settings, ViewPreferenceRepository &store,
                                                     QObject *parent)
    : QObject(parent), m_settings(settings), m_store(store)
{
}

SortOption ViewPreferencesController::sortFor(const QString &viewKey) const
{
    return m_value ? m_value->sortFor(viewKey) : SortOption{};
}

GroupingOption ViewPreferencesController::groupingFor(const QString &viewKey) const
{
    return m_value ? m_value->groupingFor(viewKey) : GroupingOption::none;
}

QCoro::Task<> ViewPreferencesController::loadLocked()
{
    try {
        const std::optional<QString> sortText = co_await m_settings.get(SettingsKeys::sortOption);
        const QList<ViewPreferenceEntry> entries = co_await m_store.getAll();
        m_value = ViewPreferences::fromEntries(decodeSortOption(sortText), entries);
        m_error = nullptr;
        m_status = Status::ready;
    } catch (...) {
        m_value.reset();
        m_error = std::current_exception();
        m_status = Status::failed;
    }
    emit changed();
}

QCoro::Task<> ViewPreferencesController::ensureLoaded()
{
    const bool first = !m_loadStarted;
    m_loadStarted = true;
    AsyncMutex::Guard guard = co_await m_mutex.lock();
    // Whoever comes first loads; the others find the result once it is done.
    if (first)
        co_await loadLocked();
}

QCoro::Task<> ViewPreferencesController::reload()
{
    m_loadStarted = true;
    AsyncMutex::Guard guard = co_await m_mutex.lock();
    co_await loadLocked();
}

QCoro::Task<> ViewPreferencesController::requireLoadedLocked()
{
    if (m_status != Status::ready) {
        m_loadStarted = true;
        co_await loadLocked();
    }
    if (m_status == Status::failed)
        std::rethrow_exception(m_error);
}

QCoro::Task<> ViewPreferencesController::setSortOption(QString viewKey, SortOption option)
{
    AsyncMutex::Guard guard = co_await m_mutex.lock();
    co_await requireLoadedLocked();
    // The library default is stored as no entry, so the view follows later
    // changes of the default.
    const std::optional<QString> text = m_value->storedSortText(option);
    const QString prefKey = ViewKeys::sortPref;
    co_await writeEntry(viewKey, prefKey, text);
}

QCoro::Task<> ViewPreferencesController::setGrouping(QString viewKey, GroupingOption option)
{
    AsyncMutex::Guard guard = co_await m_mutex.lock();
    co_await requireLoadedLocked();
    const std::optional<QString> text = encodeGroupingOption(option);
    const QString prefKey = ViewKeys::groupingPref;
    co_await writeEntry(viewKey, prefKey, text);
}

QCoro::Task<> ViewPreferencesController::writeEntry(QString viewKey, QString prefKey, std::optional<QString> text)
{
    ViewPreferences next = m_value->withEntry(viewKey, prefKey, text);
    if (text)
        co_await m_store.set(viewKey, prefKey, *text);
    else
        co_await m_store.remove(viewKey, prefKey);
    m_value = std::move(next);
    emit changed();
}

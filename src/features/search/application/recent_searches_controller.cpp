/*
 * Holds the recent searches and the letter-variants switch in memory and mirrors both to the
 * settings store. Changes to the list compute a new list and pass it to save(), which shows it
 * before writing it; the void forms start the same tasks without waiting for them.
 */
#include "features/search/application/recent_searches_controller.h"

#include "features/search/domain/recent_searches.h"
#include "features/settings/domain/settings_keys.h"

QCoro::Task<> RecentSearchesController::load()
{
    const QString key = SettingsKeys::recentSearches;
    const std::optional<QString> stored = co_await m_settings.get(key);
    setEntries(RecentSearches::decodeRecentSearches(stored));
    const std::optional<QString> variants = co_await m_settings.get(SettingsKeys::searchLetterVariants);
    // The reads above suspend, so the user may have used the switch meanwhile; without the first
    // test a late stored value would overturn that choice.
    if (!m_letterVariantsChosen && variants.value_or(QString()) == QLatin1String("true") && !m_letterVariants) {
        m_letterVariants = true;
        emit letterVariantsChanged();
    }
}

void RecentSearchesController::setLetterVariants(bool on)
{
    // Set before the equality test, so that choosing the value already in force counts too: off
    // chosen while load() is still reading keeps a stored "true" from switching it on.
    m_letterVariantsChosen = true;
    if (on == m_letterVariants)
        return;
    m_letterVariants = on;
    emit letterVariantsChanged();
    // The lambda takes parameters instead of captures: parameters live in the coroutine frame,
    // while captures would go with the temporary lambda at the first suspension.
    [](SettingsRepository &settings, bool value) -> QCoro::Task<> {
        try {
            co_await settings.set(SettingsKeys::searchLetterVariants,
                                  value ? QStringLiteral("true") : QStringLiteral("false"));
        } catch (...) {
            // The switch keeps its new state for the rest of the run.
        }
    }(m_settings, on);
}

QCoro::Task<> RecentSearchesController::add(QString text)
{
    QStringList next = RecentSearches::withRecentSearch(m_entries, text);
    co_await save(next);
}

QCoro::Task<> RecentSearchesController::remove(QString text)
{
    QStringList next = RecentSearches::without(m_entries, text);
    co_await save(next);
}

QCoro::Task<> RecentSearchesController::clear()
{
    QStringList next;
    co_await save(next);
}

QCoro::Task<> RecentSearchesController::save(QStringList list)
{
    // Before the write is awaited, so that another add() or remove() during it starts from this
    // list.
    setEntries(list);
    const QString key = SettingsKeys::recentSearches;
    const QString value = RecentSearches::encodeRecentSearches(list);
    try {
        co_await m_settings.set(key, value);
    } catch (...) {
        // The shown list keeps the new state for the rest of the run.
    }
}

void RecentSearchesController::record(const QString &text)
{
    add(text);
}

void RecentSearchesController::removeEntry(const QString &text)
{
    remove(text);
}

void RecentSearchesController::clearAll()
{
    clear();
}

void RecentSearchesController::setEntries(QStringList list)
{
    if (list == m_entries)
        return;
    m_entries = std::move(list);
    emit entriesChanged();
}

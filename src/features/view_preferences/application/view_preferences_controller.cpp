/*
 * Keeps one published set of view preferences in memory and writes changes through to the store. A
 * change takes m_mutex, makes sure a load has succeeded, works out the new text from the published
 * value and passes it to writeEntry, which stores first and publishes after. Readers take no lock
 * and get defaults while nothing is loaded. The choose functions turn the panel's strings into
 * such changes and swallow their failures.
 */
#include "features/view_preferences/domain/view_keys.h"
#include "features/view_preferences/application/view_preferences_controller.h"

#include "features/settings/domain/settings_keys.h"

// Both repositories are kept as references and must outlive this object.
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

// The caller holds m_mutex. Both reads land in locals first, so a half-finished load is never
// published; changed() follows success and failure alike.
QCoro::Task<> ViewPreferencesController::loadLocked()
{
    try {
        // The library-wide default, kept beside the entries because views without an entry of
        // their own fall back to it.
        const std::optional<QString> sortText = co_await m_settings.get(SettingsKeys::sortOption);
        const QList<ViewPreferenceEntry> entries = co_await m_store.getAll();
        m_value = ViewPreferences::fromEntries(decodeSortOption(sortText), entries);
        m_error = nullptr;
        m_status = Status::ready;
    } catch (...) {
        // A failed reload also drops the value loaded before, so readers return to the defaults.
        m_value.reset();
        m_error = std::current_exception();
        m_status = Status::failed;
    }
    ++m_revision;
    emit changed();
}

QCoro::Task<> ViewPreferencesController::ensureLoaded()
{
    // Read and set before the first suspension, so of two overlapping callers only one loads. A
    // call after a failed load does not try again.
    const bool first = !m_loadStarted;
    m_loadStarted = true;
    AsyncMutex::Guard guard = co_await m_mutex.lock();
    // Whoever comes first loads; the others find the result once it is done.
    if (first)
        co_await loadLocked();
}

QCoro::Task<> ViewPreferencesController::reload()
{
    // Set before waiting for the lock, so an ensureLoaded that comes meanwhile waits instead of
    // loading a second time.
    m_loadStarted = true;
    AsyncMutex::Guard guard = co_await m_mutex.lock();
    co_await loadLocked();
}

// The caller already holds the lock, hence loadLocked and not reload, which would ask for it
// again. On normal return m_value is set and may be dereferenced.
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
    // The guard lives to the end of the coroutine, so it covers the store write as well as the
    // calculation.
    AsyncMutex::Guard guard = co_await m_mutex.lock();
    co_await requireLoadedLocked();
    // The library default is stored as no entry, so the view follows later
    // changes of the default.
    const std::optional<QString> text = m_value->storedSortText(option);
    const QString prefKey = PreferenceKeys::sort();
    co_await writeEntry(viewKey, prefKey, text);
}

QCoro::Task<> ViewPreferencesController::setGrouping(QString viewKey, GroupingOption option)
{
    AsyncMutex::Guard guard = co_await m_mutex.lock();
    co_await requireLoadedLocked();
    // As with sorting, no text means that the entry is removed.
    const std::optional<QString> text = encodeGroupingOption(option);
    const QString prefKey = PreferenceKeys::grouping();
    co_await writeEntry(viewKey, prefKey, text);
}

// Needs the lock held and m_value loaded. The new preferences are built aside and published only
// after the store has accepted the write; if it throws, value and revision stay untouched.
QCoro::Task<> ViewPreferencesController::writeEntry(QString viewKey, QString prefKey, std::optional<QString> text)
{
    ViewPreferences next = m_value->withEntry(viewKey, prefKey, text);
    if (text)
        co_await m_store.set(viewKey, prefKey, *text);
    else
        co_await m_store.remove(viewKey, prefKey);
    m_value = std::move(next);
    ++m_revision;
    emit changed();
}

QCoro::Task<> ViewPreferencesController::setSortField(QString viewKey, SortField field)
{
    AsyncMutex::Guard guard = co_await m_mutex.lock();
    co_await requireLoadedLocked();
    // Read under the lock, not when the choice was made. From name ascending, choosing dateCreated
    // and then descending makes the second change start at dateCreated ascending and end at
    // dateCreated descending.
    const SortOption option = m_value->sortFor(viewKey).withField(field);
    const std::optional<QString> text = m_value->storedSortText(option);
    const QString prefKey = PreferenceKeys::sort();
    co_await writeEntry(viewKey, prefKey, text);
}

QCoro::Task<> ViewPreferencesController::setSortDirection(QString viewKey, SortDirection direction)
{
    AsyncMutex::Guard guard = co_await m_mutex.lock();
    co_await requireLoadedLocked();
    const SortOption option = m_value->sortFor(viewKey).withDirection(direction);
    const std::optional<QString> text = m_value->storedSortText(option);
    const QString prefKey = PreferenceKeys::sort();
    co_await writeEntry(viewKey, prefKey, text);
}

namespace {

QString fieldName(SortField field)
{
    switch (field) {
    case SortField::dateCreated:
        return QStringLiteral("dateCreated");
    case SortField::dateModified:
        return QStringLiteral("dateModified");
    case SortField::dateOpened:
        return QStringLiteral("dateOpened");
    case SortField::name:
        break;
    }
    return QStringLiteral("name");
}

// Searches with fieldName, so the spellings stand in one place. A new field must also join this
// list, or its name is not recognised.
std::optional<SortField> fieldFromName(const QString &name)
{
    for (SortField f : {SortField::name, SortField::dateCreated, SortField::dateModified, SortField::dateOpened}) {
        if (fieldName(f) == name)
            return f;
    }
    return std::nullopt;
}

// The panel has nothing to tell about a write that failed: the published
// choices stay as they were and the panel keeps showing them.
QCoro::Task<> ignoringFailure(QCoro::Task<> change)
{
    // The task was moved into this coroutine's parameter, which keeps it alive until the change
    // ends.
    try {
        co_await change;
    } catch (...) {
    }
}

} // namespace

QString ViewPreferencesController::sortFieldOf(const QString &viewKey) const
{
    return fieldName(sortFor(viewKey).field);
}

bool ViewPreferencesController::isAscending(const QString &viewKey) const
{
    return sortFor(viewKey).direction == SortDirection::ascending;
}

QString ViewPreferencesController::groupingOf(const QString &viewKey) const
{
    return groupingFor(viewKey) == GroupingOption::host ? QStringLiteral("host") : QStringLiteral("none");
}

QString ViewPreferencesController::storedText(const QString &viewKey, const QString &prefKey) const
{
    // Empty also while nothing is loaded, so an empty text does not prove that the store has no
    // entry.
    if (!m_value)
        return {};
    return m_value->raw(viewKey, prefKey).value_or(QString());
}

void ViewPreferencesController::chooseSortField(const QString &viewKey, const QString &field)
{
    // An unknown field name changes nothing.
    const std::optional<SortField> f = fieldFromName(field);
    if (!f)
        return;
    auto change = setSortField(viewKey, *f);
    ignoringFailure(std::move(change));
}

void ViewPreferencesController::chooseAscending(const QString &viewKey, bool ascending)
{
    auto change = setSortDirection(viewKey, ascending ? SortDirection::ascending : SortDirection::descending);
    ignoringFailure(std::move(change));
}

void ViewPreferencesController::chooseGrouping(const QString &viewKey, const QString &grouping)
{
    // Unlike an unknown sort field, any text other than "host" counts as a choice of no grouping
    // and is applied.
    auto change = setGrouping(viewKey, grouping == QLatin1String("host") ? GroupingOption::host
                                                                          : GroupingOption::none);
    ignoringFailure(std::move(change));
}

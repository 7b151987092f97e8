/*
 * Serves sort and grouping choices per view from an in-memory value and saves changes to the store
 * in the background. Construction starts an asynchronous load, whose result is merged beneath
 * choices already made. Every setter ends in setEntry, which updates memory, announces the change
 * and then starts the write. Getters therefore answer at once and never wait for the store.
 */
#include "features/view_preferences/domain/view_keys.h"
#include "core/controls/view_options_model.h"

#include "features/settings/domain/settings_keys.h"

#include <QPointer>

namespace {
QString fieldText(SortField f)
{
    switch (f) {
    case SortField::dateCreated:
        return QStringLiteral("dateCreated");
    case SortField::dateModified:
        return QStringLiteral("dateModified");
    case SortField::dateOpened:
        return QStringLiteral("dateOpened");
    // Leaves the switch for the shared return below, which also covers a value outside the enum.
    case SortField::name:
        break;
    }
    return QStringLiteral("name");
}
SortField fieldFrom(const QString &text)
{
    if (text == QLatin1String("dateCreated"))
        return SortField::dateCreated;
    if (text == QLatin1String("dateModified"))
        return SortField::dateModified;
    if (text == QLatin1String("dateOpened"))
        return SortField::dateOpened;
    // Unknown text falls back to name instead of being rejected.
    return SortField::name;
}
} // namespace

ViewOptionsModel::ViewOptionsModel(ViewPreferenceRepository &store, QObject *parent) : QObject(parent), m_store(store)
{
    // The task is not awaited, as a constructor cannot suspend; until it finishes, getters answer
    // from the initial m_value plus any choices made meanwhile.
    load();
}

QCoro::Task<> ViewOptionsModel::load()
{
    // The model may be destroyed while the read is suspended. This guard sits in the coroutine
    // frame, so it can be checked before any member is touched again.
    QPointer<ViewOptionsModel> self(this);
    QList<ViewPreferenceEntry> entries;
    try {
        auto read = m_store.getAll();
        entries = co_await read;
    } catch (...) {
        // A failed read keeps the current in-memory values and emits nothing.
        co_return;
    }
    if (!self)
        co_return;
    // Choices made while loading stay on top of what was stored.
    ViewPreferences loaded = ViewPreferences::fromEntries(m_value.defaultSort(), entries);
    // Overlaying m_value on the loaded entries, not the reverse, keeps a late load from undoing a
    // choice the user has just made.
    for (auto it = m_value.views().cbegin(); it != m_value.views().cend(); ++it)
        for (auto p = it->cbegin(); p != it->cend(); ++p)
            loaded = loaded.withEntry(it.key(), p.key(), *p);
    m_value = loaded;
    ++m_revision;
    emit changed();
}

QString ViewOptionsModel::sortField(const QString &viewKey) const
{
    return fieldText(m_value.sortFor(viewKey).field);
}

bool ViewOptionsModel::ascending(const QString &viewKey) const
{
    return m_value.sortFor(viewKey).direction == SortDirection::ascending;
}

QString ViewOptionsModel::grouping(const QString &viewKey) const
{
    return m_value.groupingFor(viewKey) == GroupingOption::host ? QStringLiteral("host") : QStringLiteral("none");
}

void ViewOptionsModel::setSortField(const QString &viewKey, const QString &field)
{
    setSortOption(viewKey, m_value.sortFor(viewKey).withField(fieldFrom(field)));
}

void ViewOptionsModel::setAscending(const QString &viewKey, bool ascending)
{
    setSortOption(viewKey, m_value.sortFor(viewKey).withDirection(ascending ? SortDirection::ascending
                                                                            : SortDirection::descending));
}

void ViewOptionsModel::setSortOption(const QString &viewKey, const SortOption &option)
{
    setEntry(viewKey, PreferenceKeys::sort(), m_value.storedSortText(option));
}

void ViewOptionsModel::setGrouping(const QString &viewKey, const QString &grouping)
{
    // Any text other than "host" selects no grouping.
    const GroupingOption g = grouping == QLatin1String("host") ? GroupingOption::host : GroupingOption::none;
    setEntry(viewKey, PreferenceKeys::grouping(), encodeGroupingOption(g));
}

// Single path for changes. An empty value means the preference is removed from the store rather
// than written.
void ViewOptionsModel::setEntry(const QString &viewKey, const QString &prefKey, const std::optional<QString> &value)
{
    // An unchanged value returns early, sparing bindings a re-evaluation and the store a write.
    if (m_value.raw(viewKey, prefKey) == value)
        return;
    m_value = m_value.withEntry(viewKey, prefKey, value);
    // Value and revision are updated before the signal, so handlers that read back during
    // changed() see the new state.
    ++m_revision;
    emit changed();
    write(viewKey, prefKey, value);
}

// Parameters are taken by value because the coroutine can outlive the caller's strings; references
// could dangle after the first suspension.
QCoro::Task<> ViewOptionsModel::write(QString viewKey, QString prefKey, std::optional<QString> value)
{
    try {
        if (value) {
            const QString v = *value;
            auto job = m_store.set(viewKey, prefKey, v);
            co_await job;
        } else {
            auto job = m_store.remove(viewKey, prefKey);
            co_await job;
        }
    } catch (...) {
        // The choice stays for this run.
    }
}

#pragma once

#include "core/sorting/grouping_option.h"
#include "core/sorting/sort_option.h"
#include "core/utils/async_mutex.h"
#include "features/settings/data/settings_repository.h"
#include "features/view_preferences/data/view_preference_repository.h"
#include "features/view_preferences/domain/view_preferences.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <optional>

// Holds the remembered sort and grouping of every view. Loading until the
// first read has finished; then a value (or a failure, which every view sees
// as name ascending without grouping). Changes are applied one after another:
// each starts from the preferences the one before it published, so
// overlapping changes are all kept, and the store receives the writes in the
// order they were asked for.
class ViewPreferencesController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application")
    Q_PROPERTY(bool loading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool failed READ hasFailed NOTIFY changed)
    // Grows with every published change, so QML bindings that read a view's
    // choices re-evaluate.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    enum class Status { loading, ready, failed };

    ViewPreferencesController(SettingsRepository &settings, ViewPreferenceRepository &store,
                              QObject *parent = nullptr);

    Status status() const { return m_status; }
    bool isLoading() const { return m_status == Status::loading; }
    bool hasFailed() const { return m_status == Status::failed; }
    const std::optional<ViewPreferences> &value() const { return m_value; }
    std::exception_ptr error() const { return m_error; }
    int revision() const { return m_revision; }

    // Derived per view: name ascending and no grouping unless loaded.
    SortOption sortFor(const QString &viewKey) const;
    GroupingOption groupingFor(const QString &viewKey) const;

    // Loads once (the start-up warm-up); later calls wait for that load.
    // Never raises: a failure becomes the failed state.
    QCoro::Task<> ensureLoaded();
    // Reads everything again (after a backup restore replaced the entries).
    QCoro::Task<> reload();

    // Both wait until the preferences are loaded (loading again once when the
    // last load failed, raising that failure when it fails again). A failing
    // store write raises and publishes nothing.
    QCoro::Task<> setSortOption(QString viewKey, SortOption option);
    QCoro::Task<> setGrouping(QString viewKey, GroupingOption option);
    // Replace one half of the view's sort option and keep the other, as it
    // stands when the change is applied: two quick choices (a field, then a
    // direction) both survive even when the second is made before the first
    // has been written.
    QCoro::Task<> setSortField(QString viewKey, SortField field);
    QCoro::Task<> setSortDirection(QString viewKey, SortDirection direction);

    // For the view-options panel. Fields: "name", "dateCreated",
    // "dateModified", "dateOpened"; groupings: "none", "host".
    Q_INVOKABLE QString sortFieldOf(const QString &viewKey) const;
    Q_INVOKABLE bool isAscending(const QString &viewKey) const;
    Q_INVOKABLE QString groupingOf(const QString &viewKey) const;
    // The text stored for the view and preference key ("sort", "grouping"),
    // or an empty text when there is no entry.
    Q_INVOKABLE QString storedText(const QString &viewKey, const QString &prefKey) const;
    // Start the change; a failed write leaves the published choices as they
    // were, which is what the panel keeps showing.
    Q_INVOKABLE void chooseSortField(const QString &viewKey, const QString &field);
    Q_INVOKABLE void chooseAscending(const QString &viewKey, bool ascending);
    Q_INVOKABLE void chooseGrouping(const QString &viewKey, const QString &grouping);

signals:
    // The published state changed: a load finished or a change was written.
    void changed();

private:
    // Runs under the lock.
    QCoro::Task<> loadLocked();
    QCoro::Task<> writeEntry(QString viewKey, QString prefKey, std::optional<QString> text);
    QCoro::Task<> requireLoadedLocked();

    SettingsRepository &m_settings;
    ViewPreferenceRepository &m_store;
    AsyncMutex m_mutex;
    bool m_loadStarted = false;
    Status m_status = Status::loading;
    std::optional<ViewPreferences> m_value;
    std::exception_ptr m_error;
    int m_revision = 0;
};

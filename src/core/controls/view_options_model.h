#pragma once

#include "features/view_preferences/data/view_preference_repository.h"
#include "features/view_preferences/domain/view_preferences.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the view-options panel reads and writes: the sort and grouping of a
// view key. Kept in memory over the view-preference store until the view
// preferences controller takes this place.
class ViewOptionsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application")
    // Grows with every change, so bindings that read a view re-evaluate.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    ViewOptionsModel(ViewPreferenceRepository &store, QObject *parent = nullptr);

    int revision() const { return m_revision; }
    const ViewPreferences &value() const { return m_value; }

    // "name", "dateCreated", "dateModified" or "dateOpened".
    Q_INVOKABLE QString sortField(const QString &viewKey) const;
    Q_INVOKABLE bool ascending(const QString &viewKey) const;
    // "none" or "host".
    Q_INVOKABLE QString grouping(const QString &viewKey) const;
    // Keeps the direction and replaces the field.
    Q_INVOKABLE void setSortField(const QString &viewKey, const QString &field);
    // Keeps the field and replaces the direction.
    Q_INVOKABLE void setAscending(const QString &viewKey, bool ascending);
    Q_INVOKABLE void setGrouping(const QString &viewKey, const QString &grouping);

    void setSortOption(const QString &viewKey, const SortOption &option);

signals:
    void changed();

private:
    QCoro::Task<> load();
    QCoro::Task<> write(QString viewKey, QString prefKey, std::optional<QString> value);
    void setEntry(const QString &viewKey, const QString &prefKey, const std::optional<QString> &value);

    ViewPreferenceRepository &m_store;
    ViewPreferences m_value;
    int m_revision = 0;
};

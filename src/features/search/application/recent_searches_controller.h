#pragma once

#include "features/settings/data/settings_repository.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>

// The recent searches of the run, stored under "recent_searches". The list
// is empty until the stored value has been read; every change shows at once
// and is then written, and a failed write is not reported.
class RecentSearchesController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList entries READ entries NOTIFY entriesChanged)
public:
    explicit RecentSearchesController(SettingsRepository &settings, QObject *parent = nullptr)
        : QObject(parent), m_settings(settings)
    {
    }

    const QStringList &entries() const { return m_entries; }

    QCoro::Task<> load();
    QCoro::Task<> add(QString text);
    QCoro::Task<> remove(QString text);
    QCoro::Task<> clear();
    QCoro::Task<> save(QStringList list);

    // Fire-and-forget forms for the screen.
    Q_INVOKABLE void record(const QString &text);
    Q_INVOKABLE void removeEntry(const QString &text);
    Q_INVOKABLE void clearAll();

signals:
    void entriesChanged();

private:
    void setEntries(QStringList list);

    SettingsRepository &m_settings;
    QStringList m_entries;
};

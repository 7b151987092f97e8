#pragma once

#include "features/settings/data/settings_repository.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>

// The recent searches of the run, stored under "recent_searches", and the
// search screen's "Match letter variants" switch, under
// "search_letter_variants" (off unless stored as "true"). Both are empty or
// off until the stored values have been read; every change shows at once
// and is then written, and a failed write is not reported.
class RecentSearchesController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList entries READ entries NOTIFY entriesChanged)
    Q_PROPERTY(bool letterVariants READ letterVariants WRITE setLetterVariants NOTIFY letterVariantsChanged)
public:
    explicit RecentSearchesController(SettingsRepository &settings, QObject *parent = nullptr)
        : QObject(parent), m_settings(settings)
    {
    }

    const QStringList &entries() const { return m_entries; }
    bool letterVariants() const { return m_letterVariants; }
    void setLetterVariants(bool on);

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
    void letterVariantsChanged();

private:
    void setEntries(QStringList list);

    SettingsRepository &m_settings;
    QStringList m_entries;
    bool m_letterVariants = false;
    // Set by the user before the stored value was read: that value is stale.
    bool m_letterVariantsChosen = false;
};

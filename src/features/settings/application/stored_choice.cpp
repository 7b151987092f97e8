/*
 * Reads and writes one setting through coroutines. The flag m_chosen, set by choose before it
 * first suspends and cleared by reload, decides whether a finished read may still replace what is
 * shown.
 */
#include "features/settings/application/stored_choice.h"

#include <QPointer>

QCoro::Task<> StoredChoice::load(QObject *owner, Take take, std::function<void()> done)
{
    QPointer<QObject> alive(owner);
    std::optional<QString> stored;
    bool read = true;
    try {
        const QString key = m_key;
        auto reading = m_settings.get(key);
        stored = co_await reading;
    } catch (...) {
        read = false;
    }
    // StoredChoice may be a member of the owner, as in ThemeModeController, so no member is
    // touched before this check.
    if (!alive)
        co_return;
    if (read && !m_chosen)
        take(stored);
    m_loaded = true;
    done();
}

QCoro::Task<> StoredChoice::reload(QObject *owner, Take take, std::function<void()> done)
{
    m_chosen = false;
    auto loading = load(owner, std::move(take), std::move(done));
    co_await loading;
}

QCoro::Task<> StoredChoice::choose(QString value)
{
    m_chosen = true;
    try {
        const QString key = m_key;
        auto writing = m_settings.set(key, value);
        co_await writing;
    } catch (...) {
    }
}

/*
 * Makes the daily copy by letting three timers call one check, which looks in the folder for a
 * copy dated today and exports only when there is none. The check is a coroutine: it awaits the
 * export, then a prune on a pool thread, and finally records the error and looks up the newest day
 * again. The timers run only after start(), while runIfDue() can also be called directly.
 */
#include "features/backup/application/daily_backup_scheduler.h"

#include "features/backup/data/daily_backup_folder.h"

#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoroFuture>

#include <algorithm>
#include <exception>

DailyBackupScheduler::DailyBackupScheduler(QString folder, Exporter exporter, Clock clock, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)), m_exporter(std::move(exporter)), m_clock(std::move(clock))
{
    m_first.setSingleShot(true);
    connect(&m_first, &QTimer::timeout, this, [this] { runIfDue(); });
    connect(&m_repeat, &QTimer::timeout, this, [this] { runIfDue(); });
    m_midnight.setSingleShot(true);
    m_midnight.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_midnight, &QTimer::timeout, this, [this] {
        // A timer that fired a little early (coarse timers may) waits again.
        armMidnight();
        runIfDue();
    });
    rescan();
}

QDate DailyBackupScheduler::today() const
{
    return (m_clock ? m_clock() : QDateTime::currentDateTime()).date();
}

void DailyBackupScheduler::start(std::chrono::milliseconds firstDelay, std::chrono::milliseconds interval)
{
    m_first.start(firstDelay);
    m_repeat.start(interval);
    armMidnight();
}

void DailyBackupScheduler::armMidnight()
{
    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTime();
    // A second into the new day: the copy is then named after it.
    const QDateTime next(now.date().addDays(1), QTime(0, 0, 1), now.timeSpec());
    // At 23:59:58 this waits 3000 ms; the floor of one second keeps a tiny gap from firing the
    // timer in quick succession.
    m_midnight.start(std::max<qint64>(now.msecsTo(next), 1000));
}

// Stops only the timers: a check already under way carries on.
void DailyBackupScheduler::stop()
{
    m_first.stop();
    m_repeat.stop();
    m_midnight.stop();
}

void DailyBackupScheduler::rescan()
{
    const std::optional<QDate> day = DailyBackupFolder(m_folder).newestDay();
    if (day != m_lastDay) {
        m_lastDay = day;
        emit changed();
    }
}

QCoro::Task<bool> DailyBackupScheduler::runIfDue()
{
    if (m_running || m_folder.isEmpty() || !m_exporter)
        co_return false;
    // Read once, so an export that crosses midnight keeps the day it began on.
    const QDate day = today();
    const DailyBackupFolder folder(m_folder);
    const QList<DailyBackupFolder::Entry> existing = folder.entries();
    const bool done = std::any_of(existing.cbegin(), existing.cend(),
                                  [&](const DailyBackupFolder::Entry &e) { return e.day == day; });
    if (done) {
        rescan();
        co_return false;
    }
    // Set before the first suspension, so a timer firing during the export is turned away above.
    m_running = true;
    // The scheduler may be destroyed during either await, so members are touched afterwards only
    // once this pointer is checked.
    QPointer<DailyBackupScheduler> self(this);
    QString error;
    try {
        // The document goes straight into the file as it is read: a large
        // library is many megabytes, never held whole in memory.
        const QString path = folder.prepare(day);
        auto exporting = m_exporter(path);
        co_await exporting;
        // Pruning is file work: it runs on a pool thread.
        auto prune = [folder, path]() -> QString {
            // The error comes back as text, and an empty string means success.
            try {
                folder.prune(path);
                return {};
            } catch (const std::exception &e) {
                return QString::fromStdString(e.what());
            }
        };
        error = co_await QtConcurrent::run(std::move(prune));
    } catch (const std::exception &e) {
        error = QString::fromStdString(e.what());
    } catch (...) {
        error = QStringLiteral("unknown error");
    }
    if (!self)
        co_return false;
    m_running = false;
    // A failure that repeats with the same text emits nothing here.
    if (error != m_lastError) {
        m_lastError = error;
        emit changed();
    }
    rescan();
    co_return error.isEmpty();
}

#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

// Writes the library as a backup document into the daily backup folder at
// most once per local day: a little after start, then on a timer while the
// program runs, and just after each local midnight, so a window left open
// overnight takes the new day's copy at once. Whether today's copy exists is read from the folder, so
// it holds across restarts. A failure is only remembered (for the settings
// screen); the next check tries again.
class DailyBackupScheduler : public QObject {
    Q_OBJECT
public:
    // Writes the backup document of the library as it is now to the file at
    // the path given, whole or not at all and readable by this user only;
    // raises when it cannot.
    using Exporter = std::function<QCoro::Task<>(QString path)>;
    // The local date and time.
    using Clock = std::function<QDateTime()>;

    static constexpr std::chrono::milliseconds defaultFirstDelay{std::chrono::seconds(20)};
    static constexpr std::chrono::milliseconds defaultInterval{std::chrono::hours(1)};

    // `clock` empty means the system's local time.
    DailyBackupScheduler(QString folder, Exporter exporter, Clock clock = {}, QObject *parent = nullptr);

    const QString &folder() const { return m_folder; }
    // Starts the checks: the first after `firstDelay`, then every `interval`.
    void start(std::chrono::milliseconds firstDelay = defaultFirstDelay,
               std::chrono::milliseconds interval = defaultInterval);
    void stop();

    // Writes today's copy unless the folder has one (or a check runs);
    // answers true when it wrote one. Never raises.
    QCoro::Task<bool> runIfDue();

    // A copy is being written.
    bool running() const { return m_running; }
    // The day of the newest copy in the folder, as last looked at.
    std::optional<QDate> lastBackupDay() const { return m_lastDay; }
    // Why the last attempt failed; empty when it succeeded or none failed.
    const QString &lastError() const { return m_lastError; }
    // Looks at the folder again (the copies may have changed outside).
    void rescan();

signals:
    void changed();

private:
    QDate today() const;

    QString m_folder;
    Exporter m_exporter;
    Clock m_clock;
    QTimer m_first;
    QTimer m_repeat;
    // Fires just after the next local midnight, then again for the next.
    QTimer m_midnight;
    void armMidnight();
    bool m_running = false;
    std::optional<QDate> m_lastDay;
    QString m_lastError;
};

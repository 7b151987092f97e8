#pragma once

#include "features/sync/domain/sync_outcome.h"

#include <QCoroTask>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

// Runs an automatic sync a few seconds after the user adds a link or a
// category, once per burst of additions, never two at a time, and retries a
// few times while a manual sync keeps the controller busy.
class SyncScheduler : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultDelayMs = 3000;
    static constexpr int maxBusyRetries = 3;

    // `syncAfterLocalChange` answers none when automatic sync does not apply.
    using Runner = std::function<QCoro::Task<std::optional<SyncResult>>()>;

    explicit SyncScheduler(Runner syncAfterLocalChange, int delayMs = defaultDelayMs, QObject *parent = nullptr);
    ~SyncScheduler() override;

    bool isPending() const { return m_pending; }
    bool isRunning() const { return m_running; }
    int busyRetries() const { return m_busyRetries; }

public slots:
    void scheduleAfterLocalChange();
    void dispose();

signals:
    // One automatic run ended; none when nothing ran.
    void runFinished(std::optional<SyncOutcome> outcome);

private:
    void startTimer();
    QCoro::Task<> run();

    Runner m_runner;
    int m_delayMs;
    QTimer *m_timer = nullptr;
    bool m_pending = false;
    bool m_running = false;
    bool m_disposed = false;
    int m_busyRetries = 0;
};

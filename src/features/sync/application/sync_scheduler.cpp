/*
 * Folds a burst of local changes into one delayed run. Each change sets the pending flag and
 * restarts a one-shot timer, whose timeout starts the runner coroutine. While a run is active a
 * change only marks itself pending, and disposal stops further timers from starting.
 */
#include "features/sync/application/sync_scheduler.h"

SyncScheduler::SyncScheduler(Runner syncAfterLocalChange, int delayMs, QObject *parent)
    : QObject(parent), m_runner(std::move(syncAfterLocalChange)), m_delayMs(delayMs)
{
}

SyncScheduler::~SyncScheduler()
{
    dispose();
}

void SyncScheduler::scheduleAfterLocalChange()
{
    if (m_disposed)
        return;
    m_pending = true;
    if (m_running)
        return; // the run reschedules when it ends
    startTimer();
}

void SyncScheduler::dispose()
{
    m_disposed = true;
    delete m_timer;
    m_timer = nullptr;
}

void SyncScheduler::startTimer()
{
    // Replacing the timer restarts the whole delay: at 3000 ms, changes at 0 and 2000 ms give one
    // run at 5000 ms.
    delete m_timer;
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // Forget the timer before running; it is released once its signal returns.
        QTimer *fired = m_timer;
        m_timer = nullptr;
        fired->deleteLater();
        run();
    });
    m_timer->start(m_delayMs);
}

QCoro::Task<> SyncScheduler::run()
{
    if (m_disposed || m_running || !m_pending)
        co_return;
    m_running = true;
    // Cleared before the wait, so that a change made during the run can set it again.
    m_pending = false;
    std::optional<SyncResult> result;
    try {
        result = co_await m_runner();
    } catch (...) {
        result = SyncResult{SyncOutcome::failed};
    }
    m_running = false;
    if (result) {
        // Three busy answers in a row each queue another run; a fourth finds the counter at 3 and
        // queues nothing.
        if (result->outcome == SyncOutcome::busy && m_busyRetries < maxBusyRetries) {
            ++m_busyRetries;
            m_pending = true;
        } else if (result->outcome != SyncOutcome::busy) {
            m_busyRetries = 0;
        }
        if (m_pending && !m_disposed)
            startTimer();
    }
    emit runFinished(result ? std::optional<SyncOutcome>(result->outcome) : std::nullopt);
}

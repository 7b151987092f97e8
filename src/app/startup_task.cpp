#include "app/startup_task.h"

#include <QCoroTimer>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {
QCoro::Task<> swallow(StartupTask::Step step)
{
    try {
        co_await step();
    } catch (...) {
        // A failing start-up step only means its state loads later.
    }
}
} // namespace

StartupTask::StartupTask(QObject *parent) : QObject(parent) {}

void StartupTask::addBackgroundStep(Step step)
{
    m_background.push_back(std::move(step));
}

void StartupTask::addWarmUp(Step step)
{
    m_warmUps.push_back(std::move(step));
}

void StartupTask::start()
{
    if (m_started)
        return;
    m_started = true;
    run();
}

QCoro::Task<> StartupTask::run()
{
    // The task may be destroyed with its services while steps are pending
    // (a window closed during start-up); never touch it after that.
    QPointer<StartupTask> self(this);
    for (auto &step : m_background)
        swallow(step); // started, not awaited

    std::vector<QCoro::Task<>> pending;
    pending.reserve(m_warmUps.size());
    for (auto &step : m_warmUps)
        pending.push_back(swallow(step));

    QTimer delay;
    delay.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the minimum is a promise.
    delay.setTimerType(Qt::PreciseTimer);
    delay.start(m_minimumMs);
    for (auto &t : pending) {
        co_await t;
        if (!self)
            co_return;
    }
    if (delay.isActive())
        co_await delay;
    if (!self)
        co_return;

    m_running = false;
    emit runningChanged();
    emit finished();
}

#pragma once

#include "core/database/app_database.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <exception>
#include <optional>
#include <stdexcept>

namespace TestAsync {

// Runs the event loop until `task` finishes and returns its result; rethrows
// what the task raised. Fails loudly instead of hanging past `timeoutMs`.
template <class T>
T await(QCoro::Task<T> task, int timeoutMs = 20000)
{
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
    std::exception_ptr error;
    bool done = false;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                result = true;
            } else {
                result = co_await task;
            }
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    };
    auto running = runner();
    QDeadlineTimer deadline(timeoutMs);
    while (!done) {
        if (deadline.hasExpired())
            throw std::runtime_error("task did not finish in time");
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

// Awaits a database job directly.
template <class R>
R await(AppDatabase::Awaiter<R> job, int timeoutMs = 20000)
{
    auto wrap = [](AppDatabase::Awaiter<R> j) -> QCoro::Task<R> {
        if constexpr (std::is_void_v<R>)
            co_await j;
        else
            co_return co_await j;
    };
    return await(wrap(std::move(job)), timeoutMs);
}

// Processes events until `pred` holds or the time is up; returns pred().
template <class Pred>
bool waitUntil(Pred pred, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!pred() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return pred();
}

} // namespace TestAsync

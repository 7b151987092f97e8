#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <optional>
#include <type_traits>

// Runs `work` on a pool thread and answers its result, or raises what it
// raised as it was raised (the pool would wrap it in a type of its own and the
// caller's message would be lost). Bind the work to a named variable and move
// it in: GCC 12 destroys a temporary argument inside co_await twice.
template <class Work>
QCoro::Task<std::invoke_result_t<Work &>> onPool(Work work)
{
    using Result = std::invoke_result_t<Work &>;
    struct Outcome {
        std::optional<Result> value;
        std::exception_ptr error;
    };
    auto guarded = [work = std::move(work)]() mutable {
        Outcome outcome;
        try {
            outcome.value = work();
        } catch (...) {
            outcome.error = std::current_exception();
        }
        return outcome;
    };
    Outcome outcome = co_await QtConcurrent::run(std::move(guarded));
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    co_return std::move(*outcome.value);
}

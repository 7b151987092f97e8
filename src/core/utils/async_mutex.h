#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <coroutine>
#include <deque>

// A first-come, first-served lock for coroutines on one thread. Holders keep
// it across their co_awaits, so a second operation starts only when the first
// has finished. A waiter is resumed from the event loop, never inside the
// releasing coroutine. The mutex must outlive its waiters.
class AsyncMutex {
public:
    class Guard {
    public:
        explicit Guard(AsyncMutex *m) : m_mutex(m) {}
        Guard(Guard &&other) noexcept : m_mutex(other.m_mutex) { other.m_mutex = nullptr; }
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;
        Guard &operator=(Guard &&) = delete;
        ~Guard()
        {
            if (m_mutex)
                m_mutex->unlock();
        }

    private:
        AsyncMutex *m_mutex;
    };

    struct LockAwaiter {
        AsyncMutex *mutex;
        bool await_ready() noexcept
        {
            if (mutex->m_locked)
                return false;
            mutex->m_locked = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> h) { mutex->m_waiters.push_back(h); }
        Guard await_resume() noexcept { return Guard(mutex); }
    };

    // co_await it and keep the returned Guard in a named variable.
    LockAwaiter lock() { return LockAwaiter{this}; }
    bool isLocked() const { return m_locked; }

private:
    void unlock()
    {
        if (m_waiters.empty()) {
            m_locked = false;
            return;
        }
        // Ownership passes straight to the next waiter.
        const std::coroutine_handle<> next = m_waiters.front();
        m_waiters.pop_front();
        QMetaObject::invokeMethod(QCoreApplication::instance(), [next] { next.resume(); }, Qt::QueuedConnection);
    }

    bool m_locked = false;
    std::deque<std::coroutine_handle<>> m_waiters;
};

#pragma once

#include <QNetworkReply>
#include <QPointer>

#include <coroutine>
#include <memory>

// co_await ReplyFinished(reply): waits until the reply has finished, and
// resumes the waiting coroutine from the event loop, never from inside one
// of the reply's own signals.
//
// Resuming inside the reply's `finished` (which abort() emits on the spot,
// from a timer or a readyRead handler) lets whatever the coroutine does next
// run with the reply's frames still on the stack: a caller that deletes the
// owner of the network manager as soon as its request ended deletes the
// reply in the middle of its own call, and Qt then returns into the freed
// object. Resumed from the event loop, the coroutine may delete the reply,
// its manager or their owner at once.
//
// The wait also ends when the reply is destroyed before it finished (its
// manager went away); the result then is false and nothing of the reply or
// of whatever owned its manager may be touched.
class ReplyFinished {
public:
    explicit ReplyFinished(QNetworkReply *reply);
    ~ReplyFinished();
    // Moved only before the wait begins (the coroutine machinery may).
    ReplyFinished(ReplyFinished &&) noexcept = default;
    ReplyFinished &operator=(ReplyFinished &&) = delete;

    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> waiting);
    // True when the reply finished and still exists.
    bool await_resume() const noexcept { return !m_reply.isNull(); }

private:
    struct Wake;
    QPointer<QNetworkReply> m_reply;
    std::shared_ptr<Wake> m_wake;
};

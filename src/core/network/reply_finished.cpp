#include "core/network/reply_finished.h"

#include <QMetaObject>
#include <utility>

struct ReplyFinished::Wake {
    // Null once resumed, or once the waiting frame is gone.
    std::coroutine_handle<> waiting;
    // Receives the queued resumption. Owned by no reply and no manager, so
    // neither can take it (and the resumption) away; deleted after it ran.
    QObject *relay = nullptr;
    bool posted = false;
};

ReplyFinished::ReplyFinished(QNetworkReply *reply) : m_reply(reply) { }

ReplyFinished::~ReplyFinished()
{
    // Still waiting: the frame itself is being destroyed. The relay goes now,
    // and with it any resumption already posted to it.
    if (m_wake && m_wake->waiting) {
        m_wake->waiting = {};
        delete m_wake->relay;
    }
}

bool ReplyFinished::await_ready() const noexcept
{
    return m_reply.isNull() || m_reply->isFinished();
}

void ReplyFinished::await_suspend(std::coroutine_handle<> waiting)
{
    m_wake = std::make_shared<Wake>();
    m_wake->waiting = waiting;
    m_wake->relay = new QObject;

    // finished and destroyed may both come (a manager deleting a finished
    // reply before the resumption ran): the first one posts it.
    const auto post = [wake = m_wake] {
        if (wake->posted)
            return;
        wake->posted = true;
        QMetaObject::invokeMethod(
            wake->relay,
            [wake] {
                // Deferred: the resumed coroutine runs inside this call.
                wake->relay->deleteLater();
                if (const std::coroutine_handle<> resumed = std::exchange(wake->waiting, {}))
                    resumed.resume();
            },
            Qt::QueuedConnection);
    };
    QObject::connect(m_reply.data(), &QNetworkReply::finished, m_wake->relay, post);
    QObject::connect(m_reply.data(), &QObject::destroyed, m_wake->relay, post);
}

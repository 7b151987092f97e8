#pragma once

#include <QNetworkReply>
#include <QPointer>

// Owns one request's reply for the coroutine that waits on it: deleted
// through the event loop once the exchange is over, unless its manager went
// away first and took it along (then there is nothing left to delete).
class ReplyHolder {
public:
    explicit ReplyHolder(QNetworkReply *reply) : m_reply(reply) { }
    ~ReplyHolder()
    {
        if (m_reply) {
            m_reply->disconnect();
            m_reply->deleteLater();
        }
    }
    ReplyHolder(const ReplyHolder &) = delete;
    ReplyHolder &operator=(const ReplyHolder &) = delete;
    QNetworkReply *get() const { return m_reply.data(); }

private:
    QPointer<QNetworkReply> m_reply;
};

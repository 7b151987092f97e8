#pragma once

#include <QCoreApplication>
#include <QNetworkReply>
#include <QThread>

#include <algorithm>
#include <vector>

// Keeps the objects the main thread is delivering events to, innermost
// last: tells whether code runs inside a call of a network reply (its
// signals, a queued call to it), where deleting the reply or its manager
// pulls the object out from under Qt. A test that asks must run under it
// (its own main()).
class DeliveryTrackingApplication : public QCoreApplication {
public:
    using QCoreApplication::QCoreApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        // Other threads (the network manager's, the pool's) deliver too.
        if (QThread::currentThread() != thread())
            return QCoreApplication::notify(receiver, event);
        m_receivers.push_back(receiver);
        const bool handled = QCoreApplication::notify(receiver, event);
        m_receivers.pop_back();
        return handled;
    }

    // Only while every receiver on the list is still alive.
    static bool insideANetworkReply()
    {
        const auto *app = static_cast<DeliveryTrackingApplication *>(QCoreApplication::instance());
        return std::any_of(app->m_receivers.begin(), app->m_receivers.end(),
                           [](QObject *o) { return qobject_cast<QNetworkReply *>(o) != nullptr; });
    }

private:
    std::vector<QObject *> m_receivers;
};

#pragma once

#include "features/capture/domain/browser_capture.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;

// One running Quillbox per user session. The first instance listens on a
// local socket; a later start connects, asks it to come to the front and
// exits.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // The socket's path in the user's private runtime folder (see
    // instanceServerName()).
    static QString serverName();

    // True when another instance answered and was asked to activate, after
    // being handed `links` (web addresses) to save.
    bool notifyRunningInstance(const QStringList &links = {});
    // Starts listening; false when listening is impossible (the app still
    // runs) or another instance already listens (nothing is removed then).
    // Only one-line messages of the same user are answered.
    bool listen();

    // Asks the running instance whether it is open on `databasePath`, for
    // tools that must not write behind its back. Empty when none answers.
    static QString runningInstanceDatabase(int timeoutMs = 1000);

    // Sends the window's answer to the capture `id` back to the native host
    // that handed it over, if it is still connected. Each capture is
    // answered once; later answers for it are dropped.
    void answerCapture(quint64 id, const CaptureAnswer &answer);

signals:
    void activationRequested();
    // Another start handed over a web link (http or https, with a host).
    void linkReceived(const QString &url);
    // The native host handed over a page from the browser; answerCapture()
    // with `id` replies to it.
    void captureReceived(const BrowserCapture &capture, quint64 id);

private:
    QLocalServer *m_server = nullptr;
    std::shared_ptr<void> m_claim;
    QHash<quint64, QPointer<QLocalSocket>> m_capturePeers;
    quint64 m_lastCaptureId = 0;
};

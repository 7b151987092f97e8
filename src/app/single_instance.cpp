#include "app/single_instance.h"

#include "app/instance_message.h"
#include "app/instance_name.h"

#include "core/platform/instance_guard.h"
#include "core/storage/data_directory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace {
const char activateMessage[] = "activate\n";
const char whichLibraryMessage[] = "library\n";
// Every message and answer is one short line; a peer that sends more
// without ending its line is not one of ours.
constexpr qint64 kMaxLine = 4096;

// True when a live instance accepts a connection on the socket.
bool someoneAnswers(const QString &name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    return socket.waitForConnected(500);
}
} // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName()
{
    return instanceServerName();
}

bool SingleInstance::notifyRunningInstance(const QStringList &links)
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(500))
        return false;
    // A link longer than a line may be is left out: the instance would hang
    // up on it.
    for (const QString &link : links) {
        const QByteArray line = InstanceMessage::openLineFor(link, kMaxLine);
        if (!line.isEmpty())
            socket.write(line);
    }
    InstanceGuard::allowPeerToComeForward(socket.socketDescriptor());
    socket.write(activateMessage);
    socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    // No socket options: with them Qt renames a fresh socket over the path,
    // which would also replace a live instance's socket. A plain bind fails
    // while the file exists, and the private folder keeps other users out.
    const QString name = serverName();
    m_claim = InstanceGuard::claimFirst(name);
    if (!m_claim) {
        // Another instance holds the claim and may still be starting: give
        // it time to listen, so this start hands over instead of running.
        QElapsedTimer waited;
        waited.start();
        while (!someoneAnswers(name) && waited.elapsed() < 10000)
            QThread::msleep(100);
        return false;
    }
    m_server->setSocketOptions(InstanceGuard::serverOptions());
    if (!m_server->listen(name)) {
        // Another instance that started at the same moment owns the socket:
        // leave it alone. Only a socket nobody answers on is left over from
        // an instance that ended without cleaning up, and may be replaced.
        if (someoneAnswers(name))
            return false;
        QLocalServer::removeServer(name);
        if (!m_server->listen(name))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            if (!InstanceGuard::peerIsSameUser(peer->socketDescriptor())) {
                peer->abort();
                peer->deleteLater();
                continue;
            }
            // A capture from the browser carries a title and a description,
            // so its line may be longer than the others.
            peer->setReadBufferSize(BrowserCaptureLine::kMaxLine + 1);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                while (peer->canReadLine()) {
                    const QByteArray line = peer->readLine(BrowserCaptureLine::kMaxLine + 1);
                    if (line == activateMessage) {
                        emit activationRequested();
                    } else if (const auto link = InstanceMessage::linkOfOpenLine(line)) {
                        emit linkReceived(*link);
                    } else if (const auto capture = BrowserCaptureLine::captureOfLine(line)) {
                        // The answer goes back on this connection once the
                        // user has saved or cancelled.
                        const quint64 id = ++m_lastCaptureId;
                        m_capturePeers.insert(id, QPointer<QLocalSocket>(peer));
                        connect(peer, &QObject::destroyed, this, [this, id] { m_capturePeers.remove(id); });
                        emit captureReceived(*capture, id);
                    } else if (line == whichLibraryMessage) {
                        peer->write(DataDirectory::pathOrEmpty().toUtf8() + '\n');
                        peer->flush();
                    } else {
                        // Anything else ends the conversation.
                        peer->abort();
                        return;
                    }
                }
                // Only a capture line may be longer than the short ones.
                const bool capture = peer->peek(qsizetype(sizeof BrowserCaptureLine::capturePrefix) - 1)
                                     == BrowserCaptureLine::capturePrefix;
                if (peer->bytesAvailable() >= (capture ? BrowserCaptureLine::kMaxLine + 1 : kMaxLine))
                    peer->abort();
            });
        }
    });
    return true;
}

void SingleInstance::answerCapture(quint64 id, const CaptureAnswer &answer)
{
    const QPointer<QLocalSocket> peer = m_capturePeers.take(id);
    if (!peer || peer->state() != QLocalSocket::ConnectedState)
        return;
    peer->write(BrowserCaptureLine::lineFor(answer));
    peer->flush();
}

QString SingleInstance::runningInstanceDatabase(int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(timeoutMs))
        return {};
    socket.setReadBufferSize(kMaxLine);
    socket.write(whichLibraryMessage);
    socket.waitForBytesWritten(timeoutMs);
    while (!socket.canReadLine()) {
        if (socket.bytesAvailable() >= kMaxLine || !socket.waitForReadyRead(timeoutMs))
            return {};
    }
    return QString::fromUtf8(socket.readLine(kMaxLine)).trimmed();
}

#include "app/single_instance.h"

#include "core/storage/data_directory.h"

#include <QLocalServer>
#include <QLocalSocket>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
const char activateMessage[] = "activate\n";
const char whichLibraryMessage[] = "library\n";
} // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName()
{
    QString key = qEnvironmentVariable("QUILLBOX_INSTANCE_KEY");
    if (key.isEmpty())
        key = QStringLiteral("{6D2F1A74-3C8B-4E19-9F5D-0B7A2E4C81D6}");
#ifdef Q_OS_UNIX
    const QString user = QString::number(::getuid());
#else
    QString user = qEnvironmentVariable("USERNAME");
#endif
    return QStringLiteral("Quillbox.SingleInstance.%1.%2").arg(key, user);
}

bool SingleInstance::notifyRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(500))
        return false;
    socket.write(activateMessage);
    socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(serverName())) {
        // A socket left behind by a crashed instance: nobody answered above.
        QLocalServer::removeServer(serverName());
        if (!m_server->listen(serverName()))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                while (peer->canReadLine()) {
                    const QByteArray line = peer->readLine();
                    if (line == activateMessage) {
                        emit activationRequested();
                    } else if (line == whichLibraryMessage) {
                        peer->write(DataDirectory::pathOrEmpty().toUtf8() + '\n');
                        peer->flush();
                    }
                }
            });
        }
    });
    return true;
}

QString SingleInstance::runningInstanceDatabase(int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(timeoutMs))
        return {};
    socket.write(whichLibraryMessage);
    socket.waitForBytesWritten(timeoutMs);
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return {};
    }
    return QString::fromUtf8(socket.readLine()).trimmed();
}

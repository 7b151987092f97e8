/*
 * Supplies the Linux side of the single-instance check, where only the peer test does real work.
 */
#include "core/platform/instance_guard.h"

#include <sys/socket.h>
#include <unistd.h>

std::shared_ptr<void> InstanceGuard::claimFirst(const QString &)
{
    // Callers read null as a lost claim, so this returns a dummy object.
    return std::make_shared<int>(0);
}

QLocalServer::SocketOptions InstanceGuard::serverOptions()
{
    return QLocalServer::NoOptions;
}

bool InstanceGuard::peerIsSameUser(qintptr descriptor)
{
    // The peer's user, from the kernel.
    ucred cred{};
    socklen_t len = sizeof cred;
    const auto fd = static_cast<int>(descriptor);
    // A zeroed cred would read as uid 0, so getsockopt must succeed before the uids are compared.
    return fd >= 0 && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == ::getuid();
}

bool InstanceGuard::serverIsSameUser(qintptr descriptor)
{
    // SO_PEERCRED names the other end from either side.
    return peerIsSameUser(descriptor);
}

void InstanceGuard::allowPeerToComeForward(qintptr) {}

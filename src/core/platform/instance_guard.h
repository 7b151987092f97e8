#pragma once

#include <QLocalServer>
#include <QString>

#include <memory>

// What keeping one running Quillbox per user needs from the system. The
// message channel itself is a QLocalServer (a socket file on Linux, a named
// pipe on Windows); these are the parts Qt leaves to each platform.
namespace InstanceGuard {

// The claim to be the running instance for `serverName`, held for as long as
// the returned object lives; null when another process holds it. Windows: a
// named mutex for the user's session decides (two servers may listen on one
// pipe name there), and the system drops it when its holder ends in any way.
// Linux: the socket file decides, so the claim is always granted.
std::shared_ptr<void> claimFirst(const QString &serverName);

// The options the server listens with. Windows: only this user may connect
// to the pipe. Linux: none (the socket lives in the user's private runtime
// folder, and options would make Qt replace a live instance's socket).
QLocalServer::SocketOptions serverOptions();

// True when the process at the other end of the connected local socket
// `descriptor` runs as this user. Nothing known reads as "no".
bool peerIsSameUser(qintptr descriptor);

// The same for a client: true when the server at the other end of the
// connected socket `descriptor` runs as this user (Windows: the pipe's
// creator, as anyone may create a pipe of any name).
bool serverIsSameUser(qintptr descriptor);

// Called by a second start before it asks the running instance to come to
// the front over the connected socket `descriptor`: Windows lets only the
// foreground process hand the foreground on (AllowSetForegroundWindow).
// Nothing to do on Linux.
void allowPeerToComeForward(qintptr descriptor);

} // namespace InstanceGuard

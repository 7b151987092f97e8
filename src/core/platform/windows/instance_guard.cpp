#include "core/platform/instance_guard.h"

#include <QCryptographicHash>

#include <vector>

#include <windows.h>

namespace {
// The user of a process's token, copied out; empty when it cannot be read.
std::vector<char> tokenUserOf(HANDLE process)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<char> buffer(size);
    if (!size || !GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
        buffer.clear();
    CloseHandle(token);
    return buffer;
}

PSID sidOf(std::vector<char> &tokenUser)
{
    return tokenUser.empty() ? nullptr : reinterpret_cast<TOKEN_USER *>(tokenUser.data())->User.Sid;
}
} // namespace

std::shared_ptr<void> InstanceGuard::claimFirst(const QString &serverName)
{
    // "Local\" is the user's session; the name is a digest because a mutex
    // name may not hold backslashes and the server name is a path.
    const QString name = QStringLiteral("Local\\Quillbox-")
        + QString::fromLatin1(QCryptographicHash::hash(serverName.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<LPCWSTR>(name.utf16()));
    if (!mutex)
        return std::make_shared<int>(0); // the channel alone still keeps most second starts out
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return nullptr;
    }
    return std::shared_ptr<void>(mutex, [](void *handle) { CloseHandle(handle); });
}

QLocalServer::SocketOptions InstanceGuard::serverOptions()
{
    return QLocalServer::UserAccessOption;
}

namespace {
bool processIsSameUser(ULONG pid)
{
    if (!pid)
        return false;
    HANDLE peer = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!peer)
        return false;
    std::vector<char> theirs = tokenUserOf(peer);
    CloseHandle(peer);
    std::vector<char> ours = tokenUserOf(GetCurrentProcess());
    return sidOf(theirs) && sidOf(ours) && EqualSid(sidOf(theirs), sidOf(ours));
}
} // namespace

bool InstanceGuard::peerIsSameUser(qintptr descriptor)
{
    ULONG pid = 0;
    return GetNamedPipeClientProcessId(reinterpret_cast<HANDLE>(descriptor), &pid) && processIsSameUser(pid);
}

bool InstanceGuard::serverIsSameUser(qintptr descriptor)
{
    // A pipe name is global: the process that created the pipe is the one
    // to check, not this one.
    ULONG pid = 0;
    return GetNamedPipeServerProcessId(reinterpret_cast<HANDLE>(descriptor), &pid) && processIsSameUser(pid);
}

void InstanceGuard::allowPeerToComeForward(qintptr descriptor)
{
    ULONG pid = 0;
    if (GetNamedPipeServerProcessId(reinterpret_cast<HANDLE>(descriptor), &pid) && pid)
        AllowSetForegroundWindow(pid);
}

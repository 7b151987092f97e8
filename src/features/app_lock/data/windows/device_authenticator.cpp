// Windows: the owner is verified with the password of the Windows account
// the program runs as. The lock screen's own prompt asks for it (the same
// prompt as on Linux), and LogonUserW checks it on a worker thread; the
// password is overwritten right after and never stored. Any error reads as
// "not verified", so the lock stays closed.
#include "features/app_lock/data/device_authenticator.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <vector>

#include <windows.h>

struct DeviceAuthenticator::Shared {
    std::atomic<bool> closing{false};
};

namespace {
// The account name and its domain (or computer name for a local account).
bool currentAccount(QString *user, QString *domain)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<char> buffer(size ? size : 1);
    const bool got = size && GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
    CloseHandle(token);
    if (!got)
        return false;
    const PSID sid = reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid;
    wchar_t name[257];
    wchar_t dom[257];
    DWORD nameSize = 257;
    DWORD domSize = 257;
    SID_NAME_USE use;
    if (!LookupAccountSidW(nullptr, sid, name, &nameSize, dom, &domSize, &use))
        return false;
    *user = QString::fromWCharArray(name, static_cast<int>(nameSize));
    if (domain)
        *domain = QString::fromWCharArray(dom, static_cast<int>(domSize));
    return !user->isEmpty();
}

// 1 when the system accepted the password, 0 otherwise.
int checkPassword(const QString &user, const QString &domain, const SecretBytes &password)
{
    std::vector<wchar_t> wide(password.size() + 1, L'\0');
    const int n = password.size()
        ? MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, password.data(), static_cast<int>(password.size()),
                              wide.data(), static_cast<int>(wide.size()))
        : 0;
    if (password.size() && n <= 0)
        return 0;
    wide[static_cast<std::size_t>(n)] = L'\0';
    HANDLE session = nullptr;
    const BOOL ok = LogonUserW(reinterpret_cast<LPCWSTR>(user.utf16()),
                               domain.isEmpty() ? L"." : reinterpret_cast<LPCWSTR>(domain.utf16()), wide.data(),
                               LOGON32_LOGON_INTERACTIVE, LOGON32_PROVIDER_DEFAULT, &session);
    SecureZeroMemory(wide.data(), wide.size() * sizeof(wchar_t));
    if (ok && session)
        CloseHandle(session);
    return ok ? 1 : 0;
}
} // namespace

DeviceAuthenticator::DeviceAuthenticator(PamServiceConfig config, QObject *parent)
    : QObject(parent), m_config(std::move(config)), m_shared(std::make_shared<Shared>())
{
}

DeviceAuthenticator::~DeviceAuthenticator()
{
    m_shared->closing = true;
}

QString DeviceAuthenticator::currentUserName()
{
    QString user;
    return currentAccount(&user, nullptr) ? user : QString();
}

bool DeviceAuthenticator::isAvailable()
{
    return !currentUserName().isEmpty();
}

AuthOutcome DeviceAuthenticator::outcomeFor(int result)
{
    return result == 1 ? AuthOutcome::success : AuthOutcome::failed;
}

QCoro::Task<AuthOutcome> DeviceAuthenticator::authenticate(QString reason)
{
    QString user;
    QString domain;
    if (!currentAccount(&user, &domain))
        co_return AuthOutcome::unavailable;
    if (!m_prompt)
        co_return AuthOutcome::failed;
    // Nothing of `this` is touched once the prompt was awaited: the
    // authenticator may be gone by the time the user answers.
    const std::shared_ptr<Shared> shared = m_shared;
    PasswordPrompt *prompt = m_prompt;
    std::optional<SecretBytes> password;
    try {
        password = co_await prompt->askPassword(reason, QStringLiteral("Password:"), false);
    } catch (...) {
        co_return AuthOutcome::failed;
    }
    if (!password || shared->closing)
        co_return AuthOutcome::failed;
    auto secret = std::make_shared<SecretBytes>(std::move(*password));
    int result = 0;
    try {
        QFuture<int> future = QtConcurrent::run([user, domain, secret]() { return checkPassword(user, domain, *secret); });
        result = co_await future;
    } catch (...) {
        result = 0;
    }
    secret->wipe();
    co_return outcomeFor(result);
}

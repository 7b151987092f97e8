// Windows: the owner is verified by Windows Hello (UserConsentVerifier: a
// face, a fingerprint or the Hello PIN, in the system's own dialog over the
// window) where the system has it set up; otherwise with the password of
// the Windows account the program runs as. The lock screen's own prompt asks
// for it (the same prompt as on Linux), and LogonUserW checks it on a worker
// thread; the password is overwritten right after and never stored. Any
// error reads as "not verified", so the lock stays closed.
#include "features/app_lock/data/device_authenticator.h"
#include "features/app_lock/data/windows/windows_hello.h"

#include <QCoroFuture>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QWindow>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <mutex>
#include <vector>

#include <inspectable.h>
#include <windows.h>

struct DeviceAuthenticator::Shared {
    std::atomic<bool> closing{false};
};

namespace {
// --- Windows Hello -------------------------------------------------------
// MinGW has no headers for these WinRT interfaces: the declarations below
// follow Microsoft's documentation (the IIDs, and the methods in vtable
// order after IInspectable's).
constexpr GUID kInteropIid = {0x39e050c3, 0x4e74, 0x441a, {0x8d, 0xc0, 0xb8, 0x11, 0x04, 0xdf, 0x94, 0x9c}};
constexpr GUID kStaticsIid = {0xaf4f3f91, 0x564c, 0x4ddc, {0xb8, 0xb5, 0x97, 0x34, 0x47, 0x62, 0x7c, 0x65}};
constexpr GUID kAsyncInfoIid = {0x00000036, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

struct UserConsentVerifierInterop : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE RequestVerificationForWindowAsync(HWND window, HSTRING message, REFIID riid,
                                                                        void **operation) = 0;
};
struct UserConsentVerifierStatics : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE CheckAvailabilityAsync(IInspectable **operation) = 0;
    virtual HRESULT STDMETHODCALLTYPE RequestVerificationAsync(HSTRING message, IInspectable **operation) = 0;
};
// IAsyncOperation<T> for a 32-bit enum T.
struct AsyncEnumOperation : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE put_Completed(IUnknown *handler) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Completed(IUnknown **handler) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetResults(INT32 *result) = 0;
};
struct AsyncInfo : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE get_Id(UINT32 *id) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Status(INT32 *status) = 0; // 0 started, 1 completed, 2 canceled, 3 error
    virtual HRESULT STDMETHODCALLTYPE get_ErrorCode(HRESULT *code) = 0;
    virtual HRESULT STDMETHODCALLTYPE Cancel() = 0;
    virtual HRESULT STDMETHODCALLTYPE Close() = 0;
};

// The IID of a parameterized WinRT interface: a name-based (SHA-1, version
// 5) GUID of its signature in the WinRT namespace.
GUID parameterizedIid(const QByteArray &signature)
{
    static const unsigned char ns[16] = {0x11, 0xf4, 0x7a, 0xd5, 0x7b, 0x73, 0x42, 0xc0,
                                         0xab, 0xae, 0x87, 0x8b, 0x1e, 0x16, 0xad, 0xee};
    QCryptographicHash sha(QCryptographicHash::Sha1);
    sha.addData(QByteArrayView(reinterpret_cast<const char *>(ns), 16));
    sha.addData(signature);
    QByteArray h = sha.result();
    h[6] = char((h[6] & 0x0f) | 0x50);
    h[8] = char((h[8] & 0x3f) | 0x80);
    const auto b = [&h](int i) { return quint32(uchar(h[i])); };
    GUID g;
    g.Data1 = (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
    g.Data2 = quint16((b(4) << 8) | b(5));
    g.Data3 = quint16((b(6) << 8) | b(7));
    for (int i = 0; i < 8; ++i)
        g.Data4[i] = uchar(h[8 + i]);
    return g;
}

// combase's WinRT entry points, looked up at run time: a system without
// them (or Wine without the class) simply has no Hello.
struct WinRt {
    HRESULT(WINAPI *roInitialize)(int) = nullptr;
    void(WINAPI *roUninitialize)() = nullptr;
    HRESULT(WINAPI *getFactory)(HSTRING, REFIID, void **) = nullptr;
    HRESULT(WINAPI *createString)(LPCWSTR, UINT32, HSTRING *) = nullptr;
    HRESULT(WINAPI *deleteString)(HSTRING) = nullptr;
    bool load()
    {
        HMODULE combase = LoadLibraryW(L"combase.dll");
        if (!combase)
            return false;
        roInitialize = reinterpret_cast<decltype(roInitialize)>(GetProcAddress(combase, "RoInitialize"));
        roUninitialize = reinterpret_cast<decltype(roUninitialize)>(GetProcAddress(combase, "RoUninitialize"));
        getFactory = reinterpret_cast<decltype(getFactory)>(GetProcAddress(combase, "RoGetActivationFactory"));
        createString = reinterpret_cast<decltype(createString)>(GetProcAddress(combase, "WindowsCreateString"));
        deleteString = reinterpret_cast<decltype(deleteString)>(GetProcAddress(combase, "WindowsDeleteString"));
        return roInitialize && roUninitialize && getFactory && createString && deleteString;
    }
};

// Waits for an IAsyncOperation<enum> (the verification waits for the user:
// up to ten minutes) and answers its result, or -1.
int awaitEnum(IInspectable *operation, const std::shared_ptr<DeviceAuthenticator::Shared> &shared)
{
    AsyncInfo *info = nullptr;
    AsyncEnumOperation *typed = nullptr;
    int result = -1;
    if (SUCCEEDED(operation->QueryInterface(kAsyncInfoIid, reinterpret_cast<void **>(&info)))) {
        INT32 status = 0;
        for (int waited = 0; waited < 10 * 60 * 20 && SUCCEEDED(info->get_Status(&status)) && status == 0; ++waited) {
            if (shared && shared->closing)
                break;
            Sleep(50);
        }
        // The operation itself answers its own interface; GetResults is
        // read through the same object.
        typed = static_cast<AsyncEnumOperation *>(operation);
        INT32 value = -1;
        if (status == 1 && SUCCEEDED(typed->GetResults(&value)))
            result = value;
        else if (status == 0)
            info->Cancel();
        info->Close();
        info->Release();
    }
    return result;
}
} // namespace

using HelloOutcome = WindowsHello::Outcome;

HelloOutcome WindowsHello::verifyWithSystem(quintptr window, const QString &message,
                                            const std::shared_ptr<DeviceAuthenticator::Shared> &shared)
{
    if (!window)
        return HelloOutcome::unavailable;
    WinRt rt;
    if (!rt.load())
        return HelloOutcome::unavailable;
    const HRESULT init = rt.roInitialize(1 /* multithreaded */);
    HelloOutcome outcome = HelloOutcome::unavailable;
    HSTRING className = nullptr;
    const wchar_t name[] = L"Windows.Security.Credentials.UI.UserConsentVerifier";
    UserConsentVerifierStatics *statics = nullptr;
    UserConsentVerifierInterop *interop = nullptr;
    if (SUCCEEDED(rt.createString(name, UINT32(wcslen(name)), &className))
        && SUCCEEDED(rt.getFactory(className, kStaticsIid, reinterpret_cast<void **>(&statics)))) {
        IInspectable *check = nullptr;
        // Available is 0; no device, not set up, off by policy or busy mean
        // the password is asked instead.
        const int availability = SUCCEEDED(statics->CheckAvailabilityAsync(&check)) && check ? awaitEnum(check, shared) : -1;
        if (check)
            check->Release();
        if (availability == 0 && SUCCEEDED(statics->QueryInterface(kInteropIid, reinterpret_cast<void **>(&interop)))) {
            static const GUID resultOperation = parameterizedIid(
                "pinterface({9fc2b0bb-e446-44e2-aa61-9cab8f636af2};"
                "enum(Windows.Security.Credentials.UI.UserConsentVerificationResult;i4))");
            HSTRING text = nullptr;
            const std::wstring wide = message.toStdWString();
            IInspectable *request = nullptr;
            outcome = HelloOutcome::failed;
            if (SUCCEEDED(rt.createString(wide.c_str(), UINT32(wide.size()), &text))
                && SUCCEEDED(interop->RequestVerificationForWindowAsync(reinterpret_cast<HWND>(window), text,
                                                                        resultOperation,
                                                                        reinterpret_cast<void **>(&request)))
                && request) {
                // Verified is 0; cancelled, retries exhausted and the rest
                // leave the lock closed.
                if (awaitEnum(request, shared) == 0 && !(shared && shared->closing))
                    outcome = HelloOutcome::verified;
                request->Release();
            }
            if (text)
                rt.deleteString(text);
            interop->Release();
        }
        statics->Release();
    }
    if (className)
        rt.deleteString(className);
    if (SUCCEEDED(init))
        rt.roUninitialize();
    return outcome;
}

namespace {
std::mutex verifierMutex;
WindowsHello::Verifier currentVerifier;

// The window Hello's dialog belongs to: the focused one, else the first shown.
quintptr hostWindow()
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window) {
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (w->isVisible()) {
                window = w;
                break;
            }
        }
    }
    return window ? quintptr(window->winId()) : 0;
}
} // namespace

void WindowsHello::setVerifier(Verifier verifier)
{
    std::lock_guard lock(verifierMutex);
    currentVerifier = std::move(verifier);
}

WindowsHello::Verifier WindowsHello::verifier()
{
    std::lock_guard lock(verifierMutex);
    return currentVerifier ? currentVerifier : Verifier(&WindowsHello::verifyWithSystem);
}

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
    // Nothing of `this` is touched once something was awaited: the
    // authenticator may be gone by the time the user answers.
    const std::shared_ptr<Shared> shared = m_shared;
    PasswordPrompt *prompt = m_prompt;
    // Hello first, on a worker thread (it waits for the user); only where
    // the system has none is the password asked.
    HelloOutcome hello = HelloOutcome::failed;
    try {
        QFuture<HelloOutcome> future = QtConcurrent::run(
            [verify = WindowsHello::verifier(), window = hostWindow(), reason, shared] {
                return verify(window, reason, shared);
            });
        hello = co_await future;
    } catch (...) {
        hello = HelloOutcome::failed;
    }
    if (shared->closing || hello == HelloOutcome::failed)
        co_return AuthOutcome::failed;
    if (hello == HelloOutcome::verified)
        co_return AuthOutcome::success;
    if (!prompt)
        co_return AuthOutcome::failed;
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

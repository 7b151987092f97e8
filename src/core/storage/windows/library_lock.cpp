// Windows: the writer's lock is a byte-range lock (LockFileEx) on the lock
// file, held through the only handle; the system releases it when the handle
// closes or the process ends in any way, as flock does on Linux.
#include "core/storage/library_lock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <stdexcept>

#include <windows.h>

namespace {
std::string lastErrorText(DWORD error)
{
    wchar_t *text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                       | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString message = n ? QString::fromWCharArray(text, static_cast<int>(n)).trimmed()
                        : QStringLiteral("error %1").arg(error);
    if (text)
        LocalFree(text);
    return message.toStdString();
}
} // namespace

LibraryLock::~LibraryLock()
{
    if (m_fd >= 0)
        CloseHandle(reinterpret_cast<HANDLE>(static_cast<intptr_t>(m_fd))); // closing releases the lock
}

std::unique_ptr<LibraryLock> LibraryLock::acquire(const QString &folder, int waitMs)
{
    const QString path = QDir::toNativeSeparators(QDir(folder).filePath(fileName));
    // Shared read/write so the other program can open it to try; the lock,
    // not the sharing mode, decides who writes. FILE_FLAG_OPEN_REPARSE_POINT:
    // a link planted in the folder is opened itself, never followed.
    HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw std::runtime_error("Cannot open the library lock " + path.toStdString() + ": "
                                 + lastErrorText(GetLastError()));
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        OVERLAPPED at{};
        if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
            // The handle value fits the descriptor slot: Windows handles are
            // small integers well inside an int.
            return std::unique_ptr<LibraryLock>(new LibraryLock(static_cast<int>(reinterpret_cast<intptr_t>(handle))));
        }
        const DWORD error = GetLastError();
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
            CloseHandle(handle);
            throw std::runtime_error("Cannot lock the library " + path.toStdString() + ": " + lastErrorText(error));
        }
        if (waited.elapsed() >= waitMs)
            break;
        QThread::msleep(50);
    }
    CloseHandle(handle);
    return nullptr;
}

#include "core/storage/library_lock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

LibraryLock::~LibraryLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the only descriptor releases the lock
}

std::unique_ptr<LibraryLock> LibraryLock::acquire(const QString &folder, int waitMs)
{
    const QByteArray path = QDir(folder).filePath(fileName).toLocal8Bit();
    // O_NOFOLLOW: a link planted in the folder cannot make us create or
    // truncate a file elsewhere; the file is never written, only locked.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        throw std::runtime_error("Cannot open the library lock " + path.toStdString() + ": " + std::strerror(errno));
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return std::unique_ptr<LibraryLock>(new LibraryLock(fd));
        if (errno != EWOULDBLOCK && errno != EINTR) {
            const int error = errno;
            ::close(fd);
            throw std::runtime_error("Cannot lock the library " + path.toStdString() + ": " + std::strerror(error));
        }
        if (waited.elapsed() >= waitMs)
            break;
        QThread::msleep(50);
    }
    ::close(fd);
    return nullptr;
}

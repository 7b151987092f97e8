#pragma once

#include <QString>
#include <memory>

// The writer's lock of one library folder, shared by the window and
// quillbox-cli: the window holds it for as long as it has the library open,
// and the command-line tool holds it while a command that replaces or adds
// records runs. It is an advisory lock on a small file beside the library
// (flock), so the system drops it when its holder ends in any way, a crash
// or kill included, and no stale lock is ever left to clean up.
class LibraryLock {
public:
    ~LibraryLock();
    LibraryLock(const LibraryLock &) = delete;
    LibraryLock &operator=(const LibraryLock &) = delete;

    // Takes the lock of `folder`, trying again until `waitMs` have passed
    // (0: one try). Null when another process still holds it; throws
    // std::runtime_error when the lock file cannot be opened at all.
    static std::unique_ptr<LibraryLock> acquire(const QString &folder, int waitMs);

    static inline const QString fileName = QStringLiteral(".quillbox-writer.lock");

private:
    explicit LibraryLock(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

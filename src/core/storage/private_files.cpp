#include "core/storage/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

bool narrow(const QByteArray &path, mode_t wanted)
{
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return false;
    // Only what this user owns is ours to narrow; group and others lose every bit.
    if (st.st_uid != ::geteuid() || (st.st_mode & 077) == 0)
        return true;
    return ::chmod(path.constData(), (st.st_mode & 07777 & ~077) | wanted) == 0;
}
} // namespace

bool PrivateFiles::makeFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Each missing step is made 0700 by mkdir itself: the umask can only take
    // bits away, and none of the group or other bits are asked for.
    QString built;
    const QStringList parts = absolute.split(u'/', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        built += u'/' + part;
        const QByteArray step = QFile::encodeName(built);
        if (::mkdir(step.constData(), kFolderMode) != 0 && errno != EEXIST)
            return false;
    }
    if (!QFileInfo(absolute).isDir())
        return false;
    return narrow(QFile::encodeName(absolute), kFolderMode);
}

QString PrivateFiles::prepareFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // Read-only, so a library the user made read-only (or one on a read-only
    // disk) still opens as before; only a missing file is created.
    int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT)
        fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    if (fd < 0 && errno == EEXIST) // created meanwhile by the other program
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // Whatever else keeps it from being opened, the opener reports it
        // in its own words; only a file that could not be made is ours to tell.
        if (error == ENOENT || !QFileInfo::exists(path))
            return QString::fromLocal8Bit(std::strerror(error));
        return {};
    }
    struct stat st {};
    // Narrowing is best effort: a disk that keeps no modes still opens.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
        (void)::fchmod(fd, st.st_mode & 07777 & ~077);
    ::close(fd);
    return {};
}

QString PrivateFiles::write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        // Before the first byte: the temporary file starts with the umask's
        // mode. A disk that keeps no modes (a FAT stick) still takes the copy.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        written = file.write(bytes) == bytes.size() && file.commit();
    }
    return written ? QString() : file.errorString();
}

namespace {

// Writes `bytes` to a new 0600 file beside `path`; answers its name, or an
// empty one when it could not be written whole (nothing is left behind).
QByteArray writeTemporary(const QByteArray &path, const QByteArray &bytes)
{
    QByteArray temporary = path + ".XXXXXX";
    // mkstemp makes the file 0600 and never follows a link at its name.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return {};
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    if (::close(fd) == 0 && done == bytes.size())
        return temporary;
    ::unlink(temporary.constData());
    return {};
}

// Puts a whole new file at `path`, renamed over whatever was there.
bool writeOne(const QByteArray &path, const QByteArray &bytes)
{
    const QByteArray temporary = writeTemporary(path, bytes);
    if (temporary.isEmpty())
        return false;
    if (::rename(temporary.constData(), path.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

} // namespace

QList<bool> PrivateFiles::writeAll(const QList<std::pair<QString, QByteArray>> &files)
{
    QList<bool> written(files.size(), false);
    // Files of the same bytes (a bookmark export gives one icon to many
    // sites) are written once: each other one is a further name of that
    // file, which puts the whole file at its name in one step or nothing.
    // Every name is a file of its own all the same, since a later write of
    // one of them renames a new file over that name only. A name already
    // taken, or a disk without such names, gets a copy renamed over it.
    QList<QList<qsizetype>> groups;
    QHash<QByteArray, qsizetype> groupOfBytes;
    for (qsizetype i = 0; i < files.size(); ++i) {
        auto it = groupOfBytes.find(files.at(i).second);
        if (it == groupOfBytes.end()) {
            it = groupOfBytes.insert(files.at(i).second, groups.size());
            groups.emplace_back();
        }
        groups[it.value()].append(i);
    }
    for (const QList<qsizetype> &group : std::as_const(groups)) {
        const QByteArray &bytes = files.at(group.first()).second;
        const QByteArray first = QFile::encodeName(files.at(group.first()).first);
        const QByteArray temporary = writeTemporary(first, bytes);
        for (qsizetype k = 1; k < group.size(); ++k) {
            const qsizetype i = group.at(k);
            const QByteArray path = QFile::encodeName(files.at(i).first);
            written[i] = (!temporary.isEmpty() && ::link(temporary.constData(), path.constData()) == 0)
                         || writeOne(path, bytes);
        }
        if (temporary.isEmpty())
            continue;
        written[group.first()] = ::rename(temporary.constData(), first.constData()) == 0;
        if (!written[group.first()])
            ::unlink(temporary.constData());
    }
    const qsizetype anyFolder = written.indexOf(true);
    if (anyFolder < 0)
        return written;
    // One flush of the file system that holds them instead of one per file.
    // Where that cannot be had, each file is flushed on its own.
    const QByteArray folder = QFile::encodeName(QFileInfo(files.at(anyFolder).first).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = dir >= 0 && ::syncfs(dir) == 0;
    if (dir >= 0)
        ::close(dir);
    if (!synced) {
        for (qsizetype i = 0; i < files.size(); ++i) {
            if (!written[i])
                continue;
            const int fd = ::open(QFile::encodeName(files.at(i).first).constData(), O_RDONLY | O_CLOEXEC);
            written[i] = fd >= 0 && ::fdatasync(fd) == 0;
            if (fd >= 0)
                ::close(fd);
        }
    }
    return written;
}

#include "core/storage/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// On Windows a file is this user's alone by the access list it inherits from
// the user's own profile folder (where the library lives), not by mode bits:
// the helpers create what is missing and leave the access lists as they are.

bool PrivateFiles::makeFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    return QDir().mkpath(folder) && QFileInfo(folder).isDir();
}

QString PrivateFiles::prepareFile(const QString &path)
{
    if (QFileInfo::exists(path))
        return {};
    QFile file(path);
    // NewOnly: a file the other program made meanwhile is left alone.
    if (!file.open(QIODevice::ReadWrite | QIODevice::NewOnly) && !QFileInfo::exists(path))
        return file.errorString();
    return {};
}

QString PrivateFiles::write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    return written ? QString() : file.errorString();
}

QList<bool> PrivateFiles::writeAll(const QList<std::pair<QString, QByteArray>> &files)
{
    // Each file flushed on its own, as write does.
    QList<bool> written;
    written.reserve(files.size());
    for (const auto &[path, bytes] : files)
        written.append(write(path, bytes).isEmpty());
    return written;
}

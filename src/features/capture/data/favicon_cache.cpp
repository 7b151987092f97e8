#include "features/capture/data/favicon_cache.h"
#include "core/storage/private_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The last component of a stored path. Paths may come from another computer
// (a restored backup), so both separators count.
QString lastPathComponent(QString path)
{
    while (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

} // namespace

FaviconCache::FaviconCache(QString folder) : m_folder(std::move(folder)) {}

QString FaviconCache::fileNameFor(const QString &host)
{
    QString name;
    name.reserve(host.size() + 4);
    for (const QChar c : host) {
        const char16_t u = c.unicode();
        const bool kept = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.' || u == '-';
        name.append(kept ? c : QLatin1Char('_'));
    }
    name.append(QLatin1String(".img"));
    return name;
}

std::optional<QString> FaviconCache::fileFor(const QString &host) const
{
    if (!PrivateFiles::makeFolder(m_folder))
        return std::nullopt;
    return QDir(m_folder).filePath(fileNameFor(host));
}

std::optional<QString> FaviconCache::store(const QString &host, const QByteArray &bytes) const
{
    const auto path = fileFor(host);
    if (!path)
        return std::nullopt;
    // A link in the folder's place is removed, never written through, so the
    // bytes always land inside the folder.
    if (QFileInfo(*path).isSymLink() && !QFile::remove(*path))
        return std::nullopt;
    // Written beside and renamed over the old file: a reader never sees half
    // an icon.
    if (!PrivateFiles::write(*path, bytes).isEmpty())
        return std::nullopt;
    return path;
}

QList<bool> FaviconCache::storeAll(const QList<std::pair<QString, QByteArray>> &icons) const
{
    if (icons.isEmpty() || !PrivateFiles::makeFolder(m_folder))
        return QList<bool>(icons.size(), false);
    const QDir dir(m_folder);
    QList<std::pair<QString, QByteArray>> files;
    files.reserve(icons.size());
    // Each file is renamed over its name, which replaces a link found there
    // rather than writing through it: the bytes always land in the folder.
    for (const auto &[host, bytes] : icons)
        files.append({dir.filePath(fileNameFor(host)), bytes});
    return PrivateFiles::writeAll(files);
}

std::optional<QString> FaviconCache::cachedFile(const QString &storedPath) const
{
    if (m_folder.isEmpty() || storedPath.trimmed().isEmpty() || !QDir::isAbsolutePath(storedPath))
        return std::nullopt;
    const QString folder = QFileInfo(m_folder).canonicalFilePath();
    const QFileInfo file(QFileInfo(storedPath).canonicalFilePath()); // empty when missing
    if (folder.isEmpty() || file.filePath().isEmpty() || !file.isFile() || file.absolutePath() != folder)
        return std::nullopt;
    return file.filePath();
}

int FaviconCache::sweep(const QSet<QString> &referencedPaths) const
{
    try {
        const QDir dir(m_folder);
        if (m_folder.isEmpty() || !dir.exists())
            return 0;

        QSet<QString> keep;
        for (const QString &path : referencedPaths) {
            if (!path.trimmed().isEmpty())
                keep.insert(lastPathComponent(path));
        }

        int deleted = 0;
        const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries) {
            if (keep.contains(entry.fileName()))
                continue;
            if (QFile::remove(entry.filePath()))
                ++deleted;
        }
        return deleted;
    } catch (...) {
        return 0;
    }
}

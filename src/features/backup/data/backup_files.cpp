#include "features/backup/data/backup_files.h"
#include "core/storage/private_files.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>

namespace {
// quillbox_backup_20250105_093007.json, or ..._093007_2.json for a second
// copy within the same second.
const QRegularExpression &keptName()
{
    static const QRegularExpression re(QStringLiteral("^quillbox_backup_(\\d{8}_\\d{6})(?:_(\\d{1,4}))?\\.json$"));
    return re;
}

struct Kept {
    QString path;
    QString stamp;
    int sequence;
    qint64 modified;
};

std::runtime_error ioError(const QString &what)
{
    return std::runtime_error(what.toStdString());
}
} // namespace

QByteArray readBackupFile(QIODevice &device, qint64 maxBytes)
{
    if (!device.isSequential() && device.size() > maxBytes)
        throw BackupTooLargeException();
    // Read one byte past the limit: a file that grew meanwhile, or a pipe,
    // is measured by what it actually delivers.
    QByteArray bytes = device.read(maxBytes + 1);
    // With a limit of 10, up to 11 bytes are asked for: 10 pass, 11 are refused.
    if (bytes.size() > maxBytes)
        throw BackupTooLargeException();
    // A short or empty array from read() looks the same at the end of the file and after an error,
    // so the file itself is asked.
    if (auto *file = qobject_cast<QFileDevice *>(&device); file && file->error() != QFileDevice::NoError)
        throw ioError(file->errorString());
    return bytes;
}

QString writePrivateFile(const QString &path, const QByteArray &document)
{
    // One way to write a private file on each platform (modes on Linux,
    // access lists on Windows).
    return PrivateFiles::write(path, document);
}

QString BackupFolder::fileNameFor(const QDateTime &localNow, int sequence)
{
    const QString stamp = localNow.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    return sequence <= 1 ? QStringLiteral("quillbox_backup_%1.json").arg(stamp)
                         : QStringLiteral("quillbox_backup_%1_%2.json").arg(stamp).arg(sequence);
}

QStringList BackupFolder::files() const
{
    QList<Kept> kept;
    const QFileInfoList entries = QDir(m_folder).entryInfoList({QStringLiteral("quillbox_backup_*.json")}, QDir::Files);
    for (const QFileInfo &info : entries) {
        const auto match = keptName().match(info.fileName());
        if (!match.hasMatch())
            continue; // not one of ours: never touched
        // A name without a suffix counts as 1 and so sorts before its _2; compared as numbers, 10
        // comes after 9.
        kept.append(Kept{info.absoluteFilePath(), match.captured(1),
                         match.captured(2).isEmpty() ? 1 : match.captured(2).toInt(),
                         info.lastModified().toMSecsSinceEpoch()});
    }
    // Written order: the file time first (local-time names may step back when
    // the clocks change), then the name for copies written within one tick.
    std::sort(kept.begin(), kept.end(), [](const Kept &a, const Kept &b) {
        if (a.modified != b.modified)
            return a.modified < b.modified;
        if (a.stamp != b.stamp)
            return a.stamp < b.stamp;
        return a.sequence < b.sequence;
    });
    QStringList paths;
    for (const Kept &k : kept)
        paths.append(k.path);
    return paths;
}

QString BackupFolder::keep(const QByteArray &document, const QDateTime &localNow) const
{
    if (!PrivateFiles::makeFolder(m_folder))
        throw ioError(QStringLiteral("Cannot create %1").arg(m_folder));
    const QDir dir(m_folder);
    QString path;
    for (int sequence = 1; sequence < 10000; ++sequence) {
        const QString candidate = dir.filePath(fileNameFor(localNow, sequence));
        if (!QFileInfo::exists(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty())
        throw ioError(QStringLiteral("No free backup name in %1").arg(m_folder));

    if (const QString failure = writePrivateFile(path, document); !failure.isEmpty())
        throw ioError(QStringLiteral("Cannot write %1: %2").arg(path, failure));

    const QStringList all = files();
    for (qsizetype i = 0; i + m_keep < all.size(); ++i) {
        if (all[i] != path)
            QFile::remove(all[i]);
    }
    return path;
}

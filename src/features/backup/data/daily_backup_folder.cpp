/*
 * Keeps one backup document per day in a folder, the day being carried only by the file name. A
 * write makes the folder, stores that day's file, and removes surplus copies only after it has
 * succeeded, so a failed write costs no older copy. Listing turns names back into days and sorts
 * them newest first, an order that both the newest-day lookup and the pruning rely on.
 */
#include "features/backup/data/daily_backup_folder.h"
#include "core/storage/private_files.h"

#include "features/backup/data/backup_files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace {
const QRegularExpression &dailyName()
{
    static const QRegularExpression re(QStringLiteral("^quillbox-backup-(\\d{4}-\\d{2}-\\d{2})\\.json$"));
    return re;
}

std::runtime_error ioError(const QString &what)
{
    return std::runtime_error(what.toStdString());
}
} // namespace

QString DailyBackupFolder::inDataFolder(const QString &dataFolder)
{
    return dataFolder.isEmpty() ? QString() : QDir(dataFolder).filePath(folderName);
}

QString DailyBackupFolder::fileNameFor(const QDate &day)
{
    return QStringLiteral("quillbox-backup-%1.json").arg(day.toString(Qt::ISODate));
}

std::optional<QDate> DailyBackupFolder::dayOf(const QString &fileName)
{
    const auto match = dailyName().match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate day = QDate::fromString(match.captured(1), Qt::ISODate);
    // The pattern checks only the shape: 2026-02-30 matches it, but is no calendar day and is
    // turned away here.
    if (!day.isValid())
        return std::nullopt;
    return day;
}

QList<DailyBackupFolder::Entry> DailyBackupFolder::entries() const
{
    QList<Entry> out;
    if (m_folder.isEmpty())
        return out;
    // The wildcard is only a first sieve; dayOf below decides, so a name such as
    // quillbox-backup-old.json is listed here and then dropped.
    const QFileInfoList found =
        QDir(m_folder).entryInfoList({QStringLiteral("quillbox-backup-*.json")}, QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &info : found) {
        if (const auto day = dayOf(info.fileName()))
            out.append(Entry{info.absoluteFilePath(), *day, info.size()});
    }
    std::sort(out.begin(), out.end(), [](const Entry &a, const Entry &b) { return a.day > b.day; });
    return out;
}

std::optional<QDate> DailyBackupFolder::newestDay() const
{
    const QList<Entry> all = entries();
    if (all.isEmpty())
        return std::nullopt;
    return all.first().day;
}

QString DailyBackupFolder::prepare(const QDate &day) const
{
    if (m_folder.isEmpty())
        throw ioError(QStringLiteral("The library has no folder"));
    if (!PrivateFiles::makeFolder(m_folder))
        throw ioError(QStringLiteral("Cannot create %1").arg(m_folder));
    return QDir(m_folder).filePath(fileNameFor(day));
}

void DailyBackupFolder::prune(const QString &kept) const
{
    const QList<Entry> all = entries();
    // Entries run newest first, so with m_keep 15 and 16 copies only index 15, the oldest, goes.
    // The path check matters when the day just written is older than the copies kept.
    for (qsizetype i = m_keep; i < all.size(); ++i) {
        if (all.at(i).path != kept)
            QFile::remove(all.at(i).path);
    }
}

QString DailyBackupFolder::write(const QByteArray &document, const QDate &day) const
{
    const QString path = prepare(day);
    if (const QString failure = writePrivateFile(path, document); !failure.isEmpty())
        throw ioError(failure);
    prune(path);
    return path;
}

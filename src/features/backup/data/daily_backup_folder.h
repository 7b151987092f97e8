#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The automatic daily copies of the library: backup documents in one folder,
// named after the local day they were taken ("quillbox-backup-2026-12-16.json",
// so the names sort by day), the oldest removed beyond `keep`. Only files
// named this way are read or removed; anything else in the folder (copies
// kept before a sync, the user's own files) is never touched. Blocking file
// work: call it off the interface thread where that matters.
class DailyBackupFolder {
public:
    static constexpr int defaultKeep = 15;
    // The folder's name beside the library file.
    static inline const QString folderName = QStringLiteral("backups");
    // The folder of the copies of the library kept in `dataFolder`.
    static QString inDataFolder(const QString &dataFolder);

    struct Entry {
        QString path;
        QDate day;
        qint64 size = 0;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    explicit DailyBackupFolder(QString folder, int keep = defaultKeep) : m_folder(std::move(folder)), m_keep(keep) { }

    const QString &folder() const { return m_folder; }

    // The copies in the folder, newest first.
    QList<Entry> entries() const;
    std::optional<QDate> newestDay() const;

    // Writes `document` as the copy of `day` (complete or not at all, readable
    // by this user only), then removes the oldest copies beyond the number
    // kept; answers the file's path. Raises std::runtime_error with the
    // system's reason when the copy cannot be written.
    QString write(const QByteArray &document, const QDate &day) const;

    // The two halves of write, for a writer that streams the copy into the
    // file itself: prepare makes the folder and answers the path of `day`'s
    // copy (raising as write does); prune removes the oldest copies beyond
    // the number kept, never `kept`.
    QString prepare(const QDate &day) const;
    void prune(const QString &kept) const;

    static QString fileNameFor(const QDate &day);
    // The day a file name stands for, or nothing when it is not one of ours.
    static std::optional<QDate> dayOf(const QString &fileName);

private:
    QString m_folder;
    int m_keep;
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>
#include <utility>

// The folder of downloaded site icons, one file per icon host.
class FaviconCache {
public:
    // folder: the absolute path of the icon folder; it is created on first use.
    explicit FaviconCache(QString folder);

    const QString &folder() const { return m_folder; }

    // The host with every character outside [A-Za-z0-9.-] replaced by "_",
    // followed by ".img". Never holds a path separator.
    static QString fileNameFor(const QString &host);

    // The path of the host's file inside the folder; creates the folder (and
    // its missing parents) first. Nothing when the folder cannot be created.
    std::optional<QString> fileFor(const QString &host) const;

    // Replaces the host's file with the bytes; answers its path, or nothing
    // when the file could not be written.
    std::optional<QString> store(const QString &host, const QByteArray &bytes) const;

    // As store for many hosts at once (a bookmark import): the files reach
    // the disk together instead of one flush each. Answers, per icon in
    // order, whether its file was written.
    QList<bool> storeAll(const QList<std::pair<QString, QByteArray>> &icons) const;

    // The icon file a stored path names, when it is a file directly inside
    // the folder once links and ".." are resolved; else nothing. Stored paths
    // arrive from backups and other computers and must never lead the app to
    // read (or show) any other file.
    std::optional<QString> cachedFile(const QString &storedPath) const;

    // Deletes every regular file directly in the folder whose name is not the
    // file name of one of the referenced paths. Sub-folders are left alone.
    // Answers the number of deleted files; never raises.
    int sweep(const QSet<QString> &referencedPaths) const;

private:
    QString m_folder;
};

#pragma once

#include "features/sync/domain/drive_file.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QUrl>

class AuthorizedClient;

// The Drive v3 requests sync makes, over an authorised client. Failed
// requests raise DriveRequestException (or the client's token error), an
// answer over its size limit DriveAnswerTooLargeException.
class DriveClient {
public:
    DriveClient(AuthorizedClient &client, QUrl baseUrl) : m_client(client), m_baseUrl(std::move(baseUrl)) {}

    // The first page of the files named like the backup file, not in the trash.
    QCoro::Task<QList<DriveFile>> findBackupFiles();
    // Uploads `content` as a new backup file.
    QCoro::Task<> create(QByteArray content, QString exportedAt);
    // Replaces the content and the "exportedAt" property of file `id`; the name stays.
    QCoro::Task<> update(QString id, QByteArray content, QString exportedAt);
    // The complete content of file `id`; raises DriveAnswerTooLargeException
    // as soon as it is known to be longer than `maxBytes`.
    QCoro::Task<QByteArray> download(QString id, qint64 maxBytes);

    // A file listing or an upload's answer is a little metadata.
    static constexpr qint64 maxMetadataAnswerBytes = 4 * 1024 * 1024;

    // A multipart/related body: JSON metadata, then the media.
    static QByteArray multipartBody(const QByteArray &metadata, const QByteArray &media, const QByteArray &boundary);

private:
    QUrl url(const QString &path, const QList<QPair<QString, QString>> &query) const;
    QCoro::Task<> upload(QByteArray verb, QString path, QByteArray metadata, QByteArray content);

    AuthorizedClient &m_client;
    QUrl m_baseUrl;
};

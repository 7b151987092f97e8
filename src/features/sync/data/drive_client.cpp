/*
 * Builds the Drive requests that list, create, update and download backup files, and sends them
 * through the authorised client. Create and update choose the verb, path and metadata, then share
 * one multipart upload. Each answer goes through checkAnswer before its body is used, so failures
 * leave as exceptions.
 */
#include "features/sync/data/drive_client.h"

#include "features/sync/data/authorized_client.h"
#include "features/sync/data/drive_file_list.h"
#include "features/sync/data/drive_request_exception.h"
#include "features/sync/domain/remote_snapshot.h"

#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

namespace {
// Joins two random 64-bit numbers in hex and draws again while the media contains the result,
// because a boundary found inside the media would end that part early.
QByteArray newBoundary(const QByteArray &media)
{
    for (;;) {
        QByteArray boundary = "quillbox_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16)
                              + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        if (!media.contains(boundary))
            return boundary;
    }
}

QByteArray metadataJson(const std::optional<QString> &name, const QString &exportedAt)
{
    nlohmann::ordered_json meta;
    // Without a name the key is left out altogether, so a PATCH does not touch the file's name.
    if (name)
        meta["name"] = name->toStdString();
    meta["appProperties"] = {{RemoteSnapshot::exportedAtProperty, exportedAt.toStdString()}};
    return QByteArray::fromStdString(meta.dump());
}

void checkAnswer(const HttpResponse &response)
{
    // Tested first because an oversized answer also fails isSuccess and would otherwise be raised
    // as a plain request error, perhaps with status 200.
    if (response.tooLarge)
        throw DriveAnswerTooLargeException();
    if (!response.isSuccess())
        throw DriveRequestException(response.status, response.timedOut);
}
} // namespace

QUrl DriveClient::url(const QString &path, const QList<QPair<QString, QString>> &query) const
{
    // The path is relative, so the base must end in a slash: /api/ gives /api/drive/v3/files,
    // while /api would lose its own segment.
    QUrl url = m_baseUrl.resolved(QUrl(path));
    QByteArray encoded;
    for (const auto &[name, value] : query) {
        if (!encoded.isEmpty())
            encoded += '&';
        // Encoding each name and value on its own keeps an & or = inside a value, such as the = in
        // the file search, from being read as a separator.
        encoded += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    url.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    return url;
}

QCoro::Task<QList<DriveFile>> DriveClient::findBackupFiles()
{
    const QString q = QStringLiteral("name = '%1' and trashed = false").arg(QLatin1String(RemoteSnapshot::fileName));
    QNetworkRequest request(url(QStringLiteral("drive/v3/files"),
                                {{QStringLiteral("q"), q},
                                 {QStringLiteral("spaces"), QStringLiteral("drive")},
                                 {QStringLiteral("fields"), QStringLiteral("files(id,name,modifiedTime,appProperties)")},
                                 {QStringLiteral("alt"), QStringLiteral("json")}}));
    QByteArray verb("GET");
    // Named, not a default argument: a temporary inside co_await is unsafe with GCC 12.
    QByteArray noBody;
    const HttpResponse response = co_await m_client.sendCapped(std::move(verb), std::move(request), std::move(noBody),
                                                               maxMetadataAnswerBytes);
    checkAnswer(response);
    // A body that is not a JSON object is raised with the answer's own status, so a 2xx status
    // without timedOut points to the content rather than to a refused request.
    std::optional<QList<DriveFile>> files = parseDriveFileList(response.body);
    if (!files)
        throw DriveRequestException(response.status);
    co_return std::move(*files);
}

QByteArray DriveClient::multipartBody(const QByteArray &metadata, const QByteArray &media, const QByteArray &boundary)
{
    QByteArray body;
    // The extra 256 bytes cover delimiters and part headers: with a boundary from newBoundary, at
    // most 41 bytes long, these take 94 + 81 + 49 = 224 bytes.
    body.reserve(media.size() + metadata.size() + 256);
    body += "--" + boundary + "\r\nContent-Type: application/json; charset=UTF-8\r\n\r\n";
    body += metadata;
    // The CRLF before the dashes belongs to the delimiter, not to the part, so the metadata and
    // the media keep their exact bytes.
    body += "\r\n--" + boundary + "\r\nContent-Type: application/json\r\n\r\n";
    body += media;
    body += "\r\n--" + boundary + "--\r\n";
    return body;
}

QCoro::Task<> DriveClient::upload(QByteArray verb, QString path, QByteArray metadata, QByteArray content)
{
    // The same boundary has to appear in the body and in the Content-Type header, or the server
    // cannot find the parts.
    const QByteArray boundary = newBoundary(content);
    QByteArray body = multipartBody(metadata, content, boundary);
    QNetworkRequest request(url(path, {{QStringLiteral("uploadType"), QStringLiteral("multipart")},
                                       {QStringLiteral("alt"), QStringLiteral("json")}}));
    request.setRawHeader("Content-Type", "multipart/related; boundary=" + boundary);
    const HttpResponse response = co_await m_client.sendCapped(std::move(verb), std::move(request), std::move(body),
                                                               maxMetadataAnswerBytes);
    checkAnswer(response);
}

QCoro::Task<> DriveClient::create(QByteArray content, QString exportedAt)
{
    QByteArray metadata = metadataJson(QString::fromLatin1(RemoteSnapshot::fileName), exportedAt);
    QByteArray verb("POST");
    QString path = QStringLiteral("upload/drive/v3/files");
    co_await upload(std::move(verb), std::move(path), std::move(metadata), std::move(content));
}

QCoro::Task<> DriveClient::update(QString id, QByteArray content, QString exportedAt)
{
    QByteArray metadata = metadataJson(std::nullopt, exportedAt);
    QByteArray verb("PATCH");
    // The id is encoded as a single path segment: a slash in it becomes %2F and cannot change
    // which resource is addressed.
    QString path = QStringLiteral("upload/drive/v3/files/") + QString::fromLatin1(QUrl::toPercentEncoding(id));
    co_await upload(std::move(verb), std::move(path), std::move(metadata), std::move(content));
}

QCoro::Task<QByteArray> DriveClient::download(QString id, qint64 maxBytes)
{
    // With alt=media Drive answers with the file's content; without it the answer would be the
    // file's metadata.
    QNetworkRequest request(url(QStringLiteral("drive/v3/files/") + QString::fromLatin1(QUrl::toPercentEncoding(id)),
                                {{QStringLiteral("alt"), QStringLiteral("media")}}));
    QByteArray verb("GET");
    // Named, not a default argument: a temporary inside co_await is unsafe with GCC 12.
    QByteArray noBody;
    // The caller's limit takes the place of the metadata limit here, since a backup may be of
    // another size altogether.
    const HttpResponse response = co_await m_client.sendCapped(std::move(verb), std::move(request), std::move(noBody),
                                                               maxBytes);
    checkAnswer(response);
    co_return response.body;
}

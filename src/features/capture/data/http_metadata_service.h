#pragma once

#include "core/network/web_fetch.h"
#include "features/capture/data/favicon_cache.h"
#include "features/capture/domain/metadata_service.h"

#include <QObject>
#include <QUrl>
#include <chrono>
#include <optional>

class QNetworkAccessManager;

// Looks pages up over HTTP(S): one request for the page, one for its icon,
// each limited in time; an icon whose bytes are an image goes into the
// favicon cache. May be deleted at any time, also by whoever awaited a fetch
// the moment it returns: a fetch still running then ends at once with what
// it had found, and touches nothing of the service.
class HttpMetadataService : public QObject, public MetadataService {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultTimeout = WebFetch::defaultTimeout;
    static constexpr int maxRedirects = WebFetch::maxRedirects;
    static constexpr qint64 maxIconBytes = 524288;
    // Pages are not needed whole for a title and an icon; what was read up to
    // this size is still read for them.
    static constexpr qint64 maxPageBytes = 4 * 1024 * 1024;

    // faviconFolder: the "favicons" folder in the application data folder.
    // timeout: the limit of each request, reading of the body included.
    explicit HttpMetadataService(QString faviconFolder, std::chrono::milliseconds timeout = defaultTimeout,
                                 QObject *parent = nullptr);
    ~HttpMetadataService() override;

    QCoro::Task<LinkMetadata> fetch(QString url) override;

    const FaviconCache &faviconCache() const { return m_cache; }

    // The page text decoded by the charset of its Content-Type: UTF-8,
    // ISO-8859-1 and US-ASCII strictly, any other or none as ISO-8859-1.
    // Nothing when the bytes are not valid in the named charset. A body cut
    // short may end inside a UTF-8 sequence; that tail is dropped.
    static std::optional<QString> decodeBody(const QByteArray &body, const QByteArray &contentType, bool truncated);

    // Whether a redirect from one address to another is followed: only to
    // web addresses with a host, and never from https down to http.
    static bool mayFollowRedirect(const QUrl &from, const QUrl &to);

private:
    struct Response {
        QUrl url; // where the answer came from, after any redirects
        QByteArray contentType;
        QByteArray body;
        bool truncated = false;
    };

    QCoro::Task<LinkMetadata> fetchOrThrow(QString url);
    // GET with the lookup's headers; a 200 response within the time limit,
    // else nothing. A body over maxBytes is cut there when truncate is set,
    // else the response is refused.
    QCoro::Task<std::optional<Response>> get(QUrl url, qint64 maxBytes, bool truncate);
    QCoro::Task<std::optional<QString>> downloadIcon(QUrl iconUri);

    QNetworkAccessManager *m_network;
    FaviconCache m_cache;
    std::chrono::milliseconds m_timeout;
};

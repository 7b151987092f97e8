#include "features/capture/data/http_metadata_service.h"

#include "core/network/reply_finished.h"
#include "core/network/reply_holder.h"
#include "core/utils/url_helpers.h"
#include "features/capture/domain/capture_text.h"
#include "features/capture/domain/image_sniff.h"
#include "features/capture/domain/page_html.h"
#include "features/capture/domain/page_text_decoding.h"

#include <QCoroFuture>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace {

const QByteArray userAgent = QByteArrayLiteral("Quillbox/1.0 (+metadata)");
const QByteArray acceptedTypes = QByteArrayLiteral("text/html,application/xhtml+xml");

bool isHttp(const QUrl &url)
{
    return WebFetch::isWebAddress(url);
}

// What the network callbacks share with the waiting coroutine. Held by
// shared pointer so a late callback never touches a finished coroutine.
struct TransferState {
    QByteArray body;
    qint64 maxBytes = 0;
    bool overflow = false;
    bool timedOut = false;
};

bool isRedirect(int status)
{
    return WebFetch::isRedirect(status);
}

void readAvailable(QNetworkReply *reply, TransferState &state)
{
    if (state.overflow || !reply->isOpen())
        return;
    state.body.append(reply->readAll());
    if (state.body.size() > state.maxBytes) {
        state.overflow = true;
        state.body.truncate(state.maxBytes);
        // Safe inside the reply's own signal: the waiting coroutine resumes
        // from the event loop (ReplyFinished), not from the finished signal
        // abort() emits here.
        reply->abort();
    }
}

struct ParsedPage {
    bool usable = false;
    std::optional<QString> title;
    std::optional<QUrl> icon;
};

} // namespace

HttpMetadataService::HttpMetadataService(QString faviconFolder, std::chrono::milliseconds timeout, QObject *parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)), m_cache(std::move(faviconFolder)), m_timeout(timeout)
{
    // Lookups are anonymous: no cookies are sent or kept.
    m_network->setCookieJar(nullptr);
}

HttpMetadataService::~HttpMetadataService() = default;

std::optional<QString> HttpMetadataService::decodeBody(const QByteArray &body, const QByteArray &contentType, bool truncated)
{
    return decodePageText(body, contentType, truncated);
}

bool HttpMetadataService::mayFollowRedirect(const QUrl &from, const QUrl &to)
{
    return WebFetch::mayFollowRedirect(from, to);
}

QCoro::Task<LinkMetadata> HttpMetadataService::fetch(QString url)
{
    try {
        co_return co_await fetchOrThrow(std::move(url));
    } catch (...) {
        co_return LinkMetadata::empty();
    }
}

QCoro::Task<LinkMetadata> HttpMetadataService::fetchOrThrow(QString url)
{
    const std::optional<QUrl> pageUri = toLaunchUri(url);
    if (!pageUri || !isHttp(*pageUri))
        co_return LinkMetadata::empty();

    std::optional<Response> page = co_await get(*pageUri, maxPageBytes, true);
    if (!page)
        co_return LinkMetadata::empty();

    // Decoding and parsing a page of some MiB takes a while: off the
    // interface thread, and given up after the request's time limit.
    auto parse = [body = std::move(page->body), contentType = page->contentType, truncated = page->truncated,
                  base = *pageUri, budget = m_timeout]() {
        ParsedPage parsed;
        const std::optional<QString> text = decodeBody(body, contentType, truncated);
        if (!text)
            return parsed;
        const PageHtml html(*text, budget);
        parsed.usable = html.isComplete();
        parsed.title = html.siteTitle();
        parsed.icon = html.faviconUri(base);
        return parsed;
    };
    const QPointer<HttpMetadataService> alive(this);
    const ParsedPage parsed = co_await QtConcurrent::run(std::move(parse));
    // The service may have been deleted while the page was parsed.
    if (!alive)
        co_return LinkMetadata::empty();
    if (!parsed.usable || !parsed.icon)
        co_return LinkMetadata::empty();

    LinkMetadata metadata;
    metadata.websiteName = parsed.title;
    if (const std::optional<QString> path = co_await downloadIcon(*parsed.icon)) {
        metadata.faviconUrl = uriText(*parsed.icon);
        metadata.faviconPath = *path;
    }
    co_return metadata;
}

QCoro::Task<std::optional<QString>> HttpMetadataService::downloadIcon(QUrl iconUri)
{
    // Only web addresses: no data:, file: or other schemes the network
    // stack could otherwise read.
    if (!isHttp(iconUri))
        co_return std::nullopt;
    const std::optional<Response> icon = co_await get(iconUri, maxIconBytes, false);
    if (!icon || icon->body.isEmpty())
        co_return std::nullopt;
    // An icon is an image by its bytes, whatever its Content-Type says: an
    // HTML error page served with 200 (or a script) is no icon.
    if (!sniffImageFormat(icon->body))
        co_return std::nullopt;
    // Named after the host that served the bytes: after a redirect the icon
    // belongs to where it was found, not to the address that pointed there.
    co_return m_cache.store(icon->url.host(), icon->body);
}

QCoro::Task<std::optional<HttpMetadataService::Response>> HttpMetadataService::get(QUrl url, qint64 maxBytes, bool truncate)
{
    // The limit covers the whole exchange, redirects and body included (a
    // transfer timeout would only limit the pauses between packets).
    const QDeadlineTimer deadline(m_timeout);

    // Redirects are followed here rather than by the network stack, so that
    // only web addresses are followed and the limit spans every hop.
    for (int redirects = 0;; ++redirects) {
        QNetworkRequest request(url);
        request.setRawHeader("User-Agent", userAgent);
        request.setRawHeader("Accept", acceptedTypes);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

        const ReplyHolder held(m_network->get(request));
        QNetworkReply *reply = held.get();
        auto state = std::make_shared<TransferState>();
        state->maxBytes = maxBytes;
        QObject::connect(reply, &QIODevice::readyRead, reply, [reply, state] { readAvailable(reply, *state); });

        auto *timer = new QTimer(reply);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, reply, [reply, state] {
            state->timedOut = true;
            reply->abort();
        });
        // Finished in time counts as in time, however late the coroutine resumes.
        QObject::connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
        timer->start(std::max<qint64>(0, deadline.remainingTime()));

        if (!co_await ReplyFinished(reply))
            co_return std::nullopt; // deleted with the manager: this service is gone too
        readAvailable(reply, *state);

        if (state->timedOut)
            co_return std::nullopt;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (isRedirect(status) && reply->hasRawHeader("Location")) {
            const QUrl target = WebFetch::redirectTarget(url, reply->rawHeader("Location"));
            if (redirects >= maxRedirects || !mayFollowRedirect(url, target))
                co_return std::nullopt;
            url = target;
            continue;
        }
        if (state->overflow ? !truncate : reply->error() != QNetworkReply::NoError)
            co_return std::nullopt;
        if (status != 200)
            co_return std::nullopt;

        Response response;
        response.url = url;
        response.contentType = reply->rawHeader("Content-Type");
        response.body = std::move(state->body);
        response.truncated = state->overflow;
        co_return response;
    }
}

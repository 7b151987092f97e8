/*
 * Plays an HTTP server on one thread's event loop. Bytes gather in a per-socket buffer until a
 * whole request is there, handle() picks an endpoint by path, and answer() writes the reply and
 * releases the connection for its next request. The endpoints share state: authorisation stores a
 * code, the token endpoint trades it for tokens, and the files endpoint accepts only access tokens
 * still in the set. State changes when a request is handled, even if its answer is delayed or
 * withheld. One counter numbers codes, tokens and files, so no two share a number.
 */
#include "support/fake_google_server.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include <nlohmann/json.hpp>

namespace {
// The ordered type writes keys in insertion order, so equal input gives equal bytes.
QByteArray json(const nlohmann::ordered_json &doc)
{
    return QByteArray::fromStdString(doc.dump());
}

// The replacement must come before percent-decoding, so that an encoded plus survives: "a+b%2Bc"
// becomes "a b%2Bc" here and "a b+c" in formValue().
QUrlQuery formOf(const QByteArray &body)
{
    // Form encoding writes blanks as '+'.
    QByteArray text = body;
    text.replace('+', ' ');
    return QUrlQuery(QString::fromLatin1(text));
}

QString formValue(const QUrlQuery &form, const char *name)
{
    return form.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

// Statuses without a case, such as a scripted 500, still get a phrase, which keeps the status line
// well formed.
QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    default: return "Error";
    }
}

// Splits a multipart/related body into its parts' headers and content.
struct Part {
    QHash<QByteArray, QByteArray> headers;
    QByteArray content;
};

// Sets `ok` only once the closing delimiter is reached. On malformed or cut-off input it returns
// the parts read so far with `ok` false, so callers must check the flag before they use the list.
QList<Part> parseMultipart(const QByteArray &body, const QByteArray &boundary, bool *ok)
{
    QList<Part> parts;
    *ok = false;
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    // The first delimiter must open the body; a preamble before it is rejected.
    if (pos != 0)
        return parts;
    for (;;) {
        pos += delimiter.size();
        // Two dashes right after a delimiter mark the end; anything that follows them is ignored.
        if (body.mid(pos, 2) == "--") {
            *ok = true;
            return parts;
        }
        if (body.mid(pos, 2) != "\r\n")
            return parts;
        pos += 2;
        const qsizetype headEnd = body.indexOf("\r\n\r\n", pos);
        if (headEnd < 0)
            return parts;
        Part part;
        // Splitting at '\n' leaves a '\r' on the lines, which trimmed() removes. Names are lowered
        // so that lookups don't depend on the sender's case.
        for (const QByteArray &line : body.mid(pos, headEnd - pos).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                part.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        const qsizetype contentStart = headEnd + 4;
        // The line break before a delimiter belongs to the delimiter, not to the content. Binary
        // content that itself ends in "\r\n" therefore keeps those two bytes.
        const qsizetype next = body.indexOf("\r\n" + delimiter, contentStart);
        if (next < 0)
            return parts;
        part.content = body.mid(contentStart, next - contentStart);
        parts.append(part);
        // Skips only the line break, so `pos` stands on the delimiter again, as the top of the
        // loop expects.
        pos = next + 2;
    }
}
} // namespace

FakeGoogleServer::FakeGoogleServer(QObject *parent) : QObject(parent)
{
    // Port 0 lets the system choose a free port, so servers in parallel test runs don't collide.
    // baseUrl() reads the chosen port back.
    m_server.listen(QHostAddress(QHostAddress::LocalHost), 0);
    connect(&m_server, &QTcpServer::newConnection, this, &FakeGoogleServer::onNewConnection);
}

FakeGoogleServer::~FakeGoogleServer()
{
    const auto sockets = m_connections.keys();
    // abort() can emit disconnected, whose handler edits this table and schedules a deletion. The
    // keys are copied, the table emptied and the signals cut first, so that handler doesn't run
    // during teardown.
    m_connections.clear();
    for (QTcpSocket *socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    m_server.close();
}

QUrl FakeGoogleServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()));
}

// Shares the counter with the other tokens but stays out of issuedSecrets.
QString FakeGoogleServer::grantRefreshToken()
{
    const QString token = QStringLiteral("rt-granted-%1").arg(++m_counter);
    m_refreshTokens.insert(token);
    return token;
}

// Counts upload attempts, not stored files: requests refused for a bad token or by uploadStatus
// are included.
int FakeGoogleServer::uploads() const
{
    int n = 0;
    for (const Request &r : driveRequests)
        n += r.path.startsWith(QLatin1String("/upload/")) ? 1 : 0;
    return n;
}

QString FakeGoogleServer::nowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

void FakeGoogleServer::onNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is drained.
    while (m_server.hasPendingConnections()) {
        QTcpSocket *socket = m_server.nextPendingConnection();
        m_connections.insert(socket, Connection());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_connections.remove(socket);
            // The socket is still emitting this signal, so it can't be deleted on the spot.
            socket->deleteLater();
        });
    }
}

// Handles buffered requests one at a time and stops while an answer is pending, which keeps
// replies in request order. It also runs from a queued call in answer(), possibly after the socket
// has gone, hence the table lookup before the pointer is used.
void FakeGoogleServer::onReadyRead(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    it->buffer += socket->readAll();
    while (!it->waiting) {
        const qsizetype headEnd = it->buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QList<QByteArray> lines = it->buffer.left(headEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        Request request;
        for (int i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        // Waits for the whole body. With a blank line found at offset 100 and a content-length of
        // 20, the request needs 100 + 4 + 20 = 124 bytes. A missing length counts as 0.
        if (it->buffer.size() < headEnd + 4 + length)
            return;
        request.method = requestLine.value(0);
        const QUrl target(QString::fromLatin1(requestLine.value(1)));
        request.path = target.path();
        // The query stays encoded until single values are read, so an encoded '&' inside a value
        // doesn't split it.
        request.query = QUrlQuery(target.query(QUrl::FullyEncoded));
        request.body = it->buffer.mid(headEnd + 4, length);
        // The request leaves the buffer and the flag is set before handling, because answer() may
        // run inside handle(): it clears the flag and checks the buffer for further requests.
        it->buffer.remove(0, headEnd + 4 + length);
        it->waiting = true;
        handle(socket, request);
        // Handling may have changed the table, so the old iterator isn't reused.
        it = m_connections.find(socket);
        if (it == m_connections.end())
            return;
    }
}

void FakeGoogleServer::answer(QTcpSocket *socket, int status, const QByteArray &body, const QByteArray &contentType,
                              const QList<QPair<QByteArray, QByteArray>> &extra)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\nContent-Type: " + contentType
                     + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    for (const auto &[name, value] : extra)
        out += name + ": " + value + "\r\n";
    out += "\r\n" + body;
    socket->write(out);
    auto it = m_connections.find(socket);
    if (it != m_connections.end()) {
        it->waiting = false;
        // A delayed answer has no read loop around it, so requests that arrived meanwhile need
        // this call to resume. Queuing it avoids re-entering onReadyRead() when the answer comes
        // from within its loop.
        if (!it->buffer.isEmpty())
            QMetaObject::invokeMethod(this, [this, socket] { onReadyRead(socket); }, Qt::QueuedConnection);
    }
}

// A negative delay leaves the connection marked as waiting, so later requests on it are held too.
// Zero answers before this call returns.
void FakeGoogleServer::answerLater(QTcpSocket *socket, int delayMs, int status, const QByteArray &body)
{
    if (delayMs < 0)
        return; // never
    if (delayMs == 0) {
        answer(socket, status, body);
        return;
    }
    // The client may hang up during the delay; the guard then turns null and the answer is
    // dropped. The body is captured by value because the caller's buffer won't last that long.
    QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(delayMs, this, [this, guard, status, body] {
        if (guard)
            answer(guard, status, body);
    });
}

void FakeGoogleServer::handle(QTcpSocket *socket, const Request &request)
{
    if (request.path == QLatin1String("/o/oauth2/v2/auth"))
        handleAuthorization(socket, request);
    else if (request.path == QLatin1String("/token"))
        handleToken(socket, request);
    else if (request.path == QLatin1String("/revoke"))
        handleRevoke(socket, request);
    else if (request.path.startsWith(QLatin1String("/drive/v3/files"))
             || request.path.startsWith(QLatin1String("/upload/drive/v3/files")))
        handleDrive(socket, request);
    else
        answer(socket, 404, json({{"error", "not_found"}}));
}

void FakeGoogleServer::handleAuthorization(QTcpSocket *socket, const Request &request)
{
    // Recorded before validation, so tests can inspect refused requests too.
    lastAuthorization = request.query;
    const auto param = [&request](const char *name) {
        return request.query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
    };
    const QString redirect = param("redirect_uri");
    const bool valid = request.method == "GET" && param("client_id") == clientId && param("response_type") == "code"
                       && param("code_challenge_method") == "S256" && !param("code_challenge").isEmpty()
                       && !param("state").isEmpty() && param("scope") == "https://www.googleapis.com/auth/drive.file"
                       && redirect.startsWith(QLatin1String("http://127.0.0.1:"));
    if (!valid) {
        answer(socket, 400, "<html>invalid request</html>", "text/html");
        return;
    }
    // Checked after validation: a malformed request gets its 400 even when consent never comes.
    if (consent == Consent::never)
        return;
    QUrl location(redirect);
    QUrlQuery back;
    QString state = param("state");
    if (consent == Consent::deny) {
        back.addQueryItem(QStringLiteral("error"), QStringLiteral("access_denied"));
    } else {
        const QString code = QStringLiteral("4/code-%1").arg(++m_counter);
        // The challenge and redirect address are kept with the code, since the exchange must prove
        // both.
        m_codes.insert(code, PendingCode{param("code_challenge"), redirect});
        issuedSecrets << code;
        back.addQueryItem(QStringLiteral("code"), QString::fromLatin1(QUrl::toPercentEncoding(code)));
        // The code remains redeemable here; only the state differs from what the client sent.
        if (consent == Consent::wrongState)
            state = QStringLiteral("forged-") + state;
    }
    back.addQueryItem(QStringLiteral("state"), QString::fromLatin1(QUrl::toPercentEncoding(state)));
    location.setQuery(back);
    answer(socket, 302, "<html>redirecting</html>", "text/html", {{"Location", location.toEncoded()}});
}

// Tokens become valid here, before a delayed answer goes out. In a fresh server's first approved
// flow, the code takes number 1, the access token 2 and the refresh token 3.
QByteArray FakeGoogleServer::issueTokens(bool withRefresh, const QString &scope)
{
    const QString access = QStringLiteral("ya29.access-%1").arg(++m_counter);
    m_accessTokens.insert(access);
    issuedSecrets << access;
    nlohmann::ordered_json doc{{"access_token", access.toStdString()},
                               {"expires_in", tokenExpiresIn},
                               {"scope", scope.toStdString()},
                               {"token_type", "Bearer"}};
    if (withRefresh) {
        const QString refresh = QStringLiteral("1//refresh-%1").arg(++m_counter);
        m_refreshTokens.insert(refresh);
        issuedSecrets << refresh;
        doc["refresh_token"] = refresh.toStdString();
    }
    return json(doc);
}

void FakeGoogleServer::handleToken(QTcpSocket *socket, const Request &request)
{
    const QUrlQuery form = formOf(request.body);
    // Client credentials are checked before the grant, so a refused client raises neither call
    // counter.
    if (request.method != "POST" || formValue(form, "client_id") != clientId
        || formValue(form, "client_secret") != clientSecret) {
        answer(socket, 401, json({{"error", "invalid_client"}}));
        return;
    }
    const QString grant = formValue(form, "grant_type");
    if (grant == QLatin1String("authorization_code")) {
        ++exchangeCalls;
        const QString code = formValue(form, "code");
        const auto pending = m_codes.constFind(code);
        const QByteArray verifier = formValue(form, "code_verifier").toLatin1();
        // PKCE's S256 method: the challenge is the verifier's SHA-256 in unpadded base64url. The
        // 32 hash bytes give 43 characters.
        const QString expected = QString::fromLatin1(
            QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        // The end check must come first, as the later conditions read through the iterator. A
        // failed attempt leaves the code usable.
        if (pending == m_codes.constEnd() || verifier.size() < 43 || pending->challenge != expected
            || pending->redirectUri != formValue(form, "redirect_uri")) {
            answerLater(socket, exchangeDelayMs, 400, json({{"error", "invalid_grant"}}));
            return;
        }
        m_codes.remove(code); // a code works once
        answerLater(socket, exchangeDelayMs, 200,
                    issueTokens(issueRefreshToken, QStringLiteral("https://www.googleapis.com/auth/drive.file")));
        return;
    }
    if (grant == QLatin1String("refresh_token")) {
        ++refreshCalls;
        // A scripted status wins over the token lookup, so even an unknown token gets it.
        if (refreshStatus != 0) {
            answerLater(socket, refreshDelayMs, refreshStatus, json({{"error", "scripted"}}));
            return;
        }
        if (!m_refreshTokens.contains(formValue(form, "refresh_token"))) {
            answerLater(socket, refreshDelayMs, 400, json({{"error", "invalid_grant"}}));
            return;
        }
        // No new refresh token is sent; the one presented stays valid.
        answerLater(socket, refreshDelayMs, 200,
                    issueTokens(false, QStringLiteral("https://www.googleapis.com/auth/drive.file")));
        return;
    }
    answer(socket, 400, json({{"error", "unsupported_grant_type"}}));
}

// The token is dropped even if the answer never comes, and an unknown token also gets 200. Access
// tokens remain until expireAccessTokens().
void FakeGoogleServer::handleRevoke(QTcpSocket *socket, const Request &request)
{
    ++revokeCalls;
    const QString token = formValue(formOf(request.body), "token");
    revokedTokens.append(token);
    m_refreshTokens.remove(token);
    answerLater(socket, revokeDelayMs, 200, "{}");
}

// Empty times and property maps are left out of the object rather than written as empty values.
QByteArray FakeGoogleServer::fileJson(const File &file) const
{
    nlohmann::ordered_json doc{{"id", file.id.toStdString()}, {"name", file.name.toStdString()}};
    if (!file.modifiedTime.isEmpty())
        doc["modifiedTime"] = file.modifiedTime.toStdString();
    if (!file.appProperties.isEmpty()) {
        nlohmann::ordered_json props = nlohmann::ordered_json::object();
        for (auto it = file.appProperties.begin(); it != file.appProperties.end(); ++it)
            props[it.key().toStdString()] = it.value().toStdString();
        doc["appProperties"] = props;
    }
    return json(doc);
}

void FakeGoogleServer::handleDrive(QTcpSocket *socket, const Request &request)
{
    // Logged before the token check, so refused calls show up as well.
    driveRequests.append(request);
    const QByteArray auth = request.headers.value("authorization");
    if (!auth.startsWith("Bearer ") || !m_accessTokens.contains(QString::fromLatin1(auth.mid(7)))) {
        answer(socket, 401, json({{"error", {{"code", 401}, {"message", "Invalid Credentials"}}}}));
        return;
    }
    const auto param = [&request](const char *name) {
        return request.query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
    };
    const bool upload = request.path.startsWith(QLatin1String("/upload/"));
    const QString prefix = upload ? QStringLiteral("/upload/drive/v3/files") : QStringLiteral("/drive/v3/files");
    // Skips the prefix and its slash: "/drive/v3/files/file-3" gives "file-3", and the bare
    // collection path gives an empty id.
    const QString id = request.path.mid(prefix.size() + 1);
    const auto findFile = [this, &id]() -> File * {
        for (File &f : files) {
            if (f.id == id)
                return &f;
        }
        return nullptr;
    };

    if (!upload && request.method == "GET" && id.isEmpty()) {
        // Only this exact query form is understood; a name containing a quote doesn't match and
        // gets 400.
        static const QRegularExpression query(QStringLiteral("^name = '([^']*)' and trashed = false$"));
        const auto match = query.match(param("q"));
        if (!match.hasMatch() || param("spaces") != QLatin1String("drive") || param("alt") != QLatin1String("json")
            || param("fields") != QLatin1String("files(id,name,modifiedTime,appProperties)")) {
            answer(socket, 400, json({{"error", "bad list request"}}));
            return;
        }
        QByteArray list = "{\"files\":[";
        bool first = true;
        for (const File &f : files) {
            if (f.trashed || f.name != match.captured(1))
                continue;
            if (!first)
                list += ',';
            first = false;
            list += fileJson(f);
        }
        list += "]}";
        // The list was built on arrival, so changes made during the delay don't show in it.
        answerLater(socket, listDelayMs, 200, list);
        return;
    }
    if (!upload && request.method == "GET") {
        // The lookup ignores the trashed flag, so a trashed file can still be fetched by id.
        File *file = findFile();
        if (!file || param("alt") != QLatin1String("media")) {
            answer(socket, 404, json({{"error", "not found"}}));
            return;
        }
        answerLater(socket, downloadDelayMs, 200, file->content);
        return;
    }
    if (upload && (request.method == "POST" || request.method == "PATCH")) {
        // A scripted failure returns before parsing, so no file is created or changed.
        if (uploadStatus != 0) {
            answer(socket, uploadStatus, json({{"error", "scripted"}}));
            return;
        }
        const QByteArray type = request.headers.value("content-type");
        static const QRegularExpression boundaryRe(QStringLiteral("^multipart/related;\\s*boundary=\"?([^\";]+)\"?"));
        const auto bm = boundaryRe.match(QString::fromLatin1(type));
        bool ok = false;
        const QList<Part> parts = bm.hasMatch() ? parseMultipart(request.body, bm.captured(1).toLatin1(), &ok)
                                                : QList<Part>();
        // Exactly two parts are expected, in order: JSON metadata, then the content.
        if (param("uploadType") != QLatin1String("multipart") || !ok || parts.size() != 2
            || !parts[0].headers.value("content-type").startsWith("application/json")) {
            answer(socket, 400, json({{"error", "bad multipart"}}));
            return;
        }
        // With exceptions turned off, bad JSON yields a discarded value, tested next.
        const nlohmann::json meta = nlohmann::json::parse(parts[0].content.toStdString(), nullptr, false);
        if (meta.is_discarded() || !meta.is_object()) {
            answer(socket, 400, json({{"error", "bad metadata"}}));
            return;
        }
        File *file = nullptr;
        if (request.method == "POST" && id.isEmpty()) {
            File created;
            created.id = QStringLiteral("file-%1").arg(++m_counter);
            files.append(created);
            // The pointer holds because nothing is appended to the list after this.
            file = &files.last();
        } else if (request.method == "PATCH") {
            file = findFile();
        }
        // Reached for a PATCH with an unknown id and for a POST that names one.
        if (!file) {
            answer(socket, 404, json({{"error", "not found"}}));
            return;
        }
        // Create and update share these steps. An update merges: an absent name or property keeps
        // its old value, and property values that aren't strings are skipped.
        if (meta.contains("name") && meta["name"].is_string())
            file->name = QString::fromStdString(meta["name"].get<std::string>());
        if (meta.contains("appProperties") && meta["appProperties"].is_object()) {
            for (auto it = meta["appProperties"].begin(); it != meta["appProperties"].end(); ++it) {
                if (it.value().is_string())
                    file->appProperties.insert(QString::fromStdString(it.key()),
                                               QString::fromStdString(it.value().get<std::string>()));
            }
        }
        file->content = parts[1].content;
        file->modifiedTime = nowText();
        answer(socket, 200, fileJson(*file));
        return;
    }
    answer(socket, 400, json({{"error", "unsupported"}}));
}

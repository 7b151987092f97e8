/*
 * Turns a byte stream into checked capture requests, and answers or faults back into
 * length-prefixed frames. A caller gives its read callback to the frame reader, hands the body it
 * gets to the parser and writes out what the frame builders return. Refusals travel as fault
 * values: one in the framing is fatal, one in the body is not, because the whole body has been
 * consumed by then and the next length follows. No state is kept between calls.
 */
#include "native_host/native_message.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <cstring>

namespace NativeMessage {

namespace {

// Reads exactly `size` bytes unless the input ends first; returns how many.
qint64 readFully(const ReadFunction &read, char *into, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        // A pipe may hand over 3 bytes of a 4-byte length, so the next read asks for the remaining
        // 1 at offset 3. End of input and a read error both leave a short count.
        const qint64 n = read(into + done, size - done);
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

Fault fault(const char *code, const char *message, bool fatal = false)
{
    return Fault{QString::fromLatin1(code), QString::fromLatin1(message), fatal};
}

bool isUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() is lazy: the conversion to QString does the work, so hasError() has meaning only
    // after it. Stateless makes a sequence cut off at the end an error.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QByteArray frameOf(QJsonObject object)
{
    QByteArray body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    if (body.size() > qsizetype(kMaxOutgoing)) {
        // Never reached with the bounded texts of an answer; kept so that a
        // message the browser would drop cannot be written.
        body = QByteArrayLiteral(R"({"status":"error","error":"too-large","message":"The answer is too large."})");
    }
    const quint32 length = quint32(body.size());
    char prefix[4];
    std::memcpy(prefix, &length, sizeof prefix);
    // The size is passed because the prefix holds zero bytes, at which a plain C string would end.
    // An 18-byte body gives a 22-byte frame.
    return QByteArray(prefix, sizeof prefix) + body;
}

} // namespace

std::variant<QByteArray, Fault, EndOfInput> readFrame(const ReadFunction &read)
{
    char prefix[4];
    const qint64 got = readFully(read, prefix, sizeof prefix);
    if (got == 0)
        return EndOfInput{};
    if (got < qint64(sizeof prefix))
        return fault("truncated-length", "The message ended inside its length.", true);
    quint32 length = 0;
    std::memcpy(&length, prefix, sizeof length);
    // Checked before the allocation: 65536 passes, 65537 is refused with its body left unread,
    // hence fatal. A length of 0 gives an empty body, which parseRequest refuses as not JSON.
    if (length > kMaxIncoming)
        return fault("too-large", "The message is larger than 64 KiB.", true);
    QByteArray body(qsizetype(length), Qt::Uninitialized);
    if (readFully(read, body.data(), length) < qint64(length))
        return fault("truncated-message", "The input ended inside a message.", true);
    return body;
}

std::variant<BrowserCapture, Fault> parseRequest(const QByteArray &body)
{
    if (!isUtf8(body))
        return fault("invalid-utf8", "The message is not valid UTF-8.");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return fault("not-json", "The message is not JSON.");
    if (!document.isObject())
        return fault("bad-request", "The message is not a JSON object.");
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        if (key != QLatin1String("action") && key != QLatin1String("url") && key != QLatin1String("title")
            && key != QLatin1String("description"))
            return fault("bad-request", "The message has an unknown field.");
        if (!it.value().isString())
            return fault("bad-request", "A field of the message is not a string.");
    }
    if (object.value(QLatin1String("action")).toString() != QLatin1String("save"))
        return fault("bad-request", "The message asks for no known action.");
    // A missing title or description becomes an empty string. Both are trimmed before they are
    // measured; the url is taken as sent.
    BrowserCapture capture{object.value(QLatin1String("url")).toString(),
                           object.value(QLatin1String("title")).toString().trimmed(),
                           object.value(QLatin1String("description")).toString().trimmed()};
    if (!BrowserCaptureLine::isWebAddress(capture.url))
        return fault("bad-request", "The address is not a web address.");
    if (capture.title.size() > BrowserCaptureLine::kMaxTitle
        || capture.description.size() > BrowserCaptureLine::kMaxDescription)
        return fault("bad-request", "The title or the description is too long.");
    return capture;
}

QByteArray frameFor(const CaptureAnswer &answer)
{
    QJsonObject object{{QStringLiteral("status"), BrowserCaptureLine::statusName(answer.status)}};
    // Category goes out with a duplicate only, message and code with an error only; for other
    // statuses the object holds just the status.
    if (answer.status == CaptureAnswer::Status::Duplicate)
        object.insert(QStringLiteral("category"), answer.category.left(BrowserCaptureLine::kMaxTitle));
    if (answer.status == CaptureAnswer::Status::Error) {
        object.insert(QStringLiteral("message"), answer.message.left(BrowserCaptureLine::kMaxMessage));
        if (!answer.code.isEmpty())
            object.insert(QStringLiteral("error"), answer.code);
    }
    return frameOf(object);
}

QByteArray frameFor(const Fault &fault)
{
    return frameOf(QJsonObject{{QStringLiteral("status"), QStringLiteral("error")},
                               {QStringLiteral("error"), fault.code},
                               {QStringLiteral("message"), fault.message.left(BrowserCaptureLine::kMaxMessage)}});
}

} // namespace NativeMessage

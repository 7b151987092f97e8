/*
 * Turns a browser capture, and the answer to it, into one line of text each and back again. Both
 * directions share one form: a prefix telling the two kinds apart, a JSON object in base64, and a
 * newline. The writing side goes through lineOf, the reading side through objectOfLine and then
 * onlyStrings, so nothing reaches a struct before its size, encoding, keys and value types have
 * been checked. No state is kept between calls. Writer and reader must change together, since the
 * reader refuses any key it doesn't know.
 */
#include "features/capture/domain/browser_capture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace BrowserCaptureLine {

namespace {

// Shared by both directions, which must agree on alphabet and padding. Base64 output holds no
// newline, so the one lineOf appends is the only one after the prefix.
constexpr auto kBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray lineOf(const char *prefix, const QJsonObject &object)
{
    return QByteArray(prefix) + QJsonDocument(object).toJson(QJsonDocument::Compact).toBase64(kBase64) + '\n';
}

// The JSON object of a line that starts with `prefix`, when the line is
// exactly one such object and nothing else.
std::optional<QJsonObject> objectOfLine(const QByteArray &line, const char *prefix)
{
    // The size is checked before any decoding, so an oversized line costs no more than this
    // comparison. The limit counts the prefix and the newline too.
    if (line.size() > kMaxLine || !line.startsWith(prefix) || !line.endsWith('\n'))
        return std::nullopt;
    const QByteArray encoded = line.mid(qsizetype(qstrlen(prefix))).chopped(1);
    // Without the abort flag Qt skips characters outside the alphabet, and a second line or stray
    // spaces inside the text would pass unnoticed.
    const auto decoded = QByteArray::fromBase64Encoding(encoded, kBase64 | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*decoded, &error);
    // An empty payload decodes to no bytes and ends here as a parse error; a JSON array parses but
    // is refused as well.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// Only the named keys, each a string no longer than its bound.
bool onlyStrings(const QJsonObject &object, std::initializer_list<std::pair<const char *, qsizetype>> allowed)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const auto &[key, bound] : allowed) {
            if (it.key() == QLatin1String(key)) {
                known = it.value().isString() && it.value().toString().size() <= bound;
                break;
            }
        }
        if (!known)
            return false;
    }
    return true;
}

} // namespace

bool isWebAddress(const QString &url)
{
    if (url.isEmpty() || url.size() > kMaxUrl)
        return false;
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme();
    return parsed.isValid() && !parsed.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QByteArray lineFor(const BrowserCapture &capture)
{
    // Text over its bound is refused with an empty result, not cut as in an answer.
    if (!isWebAddress(capture.url) || capture.title.size() > kMaxTitle || capture.description.size() > kMaxDescription)
        return {};
    QJsonObject object{{QStringLiteral("url"), capture.url}};
    if (!capture.title.isEmpty())
        object.insert(QStringLiteral("title"), capture.title);
    if (!capture.description.isEmpty())
        object.insert(QStringLiteral("description"), capture.description);
    return lineOf(capturePrefix, object);
}

std::optional<BrowserCapture> captureOfLine(const QByteArray &line)
{
    const auto object = objectOfLine(line, capturePrefix);
    if (!object
        || !onlyStrings(*object, {{"url", kMaxUrl}, {"title", kMaxTitle}, {"description", kMaxDescription}}))
        return std::nullopt;
    // An absent key reads as an empty string. That restores a title or description lineFor left
    // out, while a missing url fails the address check below.
    BrowserCapture capture{object->value(QLatin1String("url")).toString(),
                           object->value(QLatin1String("title")).toString(),
                           object->value(QLatin1String("description")).toString()};
    if (!isWebAddress(capture.url))
        return std::nullopt;
    return capture;
}

QString statusName(CaptureAnswer::Status status)
{
    switch (status) {
    case CaptureAnswer::Status::Saved:
        return QStringLiteral("saved");
    case CaptureAnswer::Status::Cancelled:
        return QStringLiteral("cancelled");
    case CaptureAnswer::Status::Duplicate:
        return QStringLiteral("duplicate");
    case CaptureAnswer::Status::Error:
        // Leaves the switch so that a value outside the enum also reads as "error".
        break;
    }
    return QStringLiteral("error");
}

std::optional<CaptureAnswer::Status> statusOfName(const QString &name)
{
    // Searching through statusName keeps the spellings in one place, but a new status must be
    // added to this list or its lines are refused on reading.
    for (auto status : {CaptureAnswer::Status::Saved, CaptureAnswer::Status::Cancelled,
                        CaptureAnswer::Status::Duplicate, CaptureAnswer::Status::Error}) {
        if (statusName(status) == name)
            return status;
    }
    return std::nullopt;
}

QByteArray lineFor(const CaptureAnswer &answer)
{
    QJsonObject object{{QStringLiteral("status"), statusName(answer.status)}};
    // Inserted even when empty, because answerOfLine requires the key to be present for this
    // status.
    if (answer.status == CaptureAnswer::Status::Duplicate)
        object.insert(QStringLiteral("category"), answer.category.left(kMaxTitle));
    if (answer.status == CaptureAnswer::Status::Error)
        object.insert(QStringLiteral("message"), answer.message.left(kMaxMessage));
    return lineOf(answerPrefix, object);
}

std::optional<CaptureAnswer> answerOfLine(const QByteArray &line)
{
    const auto object = objectOfLine(line, answerPrefix);
    if (!object || !onlyStrings(*object, {{"status", 16}, {"category", kMaxTitle}, {"message", kMaxMessage}}))
        return std::nullopt;
    const auto status = statusOfName(object->value(QLatin1String("status")).toString());
    if (!status)
        return std::nullopt;
    // For example, "saved" with a category is refused below (present, but not a duplicate), and so
    // is "error" without a message.
    CaptureAnswer answer{*status, object->value(QLatin1String("category")).toString(),
                         object->value(QLatin1String("message")).toString()};
    // Each field belongs to one status only.
    if ((object->contains(QLatin1String("category")) != (*status == CaptureAnswer::Status::Duplicate))
        || (object->contains(QLatin1String("message")) != (*status == CaptureAnswer::Status::Error)))
        return std::nullopt;
    return answer;
}

} // namespace BrowserCaptureLine

/*
 * Turns the bytes of a page into text by the charset its Content-Type names. UTF-8 and US-ASCII
 * refuse invalid bytes, while everything else is read as Latin-1, which has a character for each
 * byte and so cannot fail.
 */
#include "features/capture/domain/page_text_decoding.h"

#include <QList>
#include <QStringDecoder>

namespace {

QByteArray charsetOf(const QByteArray &contentType)
{
    const QList<QByteArray> parts = contentType.split(';');
    // Part 0 is the media type, so parameters start at 1. The first charset parameter decides, and
    // Charset="UTF-8" gives utf-8.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed();
        const qsizetype eq = parameter.indexOf('=');
        if (eq < 0 || parameter.left(eq).trimmed().toLower() != "charset")
            continue;
        QByteArray value = parameter.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value.trimmed().toLower();
    }
    return {};
}

// Drops a UTF-8 sequence that the cut left incomplete at the end.
QByteArray withoutCutUtf8Tail(const QByteArray &bytes)
{
    qsizetype lead = bytes.size();
    int continuation = 0;
    // A sequence has at most three continuation bytes after its lead. For a tail of E2 82 the lead
    // expects 3 bytes and 2 are there, so both are dropped; E2 82 AC is whole and stays.
    while (lead > 0 && continuation < 3 && (uchar(bytes[lead - 1]) & 0xC0) == 0x80) {
        --lead;
        ++continuation;
    }
    if (lead == 0)
        return bytes;
    const uchar first = uchar(bytes[lead - 1]);
    const int expected = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    if (expected > continuation + 1)
        return bytes.left(lead - 1);
    return bytes;
}

} // namespace

std::optional<QString> decodePageText(const QByteArray &body, const QByteArray &contentType, bool truncated)
{
    const QByteArray charset = charsetOf(contentType);
    if (charset == "utf-8") {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        // Only a cut body may lose its tail; in a whole one an incomplete end counts as an error.
        QString text = decoder.decode(truncated ? withoutCutUtf8Tail(body) : body);
        if (decoder.hasError())
            return std::nullopt;
        return text;
    }
    if (charset == "us-ascii") {
        for (const char c : body) {
            if (uchar(c) > 0x7F)
                return std::nullopt;
        }
    }
    return QString::fromLatin1(body);
}

/*
 * Writes what the command line prints: results to stdout, errors to stderr, as plain text,
 * tab-separated lines or JSON. JSON takes two routes: linkJson() builds an object for json() to
 * print, while appendLinksJson() writes the text of a list directly, with the same keys in the
 * same order. The append functions only fill the caller's buffer, so nothing reaches stdout until
 * the caller, or the flush callback, writes it.
 */
#include "cli/cli_output.h"

#include <cstdio>
#include <string>

namespace {
std::string utf8(const QString &s)
{
    return s.toStdString();
}

// An absent value becomes JSON null, while a present but empty string stays "", so a reader can
// tell the two apart.
nlohmann::ordered_json textOrNull(const std::optional<QString> &v)
{
    return v ? nlohmann::ordered_json(utf8(*v)) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json instantOrNull(const std::optional<Instant> &v)
{
    return v ? nlohmann::ordered_json(utf8(v->toIsoString())) : nlohmann::ordered_json(nullptr);
}
} // namespace

void CliOutput::out(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

void CliOutput::out(const QString &text)
{
    out(text.toUtf8());
}

void CliOutput::err(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

void CliOutput::json(const nlohmann::ordered_json &value)
{
    // Indents by two spaces and keeps non-ASCII as UTF-8. With the replace handler, invalid UTF-8
    // in a value comes out as U+FFFD; the default handler would throw.
    const std::string text = value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

nlohmann::ordered_json CliOutput::linkJson(const Link &l, const QString &categoryPath)
{
    // The ordered object prints keys in the order they are assigned. appendLinksJson() repeats
    // these keys by hand, so a key added, renamed or moved here has to change there too.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["id"] = utf8(l.id);
    j["title"] = utf8(l.title);
    j["url"] = utf8(l.url);
    j["category"] = utf8(categoryPath);
    j["categoryId"] = utf8(l.categoryId);
    j["description"] = textOrNull(l.description);
    j["websiteName"] = textOrNull(l.websiteName);
    j["faviconUrl"] = textOrNull(l.faviconUrl);
    j["faviconPath"] = textOrNull(l.faviconPath);
    j["isFavorite"] = l.isFavorite;
    j["openCount"] = l.openCount;
    j["createdAt"] = utf8(l.createdAt.toIsoString());
    j["updatedAt"] = utf8(l.updatedAt.toIsoString());
    j["lastOpenedAt"] = instantOrNull(l.lastOpenedAt);
    return j;
}

QString CliOutput::linkLine(const Link &l, const QString &categoryPath)
{
    QByteArray line;
    // The returned line already ends with a line feed.
    appendLinkLine(line, l, categoryPath);
    return QString::fromUtf8(line);
}

void CliOutput::appendLinkLine(QByteArray &out, const Link &l, const QString &categoryPath)
{
    // Tab, line feed and carriage return are single bytes in UTF-8 and never
    // part of another character, so they can be replaced after converting.
    auto field = [&out](const QString &text) {
        // Only the bytes added by this field are scanned, so the tabs already written as
        // separators survive. A title "a\tb" becomes "a b", which keeps every link at three
        // columns on one line.
        const qsizetype start = out.size();
        out += text.toUtf8();
        char *bytes = out.data();
        for (qsizetype i = start; i < out.size(); ++i) {
            if (bytes[i] == '\t' || bytes[i] == '\n' || bytes[i] == '\r')
                bytes[i] = ' ';
        }
    };
    field(l.title);
    out += '\t';
    field(l.url);
    out += '\t';
    field(categoryPath);
    out += '\n';
}

namespace {
// A JSON string as the JSON library writes it with non-ASCII kept: quote,
// backslash and control characters escaped, the rest as UTF-8 (a lone
// surrogate as "?", as QString::toUtf8() writes it). Encoded straight
// from UTF-16 into the output: a list prints some fourteen of these a link.
void appendJsonString(std::string &out, const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    const char16_t *s = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype n = text.size();
    const size_t start = out.size();
    // At most three bytes per UTF-16 unit (a pair makes four of two), six
    // for an escaped control character, and the quotes.
    out.resize(start + size_t(n) * 6 + 2);
    char *d = out.data() + start;
    *d++ = '"';
    for (qsizetype i = 0; i < n; ++i) {
        char32_t u = s[i];
        if (u < 0x80) {
            switch (u) {
            case '"': *d++ = '\\'; *d++ = '"'; break;
            case '\\': *d++ = '\\'; *d++ = '\\'; break;
            case '\b': *d++ = '\\'; *d++ = 'b'; break;
            case '\f': *d++ = '\\'; *d++ = 'f'; break;
            case '\n': *d++ = '\\'; *d++ = 'n'; break;
            case '\r': *d++ = '\\'; *d++ = 'r'; break;
            case '\t': *d++ = '\\'; *d++ = 't'; break;
            default:
                if (u < 0x20) {
                    *d++ = '\\';
                    *d++ = 'u';
                    *d++ = '0';
                    *d++ = '0';
                    *d++ = hex[u >> 4];
                    *d++ = hex[u & 0xf];
                } else {
                    *d++ = char(u);
                }
            }
            continue;
        }
        if (u >= 0xd800 && u <= 0xdfff) {
            if (u <= 0xdbff && i + 1 < n && s[i + 1] >= 0xdc00 && s[i + 1] <= 0xdfff) {
                // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + (0x3D <<
                // 10) + 0x200 = 0x1F600, written below as F0 9F 98 80.
                u = 0x10000 + ((u - 0xd800) << 10) + (s[i + 1] - 0xdc00);
                ++i;
            } else {
                *d++ = '?';
                // Only this unit is consumed; the next one is examined on its own and may be an
                // ordinary character.
                continue;
            }
        }
        // The code point's size picks two, three or four bytes: U+00E9 becomes C3 A9, U+20AC
        // becomes E2 82 AC.
        if (u < 0x800) {
            *d++ = char(0xc0 | (u >> 6));
            *d++ = char(0x80 | (u & 0x3f));
        } else if (u < 0x10000) {
            *d++ = char(0xe0 | (u >> 12));
            *d++ = char(0x80 | ((u >> 6) & 0x3f));
            *d++ = char(0x80 | (u & 0x3f));
        } else {
            *d++ = char(0xf0 | (u >> 18));
            *d++ = char(0x80 | ((u >> 12) & 0x3f));
            *d++ = char(0x80 | ((u >> 6) & 0x3f));
            *d++ = char(0x80 | (u & 0x3f));
        }
    }
    *d++ = '"';
    // Cuts off the unused part of the reservation; text before start is untouched.
    out.resize(size_t(d - out.data()));
}

void appendOptional(std::string &out, const std::optional<QString> &v)
{
    if (v)
        appendJsonString(out, *v);
    else
        out += "null";
}
} // namespace

// Whatever was not flushed, at least the closing bracket, is still in out on return, and the
// caller has to write it. With an empty flush function the whole list stays in out.
void CliOutput::appendLinksJson(std::string &out, const QList<ListedLink> &links,
                                const std::function<void(std::string &)> &flush)
{
    // 1 << 20 is 1,048,576 bytes. The size is checked after each whole link, so the buffer can
    // pass it by up to one link's text.
    constexpr size_t kFlushBytes = size_t(1) << 20;
    if (links.isEmpty()) {
        out += "[]\n";
        return;
    }
    out += "[\n";
    for (qsizetype i = 0; i < links.size(); ++i) {
        // The link pointer is followed unchecked, so each entry must point to a link that lives
        // until this call returns.
        const Link &l = *links[i].link;
        out += "  {\n    \"id\": ";
        appendJsonString(out, l.id);
        out += ",\n    \"title\": ";
        appendJsonString(out, l.title);
        out += ",\n    \"url\": ";
        appendJsonString(out, l.url);
        out += ",\n    \"category\": ";
        appendJsonString(out, links[i].categoryPath);
        out += ",\n    \"categoryId\": ";
        appendJsonString(out, l.categoryId);
        out += ",\n    \"description\": ";
        appendOptional(out, l.description);
        out += ",\n    \"websiteName\": ";
        appendOptional(out, l.websiteName);
        out += ",\n    \"faviconUrl\": ";
        appendOptional(out, l.faviconUrl);
        out += ",\n    \"faviconPath\": ";
        appendOptional(out, l.faviconPath);
        out += ",\n    \"isFavorite\": ";
        out += l.isFavorite ? "true" : "false";
        out += ",\n    \"openCount\": ";
        out += std::to_string(l.openCount);
        out += ",\n    \"createdAt\": ";
        appendJsonString(out, l.createdAt.toIsoString());
        out += ",\n    \"updatedAt\": ";
        appendJsonString(out, l.updatedAt.toIsoString());
        out += ",\n    \"lastOpenedAt\": ";
        appendOptional(out, l.lastOpenedAt ? std::optional<QString>(l.lastOpenedAt->toIsoString()) : std::nullopt);
        // Only the last link goes without a comma, since JSON allows no trailing one.
        out += i + 1 < links.size() ? "\n  },\n" : "\n  }\n";
        if (flush && out.size() >= kFlushBytes) {
            flush(out);
            // The flushed bytes would otherwise be handed over again with the next batch.
            out.clear();
        }
    }
    out += "]\n";
}

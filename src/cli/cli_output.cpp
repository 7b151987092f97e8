/*
 * Turns links into the two printed forms, JSON and tab-separated lines, and writes bytes to the
 * standard streams. JSON comes by two routes that must stay in step: linkJson() builds a tree for
 * json() to print, while appendLinksJson() writes the same fields by hand. The append functions
 * only fill the caller's buffer, which needs a separate call to reach the terminal.
 */
#include "cli/cli_output.h"

#include <cstdio>
#include <string>

namespace {
std::string utf8(const QString &s)
{
    return s.toStdString();
}

// A missing value becomes null rather than a missing key, so each printed link has the same set of
// keys.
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
    // The length is passed on, so a zero byte in the text doesn't cut the output short. stdout
    // stays buffered here; main() flushes it once the command has ended.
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
    // Two spaces of indent, non-ASCII kept as UTF-8, and invalid UTF-8 replaced; with the default
    // error handler dump() would throw on it.
    const std::string text = value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

nlohmann::ordered_json CliOutput::linkJson(const Link &l, const QString &categoryPath)
{
    // An ordered_json prints its keys in the order they were added. A key added, moved or renamed
    // here needs the same change in appendLinksJson().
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
    appendLinkLine(line, l, categoryPath);
    return QString::fromUtf8(line);
}

void CliOutput::appendLinkLine(QByteArray &out, const Link &l, const QString &categoryPath)
{
    // Tab, line feed and carriage return are single bytes in UTF-8 and never
    // part of another character, so they can be replaced after converting.
    auto field = [&out](const QString &text) {
        // Only the bytes from here on are scanned, because the buffer already holds the tabs and
        // line feeds that separate earlier fields. A title "a<TAB>b" becomes "a b", so each line
        // keeps exactly two tabs.
        const qsizetype start = out.size();
        out += text.toUtf8();
        // Asked for after the append, which may have moved the buffer.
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
// backslash and control characters escaped, the rest as UTF-8.
void appendJsonString(std::string &out, const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    out += '"';
    for (const char c : utf8) {
        // Where char is signed, the bytes of é (0xC3 0xA9) are negative and would pass for control
        // characters in the test below.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (u < 0x20) {
                // The control characters without a short form: 0x1f gives the digits 1 and f after
                // the two zeros, so 001f.
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 0xf];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void appendOptional(std::string &out, const std::optional<QString> &v)
{
    if (v)
        appendJsonString(out, *v);
    else
        out += "null";
}
} // namespace

void CliOutput::appendLinksJson(std::string &out, const QList<ListedLink> &links)
{
    // The library prints an empty array as [] on one line, which the layout of the loop can't
    // give. The line feed is the one json() adds.
    if (links.isEmpty()) {
        out += "[]\n";
        return;
    }
    out += "[\n";
    for (qsizetype i = 0; i < links.size(); ++i) {
        // ListedLink only points at its link, so the caller must keep the links alive until this
        // returns.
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
        // A comma follows each object but the last: of three links, those at 0 and 1 get one and
        // the one at 2 doesn't.
        out += i + 1 < links.size() ? "\n  },\n" : "\n  }\n";
    }
    out += "]\n";
}

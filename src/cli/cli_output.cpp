#include "cli/cli_output.h"

#include <cstdio>

namespace {
std::string utf8(const QString &s)
{
    return s.toStdString();
}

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
    const std::string text = value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

nlohmann::ordered_json CliOutput::linkJson(const Link &l, const QString &categoryPath)
{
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

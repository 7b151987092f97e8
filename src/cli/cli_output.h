#pragma once

#include "features/links/domain/link.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <nlohmann/json.hpp>

#include <functional>

// Writing to the terminal: stdout for results, stderr for notes and errors.
namespace CliOutput {
void out(const QByteArray &bytes);
void out(const QString &text);
void err(const QString &text);
void json(const nlohmann::ordered_json &value);

// A link as printed by the listing commands.
nlohmann::ordered_json linkJson(const Link &link, const QString &categoryPath);
// "title<TAB>url<TAB>category path".
QString linkLine(const Link &link, const QString &categoryPath);
// The same line appended as UTF-8: listing tens of thousands of links builds
// one buffer and no line of its own.
void appendLinkLine(QByteArray &out, const Link &link, const QString &categoryPath);

struct ListedLink {
    const Link *link;
    QString categoryPath;
};
// The JSON array of linkJson() objects, written straight into one buffer:
// the same bytes as json() would print, without building a tree of tens of
// thousands of objects first. With `flush`, it is handed the buffer whenever
// it holds more than about a megabyte and empties it: the output goes out
// as it is made instead of through one buffer the size of all of it.
void appendLinksJson(std::string &out, const QList<ListedLink> &links,
                     const std::function<void(std::string &)> &flush = {});
} // namespace CliOutput

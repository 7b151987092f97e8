/*
 * Pairs links with their category paths, sorts them and prints them as JSON or as lines of text.
 */
#include "cli/commands/link_listing.h"

#include "cli/cli_output.h"

#include <algorithm>
#include <cstdio>
#include <string>

QList<Listed> listed(const QList<Link> &links, const CategoryPaths &paths)
{
    QList<Listed> out;
    out.reserve(links.size());
    for (const Link &l : links)
        out.append({l, paths.pathOf(l.categoryId)});
    // Case is ignored, and links equal in both path and title keep their incoming order.
    std::stable_sort(out.begin(), out.end(), [](const Listed &a, const Listed &b) {
        if (const int byPath = a.path.compare(b.path, Qt::CaseInsensitive); byPath != 0)
            return byPath < 0;
        return a.link.title.compare(b.link.title, Qt::CaseInsensitive) < 0;
    });
    return out;
}

void printLinks(const QList<Listed> &links, bool json)
{
    if (json) {
        QList<CliOutput::ListedLink> listed;
        listed.reserve(links.size());
        // Each entry points at a link inside `links`, which outlives this call.
        for (const Listed &l : links)
            listed.append({&l.link, l.path});
        std::string text;
        text.reserve(size_t(1) << 21);
        const auto write = [](std::string &bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); };
        CliOutput::appendLinksJson(text, listed, write);
        // Puts out what `text` still holds once the array is complete.
        write(text);
        return;
    }
    QByteArray text;
    // Only a starting size: 10 links reserve 1280 bytes, and longer lines make it grow.
    text.reserve(links.size() * 128);
    for (const Listed &l : links)
        CliOutput::appendLinkLine(text, l.link, l.path);
    CliOutput::out(text);
}

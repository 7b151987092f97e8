// Writing a library of 100,000 links in 1,000 categories as a browser
// bookmark file, beside a plain loop that writes the same bytes from rows
// already in file order (no tree to walk, nothing to sort or look up).
// Prints the ratio; the target is at most 1.2x.
#include "ratio_reporter.h"
#include "features/bookmark_export/domain/netscape_bookmark_writer.h"

#include <QHash>

#include <cstdio>
#include <cstdlib>

namespace {

struct Library {
    QList<Category> categories;
    QList<Link> links;
};

const Library &library()
{
    static const Library lib = [] {
        Library d;
        for (int i = 0; i < 1000; ++i) {
            Category c;
            c.id = QStringLiteral("0b7e5a4c-1d2f-4a3b-8c9d-%1").arg(i, 12, 10, QChar(u'0'));
            if (i >= 100)
                c.parentId = QStringLiteral("0b7e5a4c-1d2f-4a3b-8c9d-%1").arg(i % 100, 12, 10, QChar(u'0'));
            c.name = QStringLiteral("Category %1 & friends").arg(i, 4, 10, QChar(u'0'));
            c.createdAt = Instant::fromUtc(2024, 1, 1).plusSeconds(i);
            c.updatedAt = c.createdAt.plusSeconds(60);
            d.categories.append(c);
        }
        for (int i = 0; i < 100000; ++i) {
            Link l;
            l.id = QStringLiteral("4f1c2d3e-5a6b-4c7d-9e8f-%1").arg(i, 12, 10, QChar(u'0'));
            l.categoryId = d.categories[i % 1000].id;
            l.title = QStringLiteral("An ordinary page title, number %1").arg(i, 6, 10, QChar(u'0'));
            l.url = QStringLiteral("https://site%1.example.com/articles/%2?ref=feed&x=1").arg(i % 997).arg(i);
            if (i % 3 == 0)
                l.description = QStringLiteral("A short note about why this link was saved.");
            l.isFavorite = i % 10 == 0;
            l.createdAt = Instant::fromUtc(2024, 6, 1).plusSeconds(i);
            l.updatedAt = l.createdAt;
            d.links.append(l);
        }
        return d;
    }();
    return lib;
}

// The baseline's rows: each line of the file as the literal pieces around
// its one or two texts, in file order.
struct Row {
    enum Kind { Open, Close, Bookmark } kind;
    int indent;
    const Category *category = nullptr;
    const Link *link = nullptr;
};

void walk(const QHash<QString, QList<const Category *>> &children, const QHash<QString, QList<const Link *>> &links,
          const QList<const Category *> &list, int depth, QList<Row> &rows)
{
    for (const Category *c : list) {
        rows.append({Row::Open, std::min(depth, 16), c, nullptr});
        walk(children, links, children.value(c->id), depth + 1, rows);
        for (const Link *l : links.value(c->id))
            rows.append({Row::Bookmark, std::min(depth + 1, 16), nullptr, l});
        rows.append({Row::Close, std::min(depth, 16), c, nullptr});
    }
}

const QList<Row> &rows()
{
    static const QList<Row> out = [] {
        const Library &lib = library();
        QHash<QString, QList<const Category *>> children;
        QHash<QString, QList<const Link *>> links;
        for (const Category &c : lib.categories)
            children[c.parentId.value_or(QString())].append(&c);
        for (const Link &l : lib.links)
            links[l.categoryId].append(&l);
        // Names carry zero-padded serials and links are made oldest first,
        // so creation order is the writer's order.
        QList<Row> r;
        walk(children, links, children.value(QString()), 1, r);
        return r;
    }();
    return out;
}

void escaped(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // Most texts need no reference: appended whole.
    if (!utf8.contains('&') && !utf8.contains('<') && !utf8.contains('>') && !utf8.contains('"') &&
        !utf8.contains('\'')) {
        out += utf8;
        return;
    }
    for (const char ch : utf8) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += ch;
        }
    }
}

void dates(QByteArray &out, const Instant &added, const Instant &modified)
{
    out += " ADD_DATE=\"";
    out += QByteArray::number(qlonglong(added.seconds()));
    out += "\" LAST_MODIFIED=\"";
    out += QByteArray::number(qlonglong(modified.seconds()));
    out += '"';
}

QByteArray plainLoop()
{
    QByteArray out = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<!-- This is an automatically generated file.\n"
                     "     It will be read and overwritten.\n     DO NOT EDIT! -->\n"
                     "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
                     "<TITLE>Bookmarks</TITLE>\n<H1>Bookmarks</H1>\n<DL><p>\n";
    for (const Row &r : rows()) {
        const auto pad = [&out, &r] { out.append(qsizetype(r.indent) * 4, ' '); };
        if (r.kind == Row::Open) {
            pad();
            out += "<DT><H3";
            dates(out, r.category->createdAt, r.category->updatedAt);
            out += '>';
            escaped(out, r.category->name);
            out += "</H3>\n";
            pad();
            out += "<DL><p>\n";
        } else if (r.kind == Row::Close) {
            pad();
            out += "</DL><p>\n";
        } else {
            pad();
            out += "<DT><A HREF=\"";
            escaped(out, r.link->url);
            out += '"';
            dates(out, r.link->createdAt, r.link->updatedAt);
            if (r.link->isFavorite)
                out += " TAGS=\"favorite\"";
            out += '>';
            escaped(out, r.link->title);
            out += "</A>\n";
            if (r.link->description) {
                pad();
                out += "<DD>";
                escaped(out, *r.link->description);
                out += '\n';
            }
        }
    }
    out += "</DL><p>\n";
    return out;
}

void BM_ExportBookmarks100k(benchmark::State &state)
{
    const Library &lib = library();
    for (auto _ : state) {
        const BookmarkExport out = writeNetscapeBookmarks(lib.categories, lib.links);
        benchmark::DoNotOptimize(out.html.constData());
    }
}
BENCHMARK(BM_ExportBookmarks100k)->Unit(benchmark::kMillisecond);

void BM_PlainLoop100k(benchmark::State &state)
{
    rows();
    for (auto _ : state) {
        const QByteArray out = plainLoop();
        benchmark::DoNotOptimize(out.constData());
    }
}
BENCHMARK(BM_PlainLoop100k)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Both sides must write the very same file, or the ratio means nothing.
    const Library &lib = library();
    if (writeNetscapeBookmarks(lib.categories, lib.links).html != plainLoop()) {
        std::fprintf(stderr, "the writer and the plain loop disagree\n");
        return EXIT_FAILURE;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nExport of 100,000 links as a bookmark file (target <= 1.2x):\n");
    reporter.printRatio("writer / plain loop", "BM_ExportBookmarks100k", "BM_PlainLoop100k");
    return 0;
}

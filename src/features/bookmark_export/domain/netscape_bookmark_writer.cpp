#include "features/bookmark_export/domain/netscape_bookmark_writer.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstring>

namespace {

// How often the progress is told, in links.
constexpr qsizetype kProgressStep = 4096;
// Deeper folders are not indented further: the nesting is in the markup, and
// a deep tree would otherwise spend most of its file on spaces.
constexpr int kMaxIndent = 16;
const char *const kNoName = "(no name)";

void appendLiteral(QByteArray &out, const char *text)
{
    out.append(text, qsizetype(std::strlen(text)));
}

void appendIndent(QByteArray &out, int depth)
{
    out.append(qsizetype(std::min(depth, kMaxIndent)) * 4, ' ');
}

void appendSeconds(QByteArray &out, const char *name, const Instant &at)
{
    // A count of 0 or below reads back as no date at all.
    const std::int64_t seconds = at.seconds();
    if (seconds <= 0)
        return;
    out.append(' ');
    appendLiteral(out, name);
    appendLiteral(out, "=\"");
    out.append(QByteArray::number(qlonglong(seconds)));
    out.append('"');
}

bool byName(const Category *a, const Category *b)
{
    if (const int c = a->name.compare(b->name, Qt::CaseInsensitive); c != 0)
        return c < 0;
    return a->id < b->id;
}

// Oldest first, as they were saved: a compare of two numbers, where an
// order by title would cost a fifth of the whole export.
bool bySaving(const Link *a, const Link *b)
{
    return a->createdAt < b->createdAt;
}

class Writer {
public:
    Writer(const QList<Category> &categories, const QList<Link> &links, const BookmarkExportProgress &progress)
        : m_progress(progress)
    {
        for (const Category &c : categories) {
            if (c.isActive())
                m_children[c.parentId.value_or(QString())].append(&c);
        }
        for (const Link &l : links) {
            if (l.isActive())
                m_links[l.categoryId].append(&l);
        }
        for (auto &list : m_children)
            std::sort(list.begin(), list.end(), byName);
        for (auto &list : m_links)
            std::stable_sort(list.begin(), list.end(), bySaving);
    }

    QList<const Category *> topLevel() const { return m_children.value(QString()); }

    BookmarkExport write(const QList<const Category *> &tops)
    {
        // Links are counted first, for the progress and the size guess.
        m_total = countLinks(tops);
        if (m_progress)
            m_progress(0, m_total);
        m_out.reserve(4096 + m_total * 160);
        appendLiteral(m_out, "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
                             "<!-- This is an automatically generated file.\n"
                             "     It will be read and overwritten.\n"
                             "     DO NOT EDIT! -->\n"
                             "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
                             "<TITLE>Bookmarks</TITLE>\n"
                             "<H1>Bookmarks</H1>\n"
                             "<DL><p>\n");
        writeFolders(tops);
        appendLiteral(m_out, "</DL><p>\n");
        if (m_progress)
            m_progress(m_written, m_total);
        return BookmarkExport{std::move(m_out), m_folders, m_written};
    }

private:
    // Walks with its own stack: a library's tree may be deeper than the
    // call stack would like.
    struct Frame {
        const QList<const Category *> *list;
        qsizetype next;
    };

    qsizetype countLinks(const QList<const Category *> &tops)
    {
        qsizetype total = 0;
        QList<const Category *> pending = tops;
        QSet<QString> seen;
        while (!pending.isEmpty()) {
            const Category *c = pending.takeLast();
            if (seen.contains(c->id))
                continue;
            seen.insert(c->id);
            total += m_links.value(c->id).size();
            pending.append(m_children.value(c->id));
        }
        return total;
    }

    void writeFolders(const QList<const Category *> &tops)
    {
        static const QList<const Category *> none;
        QList<Frame> stack{{&tops, 0}};
        QList<const Category *> open; // the folder each frame above the first lists
        while (!stack.isEmpty()) {
            Frame &frame = stack.last();
            const int depth = int(stack.size());
            if (frame.next < frame.list->size()) {
                const Category *c = frame.list->at(frame.next++);
                // A parent chain that loops back is written once.
                if (m_opened.contains(c->id))
                    continue;
                m_opened.insert(c->id);
                ++m_folders;
                appendIndent(m_out, depth);
                appendLiteral(m_out, "<DT><H3");
                appendSeconds(m_out, "ADD_DATE", c->createdAt);
                appendSeconds(m_out, "LAST_MODIFIED", c->updatedAt);
                m_out.append('>');
                // A folder without a name is merged into its parent by
                // importers, ours included; only damaged data has one.
                if (c->name.trimmed().isEmpty())
                    appendLiteral(m_out, kNoName);
                else
                    appendEscapedHtml(m_out, c->name);
                appendLiteral(m_out, "</H3>\n");
                appendIndent(m_out, depth);
                appendLiteral(m_out, "<DL><p>\n");
                open.append(c);
                const auto it = m_children.constFind(c->id);
                stack.append({it == m_children.cend() ? &none : &*it, 0});
                continue;
            }
            // This list is done: its folder's links follow its sub-folders.
            stack.removeLast();
            if (open.isEmpty())
                continue;
            const Category *folder = open.takeLast();
            writeLinks(folder->id, depth);
            appendIndent(m_out, depth - 1);
            appendLiteral(m_out, "</DL><p>\n");
        }
    }

    void writeLinks(const QString &categoryId, int depth)
    {
        const auto it = m_links.constFind(categoryId);
        if (it == m_links.cend())
            return;
        for (const Link *l : *it) {
            appendIndent(m_out, depth);
            appendLiteral(m_out, "<DT><A HREF=\"");
            appendEscapedHtml(m_out, l->url);
            m_out.append('"');
            appendSeconds(m_out, "ADD_DATE", l->createdAt);
            appendSeconds(m_out, "LAST_MODIFIED", l->updatedAt);
            if (l->isFavorite)
                appendLiteral(m_out, " TAGS=\"favorite\"");
            m_out.append('>');
            appendEscapedHtml(m_out, l->title);
            appendLiteral(m_out, "</A>\n");
            if (l->description && !l->description->isEmpty()) {
                appendIndent(m_out, depth);
                appendLiteral(m_out, "<DD>");
                appendEscapedHtml(m_out, *l->description);
                m_out.append('\n');
            }
            if (++m_written % kProgressStep == 0 && m_progress)
                m_progress(m_written, m_total);
        }
    }

    const BookmarkExportProgress &m_progress;
    QHash<QString, QList<const Category *>> m_children; // by parent id, "" = top level
    QHash<QString, QList<const Link *>> m_links;        // by category id
    QSet<QString> m_opened;
    QByteArray m_out;
    qsizetype m_folders = 0;
    qsizetype m_written = 0;
    qsizetype m_total = 0;
};

} // namespace

void appendEscapedHtml(QByteArray &out, QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    const char *p = utf8.constData();
    const char *end = p + utf8.size();
    const char *run = p;
    for (; p != end; ++p) {
        const char *ref = nullptr;
        switch (*p) {
        case '&': ref = "&amp;"; break;
        case '<': ref = "&lt;"; break;
        case '>': ref = "&gt;"; break;
        case '"': ref = "&quot;"; break;
        case '\'': ref = "&#39;"; break;
        default: continue;
        }
        out.append(run, p - run);
        appendLiteral(out, ref);
        run = p + 1;
    }
    out.append(run, end - run);
}

BookmarkExport writeNetscapeBookmarks(const QList<Category> &categories, const QList<Link> &links,
                                      const std::optional<QString> &root, const BookmarkExportProgress &progress)
{
    Writer writer(categories, links, progress);
    QList<const Category *> tops;
    if (root) {
        for (const Category &c : categories) {
            if (c.id == *root && c.isActive())
                tops.append(&c);
        }
    } else {
        tops = writer.topLevel();
    }
    return writer.write(tops);
}

/*
 * Turns bookmark HTML into a tree of named folders and web bookmarks. The UTF-16 entry point
 * converts its text and forwards to the UTF-8 one, which checks the nesting, optionally strips
 * attributes, parses against a deadline and hands the first "dl" to parseList. That function
 * recurses through nested lists, while the searches below a node use an explicit stack. The Gumbo
 * nodes belong to the parse object, so all text is copied into Qt strings before that object goes
 * out of scope.
 */
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include "core/utils/bounded_html_parse.h"
#include "features/bookmark_import/domain/bookmark_attribute_stripper.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QUrl>

#include <gumbo.h>

#include <optional>
#include <vector>

namespace {

bool isElement(const GumboNode *node)
{
    return node->type == GUMBO_NODE_ELEMENT;
}

// A node's payload is a union, so the type is tested before either children vector is touched.
// Callers must handle the null result.
const GumboVector *childrenOf(const GumboNode *node)
{
    if (node->type == GUMBO_NODE_DOCUMENT)
        return &node->v.document.children;
    if (node->type == GUMBO_NODE_ELEMENT)
        return &node->v.element.children;
    return nullptr; // text, comments, and template contents (not part of the tree)
}

const GumboNode *childAt(const GumboVector *children, unsigned i)
{
    return static_cast<const GumboNode *>(children->data[i]);
}

// The first element in document order with the tag, searched without recursion.
const GumboNode *firstDescendant(const GumboNode *start, GumboTag tag)
{
    std::vector<const GumboNode *> stack{start};
    while (!stack.empty()) {
        const GumboNode *node = stack.back();
        stack.pop_back();
        // The start node is excluded, so a search from an element finds one of the same tag nested
        // in it, not itself.
        if (isElement(node) && node->v.element.tag == tag && node != start)
            return node;
        if (const GumboVector *children = childrenOf(node)) {
            // Pushed last to first, so the first child is popped next: for children A and B the
            // stack holds B, A, and all of A's subtree is visited before B. That is what makes the
            // result first in document order.
            for (unsigned i = children->length; i-- > 0;)
                stack.push_back(childAt(children, i));
        }
    }
    return nullptr;
}

// Looks at direct children only, so a heading or list deeper in a nested folder is not taken for
// the parent's own. The parent must be an element, as its type is not checked here.
const GumboNode *firstElementChild(const GumboNode *parent, GumboTag tag)
{
    const GumboVector &children = parent->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const GumboNode *child = childAt(&children, i);
        if (isElement(child) && child->v.element.tag == tag)
            return child;
    }
    return nullptr;
}

// The concatenated text of the element and all its descendants.
QString textContent(const GumboNode *element)
{
    QByteArray utf8;
    std::vector<const GumboNode *> stack{element};
    while (!stack.empty()) {
        const GumboNode *node = stack.back();
        stack.pop_back();
        switch (node->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA:
            utf8.append(node->v.text.text);
            break;
        case GUMBO_NODE_ELEMENT: {
            const GumboVector &children = node->v.element.children;
            for (unsigned i = children.length; i-- > 0;)
                stack.push_back(childAt(&children, i));
            break;
        }
        default:
            break;
        }
    }
    return QString::fromUtf8(utf8);
}

// A web bookmark from an "a" element: an http(s) address with a host. The
// title falls back to the host; the address is kept as written.
std::optional<ParsedBookmark> bookmarkFrom(const GumboNode *anchor)
{
    const GumboAttribute *href = gumbo_get_attribute(&anchor->v.element.attributes, "href");
    if (!href)
        return std::nullopt;
    const QString address = QString::fromUtf8(href->value).trimmed();
    if (address.isEmpty())
        return std::nullopt;
    // The parsed form serves only the checks and the title fallback. An address such as
    // javascript:void(0) gets this far but fails the scheme test below.
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme();
    if (scheme.compare(u"http", Qt::CaseInsensitive) != 0 && scheme.compare(u"https", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QString host = url.host();
    if (host.isEmpty())
        return std::nullopt;
    QString title = textContent(anchor).trimmed();
    if (title.isEmpty())
        title = host;
    return ParsedBookmark{title, address};
}

// The outermost list has depth 0. A list at depth 128 still keeps its bookmarks, but lists inside
// it are dropped, which also bounds the recursion.
BookmarkFolder parseList(const GumboNode *list, const QString &name, int depth)
{
    BookmarkFolder folder;
    folder.name = name;
    const bool mayNest = depth < kMaxBookmarkFolderDepth;
    // An "h3" whose list is not inside its "dt" names the "dl" that follows.
    std::optional<QString> pendingName;
    const GumboVector &children = list->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const GumboNode *child = childAt(&children, i);
        if (!isElement(child))
            continue;
        const GumboTag tag = child->v.element.tag;
        if (tag != GUMBO_TAG_DT) {
            if (tag == GUMBO_TAG_DL) {
                if (mayNest)
                    folder.folders.append(parseList(child, pendingName.value_or(QString()), depth + 1));
                // Cleared even when the list was too deep to keep, so that its name cannot attach
                // to a later sibling list.
                pendingName.reset();
            }
            continue;
        }
        // A heading takes precedence: a "dt" that has both an "h3" and an "a" is read as a folder,
        // not a bookmark.
        const GumboNode *heading = firstElementChild(child, GUMBO_TAG_H3);
        if (!heading) {
            if (const GumboNode *anchor = firstElementChild(child, GUMBO_TAG_A)) {
                if (auto bookmark = bookmarkFrom(anchor))
                    folder.bookmarks.append(std::move(*bookmark));
            }
            continue;
        }
        if (const GumboNode *inner = firstElementChild(child, GUMBO_TAG_DL)) {
            if (mayNest)
                folder.folders.append(parseList(inner, textContent(heading).trimmed(), depth + 1));
        } else {
            // Stays pending across other elements, such as a "p", until a "dl" uses it or another
            // such heading replaces it.
            pendingName = textContent(heading).trimmed();
        }
    }
    return folder;
}

} // namespace

// m_reason is declared first and so is set before message() reads it. The bytes are stored because
// what() returns a pointer that must outlive the call.
BookmarkFileRefused::BookmarkFileRefused(Reason reason) : m_reason(reason), m_what(message().toUtf8()) {}

QString BookmarkFileRefused::message() const
{
    // Shown by the command line; the window reports any failed import with
    // its general error message.
    if (m_reason == Reason::TooDeep)
        return QStringLiteral("That file nests its markup too deeply to be a bookmark export.");
    return QStringLiteral("That file takes too long to read as a bookmark export.");
}

BookmarkFolder parseNetscapeBookmarks(const QString &html)
{
    return parseNetscapeBookmarksUtf8(html.toUtf8());
}

BookmarkFolder parseNetscapeBookmarksUtf8(QByteArrayView html, bool stripUnreadFirst, const BookmarkParseLimits &limits)
{
    if (htmlNestsDeeperThan(html, limits.maxNesting))
        throw BookmarkFileRefused(BookmarkFileRefused::Reason::TooDeep);
    QByteArray markup = stripUnreadFirst ? withoutUnreadAttributes(html) : html.toByteArray();
    // Must be worked out before the markup is moved away. With the default limits 4 MiB get 2000 +
    // 500 * 4 = 4000 ms. Multiplying before dividing keeps the share of small files: 512 KiB add
    // 250 ms, where dividing first would add none.
    const QDeadlineTimer deadline(limits.baseTime + limits.timePerMiB * markup.size() / (1 << 20));
    // Parse errors are never looked at (every bookmark file is invalid HTML
    // by the book), so none are recorded.
    const BoundedHtmlParse parse(std::move(markup), deadline);
    const GumboOutput *output = parse.output();
    if (!output)
        throw BookmarkFileRefused(BookmarkFileRefused::Reason::TooSlow);
    const GumboNode *list = firstDescendant(output->document, GUMBO_TAG_DL);
    // A text without any "dl" is not an error; it gives an empty, unnamed folder.
    if (!list)
        return {};
    return parseList(list, QString(), 0);
}

#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include "core/utils/bounded_html_parse.h"
#include "core/utils/outside_values.h"
#include "features/bookmark_import/domain/bookmark_attribute_stripper.h"

#include "features/capture/domain/image_sniff.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QUrl>
#include <QVarLengthArray>

#include <gumbo.h>

#include <cstdint>
#include <optional>
#include <utility>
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

// The concatenated text of the element and all its descendants, leaving out
// any "dl" inside: a heading or description left open holds the lists that
// follow it, whose text is not its own.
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
            if (node != element && node->v.element.tag == GUMBO_TAG_DL)
                break;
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

// The "dl" elements inside the element that no other "dl" inside it holds,
// in document order. Markup left open (a description, a bold heading) can
// put a folder's list a few elements down.
using Lists = QVarLengthArray<const GumboNode *, 2>;

Lists listsWithin(const GumboNode *element)
{
    Lists lists;
    QVarLengthArray<const GumboNode *, 16> stack;
    const GumboVector &top = element->v.element.children;
    for (unsigned i = top.length; i-- > 0;)
        stack.push_back(childAt(&top, i));
    while (!stack.empty()) {
        const GumboNode *node = stack.back();
        stack.pop_back();
        if (!isElement(node))
            continue;
        if (node->v.element.tag == GUMBO_TAG_DL) {
            lists.push_back(node);
            continue;
        }
        const GumboVector &children = node->v.element.children;
        for (unsigned i = children.length; i-- > 0;)
            stack.push_back(childAt(&children, i));
    }
    return lists;
}

// What the stripping set aside, and where the parsed text starts.
struct AsideSource {
    const StrippedBookmarkHtml *stripped = nullptr;
    const char *base = nullptr;
};

// An attribute's value as a text, trimmed.
QByteArrayView attributeValue(const GumboNode *element, const char *name)
{
    const GumboAttribute *a = gumbo_get_attribute(&element->v.element.attributes, name);
    return a ? QByteArrayView(a->value).trimmed() : QByteArrayView();
}

// A link's read attribute: set aside by the stripping, or in the markup.
QByteArrayView linkAttribute(const GumboNode *anchor, const StrippedBookmarkHtml::Link *aside,
                             std::optional<QByteArrayView> StrippedBookmarkHtml::Link::*field, const char *name)
{
    if (aside && aside->*field)
        return (aside->*field)->trimmed();
    return attributeValue(anchor, name);
}

// ADD_DATE and LAST_MODIFIED hold seconds since 1970; some browsers write
// microseconds instead. Counts too large for seconds of any plausible date
// and too small for microseconds of one mean neither.
std::optional<Instant> dateFrom(QByteArrayView text)
{
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    constexpr std::int64_t kLastSecond = 99'999'999'999;              // year 5138
    constexpr std::int64_t kFirstMicros = 100'000'000'000'000;        // 1973
    if (value <= 0)
        return std::nullopt;
    if (value <= kLastSecond)
        return Instant::fromMicros(value * 1'000'000);
    if (value >= kFirstMicros)
        return Instant::fromMicros(value);
    return std::nullopt;
}

// The image an ICON="data:…;base64,…" value holds: decoded, no larger than a
// downloaded icon may be, and one of the icon formats by its bytes (the label
// is not trusted).
QByteArray iconFrom(QByteArrayView uri)
{
    if (uri.size() < 5 || QByteArrayView(uri.data(), 5).compare("data:", Qt::CaseInsensitive) != 0)
        return {};
    const qsizetype comma = uri.indexOf(',');
    if (comma < 0)
        return {};
    const QByteArrayView header = uri.sliced(5, comma - 5);
    if (header.size() < 7 || header.last(7).compare(";base64", Qt::CaseInsensitive) != 0)
        return {};
    const QByteArrayView payload = uri.sliced(comma + 1);
    // Checked before decoding: an oversized icon costs no memory.
    if (payload.size() > (kMaxBookmarkIconBytes + 2) / 3 * 4)
        return {};
    auto decoded = QByteArray::fromBase64Encoding(payload.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty() || decoded.decoded.size() > kMaxBookmarkIconBytes)
        return {};
    if (!sniffImageFormat(decoded.decoded))
        return {};
    return std::move(decoded.decoded);
}

// Where an inline icon came from: ICON_URI when it is a web address, else the
// page's own /favicon.ico (its scheme, host and port).
QString iconUrlFor(QByteArrayView iconUri, const QUrl &page)
{
    const QString given = QString::fromUtf8(iconUri);
    if (!given.isEmpty()) {
        const QUrl url(given, QUrl::TolerantMode);
        const QString scheme = url.scheme();
        if (url.isValid() && !url.host().isEmpty() &&
            (scheme.compare(u"http", Qt::CaseInsensitive) == 0 || scheme.compare(u"https", Qt::CaseInsensitive) == 0))
            return given;
    }
    QUrl fallback = page;
    fallback.setPath(QStringLiteral("/favicon.ico"));
    fallback.setQuery(QString());
    fallback.setFragment(QString());
    return fallback.toString();
}

// Exports repeat a site's icon on every bookmark of the site, and often one
// icon for many sites: each distinct value is decoded once and its bytes are
// shared by every bookmark that carries it. The values are views into the
// parsed text and tree, which outlive the walk that uses this.
class IconDecoder {
public:
    QByteArray decode(QByteArrayView uri)
    {
        if (const auto it = m_known.constFind(uri); it != m_known.cend())
            return *it;
        QByteArray icon = iconFrom(uri);
        m_known.insert(uri, icon);
        return icon;
    }

private:
    QHash<QByteArrayView, QByteArray> m_known;
};

void readIcon(const GumboNode *anchor, const StrippedBookmarkHtml::Link *aside, const QUrl &page,
              IconDecoder &icons, ParsedBookmark &bookmark)
{
    using Link = StrippedBookmarkHtml::Link;
    const QByteArrayView uri = linkAttribute(anchor, aside, &Link::icon, "icon");
    if (uri.isEmpty())
        return;
    bookmark.icon = icons.decode(uri);
    if (!bookmark.icon.isEmpty())
        bookmark.iconUrl = iconUrlFor(linkAttribute(anchor, aside, &Link::iconUri, "icon_uri"), page);
}

// A web bookmark from an "a" element: an http(s) address with a host. The
// title falls back to the host; the address is kept as written.
std::optional<ParsedBookmark> bookmarkFrom(const GumboNode *anchor, const AsideSource &source, IconDecoder &icons)
{
    const GumboAttribute *href = gumbo_get_attribute(&anchor->v.element.attributes, "href");
    if (!href)
        return std::nullopt;
    const QString address = QString::fromUtf8(href->value).trimmed();
    if (address.isEmpty())
        return std::nullopt;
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
    ParsedBookmark bookmark{title, address};
    using Link = StrippedBookmarkHtml::Link;
    const char *tag = anchor->v.element.original_tag.data;
    const Link *aside = source.stripped && tag ? source.stripped->linkAt(qsizetype(tag - source.base)) : nullptr;
    bookmark.addedAt = dateFrom(linkAttribute(anchor, aside, &Link::addDate, "add_date"));
    bookmark.modifiedAt = dateFrom(linkAttribute(anchor, aside, &Link::lastModified, "last_modified"));
    readIcon(anchor, aside, url, icons, bookmark);
    return bookmark;
}

QString descriptionFrom(const GumboNode *dd)
{
    return boundedOutsideText(textContent(dd).trimmed(), kMaxBookmarkDescriptionLength).trimmed();
}

// Whether a "dt" with a heading comes before `child` among the element
// children of `parent`.
bool headedBefore(const GumboNode *parent, const GumboNode *child)
{
    const GumboVector &children = parent->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const GumboNode *sibling = childAt(&children, i);
        if (sibling == child)
            return false;
        if (isElement(sibling) && sibling->v.element.tag == GUMBO_TAG_DT && firstElementChild(sibling, GUMBO_TAG_H3))
            return true;
    }
    return false;
}

class ListReader {
public:
    explicit ListReader(AsideSource aside) : m_aside(aside) {}

    BookmarkFolder read(const GumboNode *list, const QString &name, int depth)
    {
        if (depth > kMaxBookmarkFolderDepth)
            throw BookmarkFileRefused(BookmarkFileRefused::Reason::FoldersTooDeep);
        BookmarkFolder folder;
        folder.name = name;
        // An "h3" whose list is not inside its "dt" names the "dl" that
        // follows, or the one inside the "dd" (its description) that follows.
        std::optional<QString> pendingName;
        // The bookmark the last "dt" held, which a "dd" describes.
        qsizetype described = -1;
        const auto addList = [&](const GumboNode *dl) {
            folder.folders.append(read(dl, pendingName.value_or(QString()), depth + 1));
            pendingName.reset();
        };
        const GumboVector &children = list->v.element.children;
        for (unsigned i = 0; i < children.length; ++i) {
            const GumboNode *child = childAt(&children, i);
            if (!isElement(child))
                continue;
            const GumboTag tag = child->v.element.tag;
            if (tag == GUMBO_TAG_DL) {
                addList(child);
                described = -1;
            } else if (tag == GUMBO_TAG_DD) {
                if (described >= 0 && folder.bookmarks[described].description.isEmpty())
                    folder.bookmarks[described].description = descriptionFrom(child);
                described = -1;
                // A folder's description holds its list; any other list in a
                // description is one without a name of its own.
                for (const GumboNode *dl : listsWithin(child))
                    addList(dl);
            } else if (tag == GUMBO_TAG_DT) {
                described = -1;
                const Lists lists = listsWithin(child);
                auto next = lists.cbegin();
                if (const GumboNode *heading = firstElementChild(child, GUMBO_TAG_H3)) {
                    const QString headingName = textContent(heading).trimmed();
                    // Its list inside its "dt" takes its name; else the list
                    // to come does.
                    if (next == lists.cend())
                        pendingName = headingName;
                    else
                        folder.folders.append(read(*next++, headingName, depth + 1));
                } else if (const GumboNode *anchor = firstElementChild(child, GUMBO_TAG_A)) {
                    if (auto bookmark = bookmarkFrom(anchor, m_aside, m_icons)) {
                        folder.bookmarks.append(std::move(*bookmark));
                        described = folder.bookmarks.size() - 1;
                    } else {
                        ++folder.notWebAddresses;
                    }
                }
                // Any other list in a "dt" has no name of its own.
                for (; next != lists.cend(); ++next)
                    folder.folders.append(read(*next, QString(), depth + 1));
            }
            // Anything else (paragraphs, "hr", …) holds no bookmarks.
        }
        return folder;
    }

private:
    AsideSource m_aside;
    IconDecoder m_icons;
};

} // namespace

// m_reason is declared first and so is set before message() reads it. The bytes are stored because
// what() returns a pointer that must outlive the call.
BookmarkFileRefused::BookmarkFileRefused(Reason reason) : m_reason(reason), m_what(message().toUtf8()) {}

QString BookmarkFileRefused::message() const
{
    // Shown by the command line and the window.
    switch (m_reason) {
    case Reason::TooDeep:
        return QCoreApplication::translate("BookmarkImport", "That file nests its markup too deeply to be a bookmark export.");
    case Reason::FoldersTooDeep:
        return QCoreApplication::translate("BookmarkImport",
                                           "That file nests its folders more than %1 levels deep. Nothing was imported.")
            .arg(kMaxBookmarkFolderDepth);
    case Reason::TooSlow:
        break;
    }
    return QCoreApplication::translate("BookmarkImport", "That file takes too long to read as a bookmark export.");
}

BookmarkFolder parseNetscapeBookmarks(const QString &html)
{
    return parseNetscapeBookmarksUtf8(html.toUtf8());
}

namespace {

// `owned`, when given, holds the bytes `html` views and may be let go once
// they are no longer needed.
BookmarkFolder parseBookmarkBytes(QByteArrayView html, QByteArray *owned, bool stripUnreadFirst,
                                  const BookmarkParseLimits &limits)
{
    if (htmlNestsDeeperThan(html, limits.maxNesting))
        throw BookmarkFileRefused(BookmarkFileRefused::Reason::TooDeep);
    StrippedBookmarkHtml stripped;
    if (stripUnreadFirst) {
        stripped = stripUnreadAttributes(html);
        if (owned) {
            stripped.keepSetAsideValues();
            *owned = QByteArray();
        }
    } else if (owned) {
        stripped.html = std::exchange(*owned, QByteArray());
    } else {
        stripped.html = html.toByteArray();
    }
    QByteArray markup = std::move(stripped.html);
    // The parse keeps these very bytes (a move keeps the buffer), so the
    // positions gumbo reports are offsets from here.
    const AsideSource aside{stripUnreadFirst ? &stripped : nullptr, markup.constData()};
    const QDeadlineTimer deadline(limits.baseTime + limits.timePerMiB * markup.size() / (1 << 20));
    // Parse errors are never looked at (every bookmark file is invalid HTML
    // by the book), so none are recorded.
    const BoundedHtmlParse parse(std::move(markup), deadline);
    const GumboOutput *output = parse.output();
    if (!output)
        throw BookmarkFileRefused(BookmarkFileRefused::Reason::TooSlow);
    const GumboNode *list = firstDescendant(output->document, GUMBO_TAG_DL);
    if (!list)
        return {};
    // Safari writes its top folders straight into the page, with no list
    // around them: the first list then belongs to a heading (inside the
    // heading's "dt", or after it), and the element holding those is the
    // file's top level.
    const GumboNode *entry = list;
    const GumboNode *holder = list->parent;
    if (holder && isElement(holder) && holder->v.element.tag == GUMBO_TAG_DT
        && firstElementChild(holder, GUMBO_TAG_H3)) {
        entry = holder;
        holder = holder->parent;
    }
    if (holder && isElement(holder) && holder->v.element.tag != GUMBO_TAG_DL
        && (entry != list || headedBefore(holder, list)))
        list = holder;
    return ListReader(aside).read(list, QString(), 0);
}

} // namespace

BookmarkFolder parseNetscapeBookmarksUtf8(QByteArrayView html, bool stripUnreadFirst, const BookmarkParseLimits &limits)
{
    return parseBookmarkBytes(html, nullptr, stripUnreadFirst, limits);
}

BookmarkFolder parseNetscapeBookmarksUtf8(QByteArray &&html, bool stripUnreadFirst, const BookmarkParseLimits &limits)
{
    QByteArray owned = std::exchange(html, QByteArray());
    const QByteArrayView view(owned);
    return parseBookmarkBytes(view, &owned, stripUnreadFirst, limits);
}

#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include "features/bookmark_import/domain/bookmark_attribute_stripper.h"

#include <QByteArray>
#include <QUrl>

#include <gumbo.h>
#include <sys/mman.h>

#include <array>
#include <bit>
#include <cstdlib>
#include <new>
#include <optional>
#include <unordered_set>
#include <vector>

namespace {

// Parse errors are never looked at (every bookmark file is invalid HTML by
// the book), so none are recorded: collecting them costs an allocation each.
GumboOptions parserOptions()
{
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    return options;
}

// The parser's memory for one file. Gumbo makes millions of small
// allocations for a large export and frees most of them soon after (token
// buffers, grown vectors); through the general allocator that costs about as
// much as the parse itself. Here blocks are cut from large slabs, a freed
// block waits on its size class's list for the next request of that size,
// and the whole tree goes at once with the pool rather than node by node.
class ParsePool {
public:
    ParsePool() = default;
    ParsePool(const ParsePool &) = delete;
    ParsePool &operator=(const ParsePool &) = delete;
    ~ParsePool()
    {
        for (void *slab : m_slabs)
            std::free(slab);
        for (void *block : m_big)
            std::free(block);
    }

    void *allocate(std::size_t size)
    {
        if (size > kLargestClassSize) {
            auto *block = static_cast<char *>(std::malloc(kHeader + size));
            if (!block)
                throw std::bad_alloc();
            *reinterpret_cast<unsigned *>(block) = kBig;
            m_big.insert(block);
            return block + kHeader;
        }
        const unsigned cls = classOf(size);
        if (void *reused = m_free[cls]) {
            m_free[cls] = *static_cast<void **>(reused);
            return reused;
        }
        const std::size_t need = kHeader + classSize(cls);
        if (std::size_t(m_end - m_next) < need) {
            auto *slab = static_cast<char *>(std::aligned_alloc(kHugePageSize, kSlabSize));
            if (!slab)
                throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
            // A large tree fills its slabs page by page; in huge pages that is
            // one page fault per 2 MiB rather than one per 4 KiB.
            madvise(slab, kSlabSize, MADV_HUGEPAGE);
#endif
            m_slabs.push_back(slab);
            m_next = slab;
            m_end = slab + kSlabSize;
        }
        char *block = m_next;
        m_next += need;
        *reinterpret_cast<unsigned *>(block) = cls;
        return block + kHeader;
    }

    void release(void *pointer)
    {
        if (!pointer)
            return;
        char *block = static_cast<char *>(pointer) - kHeader;
        const unsigned cls = *reinterpret_cast<unsigned *>(block);
        if (cls == kBig) {
            m_big.erase(block);
            std::free(block);
            return;
        }
        *static_cast<void **>(pointer) = m_free[cls];
        m_free[cls] = pointer;
    }

    static void *allocate(void *pool, std::size_t size) { return static_cast<ParsePool *>(pool)->allocate(size); }
    static void release(void *pool, void *pointer) { static_cast<ParsePool *>(pool)->release(pointer); }

private:
    // 16 bytes keep every block aligned as malloc's are.
    static constexpr std::size_t kHeader = 16;
    static constexpr std::size_t kHugePageSize = std::size_t(2) << 20;
    static constexpr std::size_t kSlabSize = std::size_t(4) << 20;
    static constexpr std::size_t kLargestClassSize = 65536;
    static constexpr unsigned kClasses = 48;
    static constexpr unsigned kBig = ~0u;

public:
    // Steps of 16 bytes up to 256, then four steps per doubling up to 64 KiB,
    // so a larger block wastes at most a fifth of its size.
    static constexpr unsigned classOf(std::size_t size)
    {
        if (size <= 256)
            return size == 0 ? 0 : unsigned((size + 15) / 16 - 1);
        const std::size_t v = size - 1;
        const unsigned bit = unsigned(std::bit_width(v)) - 1; // >= 8
        const unsigned step = unsigned(v >> (bit - 2)) & 3;
        return 16 + (bit - 8) * 4 + step;
    }
    static constexpr std::size_t classSize(unsigned cls)
    {
        if (cls < 16)
            return std::size_t(cls + 1) * 16;
        const unsigned bit = (cls - 16) / 4 + 8;
        const unsigned step = (cls - 16) % 4;
        return std::size_t(5 + step) << (bit - 2);
    }

    static constexpr bool everySizeFitsItsClass()
    {
        for (std::size_t n = 0; n <= kLargestClassSize; ++n) {
            const unsigned cls = classOf(n);
            if (cls >= kClasses || classSize(cls) < n || classSize(cls) % 16 != 0)
                return false;
            if (n > 256 && 5 * (classSize(cls) - n) > classSize(cls))
                return false;
        }
        return true;
    }

private:
    std::array<void *, kClasses> m_free{};
    std::vector<void *> m_slabs;
    std::unordered_set<void *> m_big;
    char *m_next = nullptr;
    char *m_end = nullptr;
};
static_assert(ParsePool::everySizeFitsItsClass());

bool isElement(const GumboNode *node)
{
    return node->type == GUMBO_NODE_ELEMENT;
}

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
        if (isElement(node) && node->v.element.tag == tag && node != start)
            return node;
        if (const GumboVector *children = childrenOf(node)) {
            for (unsigned i = children->length; i-- > 0;)
                stack.push_back(childAt(children, i));
        }
    }
    return nullptr;
}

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
                pendingName.reset();
            }
            continue;
        }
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
            pendingName = textContent(heading).trimmed();
        }
    }
    return folder;
}

} // namespace

BookmarkFolder parseNetscapeBookmarks(const QString &html)
{
    return parseNetscapeBookmarksUtf8(html.toUtf8());
}

BookmarkFolder parseNetscapeBookmarksUtf8(QByteArrayView html, bool stripUnreadFirst)
{
    QByteArray stripped;
    if (stripUnreadFirst) {
        stripped = withoutUnreadAttributes(html);
        html = stripped;
    }
    // The tree lives in the pool and is released with it, never walked to
    // be freed.
    ParsePool pool;
    GumboOptions options = parserOptions();
    options.allocator = &ParsePool::allocate;
    options.deallocator = &ParsePool::release;
    options.userdata = &pool;
    const GumboOutput *output = gumbo_parse_with_options(&options, html.data(), static_cast<size_t>(html.size()));
    if (!output)
        return {};
    const GumboNode *list = firstDescendant(output->document, GUMBO_TAG_DL);
    if (!list)
        return {};
    return parseList(list, QString(), 0);
}

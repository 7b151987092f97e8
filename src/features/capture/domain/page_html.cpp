#include "features/capture/domain/page_html.h"

#include "core/utils/parse_pool.h"

#include <gumbo.h>

#include <QDeadlineTimer>

#include <csetjmp>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// The pool releases the whole tree at once, also after a parse was given up
// half-way.
struct Arena {
    ParsePool pool;
    QDeadlineTimer deadline{QDeadlineTimer::Forever};
    unsigned allocations = 0;
    std::jmp_buf escape;
};

void *arenaAllocate(void *userdata, size_t size)
{
    auto *arena = static_cast<Arena *>(userdata);
    // The clock is read every 256 blocks: often enough, and cheap.
    if ((++arena->allocations & 0xFF) == 0 && arena->deadline.hasExpired())
        std::longjmp(arena->escape, 1); // only parser (C) frames lie between here and the setjmp
    return arena->pool.allocate(size);
}

void arenaFree(void *userdata, void *pointer)
{
    static_cast<Arena *>(userdata)->pool.release(pointer);
}

// Kept free of objects with destructors: the jump back lands here.
GumboOutput *parseInArena(const GumboOptions *options, const char *data, size_t size, Arena *arena)
{
    if (setjmp(arena->escape) != 0)
        return nullptr;
    return gumbo_parse_with_options(options, data, size);
}

} // namespace

struct PageHtml::Output {
    Arena arena;
    GumboOptions options = kGumboDefaultOptions;
    GumboOutput *output = nullptr;
    QByteArray utf8; // gumbo points into the source text; keep it alive

    Output(QByteArray source, std::optional<std::chrono::milliseconds> budget) : utf8(std::move(source))
    {
        if (budget)
            arena.deadline = QDeadlineTimer(*budget);
        options.allocator = arenaAllocate;
        options.deallocator = arenaFree;
        options.userdata = &arena;
        options.max_errors = 0; // parse errors are not needed; don't record them
        output = parseInArena(&options, utf8.constData(), size_t(utf8.size()), &arena);
    }
    // The pool releases the tree at once rather than by walking it, which
    // would recurse once per level of nesting.
};

namespace {

const GumboVector *childrenOf(const GumboNode *node)
{
    switch (node->type) {
    case GUMBO_NODE_DOCUMENT:
        return &node->v.document.children;
    case GUMBO_NODE_ELEMENT:
        return &node->v.element.children;
    default:
        // Text has no children; a template's content is not part of the
        // document, as in browsers.
        return nullptr;
    }
}

// Visits the elements below root in document order until visit answers true.
// Iterative, so deeply nested pages cannot exhaust the stack.
const GumboNode *findElement(const GumboNode *root, const std::function<bool(const GumboNode *)> &visit)
{
    std::vector<const GumboNode *> stack{root};
    while (!stack.empty()) {
        const GumboNode *node = stack.back();
        stack.pop_back();
        if (node->type == GUMBO_NODE_ELEMENT && visit(node))
            return node;
        if (const GumboVector *children = childrenOf(node)) {
            for (unsigned i = children->length; i > 0; --i)
                stack.push_back(static_cast<const GumboNode *>(children->data[i - 1]));
        }
    }
    return nullptr;
}

std::optional<QString> attribute(const GumboNode *element, const char *name)
{
    const GumboAttribute *attr = gumbo_get_attribute(&element->v.element.attributes, name);
    if (!attr)
        return std::nullopt;
    return QString::fromUtf8(attr->value);
}

QString textContent(const GumboNode *element)
{
    QByteArray text;
    std::vector<const GumboNode *> stack{element};
    while (!stack.empty()) {
        const GumboNode *node = stack.back();
        stack.pop_back();
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_CDATA) {
            text.append(node->v.text.text);
            continue;
        }
        if (const GumboVector *children = childrenOf(node)) {
            for (unsigned i = children->length; i > 0; --i)
                stack.push_back(static_cast<const GumboNode *>(children->data[i - 1]));
        }
    }
    return QString::fromUtf8(text);
}

} // namespace

PageHtml::PageHtml(const QString &html) : PageHtml(html.toUtf8()) {}

PageHtml::PageHtml(const QByteArray &utf8) : m_output(std::make_unique<Output>(utf8, std::nullopt)) {}

PageHtml::PageHtml(const QString &html, std::chrono::milliseconds budget)
    : m_output(std::make_unique<Output>(html.toUtf8(), budget))
{
}

bool PageHtml::isComplete() const
{
    return m_output->output != nullptr;
}

PageHtml::~PageHtml() = default;

std::optional<QString> PageHtml::siteTitle() const
{
    if (!m_output->output)
        return std::nullopt;
    const GumboNode *root = m_output->output->document;

    const GumboNode *ogTitle = findElement(root, [](const GumboNode *e) {
        if (e->v.element.tag != GUMBO_TAG_META)
            return false;
        const GumboAttribute *property = gumbo_get_attribute(&e->v.element.attributes, "property");
        return property && qstrcmp(property->value, "og:title") == 0;
    });
    if (ogTitle) {
        if (const auto content = attribute(ogTitle, "content")) {
            const QString trimmed = content->trimmed();
            if (!trimmed.isEmpty())
                return trimmed;
        }
    }

    const GumboNode *title = findElement(root, [](const GumboNode *e) { return e->v.element.tag == GUMBO_TAG_TITLE; });
    if (title) {
        const QString trimmed = textContent(title).trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return std::nullopt;
}

std::optional<QUrl> PageHtml::faviconUri(const QUrl &pageUri) const
{
    if (!m_output->output)
        return std::nullopt;
    const GumboNode *icon = nullptr;
    {
        icon = findElement(m_output->output->document, [](const GumboNode *e) {
            if (e->v.element.tag != GUMBO_TAG_LINK)
                return false;
            const auto rel = attribute(e, "rel");
            if (!rel || !rel->toLower().contains(QLatin1String("icon")))
                return false;
            const auto href = attribute(e, "href");
            return href && !href->trimmed().isEmpty();
        });
    }
    if (icon) {
        const QUrl reference(attribute(icon, "href")->trimmed());
        if (!reference.isValid())
            return std::nullopt;
        const QUrl resolved = pageUri.resolved(reference);
        if (!resolved.isValid())
            return std::nullopt;
        return resolved;
    }
    QUrl fallback = pageUri;
    fallback.setPath(QStringLiteral("/favicon.ico"));
    fallback.setQuery(QString());
    fallback.setFragment(QString());
    return fallback;
}

std::optional<QString> extractSiteTitle(const QString &html)
{
    return PageHtml(html).siteTitle();
}

std::optional<QUrl> resolveFaviconUri(const QString &html, const QUrl &pageUri)
{
    return PageHtml(html).faviconUri(pageUri);
}

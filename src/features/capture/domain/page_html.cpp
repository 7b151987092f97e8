/*
 * Parses a page into a gumbo tree when a PageHtml is constructed, and answers questions about its
 * title and icon address by searching that tree. Output holds the parse and the pointer to its
 * result; when parsing was given up, that pointer is null and both queries return nothing before
 * touching the tree. Each search goes through findElement, which takes elements in document order,
 * so the first match wins. The free functions at the end parse the whole text anew on every call,
 * so a caller that wants both title and icon should keep one PageHtml.
 */
#include "features/capture/domain/page_html.h"

#include "core/utils/bounded_html_parse.h"
#include "core/utils/outside_values.h"

#include <gumbo.h>

#include <functional>
#include <vector>

// The order of the two members matters: members are initialised as declared, and output is read
// from parse.
struct PageHtml::Output {
    BoundedHtmlParse parse;
    const GumboOutput *output;

    // Without a budget the deadline never expires. With one, the clock starts here, after the text
    // was converted to UTF-8.
    Output(QByteArray source, std::optional<std::chrono::milliseconds> budget)
        : parse(std::move(source), budget ? QDeadlineTimer(*budget) : QDeadlineTimer(QDeadlineTimer::Forever))
        , output(parse.output())
    {
    }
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
        // Only elements reach visit, so the callbacks may read v.element without checking the node
        // type first.
        if (node->type == GUMBO_NODE_ELEMENT && visit(node))
            return node;
        if (const GumboVector *children = childrenOf(node)) {
            // Children are pushed last to first so that the first is popped next: for a, b, c the
            // stack receives c, b, a, and a with all its descendants is visited before b. The
            // index runs from length down to 1 because an unsigned counter can't go below 0 to end
            // the loop.
            for (unsigned i = children->length; i > 0; --i)
                stack.push_back(static_cast<const GumboNode *>(children->data[i - 1]));
        }
    }
    return nullptr;
}

// Tells a missing attribute (nothing) from one present without a value (an empty string).
std::optional<QString> attribute(const GumboNode *element, const char *name)
{
    const GumboAttribute *attr = gumbo_get_attribute(&element->v.element.attributes, name);
    if (!attr)
        return std::nullopt;
    return QString::fromUtf8(attr->value);
}

QString textContent(const GumboNode *element)
{
    // The pieces are joined as UTF-8 bytes and decoded once at the end. White space nodes are
    // kept, or words separated only by them would run together.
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

// Cut to the title bound, and trimmed again in case the cut ends in white
// space.
QString boundedTitle(QString title)
{
    return boundedOutsideText(std::move(title), PageHtml::maxTitleLength).trimmed();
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

// Defined here, where Output is complete: the unique_ptr can't delete a type that the header only
// declares.
PageHtml::~PageHtml() = default;

std::optional<QString> PageHtml::siteTitle() const
{
    if (!m_output->output)
        return std::nullopt;
    const GumboNode *root = m_output->output->document;

    // The property is compared exactly, including case. Only the first match is considered: if its
    // content is missing or blank, the title element is tried next, not a later og:title.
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
                return boundedTitle(trimmed);
        }
    }

    const GumboNode *title = findElement(root, [](const GumboNode *e) { return e->v.element.tag == GUMBO_TAG_TITLE; });
    if (title) {
        const QString trimmed = textContent(title).trimmed();
        if (!trimmed.isEmpty())
            return boundedTitle(trimmed);
    }
    return std::nullopt;
}

std::optional<QUrl> PageHtml::faviconUri(const QUrl &pageUri) const
{
    if (!m_output->output)
        return std::nullopt;
    const GumboNode *icon = nullptr;
    {
        // The test on rel is a substring test, so "shortcut icon" and "apple-touch-icon" both
        // match, and whichever comes first in the document is taken, whatever its size.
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
        // The attribute is dereferenced unchecked because the search accepted only an element that
        // has an href.
        const QUrl reference(attribute(icon, "href")->trimmed());
        if (!reference.isValid())
            return std::nullopt;
        // A relative href is read against the page's address: on a page at /a/b, "i.png" becomes
        // /a/i.png and "/i.png" stays at the root. An absolute one replaces the page's address.
        const QUrl resolved = pageUri.resolved(reference);
        if (!resolved.isValid())
            return std::nullopt;
        return resolved;
    }
    QUrl fallback = pageUri;
    fallback.setPath(QStringLiteral("/favicon.ico"));
    // A null string removes the query together with its "?"; an empty but non-null one would leave
    // the "?" behind. The same holds for the fragment and its "#".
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

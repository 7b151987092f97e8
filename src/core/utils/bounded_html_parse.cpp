#include "core/utils/bounded_html_parse.h"

#include "core/utils/html_chars.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Kept free of objects with destructors: the jump back lands here.
GumboOutput *parseOrEscape(const GumboOptions *options, const char *data, size_t size, std::jmp_buf &escape)
{
    if (setjmp(escape) != 0)
        return nullptr;
    return gumbo_parse_with_options(options, data, size);
}

} // namespace

GumboOptions BoundedHtmlParse::defaultOptions()
{
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    return options;
}

BoundedHtmlParse::BoundedHtmlParse(QByteArray utf8, QDeadlineTimer deadline, GumboOptions options)
    : m_deadline(deadline), m_options(options), m_utf8(std::move(utf8))
{
    m_options.allocator = &BoundedHtmlParse::allocate;
    m_options.deallocator = &BoundedHtmlParse::release;
    m_options.userdata = this;
    m_output = parseOrEscape(&m_options, m_utf8.constData(), size_t(m_utf8.size()), m_escape);
}

// The pool releases the tree, also one given up half-way.
BoundedHtmlParse::~BoundedHtmlParse() = default;

void *BoundedHtmlParse::allocate(void *self, size_t size)
{
    auto *parse = static_cast<BoundedHtmlParse *>(self);
    // The clock is read every 256 blocks: often enough, and cheap.
    if ((++parse->m_allocations & 0xFF) == 0 && parse->m_deadline.hasExpired())
        std::longjmp(parse->m_escape, 1); // only parser (C) frames lie between here and the setjmp
    return parse->m_pool.allocate(size);
}

void BoundedHtmlParse::release(void *self, void *pointer)
{
    static_cast<BoundedHtmlParse *>(self)->m_pool.release(pointer);
}

namespace {

using HtmlChars::isAsciiAlpha;
using HtmlChars::isSpace;
using HtmlChars::lower;

const char *find(const char *from, const char *end, char c)
{
    if (from >= end)
        return end;
    const void *hit = std::memchr(from, c, size_t(end - from));
    return hit ? static_cast<const char *>(hit) : end;
}

// How the estimate treats an element.
enum class Kind : unsigned char {
    Nests,          // stays open until its end tag
    NeverNests,     // void, or closed by a sibling or the parser's own rules
    HoldsText,      // its content is text up to its end tag
    EndsMarkup,     // plaintext: the rest is text
    ClosesItsLike,  // a, nobr, button: a new one closes the open one first
    OnlyOne,        // form: one inside another is dropped
    EndsItsLike,    // select: one inside another acts as its end tag
    ClosesTopLike,  // headings, table: closes one of its kind that is the current element
};

// Names are interned: each tag costs one lookup, and the open elements are
// counted per name id.
class Names {
public:
    Names()
    {
        for (const char *n : {"area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "image", "img",
                              "input", "keygen", "link", "meta", "param", "source", "track", "wbr", "menuitem", "p",
                              "li", "dt", "dd", "option", "optgroup", "rb", "rp", "rt", "rtc", "tr", "td", "th",
                              "tbody", "thead", "tfoot", "colgroup", "caption", "html", "head", "body"})
            add(n, Kind::NeverNests);
        for (const char *n : {"script", "style", "title", "textarea", "xmp", "iframe", "noembed", "noframes", "noscript"})
            add(n, Kind::HoldsText);
        add("plaintext", Kind::EndsMarkup);
        for (const char *n : {"a", "nobr", "button"})
            add(n, Kind::ClosesItsLike);
        add("form", Kind::OnlyOne);
        add("select", Kind::EndsItsLike);
        add("h", Kind::ClosesTopLike); // every heading level, as one name
        add("table", Kind::ClosesTopLike);
    }

    int idOf(const std::string &name)
    {
        const auto [it, added] = m_ids.try_emplace(name, int(m_kinds.size()));
        if (added)
            m_kinds.push_back(Kind::Nests);
        return it->second;
    }
    Kind kindOf(int id) const { return m_kinds[size_t(id)]; }
    int count() const { return int(m_kinds.size()); }

private:
    void add(const char *name, Kind kind)
    {
        m_ids.emplace(name, int(m_kinds.size()));
        m_kinds.push_back(kind);
    }

    std::unordered_map<std::string, int> m_ids;
    std::vector<Kind> m_kinds;
};

const char *textEnd(const char *p, const char *end, const std::string &name)
{
    return HtmlChars::rawTextEnd(p, end, name.data(), name.data() + name.size());
}

// After "<!--": the position after the comment's end, or `end`.
const char *commentEnd(const char *p, const char *end)
{
    if (p < end && *p == '>')
        return p + 1;
    if (end - p >= 2 && p[0] == '-' && p[1] == '>')
        return p + 2;
    for (const char *q = p; end - q >= 3; ++q) {
        if (q[0] == '-' && q[1] == '-' && (q[2] == '>' || (end - q >= 4 && q[2] == '!' && q[3] == '>')))
            return q + (q[2] == '>' ? 3 : 4);
    }
    return end;
}

class NestingScan {
public:
    NestingScan(const char *begin, const char *end, int limit) : m_p(begin), m_end(end), m_limit(limit) {}

    bool exceeded()
    {
        while (m_p < m_end) {
            m_p = find(m_p, m_end, '<');
            if (m_end - m_p < 2)
                return false;
            ++m_p;
            const char c = *m_p;
            if (c == '!') {
                if (m_end - m_p >= 3 && m_p[1] == '-' && m_p[2] == '-')
                    m_p = commentEnd(m_p + 3, m_end);
                else
                    m_p = find(m_p, m_end, '>');
            } else if (c == '?') {
                m_p = find(m_p, m_end, '>');
            } else if (c == '/') {
                ++m_p;
                if (m_p < m_end && isAsciiAlpha(*m_p)) {
                    const int id = m_names.idOf(tagName());
                    skipAttributes();
                    closeTo(id);
                } else {
                    m_p = find(m_p, m_end, '>');
                }
            } else if (isAsciiAlpha(c)) {
                const std::string name = tagName();
                const int id = m_names.idOf(name);
                const bool selfClosing = skipAttributes();
                const Kind kind = m_names.kindOf(id);
                if (kind == Kind::EndsMarkup)
                    return false;
                if (kind == Kind::HoldsText)
                    m_p = textEnd(m_p, m_end, name);
                else if (!selfClosing && kind != Kind::NeverNests && startTag(id, kind))
                    return true;
            }
        }
        return false;
    }

private:
    std::string tagName()
    {
        const char *begin = m_p;
        while (m_p < m_end && !isSpace(*m_p) && *m_p != '/' && *m_p != '>')
            ++m_p;
        std::string name(begin, size_t(m_p - begin));
        for (char &ch : name)
            ch = lower(ch);
        if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6')
            name.resize(1); // one level of heading closes any other
        return name;
    }

    // To after the tag's ">"; true when it ends in "/>".
    bool skipAttributes()
    {
        bool slash = false;
        while (m_p < m_end) {
            const char c = *m_p;
            if (c == '>') {
                ++m_p;
                return slash;
            }
            slash = c == '/';
            if (c == '=') {
                ++m_p;
                while (m_p < m_end && isSpace(*m_p))
                    ++m_p;
                if (m_p < m_end && (*m_p == '"' || *m_p == '\'')) {
                    m_p = find(m_p + 1, m_end, *m_p);
                    if (m_p < m_end)
                        ++m_p;
                }
                continue;
            }
            ++m_p;
        }
        return false;
    }

    int &openCount(int id)
    {
        if (size_t(id) >= m_open.size())
            m_open.resize(size_t(m_names.count()), 0);
        return m_open[size_t(id)];
    }

    // Closes the latest open element of this name and all opened after it.
    void closeTo(int id)
    {
        if (openCount(id) == 0)
            return;
        while (!m_stack.empty()) {
            const int top = m_stack.back();
            m_stack.pop_back();
            --openCount(top);
            if (top == id)
                return;
        }
    }

    // True when the nesting passed the limit.
    bool startTag(int id, Kind kind)
    {
        switch (kind) {
        case Kind::OnlyOne:
            if (openCount(id) > 0)
                return false;
            break;
        case Kind::EndsItsLike:
            if (openCount(id) > 0) {
                closeTo(id);
                return false;
            }
            break;
        case Kind::ClosesItsLike:
            closeTo(id);
            break;
        case Kind::ClosesTopLike:
            if (!m_stack.empty() && m_stack.back() == id)
                closeTo(id);
            break;
        default:
            break;
        }
        m_stack.push_back(id);
        ++openCount(id);
        return int(m_stack.size()) > m_limit;
    }

    const char *m_p;
    const char *m_end;
    int m_limit;
    Names m_names;
    std::vector<int> m_stack;
    std::vector<int> m_open;
};

} // namespace

bool htmlNestsDeeperThan(QByteArrayView utf8, int limit)
{
    NestingScan scan(utf8.data(), utf8.data() + utf8.size(), limit);
    return scan.exceeded();
}

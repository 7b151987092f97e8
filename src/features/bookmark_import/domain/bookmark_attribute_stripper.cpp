#include "features/bookmark_import/domain/bookmark_attribute_stripper.h"

#include "core/utils/html_chars.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using HtmlChars::isAsciiAlpha;
using HtmlChars::isSpace;
using HtmlChars::lower;

bool equalsLower(const char *begin, const char *end, const char *lowerName)
{
    const size_t n = std::strlen(lowerName);
    if (size_t(end - begin) != n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        if (lower(begin[i]) != lowerName[i])
            return false;
    }
    return true;
}

bool nameIsOneOf(const char *begin, const char *end, std::initializer_list<const char *> names)
{
    for (const char *n : names) {
        if (equalsLower(begin, end, n))
            return true;
    }
    return false;
}

const char *find(const char *from, const char *end, char c)
{
    if (from >= end)
        return end;
    const void *hit = std::memchr(from, c, size_t(end - from));
    return hit ? static_cast<const char *>(hit) : end;
}

// The end of a comment that starts after "<!--": the position after its ">",
// or `end` when it runs to the end of the input.
const char *commentEnd(const char *p, const char *end)
{
    if (p < end && *p == '>')
        return p + 1; // "<!-->"
    if (end - p >= 2 && p[0] == '-' && p[1] == '>')
        return p + 2; // "<!--->"
    for (const char *q = p; end - q >= 3; ++q) {
        if (q[0] != '-' || q[1] != '-')
            continue;
        if (q[2] == '>')
            return q + 3;
        if (end - q >= 4 && q[2] == '!' && q[3] == '>')
            return q + 4;
    }
    return end;
}

using HtmlChars::rawTextEnd;

class Stripper {
public:
    Stripper(const char *begin, const char *end) : m_start(begin), m_p(begin), m_end(end), m_copied(begin)
    {
        m_out.reserve(qsizetype(end - begin));
    }

    QByteArray run()
    {
        while (m_p < m_end) {
            const char *lt = find(m_p, m_end, '<');
            if (lt >= m_end)
                break;
            m_p = lt + 1;
            if (m_p >= m_end)
                break;
            const char c = *m_p;
            if (c == '!') {
                if (m_end - m_p >= 3 && m_p[1] == '-' && m_p[2] == '-')
                    m_p = commentEnd(m_p + 3, m_end);
                else
                    m_p = find(m_p, m_end, '>'); // doctype, CDATA, bogus comment
            } else if (c == '?') {
                m_p = find(m_p, m_end, '>');
            } else if (c == '/') {
                ++m_p;
                if (m_p < m_end && isAsciiAlpha(*m_p))
                    tag(false);
                else if (m_p < m_end && *m_p != '>')
                    m_p = find(m_p, m_end, '>'); // bogus comment
            } else if (isAsciiAlpha(c)) {
                if (!tag(true))
                    break; // past markup this scan does not follow
            }
        }
        if (m_copied == m_start)
            return QByteArray(m_start, qsizetype(m_end - m_start));
        m_out.append(m_copied, qsizetype(m_end - m_copied));
        return m_out;
    }

private:
    // At the first letter of a tag name. Answers false when the rest of the
    // input must be copied unchanged.
    bool tag(bool start)
    {
        const char *nameBegin = m_p;
        m_tagStart = nameBegin - 1;
        // Nothing of this tag has gone yet: where its "<" lands in the output.
        m_tagOffset = m_out.size() + qsizetype(m_tagStart - m_copied);
        while (m_p < m_end && !isSpace(*m_p) && *m_p != '/' && *m_p != '>')
            ++m_p;
        const char *nameEnd = m_p;
        if (start && nameIsOneOf(nameBegin, nameEnd, {"script", "plaintext", "svg", "math", "select", "frameset"}))
            return false;
        Mode mode = Mode::Unchanged;
        if (start) {
            const char *attributesBegin = m_p;
            m_names.clear();
            const bool whole = attributes(Mode::Scan);
            m_p = attributesBegin;
            if (whole && plainDistinctNames())
                mode = equalsLower(nameBegin, nameEnd, "a") ? Mode::Link : Mode::Other;
        }
        if (!attributes(mode)) {
            m_p = m_end; // the input ended inside the tag: the rest belongs to it
            return true;
        }
        if (start && nameIsOneOf(nameBegin, nameEnd,
                                 {"title", "textarea", "style", "xmp", "iframe", "noembed", "noframes", "noscript"}))
            m_p = rawTextEnd(m_p, m_end, nameBegin, nameEnd);
        return true;
    }

    enum class Mode {
        Scan,      // only note the names
        Link,      // drop what is not read, move the icon aside
        Other,     // empty the icons of another start tag
        Unchanged, // an end tag, or a tag whose names the parser would not keep apart
    };

    // From after the tag name to after its ">". False when the input ends
    // first.
    bool attributes(Mode mode)
    {
        const bool anchor = mode == Mode::Link;
        while (m_p < m_end) {
            // Before an attribute name.
            while (m_p < m_end && (isSpace(*m_p) || *m_p == '/'))
                ++m_p;
            if (m_p >= m_end)
                return false;
            if (*m_p == '>') {
                ++m_p;
                return true;
            }
            // The name: a leading "=" is part of it.
            const char *nameBegin = m_p++;
            while (m_p < m_end && !isSpace(*m_p) && *m_p != '/' && *m_p != '>' && *m_p != '=')
                ++m_p;
            const char *nameEnd = m_p;
            if (mode == Mode::Scan)
                m_names.emplace_back(nameBegin, nameEnd);
            const bool unread = anchor && !nameIsOneOf(nameBegin, nameEnd, {"href", "add_date", "last_modified", "icon_uri", "icon"});
            const bool setAside = anchor && !unread && !equalsLower(nameBegin, nameEnd, "href");
            // After the name: whitespace, then "=" or another attribute.
            const char *q = m_p;
            while (q < m_end && isSpace(*q))
                ++q;
            if (q >= m_end)
                return false;
            if (*q != '=') {
                if (unread)
                    drop(nameBegin, nameEnd);
                m_p = q;
                continue;
            }
            ++q;
            while (q < m_end && isSpace(*q))
                ++q;
            if (q >= m_end)
                return false;
            if (*q == '>') { // "=" with no value
                if (unread)
                    drop(nameBegin, q);
                m_p = q + 1;
                return true;
            }
            const char *valueBegin = q;
            const char *valueEnd;
            if (*q == '"' || *q == '\'') {
                const char *close = find(q + 1, m_end, *q);
                if (close >= m_end)
                    return false; // unterminated: leave it as it is
                valueEnd = close + 1;
            } else {
                valueEnd = q;
                while (valueEnd < m_end && !isSpace(*valueEnd) && *valueEnd != '>')
                    ++valueEnd;
            }
            if (unread)
                drop(nameBegin, valueEnd);
            else if (setAside)
                setAsideIfPlain(nameBegin, nameEnd, valueBegin, valueEnd);
            else if (mode == Mode::Other && nameIsOneOf(nameBegin, nameEnd, {"icon", "icon_uri"}) && valueEnd - valueBegin > 2)
                replaceWithEmptyValue(valueBegin, valueEnd);
            m_p = valueEnd;
        }
        return false;
    }

    // Whether the tag's attribute names, as the scan noted them, are ASCII
    // and differ from each other. After a repeated name the parser (with no
    // errors recorded, as every parse here runs) keeps that name in its
    // buffer and makes it the start of the next one, so which names later
    // attributes get depends on the repeated ones: taking any of them out, or
    // emptying a value by its name, would change what is read. Such a tag is
    // left exactly as written.
    bool plainDistinctNames() const
    {
        for (const auto &[begin, end] : m_names) {
            for (const char *c = begin; c < end; ++c) {
                if (static_cast<unsigned char>(*c) >= 0x80 || *c == '\0')
                    return false; // the parser may read two different byte runs as one name
            }
        }
        // A tag has a handful of attributes: comparing each pair is cheapest.
        for (size_t i = 1; i < m_names.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (sameName(m_names[i], m_names[j]))
                    return false;
            }
        }
        return true;
    }

    static bool sameName(const std::pair<const char *, const char *> &a, const std::pair<const char *, const char *> &b)
    {
        if (a.second - a.first != b.second - b.first)
            return false;
        for (const char *x = a.first, *y = b.first; x < a.second; ++x, ++y) {
            if (lower(*x) != lower(*y))
                return false;
        }
        return true;
    }

    // Leaves [begin, end) out of the output.
    void drop(const char *begin, const char *end)
    {
        m_out.append(m_copied, qsizetype(begin - m_copied));
        m_copied = end;
    }

    // A link's read attribute (other than its href) goes out of the markup,
    // its value noted against the link's tag, when the parser would take the
    // value exactly as written; otherwise it stays for the parser to read.
    void setAsideIfPlain(const char *nameBegin, const char *nameEnd, const char *valueBegin, const char *valueEnd)
    {
        const bool quoted = *valueBegin == '"' || *valueBegin == '\'';
        const char *from = quoted ? valueBegin + 1 : valueBegin;
        const char *to = quoted ? valueEnd - 1 : valueEnd;
        if (to - from < 1)
            return;
        for (const char *c = from; c < to; ++c) {
            if (*c < 0x21 || *c > 0x7e || *c == '&')
                return;
        }
        if (links.empty() || links.back().tagStart != m_tagStart)
            links.push_back({m_tagStart, StrippedBookmarkHtml::Link{m_tagOffset, {}, {}, {}, {}}});
        StrippedBookmarkHtml::Link &link = links.back().link;
        const QByteArrayView value(from, qsizetype(to - from));
        if (equalsLower(nameBegin, nameEnd, "add_date"))
            link.addDate = value;
        else if (equalsLower(nameBegin, nameEnd, "last_modified"))
            link.lastModified = value;
        else if (equalsLower(nameBegin, nameEnd, "icon_uri"))
            link.iconUri = value;
        else
            link.icon = value;
        drop(nameBegin, valueEnd);
    }

    void replaceWithEmptyValue(const char *valueBegin, const char *valueEnd)
    {
        m_out.append(m_copied, qsizetype(valueBegin - m_copied));
        m_out.append("\"\"", 2);
        m_copied = valueEnd;
    }

public:
    struct NotedLink {
        const char *tagStart;
        StrippedBookmarkHtml::Link link;
    };
    std::vector<NotedLink> links;

private:
    const char *m_tagStart = nullptr;
    qsizetype m_tagOffset = 0;
    std::vector<std::pair<const char *, const char *>> m_names;
    const char *m_start;
    const char *m_p;
    const char *m_end;
    const char *m_copied;
    QByteArray m_out;
};

} // namespace

StrippedBookmarkHtml stripUnreadAttributes(QByteArrayView html)
{
    Stripper stripper(html.data(), html.data() + html.size());
    StrippedBookmarkHtml out;
    out.html = stripper.run();
    out.links.reserve(stripper.links.size());
    for (const Stripper::NotedLink &noted : stripper.links)
        out.links.push_back(noted.link);
    return out;
}

QByteArray withoutUnreadAttributes(QByteArrayView html)
{
    return stripUnreadAttributes(html).html;
}

const StrippedBookmarkHtml::Link *StrippedBookmarkHtml::linkAt(qsizetype tagOffset) const
{
    const auto it = std::lower_bound(links.cbegin(), links.cend(), tagOffset,
                                     [](const Link &link, qsizetype at) { return link.tagOffset < at; });
    if (it == links.cend() || it->tagOffset != tagOffset)
        return nullptr;
    return &*it;
}

void StrippedBookmarkHtml::keepSetAsideValues()
{
    using Value = std::optional<QByteArrayView> Link::*;
    constexpr Value kValues[] = {&Link::addDate, &Link::lastModified, &Link::iconUri, &Link::icon};
    // Where each distinct value goes in the storage.
    QHash<QByteArrayView, qsizetype> placed;
    qsizetype size = 0;
    for (const Link &link : links) {
        for (const Value value : kValues) {
            if (const auto &view = link.*value; view && !placed.contains(*view)) {
                placed.insert(*view, size);
                size += view->size();
            }
        }
    }
    QByteArray kept(size, Qt::Uninitialized);
    for (auto it = placed.cbegin(); it != placed.cend(); ++it)
        std::memcpy(kept.data() + it.value(), it.key().data(), std::size_t(it.key().size()));
    for (Link &link : links) {
        for (const Value value : kValues) {
            if (auto &view = link.*value)
                view = QByteArrayView(kept.constData() + placed.value(*view), view->size());
        }
    }
    // A moved QByteArray keeps its buffer, so the views stay good.
    m_kept = std::move(kept);
}

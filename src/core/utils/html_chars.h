#pragma once

#include <cstddef>
#include <cstring>

// Byte tests of the HTML tokenizer, for the scanners that read markup
// before (or instead of) the parser.
namespace HtmlChars {

// The tokenizer's whitespace; a carriage return reaches it as a line feed.
inline bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

inline bool isAsciiAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

// In text-only content (title, textarea, style, …) the first "</name"
// followed by whitespace, "/" or ">" ends it, the name compared without
// regard to ASCII case. Answers the position of its "<", or `end`.
inline const char *rawTextEnd(const char *p, const char *end, const char *nameBegin, const char *nameEnd)
{
    const std::size_t n = std::size_t(nameEnd - nameBegin);
    auto next = [end](const char *from) {
        const void *hit = from < end ? std::memchr(from, '<', std::size_t(end - from)) : nullptr;
        return hit ? static_cast<const char *>(hit) : end;
    };
    for (const char *q = next(p); q < end; q = next(q + 1)) {
        if (std::size_t(end - q) < n + 3 || q[1] != '/')
            continue;
        bool same = true;
        for (std::size_t i = 0; i < n && same; ++i)
            same = lower(q[2 + i]) == lower(nameBegin[i]);
        if (!same)
            continue;
        const char after = q[2 + n];
        if (isSpace(after) || after == '/' || after == '>')
            return q;
    }
    return end;
}

} // namespace HtmlChars

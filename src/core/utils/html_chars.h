#pragma once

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

} // namespace HtmlChars

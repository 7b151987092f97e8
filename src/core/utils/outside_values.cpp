/*
 * Caps the length of text and the size and nesting of JSON, using nothing but the arguments.
 */
#include "core/utils/outside_values.h"

QString boundedOutsideText(QString text, qsizetype maxLength)
{
    if (text.size() <= maxLength)
        return text;
    // With a limit of 2048, a high surrogate at index 2047 would lose its partner, so the cut
    // moves back to 2047.
    qsizetype cut = maxLength;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    text.truncate(cut);
    return text;
}

bool jsonWithinBounds(std::string_view json, std::size_t maxBytes, int maxDepth)
{
    if (json.size() > maxBytes)
        return false;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char ch : json) {
        if (inString) {
            // A backslash covers just the next character, so an escaped quote does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (ch == '\\')
                escaped = true;
            else if (ch == '"')
                inString = false;
            continue;
        }
        switch (ch) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            // Counted before comparing: with maxDepth 2, the third nested bracket is refused.
            if (++depth > maxDepth)
                return false;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

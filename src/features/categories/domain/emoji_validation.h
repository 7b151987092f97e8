#pragma once

#include <QString>

// Whether a text is exactly one emoji: trimmed, 1 to 64 UTF-16 code units,
// one extended grapheme cluster, and either a keycap sequence ("0"-"9", "#"
// or "*", then U+20E3, optionally after U+FE0F) or a cluster whose code
// points, joiners (U+200D) and U+FE0F aside, all have the Unicode property
// Emoji and are not "0"-"9", "#" or "*" (at least one such code point).
// Accepts skin-tone modifiers, ZWJ sequences and flags; refuses digits,
// letters, two emoji and tag sequences.
bool isSingleEmoji(const QString &text);

// What a one-character emoji field keeps of an input: the text unchanged
// while its trimmed form has at most one grapheme cluster, else only the
// first cluster of the trimmed text.
QString limitToOneGrapheme(const QString &text);

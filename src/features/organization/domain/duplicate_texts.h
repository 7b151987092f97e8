#pragma once

#include <QString>

// The duplicates screen's counted texts, translated in the "Duplicates" context.
class DuplicateTexts {
public:
    // "{G} · {E}": "1 duplicate" / "{n} duplicates", "1 extra copy" / "{n} extra copies".
    static QString summary(int groups, int extraCopies);
    // "2 copies" for two, "{n} copies" otherwise.
    static QString copies(int count);
    // "Delete 1 copy" / "Delete {n} copies".
    static QString keepAction(int otherCopies);
    // "{n} copies merged into one": after a merge of that many copies.
    static QString merged(int copies);
};

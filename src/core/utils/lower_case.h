#pragma once

#include <QString>
#include <QStringView>
#include <string>

// Full Unicode lower-casing (the root locale's rules, so "İ" becomes "i̇" and a
// final capital sigma becomes "ς"), used for every comparison key. Pure ASCII
// text, by far the common case, takes a fast path; text that is already in
// lower case is returned without a new allocation.
QString toFullLowerCase(const QString &text);
QString toFullLowerCase(QStringView text);

// True when lower-casing would leave the text as it is and the text is pure
// ASCII (the fast check callers use to skip lower-casing altogether).
bool isLowerCaseAscii(QStringView text);

// Appends the lower-cased text to out, for callers that keep many keys in
// one buffer instead of one allocation each.
void appendFullLowerCase(QStringView text, std::u16string &out);

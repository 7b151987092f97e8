#pragma once

#include <QString>
#include <QStringView>

// Full Unicode lower-casing (the root locale's rules, so "İ" becomes "i̇" and a
// final capital sigma becomes "ς"), used for every comparison key. Pure ASCII
// text, by far the common case, takes a fast path; text that is already in
// lower case is returned without a new allocation.
QString toFullLowerCase(const QString &text);
QString toFullLowerCase(QStringView text);

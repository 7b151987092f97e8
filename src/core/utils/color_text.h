#pragma once

#include <QColor>
#include <QString>
#include <QStringView>
#include <optional>

// A category's colour as stored text.

// "#" and the 32-bit ARGB value as 8 upper-case hexadecimal digits, e.g.
// "#FF3B5BDB".
QString colorToHex(const QColor &color);

// Trims the text, drops one leading "#", puts "FF" (opaque) in front of 6
// remaining characters; exactly 8 hexadecimal digits (either case) must then
// remain, read as alpha, red, green, blue from the top. Anything else gives
// no colour.
std::optional<QColor> hexToColor(QStringView text);

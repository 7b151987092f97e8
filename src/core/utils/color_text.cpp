/*
 * Writes a colour as hexadecimal text and reads it back; both directions go through the 32-bit
 * QRgb value, so alpha is kept.
 */
#include "core/utils/color_text.h"

QString colorToHex(const QColor &color)
{
    return QLatin1Char('#') + QStringLiteral("%1").arg(color.rgba(), 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<QColor> hexToColor(QStringView text)
{
    QStringView rest = text.trimmed();
    if (rest.startsWith(QLatin1Char('#')))
        rest = rest.mid(1);
    const bool withoutAlpha = rest.size() == 6;
    if (!withoutAlpha && rest.size() != 8)
        return std::nullopt;
    QRgb value = 0;
    for (QChar ch : rest) {
        const char16_t c = ch.unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        // Each digit moves the earlier ones up four bits: "3B" gives 3, then 0x3B. The size check
        // above means eight digits at most, exactly 32 bits.
        value = (value << 4) | static_cast<QRgb>(digit);
    }
    if (withoutAlpha)
        value |= 0xFF000000u;
    return QColor::fromRgba(value);
}

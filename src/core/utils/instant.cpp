/*
 * Converts between ISO date-time text and microseconds since 1970-01-01 UTC, with the calendar
 * worked out in integer arithmetic. A cursor reads the text from left to right, each field is
 * checked before date and time are joined into one count of seconds, and the first mismatch ends
 * the read with no value. Both parse entry points share that reader and differ just in how they
 * take a time without a zone. Printing uses the inverse day conversion and also covers years that
 * the reader refuses.
 */
#include "core/utils/instant.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

// Days since 1970-01-01 for a proleptic Gregorian date (Howard Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end. For 1970-01-01 this gives year 1969, era 4, year 369 of the era,
    // day 306 of the year and day 135080 of the era; 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted by 399 first to land in the
    // era below, which keeps yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Exact inverse of daysFromCivil, with results handed back through the references. Day 0 becomes
// day 306 of March-based year 1969, mp 10, and so January 1; the last line then moves the year on
// to 1970.
void civilFromDays(std::int64_t z, std::int64_t &y, unsigned &m, unsigned &d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days counted so far, so that dividing by 365 cannot run ahead of the true
    // year near the end of a cycle.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

// Read position over the text. At the end peek() gives a null character, so take() of a real
// character simply fails there. A failed digits() may already have moved the position, so callers
// give up instead of trying another reading.
struct Cursor {
    QStringView s;
    qsizetype i = 0;
    bool atEnd() const { return i >= s.size(); }
    QChar peek() const { return atEnd() ? QChar() : s[i]; }
    bool digits(int count, int &out)
    {
        int v = 0;
        for (int k = 0; k < count; ++k) {
            // isDigit() also accepts digits of other scripts; the upper bound leaves ASCII ones,
            // for which subtracting '0' is right.
            if (i >= s.size() || !s[i].isDigit() || s[i].unicode() > '9')
                return false;
            v = v * 10 + (s[i].unicode() - '0');
            ++i;
        }
        out = v;
        return true;
    }
    bool take(QChar c)
    {
        if (peek() == c) {
            ++i;
            return true;
        }
        return false;
    }
};

bool validDate(int y, int mo, int d)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mo < 1 || mo > 12 || d < 1)
        return false;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int max = days[mo - 1] + (mo == 2 && leap ? 1 : 0);
    return d <= max;
}

// Shared parser; `localWhenNoZone` selects the backup rule for zone-less text.
std::optional<Instant> parseImpl(QStringView text, bool localWhenNoZone)
{
    Cursor c{text.trimmed()};
    int year, month, day;
    bool negativeYear = c.take(u'-');
    if (!negativeYear)
        c.take(u'+');
    // Four to six digit years, of which only 0001 to 9999 are dates: a
    // stored date of year 0, before it or past 9999 is damage, and far
    // years would overflow the microsecond count.
    {
        int digitsSeen = 0;
        int y = 0;
        // Stops after six digits, so a seventh is left over and fails the "-" expected next.
        // "+002024" reads as 2024.
        while (!c.atEnd() && c.peek().isDigit() && c.peek().unicode() <= '9' && digitsSeen < 6) {
            y = y * 10 + (c.peek().unicode() - '0');
            ++c.i;
            ++digitsSeen;
        }
        if (digitsSeen < 4 || negativeYear || y < 1 || y > 9999)
            return std::nullopt;
        year = y;
    }
    if (!c.take(u'-') || !c.digits(2, month) || !c.take(u'-') || !c.digits(2, day))
        return std::nullopt;
    if (!validDate(year, month, day))
        return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    std::int64_t micro = 0;
    bool hasZone = false;
    std::int64_t offsetSeconds = 0;
    if (!c.atEnd()) {
        if (!(c.take(u'T') || c.take(u't') || c.take(u' ')))
            return std::nullopt;
        if (!c.digits(2, hour))
            return std::nullopt;
        // Minutes and seconds are optional, each needing the one before: "T10" is 10:00:00, and a
        // zone may follow directly as in "T10+02".
        if (c.take(u':')) {
            if (!c.digits(2, minute))
                return std::nullopt;
            if (c.take(u':')) {
                if (!c.digits(2, second))
                    return std::nullopt;
                if (c.take(u'.') || c.take(u',')) {
                    int n = 0;
                    std::int64_t frac = 0;
                    // Digits past the sixth are consumed but dropped, not rounded: ".1234567"
                    // gives 123456. Shorter fractions are scaled up below, so ".5" gives 500000.
                    while (!c.atEnd() && c.peek().isDigit() && c.peek().unicode() <= '9') {
                        if (n < 6) {
                            frac = frac * 10 + (c.peek().unicode() - '0');
                            ++n;
                        }
                        ++c.i;
                    }
                    if (n == 0)
                        return std::nullopt;
                    for (int k = n; k < 6; ++k)
                        frac *= 10;
                    micro = frac;
                }
            }
        }
        // 24:00 is the end of a day; 24:01 is no time at all.
        if (hour > 24 || minute > 59 || second > 59 || (hour == 24 && (minute || second || micro)))
            return std::nullopt;
        if (!c.atEnd()) {
            if (c.take(u'Z') || c.take(u'z')) {
                hasZone = true;
            } else {
                c.take(u' ');
                const QChar sign = c.peek();
                if (sign != u'+' && sign != u'-')
                    return std::nullopt;
                ++c.i;
                int oh = 0, om = 0;
                if (!c.digits(2, oh))
                    return std::nullopt;
                // The offset's minutes may be absent, or follow with or without a colon, but a
                // colon with nothing after it is refused.
                if (!c.atEnd()) {
                    c.take(u':');
                    if (!c.digits(2, om))
                        return std::nullopt;
                }
                // Real zones lie within ±18:00.
                if (om > 59 || oh * 60 + om > 18 * 60)
                    return std::nullopt;
                hasZone = true;
                offsetSeconds = (oh * 3600 + om * 60) * (sign == u'-' ? -1 : 1);
            }
            if (!c.atEnd())
                return std::nullopt;
        }
    }
    const std::int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // An offset says how far local time is ahead of UTC, hence the subtraction: 10:00+02:00 is
    // 08:00 UTC. Hour 24 needs no special case here, as it just adds a whole day.
    std::int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second - offsetSeconds;
    if (!hasZone && localWhenNoZone) {
        // Interpret the wall-clock time in the system's zone.
        const QDateTime local(QDate(year, month, day), QTime(hour == 24 ? 0 : hour, minute, second),
                              Qt::LocalTime);
        // QTime has no hour 24, so midnight was used above and the day is added here. Microseconds
        // are added separately because QTime stops at milliseconds.
        std::int64_t localSecs = local.toSecsSinceEpoch() + (hour == 24 ? 86400 : 0);
        return Instant::fromMicros(localSecs * 1000000 + micro);
    }
    // Only instants whose own text form reads back: an offset or 24:00 that
    // moves the last day of year 9999 into year 10000 (or the first day of
    // year 1 into year 0) is refused like the year itself.
    static const std::int64_t firstSecond = daysFromCivil(1, 1, 1) * 86400;
    static const std::int64_t endSecond = daysFromCivil(10000, 1, 1) * 86400;
    // The upper bound is exclusive: 9999-12-31T24:00Z equals it and is refused.
    if (secs < firstSecond || secs >= endSecond)
        return std::nullopt;
    return Instant::fromMicros(secs * 1000000 + micro);
}

} // namespace

// Checks nothing, unlike the parsers: the caller must pass a real month and day. Time fields are
// merely summed, so hour 24 gives the next midnight.
Instant Instant::fromUtc(int year, int month, int day, int hour, int minute, int second, int micro)
{
    const std::int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return Instant((days * 86400 + hour * 3600 + minute * 60 + second) * 1000000 + micro);
}

QString Instant::toIsoString() const
{
    std::int64_t secs = m_micros / 1000000;
    std::int64_t frac = m_micros % 1000000;
    // Remainders take the sign of the dividend, so instants before 1970 borrow from the next
    // larger unit, here and for days below. For -1 microsecond, frac is 999999, rem 86399 and days
    // -1, printed as 1969-12-31T23:59:59.999999Z.
    if (frac < 0) {
        frac += 1000000;
        secs -= 1;
    }
    std::int64_t days = secs / 86400;
    std::int64_t rem = secs % 86400;
    if (rem < 0) {
        rem += 86400;
        days -= 1;
    }
    std::int64_t y;
    unsigned m, d;
    civilFromDays(days, y, m, d);
    // Written digit by digit into one buffer: lists of tens of thousands of
    // links print two or three of these each.
    char16_t buf[40];
    int n = 0;
    // Collects digits lowest first, pads with zeros to the width, then copies them out reversed; v
    // must not be negative. Zero still yields one digit before padding.
    const auto digits = [&](std::int64_t v, int width) {
        char16_t tmp[20];
        int k = 0;
        do {
            tmp[k++] = char16_t(u'0' + v % 10);
            v /= 10;
        } while (v > 0);
        for (int i = k; i < width; ++i)
            buf[n++] = u'0';
        while (k > 0)
            buf[n++] = tmp[--k];
    };
    if (y < 0) {
        buf[n++] = u'-';
        digits(-y, 6);
    } else if (y > 9999) {
        buf[n++] = u'+';
        digits(y, 6);
    } else {
        digits(y, 4);
    }
    buf[n++] = u'-';
    digits(m, 2);
    buf[n++] = u'-';
    digits(d, 2);
    buf[n++] = u'T';
    digits(rem / 3600, 2);
    buf[n++] = u':';
    digits(rem / 60 % 60, 2);
    buf[n++] = u':';
    digits(rem % 60, 2);
    buf[n++] = u'.';
    digits(frac / 1000, 3);
    // 5000 microseconds print as ".005" and 5001 as ".005001".
    if (frac % 1000 != 0)
        digits(frac % 1000, 3);
    buf[n++] = u'Z';
    return QString(reinterpret_cast<const QChar *>(buf), n);
}

std::optional<Instant> Instant::parse(QStringView text)
{
    return parseImpl(text, false);
}

std::optional<Instant> Instant::parseLenientLocal(QStringView text)
{
    return parseImpl(text, true);
}

Instant parseInstantOrThrow(QStringView text)
{
    auto v = Instant::parse(text);
    if (!v)
        throw InstantFormatError(text.toString());
    return *v;
}

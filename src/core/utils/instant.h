#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

// A point in time in UTC with microsecond resolution. QDateTime stops at
// milliseconds, and stored instants keep microseconds, so the library has its
// own type with the exact text forms the database and backups use.
class Instant {
public:
    constexpr Instant() = default;
    static constexpr Instant fromMicros(std::int64_t microsSinceEpoch) { return Instant(microsSinceEpoch); }
    static Instant fromMillis(std::int64_t ms) { return Instant(ms * 1000); }
    static Instant fromUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                           int micro = 0);

    constexpr std::int64_t micros() const { return m_micros; }
    constexpr std::int64_t millis() const { return m_micros >= 0 ? m_micros / 1000 : -((-m_micros + 999) / 1000); }
    constexpr std::int64_t seconds() const { return m_micros >= 0 ? m_micros / 1000000 : -((-m_micros + 999999) / 1000000); }

    Instant plusMicros(std::int64_t d) const { return Instant(m_micros + d); }
    Instant plusSeconds(std::int64_t s) const { return Instant(m_micros + s * 1000000); }
    Instant plusDays(std::int64_t d) const { return plusSeconds(d * 86400); }

    // YYYY-MM-DDTHH:MM:SS.mmmZ, or SS.mmmuuuZ when the microsecond part is not zero.
    QString toIsoString() const;

    // Database read rule: a trailing offset ([blank]±HH[[:]MM]) is honoured,
    // anything else is UTC with or without "Z"; a blank may stand for "T".
    static std::optional<Instant> parse(QStringView text);
    // As parse(), but a text without a zone is read as local time (backup files).
    static std::optional<Instant> parseLenientLocal(QStringView text);

    friend constexpr auto operator<=>(const Instant &, const Instant &) = default;
    friend constexpr bool operator==(const Instant &, const Instant &) = default;

private:
    explicit constexpr Instant(std::int64_t micros) : m_micros(micros) {}
    std::int64_t m_micros = 0;
};

// Raised when a stored instant text cannot be read.
class InstantFormatError : public std::exception {
public:
    explicit InstantFormatError(QString text) : m_message(("Invalid instant: " + text).toStdString()) {}
    const char *what() const noexcept override { return m_message.c_str(); }
private:
    std::string m_message;
};

Instant parseInstantOrThrow(QStringView text);

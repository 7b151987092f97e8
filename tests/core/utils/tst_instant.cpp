// Reading instant texts: the range of dates and zone offsets that are real,
// and refusal (never an overflowed or wrapped value) for everything past it.
#include "core/utils/instant.h"

#include <QtTest>

Q_DECLARE_METATYPE(std::optional<Instant>)

class TstInstant : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

void TstInstant::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<Instant>>("expected");
    const std::optional<Instant> refused;

    // The edges of the calendar that is accepted.
    QTest::newRow("first day of year 1") << "0001-01-01T00:00:00.000Z" << std::optional(Instant::fromUtc(1, 1, 1));
    QTest::newRow("last moment of 9999")
        << "9999-12-31T23:59:59.999999Z" << std::optional(Instant::fromUtc(9999, 12, 31, 23, 59, 59, 999999));
    QTest::newRow("year 0") << "0000-12-31T00:00:00.000Z" << refused;
    QTest::newRow("year 10000") << "10000-01-01T00:00:00.000Z" << refused;
    QTest::newRow("signed year in range") << "+2024-01-01T00:00:00Z" << std::optional(Instant::fromUtc(2024, 1, 1));
    QTest::newRow("negative year") << "-0001-01-01T00:00:00.000Z" << refused;
    // Six-digit years would pass 2^63 microseconds when scaled.
    QTest::newRow("largest six-digit year") << "+999999-12-31T23:59:59.999Z" << refused;
    QTest::newRow("most negative six-digit year") << "-999999-01-01T00:00:00.000Z" << refused;

    // Offsets: up to 18 hours either way, minutes below 60.
    QTest::newRow("+18:00") << "2024-01-01T18:00:00+18:00" << std::optional(Instant::fromUtc(2024, 1, 1));
    QTest::newRow("-18:00") << "2023-12-31T06:00:00-18:00" << std::optional(Instant::fromUtc(2024, 1, 1));
    QTest::newRow("+0530 without colon") << "2024-01-01T05:30:00+0530" << std::optional(Instant::fromUtc(2024, 1, 1));
    QTest::newRow("blank before hour-only offset")
        << "2024-01-01 02:00:00 +02" << std::optional(Instant::fromUtc(2024, 1, 1));
    QTest::newRow("+18:01") << "2024-01-01T00:00:00+18:01" << refused;
    QTest::newRow("-19:00") << "2024-01-01T00:00:00-19:00" << refused;
    QTest::newRow("+99:99") << "2024-01-01T00:00:00+99:99" << refused;
    QTest::newRow("minutes 60") << "2024-01-01T00:00:00+01:60" << refused;
    // An offset or 24:00 that carries the instant out of years 1 to 9999 in
    // UTC: its own text form would not read back, so a stored copy of it
    // would break every read of its row.
    QTest::newRow("year 1 pushed into year 0 by its offset") << "0001-01-01T00:00:00+18:00" << refused;
    QTest::newRow("year 9999 pushed into 10000 by its offset") << "9999-12-31T23:59:59-18:00" << refused;
    QTest::newRow("24:00 on the last day of 9999") << "9999-12-31T24:00:00Z" << refused;
    QTest::newRow("latest with an offset that keeps it in 9999")
        << "9999-12-31T23:59:59+01:00" << std::optional(Instant::fromUtc(9999, 12, 31, 22, 59, 59));
    QTest::newRow("earliest with an offset that keeps it in year 1")
        << "0001-01-01T00:00:00-01:00" << std::optional(Instant::fromUtc(1, 1, 1, 1));
    QTest::newRow("24:00 is the next midnight") << "2024-02-29T24:00:00Z" << std::optional(Instant::fromUtc(2024, 3, 1));
    QTest::newRow("24:59:59 is no time") << "2024-02-29T24:59:59Z" << refused;
    QTest::newRow("24:00:00.5 is no time") << "2024-02-29T24:00:00.5Z" << refused;
}

void TstInstant::parse()
{
    QFETCH(QString, text);
    QFETCH(std::optional<Instant>, expected);
    const std::optional<Instant> parsed = Instant::parse(text);
    QCOMPARE(parsed.has_value(), expected.has_value());
    if (expected)
        QCOMPARE(parsed->micros(), expected->micros());
    // Backups read zone-less texts as local time but refuse the same range.
    if (!expected)
        QVERIFY(!Instant::parseLenientLocal(text));
}

QTEST_GUILESS_MAIN(TstInstant)
#include "tst_instant.moc"

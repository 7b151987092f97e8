// Reading instant columns: the direct reader of the application's own text
// form must give exactly what the general parser gives, and leave every
// other text to it.
#include "core/database/sqlite_connection.h"

#include <QTest>
#include <sqlite3.h>

// Each row's text is bound to SELECT ?1 on an in-memory database, stepped once and read back
// through st.instant(0). Instant::parse on the same text decides what to expect: the same instant,
// or an InstantFormatError when it returns nothing. No row states its own expected value, so the
// parser is the standard for both lists of texts.
class TstInstantColumn : public QObject {
    Q_OBJECT

private slots:
    void readsLikeTheParser_data();
    void readsLikeTheParser();
};

void TstInstantColumn::readsLikeTheParser_data()
{
    QTest::addColumn<QString>("text");
    // Exact three-digit and six-digit forms stand beside near misses, such as a blank for the T,
    // an offset or four decimals.
    for (const char *text : {"2024-05-01T12:34:56.789Z", "2024-05-01T12:34:56.789123Z", "1969-07-20T20:17:40.000001Z",
                             "2024-02-29T00:00:00.000Z", "0999-12-31T23:59:59.999Z", "2024-05-01T24:00:00.000Z",
                             "2024-05-01 12:34:56.789Z", "2024-05-01T12:34:56.789+02:00", "2024-05-01T12:34:56Z",
                             "2024-05-01T12:34:56.7890Z", "2024-05-01T12:34:56.789", "+12024-05-01T00:00:00.000Z"})
        QTest::newRow(text) << QString::fromLatin1(text);
    // Not instants at all: both refuse.
    for (const char *text : {"2023-02-29T00:00:00.000Z", "2024-13-01T00:00:00.000Z", "2024-05-01T12:60:00.000Z",
                             "2024-05-01T12:34:5x.789Z", "2024-04-31T00:00:00.000Z",
                             "0000-01-01T00:00:00.000Z"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void TstInstantColumn::readsLikeTheParser()
{
    QFETCH(QString, text);
    sqlite3 *handle = nullptr;
    QCOMPARE(sqlite3_open(":memory:", &handle), SQLITE_OK);
    SqliteConnection connection(handle);
    auto &st = connection.prepare("SELECT ?1");
    st.bind(1, text);
    QVERIFY(st.step());

    const std::optional<Instant> expected = Instant::parse(text);
    if (expected) {
        // Microseconds are compared, so a digit lost from .789123 would show.
        QCOMPARE(st.instant(0).micros(), expected->micros());
    } else {
        QVERIFY_THROWS_EXCEPTION(InstantFormatError, st.instant(0));
    }
}

QTEST_GUILESS_MAIN(TstInstantColumn)
#include "tst_instant_column.moc"

// The QML list adaptor must turn each complete result into the smallest
// change, so views keep their place; checked with Qt's model tester and by
// recording the signals a view would see.
#include "core/models/observed_list_model.h"
#include "features/links/data/link_repository_sqlite.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Row = ObservedListModel::Row;

namespace {
QList<Row> rowsOf(const QString &spec)
{
    // "a,b:2,c" → ids a, b, c; the value after ':' is the row's title.
    QList<Row> out;
    // Empty parts are skipped so that "" means an empty list, which the first load and clearing
    // cases rely on.
    for (const QString &part : spec.split(u',', Qt::SkipEmptyParts)) {
        const auto bits = part.split(u':');
        // Without a ':' the title equals the id, so "b" turning into "b:B2" is an edit of the same
        // row, not a new row.
        out.append({bits[0], {bits.size() > 1 ? bits[1] : bits[0]}});
    }
    return out;
}

QString idsOf(const ObservedListModel &m)
{
    QStringList ids;
    for (const Row &r : m.rows())
        ids << r.id;
    return ids.join(u',');
}
} // namespace

class TstObservedListModel : public QObject {
    Q_OBJECT
private slots:
    void appliesMinimalChange_data();
    void appliesMinimalChange();
    void largeReorderResetsOnce();
    void oneRowTravellingFarIsOneMove_data();
    void oneRowTravellingFarIsOneMove();
    void followsObservedQueryWithoutReset();
};

void TstObservedListModel::appliesMinimalChange_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // These columns count signals, not rows: a run of three removed rows counts as one. Inserts,
    // removes and changes must match exactly, while moves is an upper limit.
    QTest::addColumn<int>("inserts");
    QTest::addColumn<int>("removes");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("changes");

    QTest::newRow("first load is one insertion") << "" << "a,b,c" << 1 << 0 << 0 << 0;
    QStringList many;
    for (int i = 0; i < 1000; ++i)
        many << QStringLiteral("r%1").arg(i);
    QTest::newRow("first load of a long list is one insertion") << "" << many.join(u',') << 1 << 0 << 0 << 0;
    QTest::newRow("empty list loaded empty") << "" << "" << 0 << 0 << 0 << 0;
    QTest::newRow("same list, nothing happens") << "a,b,c" << "a,b,c" << 0 << 0 << 0 << 0;
    QTest::newRow("one title edited") << "a,b,c" << "a,b:B2,c" << 0 << 0 << 0 << 1;
    QTest::newRow("one removed in the middle") << "a,b,c" << "a,c" << 0 << 1 << 0 << 0;
    // b, c and d are neighbours, so a single removal covering rows 1 to 3 is expected.
    QTest::newRow("run removed is one removal") << "a,b,c,d,e" << "a,e" << 0 << 1 << 0 << 0;
    QTest::newRow("one added at the end") << "a,b" << "a,b,c" << 1 << 0 << 0 << 0;
    // The id says which row it is, so a new title on a different place is a move plus one data
    // change, not a removal and an insertion. Up to two moves are accepted for taking a behind b
    // and c.
    QTest::newRow("renamed row moves") << "a,b,c" << "b,c,a:z" << 0 << 0 << 2 << 1;
    // a and c are not neighbours, so they go in two removals, and x and y likewise come in two
    // insertions. Of the rows that stay, d passes b in one move and b changes its title.
    QTest::newRow("mixed") << "a,b,c,d" << "d,x,b:B,y" << 2 << 2 << 1 << 1;
    QTest::newRow("all cleared") << "a,b" << "" << 0 << 1 << 0 << 0;
}

void TstObservedListModel::appliesMinimalChange()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, inserts);
    QFETCH(int, removes);
    QFETCH(int, moves);
    QFETCH(int, changes);

    ObservedListModel model({"title"});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Loaded before the spies exist, so the counts below cover the second setRows() alone.
    model.setRows(rowsOf(before));

    QSignalSpy ins(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy rem(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy mov(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy chg(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setRows(rowsOf(after));

    QCOMPARE(model.rows(), rowsOf(after));
    // A model given the final list in one go serves as the reference for the order reached step by
    // step.
    ObservedListModel fresh({"title"});
    fresh.setRows(rowsOf(after));
    QCOMPARE(idsOf(model), idsOf(fresh));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(ins.count(), inserts);
    QCOMPARE(rem.count(), removes);
    QVERIFY2(mov.count() <= moves, qPrintable(QString::number(mov.count())));
    QCOMPARE(chg.count(), changes);
    // Roles after Qt::UserRole hold the row's values, so UserRole + 1 is the title. On an empty
    // model index(0) is invalid and data() must give an empty QVariant.
    QCOMPARE(model.data(model.index(0), Qt::UserRole + 1),
             rowsOf(after).isEmpty() ? QVariant() : rowsOf(after).first().values.first());
}

// Reversing 3000 rows changes the place of nearly every row relative to the others, so it would
// take thousands of moves. Here a single reset is the expected answer, in contrast to the single
// travelling row below.
void TstObservedListModel::largeReorderResetsOnce()
{
    ObservedListModel model({"title"});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QList<Row> rows;
    for (int i = 0; i < 3000; ++i)
        rows.append({QString::number(i), {i}});
    model.setRows(rows);
    std::reverse(rows.begin(), rows.end());
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setRows(rows);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rows(), rows);
}

void TstObservedListModel::oneRowTravellingFarIsOneMove_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("to the front") << 1500 << 0;
    QTest::newRow("front to the middle") << 0 << 1500;
    QTest::newRow("to the end") << 10 << 2999;
    QTest::newRow("end to the front") << 2999 << 0;
}

// A renamed row that sorts far away in a long list must not rebuild the
// view (which would lose its scroll position) nor shift every row between.
void TstObservedListModel::oneRowTravellingFarIsOneMove()
{
    QFETCH(int, from);
    QFETCH(int, to);
    ObservedListModel model({"title"});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QList<Row> rows;
    for (int i = 0; i < 3000; ++i)
        rows.append({QString::number(i), {i}});
    model.setRows(rows);
    // A persistent index follows its row only when moves are announced properly, and a reset would
    // invalidate it. The row watched is never the one that moves: row 1000 is shifted by one place
    // in three cases, and row 2000 stays put when row 0 goes to 1500.
    QPersistentModelIndex bystander(model.index(from == 0 ? 2000 : 1000));
    const QVariant bystanderId = model.data(bystander, Qt::UserRole);
    // QList::move() takes the final position as its second argument, so 10 to 2999 makes the row
    // the last of the 3000.
    rows.move(from, to);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy mov(&model, &QAbstractItemModel::rowsMoved);
    model.setRows(rows);
    QCOMPARE(reset.count(), 0);
    // At least one move proves the row was not removed and inserted again; two are still accepted,
    // but not one for each row passed.
    QVERIFY2(mov.count() >= 1 && mov.count() <= 2, qPrintable(QString::number(mov.count())));
    QCOMPARE(model.rows(), rows);
    // The index must still give the id it had before the move, wherever its row now stands.
    QCOMPARE(model.data(bystander, Qt::UserRole), bystanderId);
}

void TstObservedListModel::followsObservedQueryWithoutReset()
{
    TempLibrary lib;
    LinkRepositorySqlite links(*lib.db);
    QList<Link> seed;
    // Numbers are padded to two digits, so ids and titles sort as text in the same order as their
    // numbers, and row 10 is l10.
    for (int i = 0; i < 50; ++i)
        seed.append(Fixtures::link(QString("l%1").arg(i, 2, 10, QChar('0')), "cat", QString("Title %1").arg(i, 2, 10, QChar('0'))));
    TestAsync::await(links.upsertAll(seed));

    ObservedListModel model({"title", "url"});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The values must follow the order of the role names given to the model: title under UserRole
    // + 1, url under UserRole + 2.
    auto toRow = [](const Link &l) { return Row{l.id, {l.title, l.url}}; };
    model.follow(links.watchInCategory("cat"), toRow);
    // The first result arrives asynchronously. Waiting for all 50 rows before creating the spies
    // keeps that first insertion out of the counts.
    QVERIFY(TestAsync::waitUntil([&] { return model.count() == 50; }));

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy chg(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy rem(&model, &QAbstractItemModel::rowsRemoved);
    // Only the url changes, so the row keeps its place and one data change is enough.
    Link edited = seed[10].withUrl("https://changed.example");
    TestAsync::await(links.upsert(edited));
    // The link is not erased but marked as deleted, which takes it out of the watched list: one
    // removal, leaving 49 rows.
    Link trashed = seed[20].withDeletedAt(Instant::fromUtc(2024, 8, 1));
    TestAsync::await(links.upsert(trashed));
    // A write to another category re-delivers the same list: no signal at all.
    Link other = Fixtures::link("zz", "other", "Elsewhere");
    TestAsync::await(links.upsert(other));

    QCOMPARE(reset.count(), 0);
    QCOMPARE(chg.count(), 1);
    QCOMPARE(rem.count(), 1);
    QCOMPARE(model.count(), 49);
    // The removed row 20 lies below row 10, so the edited link is still found at index 10.
    QCOMPARE(model.data(model.index(10), Qt::UserRole + 2).toString(), QString("https://changed.example"));
}

QTEST_GUILESS_MAIN(TstObservedListModel)
#include "tst_observed_list_model.moc"

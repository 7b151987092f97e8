// Merging duplicate copies over a real library file: how the copies fold
// into the one kept, that a merge lands whole or not at all, that its undo
// puts back every column, and copies that changed under the screen.
#include "features/organization/application/duplicate_merge_service.h"
#include "support/service_library.h"

#include <QtTest>

namespace {

// One fixed instant serves both the fixture library and the service's clock, so the tests can
// compare the stamps a merge writes exactly. It is later than every time given to the copies
// below, which keeps a rewritten row distinguishable from an untouched one.
const Instant mergeTime = Instant::fromUtc(2025, 6, 1, 9, 30);

// Three copies of one address: l1 (oldest, in c1), l2 (in c2), l3 (in c1).
QList<Link> threeCopies()
{
    QList<Link> out;
    const QStringList categories{"c1", "c2", "c1"};
    for (int i = 0; i < 3; ++i) {
        const QString id = QStringLiteral("l%1").arg(i + 1);
        // Each copy is a day younger than the one before: i = 2 gives l3, created 2024-01-03 and
        // updated an hour after that. Keeping the two times apart makes a mix-up of the columns
        // show.
        const Instant created = Instant::fromUtc(2024, 1, i + 1);
        out.append(Fixtures::link(id, categories.at(i), QStringLiteral("Copy %1").arg(i + 1), "https://dup.example/")
                       .withCreatedAt(created)
                       .withUpdatedAt(created.plusSeconds(3600)));
    }
    return out;
}

// "~" stands for no value at all.
std::optional<QString> optionalText(const QString &text)
{
    // An empty text stays a value: "" gives an optional that holds an empty string, so a data row
    // can tell a blank detail from a missing one.
    return text == QLatin1String("~") ? std::nullopt : std::optional<QString>(text);
}

// Every column of every link, nulls shown as NULL: what must stay or come back.
QString dump(const TempLibrary &lib)
{
    // quote() is needed because joining with a NULL makes the whole row NULL, and group_concat
    // leaves such rows out. The rows are sorted by id so that equal contents give equal text. The
    // comparisons see only the columns listed here, so a new column has to be added to be covered.
    return lib.rawScalar(
        "SELECT group_concat(row, char(10)) FROM (SELECT quote(id) || ',' || quote(category_id) || ',' || quote(title) "
        "|| ',' || quote(url) || ',' || quote(description) || ',' || quote(website_name) || ',' || quote(favicon_url) "
        "|| ',' || quote(favicon_path) || ',' || quote(is_favorite) || ',' || quote(created_at) || ',' "
        "|| quote(updated_at) || ',' || quote(last_opened_at) || ',' || quote(open_count) || ',' || quote(deleted_at) "
        "AS row FROM links ORDER BY id)");
}

// A library with its copies and the merge service working on the same database. Tests reach around
// the service through library.lib to run raw SQL, which stands for changes made behind the
// screen's back.
struct MergeLibrary {
    ServiceLibrary library{mergeTime};
    // Has to stay declared after library: members are built in order of declaration, and the
    // service takes its database from there.
    DuplicateMergeService service{*library.lib.db, [] { return mergeTime; }};

    explicit MergeLibrary(const QList<Link> &links = threeCopies())
    {
        // The links name c1 and c2, so the categories go in first. No copy starts in c3, so a
        // keeper found there can only have been moved by the merge.
        library.addCategories({Fixtures::category("c1", std::nullopt, "One"), Fixtures::category("c2", std::nullopt, "Two"),
                               Fixtures::category("c3", std::nullopt, "Three")});
        library.addLinks(links);
    }
    // Reads trashed links as well, but the row must exist because the result is dereferenced
    // unchecked. Where a row may be gone, call library.storedLink() and test its result instead.
    Link stored(const QString &id) { return *library.storedLink(id); }
};

} // namespace

class TstDuplicateMerge : public QObject {
    Q_OBJECT

private slots:
    void foldRules_data();
    void foldRules();
    void theOthersGoToTheTrash();
    void aFailureMidwayChangesNothing();
    void refusedMergesChangeNothing_data();
    void refusedMergesChangeNothing();
    void undoPutsBackEveryColumn();
    void aCopyTrashedMeanwhileIsLeftOut();
    void undoLeavesACopyRestoredMeanwhile();
    void addedUpOpensStopAtTheTop();
};

// Lists and digit strings hold one entry per copy, in the order l1, l2, l3. The values streamed
// into a row must follow the order of the columns, inputs first and then expectations.
void TstDuplicateMerge::foldRules_data()
{
    QTest::addColumn<QString>("favorites");        // one digit per copy
    QTest::addColumn<QList<int>>("opens");
    QTest::addColumn<QStringList>("lastOpened");   // "" = never
    QTest::addColumn<QStringList>("descriptions"); // "~" = none
    QTest::addColumn<QStringList>("websites");
    QTest::addColumn<QString>("keeper");           // "" = the default
    QTest::addColumn<QString>("category");         // "" = the keeper's
    QTest::addColumn<QString>("expectedKeeper");
    QTest::addColumn<bool>("expectedFavorite");
    QTest::addColumn<int>("expectedOpens");
    QTest::addColumn<QString>("expectedLastOpened");
    QTest::addColumn<QString>("expectedDescription");
    QTest::addColumn<QString>("expectedWebsite");
    QTest::addColumn<QString>("expectedCategory");

    // Details need a marker of their own because "" is itself a value under test; for the opening
    // times an empty text is free to mean never.
    const QStringList none{"~", "~", "~"};
    const QStringList never{"", "", ""};
    QTest::newRow("defaults: the oldest stays where it is, nothing to add")
        << "000" << QList<int>{0, 0, 0} << never << none << none << "" << ""
        << "l1" << false << 0 << "" << "~" << "~" << "c1";
    QTest::newRow("a favourite among the others makes the keeper one")
        << "001" << QList<int>{0, 0, 0} << never << none << none << "" << ""
        << "l1" << true << 0 << "" << "~" << "~" << "c1";
    // The three counts share no digit position, so a wrong sum names the copy left out: 301 would
    // mean l2 is missing.
    QTest::newRow("opens are added up")
        << "000" << QList<int>{1, 20, 300} << never << none << none << "" << ""
        << "l1" << false << 321 << "" << "~" << "~" << "c1";
    QTest::newRow("last opened is the latest, copies never opened ignored")
        << "000" << QList<int>{0, 2, 1} << QStringList{"", "2025-03-01T10:00:00.000Z", "2025-02-01T10:00:00.000Z"}
        << none << none << "" << ""
        << "l1" << false << 3 << "2025-03-01T10:00:00.000Z" << "~" << "~" << "c1";
    QTest::newRow("the keeper's own details win")
        << "000" << QList<int>{0, 0, 0} << never << QStringList{"own", "two", "three"}
        << QStringList{"Own site", "Two site", "~"} << "" << ""
        << "l1" << false << 0 << "" << "own" << "Own site" << "c1";
    // Two spaces count as blank, so the description passes over l1 and l2 and comes from l3. The
    // website is looked up separately and is already found in l2, so one keeper can take details
    // from different copies.
    QTest::newRow("blank details come from the oldest copy that has them")
        << "000" << QList<int>{0, 0, 0} << never << QStringList{"  ", "~", "three"}
        << QStringList{"~", "Two site", "Three site"} << "" << ""
        << "l1" << false << 0 << "" << "three" << "Two site" << "c1";
    // l3 is the youngest, yet it takes the description of l1, along with its favourite mark and
    // last opening. The opens are 4 + 0 + 1 = 5.
    QTest::newRow("a chosen keeper takes details from older copies too")
        << "100" << QList<int>{4, 0, 1} << QStringList{"2024-12-01T00:00:00.000Z", "", ""}
        << QStringList{"first", "~", "~"} << QStringList{"~", "~", "~"} << "l3" << ""
        << "l3" << true << 5 << "2024-12-01T00:00:00.000Z" << "first" << "~" << "c1";
    QTest::newRow("a chosen keeper stays in its own category")
        << "000" << QList<int>{0, 0, 0} << never << none << none << "l2" << ""
        << "l2" << false << 0 << "" << "~" << "~" << "c2";
    QTest::newRow("a chosen category files the keeper there")
        << "000" << QList<int>{0, 0, 0} << never << none << none << "" << "c3"
        << "l1" << false << 0 << "" << "~" << "~" << "c3";
    // A blank is not replaced by another blank: l1 keeps its empty text, rather than taking the
    // space from l3 or becoming a missing value.
    QTest::newRow("no details anywhere: the keeper's blank stays")
        << "000" << QList<int>{0, 0, 0} << never << QStringList{"", "~", " "} << none << "" << "c2"
        << "l1" << false << 0 << "" << "" << "~" << "c2";
}

// Lays the row's values over the three copies, merges them, then checks the keeper as read back
// from the library, not only as the service reports it.
void TstDuplicateMerge::foldRules()
{
    QFETCH(QString, favorites);
    QFETCH(QList<int>, opens);
    QFETCH(QStringList, lastOpened);
    QFETCH(QStringList, descriptions);
    QFETCH(QStringList, websites);
    QFETCH(QString, keeper);
    QFETCH(QString, category);

    QList<Link> links = threeCopies();
    for (int i = 0; i < links.size(); ++i) {
        Link &l = links[i];
        l.isFavorite = favorites.at(i) == QLatin1Char('1');
        l.openCount = opens.at(i);
        l.lastOpenedAt = lastOpened.at(i).isEmpty() ? std::nullopt : Instant::parse(lastOpened.at(i));
        l.description = optionalText(descriptions.at(i));
        l.websiteName = optionalText(websites.at(i));
    }
    MergeLibrary m(links);
    // The copies in no particular order: the oldest is worked out, not assumed.
    const DuplicateMerge done = TestAsync::await(m.service.merge({"l3", "l1", "l2"}, keeper, category));

    // Only this expectation is fetched by hand, since it says which link to read. QTEST looks up
    // the others by column name.
    QFETCH(QString, expectedKeeper);
    const Link kept = m.stored(expectedKeeper);
    // The returned record must match the stored row, because the same record is what undo() is
    // given later.
    QCOMPARE(done.keeperAfter, kept);
    QVERIFY(kept.isActive());
    QTEST(kept.isFavorite, "expectedFavorite");
    // QTEST wants the value in the column's own type, which is int, while openCount is a qint64.
    QTEST(static_cast<int>(kept.openCount), "expectedOpens");
    QTEST(kept.lastOpenedAt ? kept.lastOpenedAt->toIsoString() : QString(), "expectedLastOpened");
    // The reverse of optionalText(): a missing value turns back into "~" and stays distinct from
    // an empty one.
    QTEST(kept.description.value_or("~"), "expectedDescription");
    QTEST(kept.websiteName.value_or("~"), "expectedWebsite");
    QTEST(kept.categoryId, "expectedCategory");
    // What the fold does not touch stays the keeper's own.
    const Link before = *std::find_if(links.cbegin(), links.cend(), [&](const Link &l) { return l.id == expectedKeeper; });
    QCOMPARE(kept.title, before.title);
    QCOMPARE(kept.createdAt, before.createdAt);
    QCOMPARE(kept.updatedAt, mergeTime);
    QCOMPARE(done.keeperBefore, before);
}

void TstDuplicateMerge::theOthersGoToTheTrash()
{
    // Keeping l2 sends the oldest copy to the trash too, so age gives no protection once a keeper
    // is chosen.
    MergeLibrary m;
    const DuplicateMerge done = TestAsync::await(m.service.merge({"l1", "l2", "l3"}, "l2"));
    QCOMPARE(done.trashedIds(), QSet<QString>({"l1", "l3"}));
    for (const QString id : {"l1", "l3"}) {
        const Link trashed = m.stored(id);
        QCOMPARE(trashed.deletedAt, std::optional<Instant>(mergeTime));
        QCOMPARE(trashed.updatedAt, mergeTime);
        // Trashed as they were: nothing else about them changes.
        const Link before = *std::find_if(done.trashedBefore.cbegin(), done.trashedBefore.cend(),
                                          [&](const Link &l) { return l.id == id; });
        // Takes back the two stamps just checked and compares the whole link, so a change to any
        // other compared field fails here.
        QCOMPARE(trashed.withDeletedAt(std::nullopt).withUpdatedAt(before.updatedAt), before);
    }
    QVERIFY(m.stored("l2").isActive());
    QCOMPARE(m.library.lib.rawScalar("SELECT COUNT(*) FROM links WHERE deleted_at IS NULL"), QStringLiteral("1"));
}

// RAISE(ABORT) undoes only the statement that failed. The writes made before it disappear only if
// the merge runs in one transaction that is rolled back, and that is what the equal dumps show.
void TstDuplicateMerge::aFailureMidwayChangesNothing()
{
    MergeLibrary m;
    // The last copy refuses its write: by then the keeper is written.
    m.library.lib.rawExec("CREATE TRIGGER refuse BEFORE UPDATE ON links WHEN NEW.id = 'l3' "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QString before = dump(m.library.lib);
    QVERIFY_THROWS_EXCEPTION(std::exception, TestAsync::await(m.service.merge({"l1", "l2", "l3"}, {}, "c2")));
    QCOMPARE(dump(m.library.lib), before);
}

void TstDuplicateMerge::refusedMergesChangeNothing_data()
{
    QTest::addColumn<QString>("trashFirst");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("keeper");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("message");

    QTest::newRow("the chosen keeper was trashed")
        << "l2" << QStringList{"l1", "l2", "l3"} << "l2" << "" << "The copy to keep is no longer in your library.";
    // l2 is still active here; it is refused because it is not among the ids handed to the merge.
    QTest::newRow("the chosen keeper is not a copy")
        << "" << QStringList{"l1", "l3"} << "l2" << "" << "The copy to keep is no longer in your library.";
    // With l3 trashed, l1 is the only active copy of the two, and a merge needs at least one other
    // to fold in.
    QTest::newRow("only the keeper is left")
        << "l3" << QStringList{"l1", "l3"} << "" << "" << "The other copies are no longer in your library.";
    QTest::newRow("the chosen category is gone")
        << "" << QStringList{"l1", "l2"} << "" << "nowhere" << "Target category not found.";
    QTest::newRow("the chosen category is in the trash")
        << "c3" << QStringList{"l1", "l2"} << "" << "c3" << "Target category not found.";
}

void TstDuplicateMerge::refusedMergesChangeNothing()
{
    QFETCH(QString, trashFirst);
    QFETCH(QStringList, ids);
    QFETCH(QString, keeper);
    QFETCH(QString, category);
    MergeLibrary m;
    if (!trashFirst.isEmpty()) {
        // The first letter of the id picks the table: "c3" trashes a category, "l2" a link.
        const QString table = trashFirst.startsWith('c') ? "categories" : "links";
        m.library.lib.rawExec(QStringLiteral("UPDATE %1 SET deleted_at = '2025-05-01T00:00:00.000Z' WHERE id = '%2'")
                                  .arg(table, trashFirst));
    }
    // Taken after the row's own trashing, so the later comparison covers only what the refused
    // merge did.
    const QString before = dump(m.library.lib);
    QTEST(TestAsync::domainError(m.service.merge(ids, keeper, category)), "message");
    QCOMPARE(dump(m.library.lib), before);
}

void TstDuplicateMerge::undoPutsBackEveryColumn()
{
    QList<Link> links = threeCopies();
    // The copies differ so that the merge has much to change: l1 lacks a description and has a
    // blank website name, which l2 and l3 can fill, while l2 adds the favourite mark and a last
    // opening.
    links[0] = links[0].withDescription(std::nullopt).withWebsiteName(" ").withOpenCount(2).withFaviconUrl("https://dup.example/i.png");
    links[1] = links[1].withIsFavorite(true).withDescription("two").withLastOpenedAt(Instant::fromUtc(2025, 2, 2));
    links[2] = links[2].withWebsiteName("Dup").withOpenCount(5);
    MergeLibrary m(links);
    const QString before = dump(m.library.lib);
    const DuplicateMerge done = TestAsync::await(m.service.merge({"l1", "l2", "l3"}, {}, "c3"));
    // Without this check, a merge that wrote nothing would let the comparison after the undo pass.
    QVERIFY(dump(m.library.lib) != before);
    TestAsync::await(m.service.undo(done));
    QCOMPARE(dump(m.library.lib), before);
}

void TstDuplicateMerge::aCopyTrashedMeanwhileIsLeftOut()
{
    QList<Link> links = threeCopies();
    // Everything worth taking sits in l2, so any trace of it in the keeper shows. Its 7 opens
    // would make the count 8 instead of the 1 that l3 brings.
    links[1] = links[1].withIsFavorite(true).withOpenCount(7).withDescription("from two");
    links[2] = links[2].withOpenCount(1);
    MergeLibrary m(links);
    // l2 goes to the trash after the screen showed the group.
    m.library.lib.rawExec("UPDATE links SET deleted_at = '2025-05-01T00:00:00.000Z' WHERE id = 'l2'");
    // Both stamps joined in one text: trashing l2 a second time would replace them with the
    // merge's time.
    const QString l2Trashed = m.library.lib.rawScalar("SELECT updated_at || deleted_at FROM links WHERE id = 'l2'");

    const DuplicateMerge done = TestAsync::await(m.service.merge({"l1", "l2", "l3"}));
    QCOMPARE(done.trashedIds(), QSet<QString>({"l3"}));
    const Link kept = m.stored("l1");
    QVERIFY(!kept.isFavorite);
    QCOMPARE(kept.openCount, qint64(1));
    QCOMPARE(kept.description, std::nullopt);
    QCOMPARE(m.library.lib.rawScalar("SELECT updated_at || deleted_at FROM links WHERE id = 'l2'"), l2Trashed);

    // The undo does not bring back what the merge did not trash.
    TestAsync::await(m.service.undo(done));
    QVERIFY(m.stored("l3").isActive());
    QVERIFY(!m.stored("l2").isActive());
}

// Copies restored with the largest count a library keeps add up to no more.
void TstDuplicateMerge::addedUpOpensStopAtTheTop()
{
    // The qint64 matters, as shifting a plain int by 53 bits is undefined. Each copy gets one less
    // than this value, so the plain sum would be 3 × 2^53 − 3 and has to be cut down to 2^53.
    const qint64 top = qint64(1) << 53;
    QList<Link> links = threeCopies();
    for (Link &l : links)
        l.openCount = top - 1;
    MergeLibrary m(links);
    TestAsync::await(m.service.merge({"l1", "l2", "l3"}));
    QCOMPARE(m.stored("l1").openCount, top);
}

void TstDuplicateMerge::undoLeavesACopyRestoredMeanwhile()
{
    MergeLibrary m;
    const DuplicateMerge done = TestAsync::await(m.service.merge({"l1", "l2", "l3"}));
    // l2 came back from the trash and was edited before the undo ran; l3
    // was deleted for good.
    m.library.lib.rawExec("UPDATE links SET deleted_at = NULL, title = 'Edited', updated_at = '2025-06-02T00:00:00.000Z' "
                          "WHERE id = 'l2'");
    m.library.lib.rawExec("DELETE FROM links WHERE id = 'l3'");
    // The undo has to cope with both changes in one run: it neither overwrites the edited l2 nor
    // brings back the deleted l3, and still restores the keeper in full.
    TestAsync::await(m.service.undo(done));
    QCOMPARE(m.stored("l2").title, QStringLiteral("Edited"));
    QCOMPARE(m.stored("l1"), done.keeperBefore);
    QVERIFY(!m.library.storedLink("l3"));
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstDuplicateMerge)
#include "tst_duplicate_merge.moc"

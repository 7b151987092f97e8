// Trash retention: the start-up purge at the 30-day boundary, deleting for
// good (with a category's stored view choices), the days-left rule and its
// texts, and the start-up step that sweeps favicons only after a purge.
#include "app/app_services.h"
#include "core/utils/clock.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/trash/application/trash_service.h"
#include "features/trash/domain/trash_policy.h"
#include "features/trash/domain/trash_texts.h"
#include "features/trash/domain/trashed_item.h"
#include "features/view_preferences/data/view_preference_repository.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QtTest>

using TestAsync::await;

namespace {
// The time has a microsecond part, and some rows below step only 1 us past or short of a limit, so
// a rule that works in whole seconds would show.
const Instant now = Instant::fromUtc(2025, 3, 10, 9, 30, 0, 123456);
// Instants are counted in microseconds. Thirty days is 2592000000000 of them, which needs 64 bits.
constexpr std::int64_t second = 1000000;
constexpr std::int64_t day = 86400 * second;
} // namespace

// Most cases follow one path: fill a fresh TempLibrary through the repositories, run a
// TrashService call to its end with await, then read the tables with raw SQL. The library has to
// be declared first, since the repositories are built on its database.
class TstTrash : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every test function and every data row, so the
    // purge and its expected ages share one fixed time.
    void init() { setClockForTesting([] { return now; }); }
    void cleanup() { setClockForTesting({}); }

    void purgeAtTheBoundary_data();
    void purgeAtTheBoundary();
    void purgeCountsCategoriesAndLinksAndKeepsLiveRecords();
    void deletingCategoryForGoodDropsOnlyItsViewChoices();
    void emptyTrashWithOnlyLinks();
    void emptyTrashRemovesEveryTrashedRecordAndItsViewChoices();
    void emptyTrashThatFailsHalfWayChangesNothing();
    void daysLeft_data();
    void daysLeft();
    void startupSweepsOnlyAfterAPurge_data();
    void startupSweepsOnlyAfterAPurge();
};

void TstTrash::purgeAtTheBoundary_data()
{
    QTest::addColumn<bool>("isCategory");
    QTest::addColumn<qint64>("ageMicros");
    QTest::addColumn<bool>("purged");
    // The limit is inclusive: an age of exactly 30 days is purged, and one microsecond less is
    // kept. Categories and links follow the same rule.
    QTest::newRow("category exactly 30 days") << true << qint64(30 * day) << true;
    QTest::newRow("category 30 days minus 1 s") << true << qint64(30 * day - second) << false;
    QTest::newRow("category 30 days minus 1 us") << true << qint64(30 * day - 1) << false;
    QTest::newRow("category 31 days") << true << qint64(31 * day) << true;
    QTest::newRow("link exactly 30 days") << false << qint64(30 * day) << true;
    QTest::newRow("link 30 days minus 1 s") << false << qint64(30 * day - second) << false;
    QTest::newRow("link 30 days plus 1 us") << false << qint64(30 * day + 1) << true;
}

void TstTrash::purgeAtTheBoundary()
{
    QFETCH(bool, isCategory);
    QFETCH(qint64, ageMicros);
    QFETCH(bool, purged);

    TempLibrary lib;
    CategoryRepositorySqlite categories(*lib.db);
    LinkRepositorySqlite links(*lib.db);
    ViewPreferenceRepositorySqlite prefs(*lib.db);
    // An age of 30 days gives 8 February 2025 at the same time of day, as that February has 28
    // days.
    const Instant deletedAt = now.plusMicros(-ageMicros);
    // Only one record is stored per row, so the count below is 1 or 0. The link names a category
    // that is not stored, which does not stop it from being written or purged.
    if (isCategory)
        await(categories.upsert(Fixtures::category("c1", std::nullopt, "Old").withDeletedAt(deletedAt)));
    else
        await(links.upsert(Fixtures::link("l1", "c0", "Old").withDeletedAt(deletedAt)));

    TrashService trash(*lib.db, categories, links, prefs);
    QCOMPARE(await(trash.purgeExpired()), purged ? 1 : 0);
    const QString table = isCategory ? "categories" : "links";
    // Counts the rows themselves, so a record that is still there but marked as trashed would be
    // noticed.
    QCOMPARE(lib.rawScalar("SELECT COUNT(*) FROM " + table), purged ? QString("0") : QString("1"));
}

void TstTrash::purgeCountsCategoriesAndLinksAndKeepsLiveRecords()
{
    TempLibrary lib;
    CategoryRepositorySqlite categories(*lib.db);
    LinkRepositorySqlite links(*lib.db);
    ViewPreferenceRepositorySqlite prefs(*lib.db);
    const Instant expired = now.plusDays(-40);
    // An expired parent and its expired child are both stored, to show that each is removed and
    // counted once.
    await(categories.upsertAll({Fixtures::category("live", std::nullopt, "Live"),
                                Fixtures::category("gone1", std::nullopt, "Gone").withDeletedAt(expired),
                                Fixtures::category("gone2", "gone1", "Gone child").withDeletedAt(expired),
                                Fixtures::category("recent", std::nullopt, "Recent").withDeletedAt(now.plusDays(-2))}));
    // The trashed link in the live category is 29 days old, one day short of the limit, so it has
    // to stay.
    await(links.upsertAll({Fixtures::link("a", "live", "A"), Fixtures::link("b", "gone1", "B").withDeletedAt(expired),
                           Fixtures::link("c", "live", "C").withDeletedAt(now.plusDays(-29))}));
    await(prefs.set("category:gone1", "sort", "name:desc"));

    TrashService trash(*lib.db, categories, links, prefs);
    // The three are gone1, gone2 and link b. The view choice removed along with gone1 is not
    // counted.
    QCOMPARE(await(trash.purgeExpired()), 3);
    // The inner SELECT puts the ids in order before they are joined, because group_concat promises
    // no order of its own.
    QCOMPARE(lib.rawScalar("SELECT group_concat(id, ',') FROM (SELECT id FROM categories ORDER BY id)"),
             QString("live,recent"));
    QCOMPARE(lib.rawScalar("SELECT group_concat(id, ',') FROM (SELECT id FROM links ORDER BY id)"), QString("a,c"));
    QCOMPARE(lib.rawScalar("SELECT COUNT(*) FROM view_preferences"), QString("0"));
    // A second start-up finds nothing more to do.
    QCOMPARE(await(trash.purgeExpired()), 0);
}

void TstTrash::deletingCategoryForGoodDropsOnlyItsViewChoices()
{
    TempLibrary lib;
    CategoryRepositorySqlite categories(*lib.db);
    LinkRepositorySqlite links(*lib.db);
    ViewPreferenceRepositorySqlite prefs(*lib.db);
    // One day in the Trash is far from the limit; deleting for good does not wait for it.
    const Instant trashedAt = now.plusDays(-1);
    await(categories.upsert(Fixtures::category("ab", std::nullopt, "AB").withDeletedAt(trashedAt)));
    await(links.upsert(Fixtures::link("l1", "ab", "Inside").withDeletedAt(trashedAt)));
    await(prefs.set("category:ab", "sort", "name:desc"));
    await(prefs.set("category:ab", "grouping", "host"));
    // This key begins with the deleted category's key, so it would be lost if keys were matched by
    // prefix instead of as a whole.
    await(prefs.set("category:abc", "sort", "name:desc"));
    await(prefs.set("home", "sort", "created:asc"));

    TrashService trash(*lib.db, categories, links, prefs);
    await(trash.permanentlyDeleteCategory("ab"));
    QCOMPARE(lib.rawScalar("SELECT COUNT(*) FROM categories"), QString("0"));
    QCOMPARE(lib.rawScalar("SELECT group_concat(view_key, ',') FROM (SELECT view_key FROM view_preferences "
                           "ORDER BY view_key)"),
             QString("category:abc,home"));
    // The category's link stays a trash item of its own, with its own date.
    const LinkList left = await(links.trashed());
    // Deleting a category for good does not reach into its links; the link has to be deleted by
    // its own call below.
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.first().deletedAt, std::optional<Instant>(trashedAt));

    await(trash.permanentlyDeleteLink("l1"));
    QCOMPARE(lib.rawScalar("SELECT COUNT(*) FROM links"), QString("0"));
}

void TstTrash::emptyTrashWithOnlyLinks()
{
    TempLibrary lib;
    CategoryRepositorySqlite categories(*lib.db);
    LinkRepositorySqlite links(*lib.db);
    ViewPreferenceRepositorySqlite prefs(*lib.db);
    await(categories.upsert(Fixtures::category("c", std::nullopt, "C")));
    // Ages differ on purpose: emptying takes t1, trashed at this very instant, as well as the
    // older t2.
    await(links.upsertAll({Fixtures::link("t1", "c", "T1").withDeletedAt(now),
                           Fixtures::link("t2", "c", "T2").withDeletedAt(now.plusDays(-3)),
                           Fixtures::link("live", "c", "Live")}));
    TrashService trash(*lib.db, categories, links, prefs);
    await(trash.emptyTrash());
    // One id is expected, so this query needs no ordering.
    QCOMPARE(lib.rawScalar("SELECT group_concat(id, ',') FROM links"), QString("live"));
    QCOMPARE(lib.rawScalar("SELECT COUNT(*) FROM categories"), QString("1"));
}

namespace {
// Live and trashed categories and links, with view choices for a live and a
// trashed category.
void fillTrashAndLibrary(CategoryRepositorySqlite &categories, LinkRepositorySqlite &links,
                         ViewPreferenceRepositorySqlite &prefs)
{
    // The trashed child sits under a trashed parent, so both levels must go when the Trash is
    // emptied.
    await(categories.upsertAll({Fixtures::category("live", std::nullopt, "Live"),
                                Fixtures::category("gone", std::nullopt, "Gone").withDeletedAt(now.plusDays(-1)),
                                Fixtures::category("gone-child", "gone", "Gone child").withDeletedAt(now.plusDays(-1))}));
    // Trashed links lie in live and in trashed categories alike, so what counts is the link's own
    // deletion date and not that of its category.
    await(links.upsertAll({Fixtures::link("keep", "live", "Keep"),
                           Fixtures::link("t1", "gone", "T1").withDeletedAt(now.plusDays(-1)),
                           Fixtures::link("t2", "live", "T2").withDeletedAt(now.plusDays(-5)),
                           Fixtures::link("t3", "gone-child", "T3").withDeletedAt(now)}));
    await(prefs.set("category:live", "sort", "name:asc"));
    await(prefs.set("category:gone", "sort", "name:desc"));
    // A grouping choice instead of a sort one, so removal has to cover a category's choices
    // whatever their name.
    await(prefs.set("category:gone-child", "grouping", "host"));
}

// Joins one column of a table in sorted order, so a whole table can be compared with one text. The
// names go into the SQL as they are, so pass only fixed identifiers. The two-argument arg() fills
// every %1 and %2 in one pass.
QString idsOf(const TempLibrary &lib, const QString &table, const QString &column = QStringLiteral("id"))
{
    return lib.rawScalar(QStringLiteral("SELECT group_concat(%1, ',') FROM (SELECT %1 FROM %2 ORDER BY %1)")
                             .arg(column, table));
}
} // namespace

void TstTrash::emptyTrashRemovesEveryTrashedRecordAndItsViewChoices()
{
    TempLibrary lib;
    CategoryRepositorySqlite categories(*lib.db);
    LinkRepositorySqlite links(*lib.db);
    ViewPreferenceRepositorySqlite prefs(*lib.db);
    fillTrashAndLibrary(categories, links, prefs);

    TrashService trash(*lib.db, categories, links, prefs);
    await(trash.emptyTrash());
    // The three tables are checked apart, since each loses its own trashed part and keeps its live
    // one.
    QCOMPARE(idsOf(lib, "categories"), QString("live"));
    QCOMPARE(idsOf(lib, "links"), QString("keep"));
    QCOMPARE(idsOf(lib, "view_preferences", "view_key"), QString("category:live"));
}

// Emptying the Trash is one write: when any deletion fails (here a trigger
// refuses the last trashed link), nothing at all is deleted.
void TstTrash::emptyTrashThatFailsHalfWayChangesNothing()
{
    TempLibrary lib;
    CategoryRepositorySqlite categories(*lib.db);
    LinkRepositorySqlite links(*lib.db);
    ViewPreferenceRepositorySqlite prefs(*lib.db);
    fillTrashAndLibrary(categories, links, prefs);
    // The trigger is added after filling and stops only the delete of t3. In SQLite, ABORT undoes
    // just the failing statement, so deletions made before it come back only if all of them share
    // one transaction.
    lib.rawExec("CREATE TRIGGER refuse_t3 BEFORE DELETE ON links WHEN old.id = 't3' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    TrashService trash(*lib.db, categories, links, prefs);
    // The failure has to reach the caller as an exception, passed on through await, and not be
    // swallowed by the service.
    QVERIFY_THROWS_EXCEPTION(std::exception, await(trash.emptyTrash()));
    // All three tables must match what was filled in, view choices included.
    QCOMPARE(idsOf(lib, "categories"), QString("gone,gone-child,live"));
    QCOMPARE(idsOf(lib, "links"), QString("keep,t1,t2,t3"));
    QCOMPARE(idsOf(lib, "view_preferences", "view_key"), QString("category:gone,category:gone-child,category:live"));
}

void TstTrash::daysLeft_data()
{
    QTest::addColumn<qint64>("trashedAgoMicros");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("text");
    // Only whole days left are counted: one microsecond after trashing, 30 days less 1 us gives
    // 29. The full 30 shows at the very instant of trashing alone.
    QTest::newRow("a moment ago") << qint64(1) << 29 << "29 days left";
    QTest::newRow("just now") << qint64(0) << 30 << "30 days left";
    QTest::newRow("48 h left") << qint64(28 * day) << 2 << "2 days left";
    // Two days less 1 us is still one whole day, and the text changes to the singular.
    QTest::newRow("48 h minus 1 us left") << qint64(28 * day + 1) << 1 << "1 day left";
    QTest::newRow("24 h left") << qint64(29 * day) << 1 << "1 day left";
    // Under 24 hours no whole day is left, so the count is 0 and the text names today instead of a
    // number.
    QTest::newRow("24 h minus 1 s left") << qint64(29 * day + second) << 0 << "Deletes today";
    QTest::newRow("due now") << qint64(30 * day) << 0 << "Deletes today";
    // The count stops at 0; three days overdue does not give -3.
    QTest::newRow("overdue by 3 days") << qint64(33 * day) << 0 << "Deletes today";
}

void TstTrash::daysLeft()
{
    QFETCH(qint64, trashedAgoMicros);
    QFETCH(int, days);
    QFETCH(QString, text);
    const Instant deletedAt = now.plusMicros(-trashedAgoMicros);
    // The current time is passed in, so the item's days are worked out from this argument.
    const TrashedItem item = TrashedItem::of(Fixtures::link("l", "c", "L").withDeletedAt(deletedAt), now);
    QCOMPARE(item.daysLeft, days);
    // The date is compared with the policy's own result, so the item and the policy cannot drift
    // apart.
    QCOMPARE(item.deletesOn, TrashPolicy::deletionDateFor(deletedAt));
    QCOMPARE(TrashTexts::daysLeft(item.daysLeft), text);
}

void TstTrash::startupSweepsOnlyAfterAPurge_data()
{
    QTest::addColumn<qint64>("ageMicros");
    QTest::addColumn<bool>("expired");
    QTest::newRow("trashed exactly 30 days ago") << qint64(30 * day) << true;
    QTest::newRow("trashed 40 days ago") << qint64(40 * day) << true;
    // Just inside the limit: the record stays, and so the sweep must not run.
    QTest::newRow("1 second left") << qint64(30 * day - second) << false;
    QTest::newRow("29 days ago") << qint64(29 * day) << false;
}

// The start-up step as the application runs it: the purge at the 30-day
// boundary, then the favicon sweep only when something was purged.
void TstTrash::startupSweepsOnlyAfterAPurge()
{
    QFETCH(qint64, ageMicros);
    QFETCH(bool, expired);
    TempLibrary lib;
    {
        // The link is written and drain() called before AppServices opens a database of its own on
        // the same file, since the start-up step has to find the row there.
        LinkRepositorySqlite links(*lib.db);
        await(links.upsert(Fixtures::link("t", "c", "T").withDeletedAt(now.plusMicros(-ageMicros))));
        lib.db->drain();
    }
    const QString file = lib.path();
    // The path is captured by value, so the function does not depend on the local variable.
    AppServices services(std::make_unique<AppDatabase>([file] { return file; }), ThemeMode::System,
                         AppLanguage::None);
    int sweeps = 0;
    // Set before the task starts, so that the step calls this counter in place of a real sweep.
    services.setFaviconSweep([&sweeps]() -> QCoro::Task<int> {
        ++sweeps;
        co_return 0;
    });
    // With no minimum duration the task can finish as soon as its work is done, which keeps the
    // rows short.
    services.startupTask().setMinimumDurationMs(0);
    services.startupTask().start();
    QVERIFY(TestAsync::waitUntil([&] { return !services.startupTask().running(); }));
    if (expired) {
        // The sweep gets a wait of its own, so the check does not assume it has run by the time
        // the task stops.
        QVERIFY(TestAsync::waitUntil([&] { return sweeps == 1; }));
        QCOMPARE(lib.rawScalar("SELECT COUNT(*) FROM links"), QString("0"));
    } else {
        // That something does not happen cannot be waited for, so a late sweep gets a limited time
        // to show itself. Each row that is not expired takes that whole wait.
        QVERIFY(!TestAsync::waitUntil([&] { return sweeps > 0; }, 400));
        // Read through the test's own library, which looks at the same file the services worked
        // on.
        QCOMPARE(lib.rawScalar("SELECT COUNT(*) FROM links"), QString("1"));
    }
}

QTEST_GUILESS_MAIN(TstTrash)
#include "tst_trash.moc"

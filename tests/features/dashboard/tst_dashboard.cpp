// Dashboard data: live library statistics, the usage lists with their order
// and limits, the route slugs, the strip height and the sorted favourites.
#include "features/categories/data/category_repository_sqlite.h"
#include "features/dashboard/application/library_stats_query.h"
#include "features/dashboard/application/usage_queries.h"
#include "features/dashboard/domain/dashboard_metrics.h"
#include "features/dashboard/domain/usage_list.h"
#include "features/favorites/application/sorted_favorites.h"
#include "features/links/data/link_repository_sqlite.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QtTest>

using TestAsync::await;
using TestAsync::waitUntil;

namespace {
// Keeps the order of the list, so the comparisons below check sorting and limits along with the
// content.
QStringList idsOf(const LinkList &links)
{
    QStringList out;
    for (const Link &l : links)
        out << l.id;
    return out;
}
// A count of 0 with no time stands for a link that was never opened. The id doubles as the title.
Link opened(const QString &id, qint64 count, std::optional<Instant> at)
{
    return Fixtures::link(id, "c", id).withOpenCount(count).withLastOpenedAt(at);
}
} // namespace

// The tests write through the repositories and read the live queries built on them. After the
// first load they read straight after an awaited write, so the queries must be up to date by then.
class TstDashboard : public QObject {
    Q_OBJECT

private slots:
    void statsFollowTheLibrary();
    void usageListsOrder();
    void usageListLimits();
    void slugs_data();
    void slugs();
    void heightFor_data();
    void heightFor();
    void sortedFavoritesFollowTheSortOption();
};

void TstDashboard::statsFollowTheLibrary()
{
    TempLibrary lib;
    CategoryRepositorySqlite categories(*lib.db);
    LinkRepositorySqlite links(*lib.db);
    // The query watches both repositories, since a write to either one can change the figures.
    LibraryStatsQuery stats(categories, links);
    int deliveries = 0;
    bool deliveredWithoutValue = false;
    // Checks on each signal that a value is there, so listeners may read it without testing for an
    // empty one.
    connect(&stats, &LibraryStatsQuery::updated, this, [&] {
        ++deliveries;
        if (!stats.value())
            deliveredWithoutValue = true;
    });
    QVERIFY(waitUntil([&] { return stats.hasValue(); }));
    // An empty library yields a real value of zeros, which differs from having no value before the
    // first load.
    QCOMPARE(*stats.value(), (LibraryStats{0, 0, 0}));
    QVERIFY(stats.value()->isEmptyLibrary());

    await(categories.upsert(Fixtures::category("c", std::nullopt, "C")));
    QCOMPARE(*stats.value(), (LibraryStats{1, 0, 0}));
    QVERIFY(!stats.value()->isEmptyLibrary());

    await(links.upsert(Fixtures::link("l", "c", "L").withIsFavorite(true)));
    QCOMPARE(*stats.value(), (LibraryStats{1, 1, 1}));
    // Trashing a favourite lowers both the link count and the favourite count, although its
    // favourite flag stays set.
    await(links.upsert(Fixtures::link("l", "c", "L").withIsFavorite(true).withDeletedAt(Instant::fromUtc(2025, 1, 1))));
    QCOMPARE(*stats.value(), (LibraryStats{1, 0, 0}));
    QVERIFY(!deliveredWithoutValue);
    // Three writes changed the figures, so three deliveries are the least; more are allowed, as
    // the first load may add its own.
    QVERIFY(deliveries >= 3);
}

void TstDashboard::usageListsOrder()
{
    TempLibrary lib;
    CategoryRepositorySqlite categories(*lib.db);
    LinkRepositorySqlite links(*lib.db);
    const Instant t0 = Instant::fromUtc(2025, 2, 1);
    // "x" and "z" tie on 3 openings, so their times must decide. "trashed" has the highest count
    // and the latest time and would lead both lists if it were not left out.
    await(links.upsertAll({
        opened("x", 3, t0.plusSeconds(10)),
        opened("y", 5, t0),
        opened("z", 3, t0.plusSeconds(20)),
        opened("never", 0, std::nullopt),
        opened("trashed", 9, t0.plusSeconds(99)).withDeletedAt(t0),
    }));
    await(categories.upsertAll({Fixtures::category("old", std::nullopt, "Old").withLastOpenedAt(t0),
                                Fixtures::category("new", std::nullopt, "New").withLastOpenedAt(t0.plusSeconds(1)),
                                Fixtures::category("unopened", std::nullopt, "Unopened")}));

    auto mostUsed = UsageQueries::mostUsedLinks(links, UsageLists::dashboardLimit);
    auto recent = UsageQueries::recentlyOpenedLinks(links, UsageLists::dashboardLimit);
    auto recentCats = UsageQueries::recentCategories(categories, UsageLists::dashboardLimit);
    // The three queries load on their own, so all of them need a value before any is read.
    QVERIFY(waitUntil([&] { return mostUsed->hasValue() && recent->hasValue() && recentCats->hasValue(); }));
    // Equal counts: the later opening first.
    QCOMPARE(idsOf(*mostUsed->value()), QStringList({"y", "z", "x"}));
    // Sorted by time alone: 20, 10 and 0 seconds after t0. The higher count of "y" does not help
    // it here.
    QCOMPARE(idsOf(*recent->value()), QStringList({"z", "x", "y"}));
    // A category without an opening time is left out, not placed at the end.
    QCOMPARE(recentCats->value()->size(), 2);
    QCOMPARE(recentCats->value()->first().id, QString("new"));
    // Compares the query objects, not their contents: asking for the same list with the same limit
    // gives back the one already held.
    QCOMPARE(UsageQueries::linksFor(links, UsageList::mostUsedLinks, UsageLists::dashboardLimit), mostUsed);

    // Opening a link once puts it first in "Recently opened".
    await(links.upsert(opened("never", 1, t0.plusSeconds(30))));
    // Its time of 30 seconds beats the 20 of "z", while its count of 1 puts it last among the most
    // used.
    QCOMPARE(idsOf(*recent->value()).first(), QString("never"));
    QCOMPARE(idsOf(*mostUsed->value()), QStringList({"y", "z", "x", "never"}));
}

void TstDashboard::usageListLimits()
{
    TempLibrary lib;
    LinkRepositorySqlite links(*lib.db);
    LinkList all;
    // Thirteen links are one more than the strip holds. They are opened a second apart, so "l12"
    // is the latest and "l00" is the one the strip drops.
    for (int i = 0; i < 13; ++i)
        all << opened(QString("l%1").arg(i, 2, 10, QChar('0')), 1, Instant::fromUtc(2025, 1, 1, 0, 0, i));
    await(links.upsertAll(all));
    auto strip = UsageQueries::recentlyOpenedLinks(links, UsageLists::dashboardLimit);
    auto screen = UsageQueries::recentlyOpenedLinks(links, UsageLists::screenLimit);
    QVERIFY(waitUntil([&] { return strip->hasValue() && screen->hasValue(); }));
    QCOMPARE(strip->value()->size(), 12);
    QCOMPARE(screen->value()->size(), 13);
    QCOMPARE(strip->value()->first().id, QString("l12"));
}

void TstDashboard::slugs_data()
{
    QTest::addColumn<QString>("slug");
    // The enum values are stored as int so that -1 can stand for a slug with no list.
    QTest::addColumn<int>("known"); // -1: unknown
    QTest::addColumn<int>("shown");
    QTest::newRow("recently-opened") << "recently-opened" << int(UsageList::recentlyOpenedLinks)
                                     << int(UsageList::recentlyOpenedLinks);
    QTest::newRow("most-used") << "most-used" << int(UsageList::mostUsedLinks) << int(UsageList::mostUsedLinks);
    QTest::newRow("recent-categories") << "recent-categories" << int(UsageList::recentCategories)
                                       << int(UsageList::recentCategories);
    // Slugs must match exactly. An unknown one has no list of its own, but a route still shows the
    // recently opened links.
    QTest::newRow("case matters") << "Most-used" << -1 << int(UsageList::recentlyOpenedLinks);
    QTest::newRow("anything") << "anything" << -1 << int(UsageList::recentlyOpenedLinks);
}

void TstDashboard::slugs()
{
    QFETCH(QString, slug);
    QFETCH(int, known);
    QFETCH(int, shown);
    const auto list = UsageLists::fromSlug(slug);
    QCOMPARE(list ? int(*list) : -1, known);
    QCOMPARE(int(UsageLists::forRoute(slug)), shown);
    // A known slug must survive the way to its list and back, so the two directions cannot drift
    // apart.
    if (list)
        QCOMPARE(UsageLists::slug(*list), slug);
}

void TstDashboard::heightFor_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("height");
    // The text scale is held between 1.0 and 1.6 and multiplied by 116: 0.8 counts as 1.0 and
    // gives 116, 1.3 gives 150.8, and 2.5 counts as 1.6 and gives 185.6.
    QTest::newRow("small text held at 1.0") << 0.8 << 116.0;
    QTest::newRow("normal") << 1.0 << 116.0;
    QTest::newRow("1.3") << 1.3 << 150.8;
    QTest::newRow("huge text held at 1.6") << 2.5 << 185.6;
}

void TstDashboard::heightFor()
{
    QFETCH(double, scale);
    QFETCH(double, height);
    // Products such as 116 * 1.3 have no exact binary form, so the comparison allows a small
    // relative error.
    QVERIFY(qFuzzyCompare(DashboardMetrics::heightFor(scale), height));
}

void TstDashboard::sortedFavoritesFollowTheSortOption()
{
    TempLibrary lib;
    LinkRepositorySqlite links(*lib.db);
    LinkList all;
    for (const char *title : {"delta", "Alpha", "echo", "charlie", "Bravo", "foxtrot"})
        all << Fixtures::link(QString(title).toLower(), "c", title).withIsFavorite(true);
    // By name this link would be among the first four in ascending order, so it would show up
    // below if the favourite filter let it through.
    all << Fixtures::link("plain", "c", "aaa not favourite");
    await(links.upsertAll(all));

    SortedFavorites favorites(links, SortOption{SortField::name, SortDirection::descending});
    QVERIFY(waitUntil([&] { return favorites.value().has_value(); }));
    // The card takes the first four of the six favourites in the current order, here from the end
    // of the alphabet.
    QCOMPARE(idsOf(favorites.firstForCard()), QStringList({"foxtrot", "echo", "delta", "charlie"}));
    // The new order applies at once to the links already loaded, so no wait is needed before
    // reading.
    favorites.setSortOption(SortOption{SortField::name, SortDirection::ascending});
    QCOMPARE(idsOf(favorites.firstForCard()), QStringList({"alpha", "bravo", "charlie", "delta"}));
    // all[1] is "Alpha". Once it is no favourite the others move up, and "echo", fifth until now,
    // fills the free place on the card.
    await(links.upsert(all[1].withIsFavorite(false)));
    QCOMPARE(idsOf(favorites.firstForCard()), QStringList({"bravo", "charlie", "delta", "echo"}));
}

QTEST_GUILESS_MAIN(TstDashboard)
#include "tst_dashboard.moc"

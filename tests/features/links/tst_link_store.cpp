// The link store's queries: search with LIKE's own wildcards, usage lists,
// counts and the rows each observed query keeps.
#include "features/links/data/link_repository_sqlite.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QtTest>

using TestAsync::await;
using TestAsync::waitUntil;

namespace {
// Keeps the order of the list, so comparisons made through it check the sorting of a query as well
// as its hits.
QStringList titles(const QList<Link> &links)
{
    QStringList out;
    for (const Link &l : links)
        out << l.title;
    return out;
}
// All times fall in May 2024, so in the tests the day number alone decides which is earlier.
Instant at(int day, int hour = 12) { return Instant::fromUtc(2024, 5, day, hour); }
} // namespace

// Qt Test calls init() before each test function and each data row, so all of them start from the
// same seven links in a new library, and rows added by one test never reach another.
class TstLinkStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void search_data();
    void search();
    void mostUsedOrdering();
    void recentlyOpenedAndFavorites();
    void countsSkipTrashed();
    void faviconPathsIncludeTrashed();
    void hostCandidates();

private:
    std::unique_ptr<TempLibrary> m_lib;
    std::unique_ptr<LinkRepositorySqlite> m_links;
};

// Leaves three active links in c1 (a, b, g) and three in c2 (c, e, f), plus the trashed d in c2.
// Later counts rely on these numbers, so a link added here changes them. The library is made first
// because the repository is built on its database.
void TstLinkStore::init()
{
    m_lib = std::make_unique<TempLibrary>();
    m_links = std::make_unique<LinkRepositorySqlite>(*m_lib->db);
    Link a = Fixtures::link("a", "c1", "Cooking basics", "https://food.example/start");
    Link b = Fixtures::link("b", "c1", "Recipes", "https://cookbook.example");
    Link c = Fixtures::link("c", "c2", "Notes");
    c.description = "How I COOK rice";
    Link d = Fixtures::link("d", "c2", "Cook trash", "https://cook.example").withDeletedAt(at(2));
    Link e = Fixtures::link("e", "c2", "abc_def");
    Link f = Fixtures::link("f", "c2", "abcXdef");
    Link g = Fixtures::link("g", "c1", "apple");
    await(m_links->upsertAll({a, b, c, d, e, f, g}));
}

void TstLinkStore::search_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");
    // "cook" is found in the title of a, the URL of b and the description of c. The trashed d
    // matches by title and URL but must stay out.
    QTest::newRow("word with blanks, any field, any case, no trash")
        << "  cook " << QStringList{"Cooking basics", "Notes", "Recipes"};
    // The underscore also matches the X of "abcXdef", which comes first because X has a lower
    // character code than "_".
    QTest::newRow("underscore matches any one character") << "abc_def" << QStringList{"abcXdef", "abc_def"};
    QTest::newRow("trailing percent is like none") << "Recipes%" << QStringList{"Recipes"};
    QTest::newRow("empty matches every active link in title order")
        << "" << QStringList{"Cooking basics", "Notes", "Recipes", "abcXdef", "abc_def", "apple"};
    // The quote must not end the SQL string. The whole text is searched for as it stands and no
    // link contains it.
    QTest::newRow("quote is plain text") << "'; DROP TABLE links; --" << QStringList{};
}

void TstLinkStore::search()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    QCOMPARE(titles(await(m_links->search(query, false))), expected);
}

void TstLinkStore::mostUsedOrdering()
{
    QList<Link> used;
    used << Fixtures::link("m1", "c", "three old").withOpenCount(3).withLastOpenedAt(at(1));
    used << Fixtures::link("m2", "c", "three new").withOpenCount(3).withLastOpenedAt(at(9));
    // Has a count but no opening time. Among the links with 3 it must come after the dated ones,
    // not before them.
    used << Fixtures::link("m3", "c", "three never").withOpenCount(3);
    used << Fixtures::link("m4", "c", "five").withOpenCount(5).withLastOpenedAt(at(2));
    used << Fixtures::link("m5", "c", "trashed").withOpenCount(9).withLastOpenedAt(at(3)).withDeletedAt(at(4));
    await(m_links->upsertAll(used));
    auto live = m_links->watchMostUsed(5);
    QVERIFY(waitUntil([&] { return live->hasValue(); }));
    // Links never opened (count 0) are left out even though the limit is not reached.
    QCOMPARE(titles(*live->value()), (QStringList{"five", "three new", "three old", "three never"}));
    // The limit applies after sorting, so it keeps the two best links and cuts inside the group
    // that shares the count of 3.
    auto top2 = m_links->watchMostUsed(2);
    QVERIFY(waitUntil([&] { return top2->hasValue(); }));
    QCOMPARE(titles(*top2->value()), (QStringList{"five", "three new"}));
}

void TstLinkStore::recentlyOpenedAndFavorites()
{
    Link opened1 = Fixtures::link("o1", "c", "Zed").withLastOpenedAt(at(3)).withOpenCount(1).withIsFavorite(true);
    Link opened2 = Fixtures::link("o2", "c", "Alpha").withLastOpenedAt(at(5)).withOpenCount(1).withIsFavorite(true);
    await(m_links->upsertAll({opened1, opened2}));
    auto recent = m_links->watchRecentlyOpened(10);
    auto favs = m_links->watchFavorites();
    auto favCount = m_links->watchFavoriteCount();
    auto active = m_links->watchActiveCount();
    QVERIFY(waitUntil([&] { return recent->hasValue() && favs->hasValue() && favCount->hasValue() && active->hasValue(); }));
    QCOMPARE(titles(*recent->value()), (QStringList{"Alpha", "Zed"}));
    QCOMPARE(titles(*favs->value()), (QStringList{"Alpha", "Zed"}));
    QCOMPARE(*favCount->value(), qint64(2));
    // Six active links from init() and the two added here; the trashed d is not counted.
    QCOMPARE(*active->value(), qint64(8));
    // Trashing a favourite moves it to the trash list at once.
    Link trashed = opened2.withDeletedAt(at(6));
    await(m_links->upsert(trashed));
    // Read without waiting again: the observed count must already be up to date when the awaited
    // upsert returns.
    QCOMPARE(*favCount->value(), qint64(1));
    auto trash = m_links->watchTrashed();
    QVERIFY(waitUntil([&] { return trash->hasValue(); }));
    QCOMPARE(titles(*trash->value()), (QStringList{"Alpha", "Cook trash"}));
}

void TstLinkStore::countsSkipTrashed()
{
    Link only = Fixtures::link("t1", "c3", "gone").withDeletedAt(at(1));
    await(m_links->upsert(only));
    auto counts = m_links->watchCountsByCategory();
    QVERIFY(waitUntil([&] { return counts->hasValue(); }));
    QCOMPARE(counts->value()->value("c1"), qint64(3));
    QCOMPARE(counts->value()->value("c2"), qint64(3));
    // c3 holds nothing but a trashed link, so it has no entry at all, not an entry of zero.
    // Callers have to treat a missing key as no links.
    QVERIFY(!counts->value()->contains("c3"));
}

// A trashed link keeps its icon path and still counts as using the file. Two links share the path
// here, and the set names it once.
void TstLinkStore::faviconPathsIncludeTrashed()
{
    Link withIcon = Fixtures::link("i1", "c", "icon").withFaviconPath("/f/a.png").withDeletedAt(at(1));
    Link sameIcon = Fixtures::link("i2", "c", "icon2").withFaviconPath("/f/a.png");
    await(m_links->upsertAll({withIcon, sameIcon}));
    QCOMPARE(await(m_links->referencedFaviconPaths()), QSet<QString>{"/f/a.png"});
}

void TstLinkStore::hostCandidates()
{
    // Matches part of the host, so the result may be wider than an exact match: "cook" finds
    // "cookbook.example". "Cooking basics" is not returned because its host is "food.example", and
    // the link at "cook.example" is trashed.
    QCOMPARE(titles(await(m_links->candidatesForHost("cook"))), QStringList{"Recipes"});
}

QTEST_GUILESS_MAIN(TstLinkStore)
#include "tst_link_store.moc"

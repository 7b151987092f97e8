// The effective tree the pickers browse (broken and circular parents
// included) and the live per-category counts over a real library file.
#include "features/categories/application/category_counts_map.h"
#include "features/categories/application/category_counts_view.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/categories/domain/category_browser.h"
#include "features/links/data/link_repository_sqlite.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Keeps the tables short: id, parent, name. A parent of nullopt means the category is stored at
// the top level.
Category cat(const QString &id, const std::optional<QString> &parent, const QString &name)
{
    return Fixtures::category(id, parent, name);
}

// Keeps the order of the list, so comparing ids checks both which categories are present and how
// they are sorted.
QStringList ids(const QList<Category> &list)
{
    QStringList out;
    for (const Category &c : list)
        out << c.id;
    return out;
}

// Every category, walked down from the top level: each must be met exactly once.
QStringList walkAll(const CategoryBrowser &browser)
{
    QStringList out;
    QList<Category> stack = browser.childrenOf(std::nullopt);
    while (!stack.isEmpty()) {
        const Category c = stack.takeFirst();
        out << c.id;
        // Children go in front of the waiting siblings, which gives a depth-first preorder. For
        // the orphan row the list goes from [o, r] to [k, r] to [r], so the result is o, k, r.
        // Nothing here remembers visited ids: the loop ends because the browser's child lists form
        // a tree, even when the stored parents are circular.
        stack = browser.childrenOf(c.id) + stack;
    }
    return out;
}

} // namespace

// The first three tests build a CategoryBrowser from a list in memory and need no waiting. The two
// counts tests follow a longer path: repositories write to a temporary library, CategoryCountsMap
// gathers link and category counts from both, and a CategoryCountsView shows one category's share.
// Each of these objects is declared after the ones it is built from, so it is destroyed before
// them. The map starts without a value, so these tests wait for its first result before they
// compare counts.
class TstCategoryBrowser : public QObject {
    Q_OBJECT

private slots:
    void effectiveTree_data();
    void effectiveTree();
    void childrenSortedByLowerCasedName();
    void breadcrumb();
    void countsMergeBothSources();
    void countsFollowWritesAndFailures();
};

void TstCategoryBrowser::effectiveTree_data()
{
    QTest::addColumn<QList<Category>>("categories");
    QTest::addColumn<QStringList>("topLevel");
    QTest::addColumn<QStringList>("preorder");

    QTest::newRow("plain tree")
        << QList<Category>{cat("r", std::nullopt, "Root"), cat("k", "r", "Kid"), cat("g", "k", "Grandkid")}
        << QStringList{"r"} << QStringList{"r", "k", "g"};
    // The parent id is not in the list, so o counts as top level, yet its own kid stays below it.
    QTest::newRow("parent missing or trashed: orphan at the top level")
        << QList<Category>{cat("o", "trashedParent", "Orphan"), cat("r", std::nullopt, "Root"),
                           cat("k", "o", "Kid of orphan")}
        << QStringList{"o", "r"} << QStringList{"o", "k", "r"};
    // a and b name each other as parent, and c reaches that circle through a. None of the three
    // has a path to the top level, so each is lifted there, c included, and does not stay under a.
    QTest::newRow("two-node cycle and a category below it: all at the top level")
        << QList<Category>{cat("a", "b", "A"), cat("b", "a", "B"), cat("c", "a", "C"), cat("t", std::nullopt, "T")}
        << QStringList{"a", "b", "c", "t"} << QStringList{"a", "b", "c", "t"};
    // A circle of one. The kid below it is lifted too, and "kid" sorts before "self", hence k
    // before s.
    QTest::newRow("own parent")
        << QList<Category>{cat("s", "s", "Self"), cat("k", "s", "Kid")} << QStringList{"k", "s"}
        << QStringList{"k", "s"};
    // d must appear once: the second entry is neither listed beside the first nor hung below it as
    // its child.
    QTest::newRow("duplicate id: the first one counts")
        << QList<Category>{cat("d", std::nullopt, "First"), cat("d", "d", "Second")} << QStringList{"d"}
        << QStringList{"d"};
}

void TstCategoryBrowser::effectiveTree()
{
    QFETCH(QList<Category>, categories);
    QFETCH(QStringList, topLevel);
    QFETCH(QStringList, preorder);
    const CategoryBrowser browser(categories);

    QCOMPARE(ids(browser.childrenOf(std::nullopt)), topLevel);
    QCOMPARE(walkAll(browser), preorder);
    for (const Category &c : browser.categories()) {
        // Every breadcrumb ends, starts at the top level and ends at the category.
        const QList<Category> crumb = browser.breadcrumb(c.id);
        // This check has to come first, since last() and first() below need a list that is not
        // empty; a failed QVERIFY leaves the test before they run.
        QVERIFY(!crumb.isEmpty());
        QCOMPARE(crumb.last().id, c.id);
        QCOMPARE(browser.parentOf(crumb.first().id), std::nullopt);
        // The two queries must agree for each category, also where a stored parent was dropped
        // from the effective tree.
        QCOMPARE(browser.hasChildren(c.id), !browser.childrenOf(c.id).isEmpty());
    }
}

void TstCategoryBrowser::childrenSortedByLowerCasedName()
{
    const CategoryBrowser browser({cat("1", std::nullopt, "banana"), cat("2", std::nullopt, "Cherry"),
                                   cat("3", std::nullopt, "apple"), cat("4", std::nullopt, "Äpfel"),
                                   cat("5", std::nullopt, "Zeta"), cat("6", "5", "b"), cat("7", "5", "A")});
    // Lower-cased and compared by code units: "ä" (U+00E4) after every ASCII letter.
    QCOMPARE(ids(browser.childrenOf(std::nullopt)), (QStringList{"3", "1", "2", "5", "4"}));
    QCOMPARE(ids(browser.childrenOf(QString("5"))), (QStringList{"7", "6"}));
    // An unknown id gives an empty list and does not fall back to the top level.
    QCOMPARE(ids(browser.childrenOf(QString("unknown"))), QStringList());
    QVERIFY(!browser.hasChildren("unknown"));
}

void TstCategoryBrowser::breadcrumb()
{
    const CategoryBrowser browser(
        {cat("top", std::nullopt, "Top"), cat("mid", "top", "Mid"), cat("leaf", "mid", "Leaf")});
    // The path runs from the top level down and includes the category itself as its last entry.
    QCOMPARE(ids(browser.breadcrumb(QString("leaf"))), (QStringList{"top", "mid", "leaf"}));
    QCOMPARE(browser.parentOf("leaf"), std::optional<QString>("mid"));
    // No category and an unknown id both give an empty path, so callers need no separate check
    // before asking.
    QCOMPARE(ids(browser.breadcrumb(std::nullopt)), QStringList());
    QCOMPARE(ids(browser.breadcrumb(QString("nope"))), QStringList());
}

void TstCategoryBrowser::countsMergeBothSources()
{
    TempLibrary lib;
    LinkRepositorySqlite links(*lib.db);
    CategoryRepositorySqlite categories(*lib.db);
    // p has three stored children, but k3 is in the trash, and leaf is a grandchild through k1.
    TestAsync::await(categories.upsertAll({cat("p", std::nullopt, "Parent"), cat("k1", "p", "K1"),
                                           cat("k2", "p", "K2"),
                                           cat("k3", "p", "K3").withDeletedAt(Instant::fromUtc(2025, 1, 1)),
                                           cat("leaf", "k1", "Leaf")}));
    const Instant trashedAt = Instant::fromUtc(2025, 1, 2);
    // Covers a category with two live links, one whose single link is trashed, and a link whose
    // category id matches no stored category.
    TestAsync::await(links.upsertAll({Fixtures::link("l1", "k1", "a"), Fixtures::link("l2", "k1", "b"),
                                      Fixtures::link("l3", "p", "c").withDeletedAt(trashedAt),
                                      Fixtures::link("l4", "stray", "d")}));

    CategoryCountsMap counts(links, categories);
    CategoryCountsView view(counts, "k1");
    // Nothing has been waited for yet, so the answer is nullopt: not known, which differs from a
    // known count of zero.
    QCOMPARE(counts.countsFor("p"), std::nullopt);
    QVERIFY(!view.available());
    QVERIFY(TestAsync::waitUntil([&] { return counts.value().has_value(); }));

    // Direct counts only; p's only link is trashed but its children count.
    QCOMPARE(counts.countsFor("p"), std::optional<CategoryCounts>(CategoryCounts{0, 2}));
    QCOMPARE(counts.countsFor("k1"), std::optional<CategoryCounts>(CategoryCounts{2, 1}));
    // Links are counted by the category id they carry, whether or not that category exists.
    QCOMPARE(counts.countsFor("stray"), std::optional<CategoryCounts>(CategoryCounts{1, 0}));
    QCOMPARE(counts.countsFor("leaf"), std::optional<CategoryCounts>(CategoryCounts{0, 0}));
    // The entries are p, k1 and stray. leaf has none, so its zeros above come from countsFor
    // answering for a missing entry once the map is loaded.
    QCOMPARE(counts.value()->size(), 3);
    QVERIFY(view.available());
    QCOMPARE(view.links(), 2);
    QCOMPARE(view.subs(), 1);
}

void TstCategoryBrowser::countsFollowWritesAndFailures()
{
    TempLibrary lib;
    LinkRepositorySqlite links(*lib.db);
    CategoryRepositorySqlite categories(*lib.db);
    TestAsync::await(categories.upsertAll({cat("a", std::nullopt, "A"), cat("b", std::nullopt, "B")}));
    CategoryCountsMap counts(links, categories);
    CategoryCountsView viewA(counts, "a");
    CategoryCountsView viewB(counts, "b");
    QVERIFY(TestAsync::waitUntil([&] { return counts.value().has_value(); }));
    // The spies start after the first load, so the change from unknown to known is not among the
    // signals counted below.
    QSignalSpy changedA(&viewA, &CategoryCountsView::countsChanged);
    QSignalSpy changedB(&viewB, &CategoryCountsView::countsChanged);

    TestAsync::await(links.upsert(Fixtures::link("l1", "a", "One")));
    // There is no waiting here: the new count must already be in place when the awaited write
    // returns.
    QCOMPARE(counts.countsFor("a"), std::optional<CategoryCounts>(CategoryCounts{1, 0}));
    TestAsync::await(categories.upsert(cat("a1", "a", "A1")));
    QCOMPARE(viewA.links(), 1);
    QCOMPARE(viewA.subs(), 1);
    // One signal for the link and one for the subcategory, as each write changed one of a's two
    // numbers.
    QCOMPARE(changedA.count(), 2);
    QCOMPARE(changedB.count(), 0); // b's counts never changed

    // A failing source reaches the subscriber, and a later good result clears it.
    lib.rawExec("ALTER TABLE links RENAME TO links_away");
    QSignalSpy updated(&counts, &CategoryCountsMap::updated);
    // An empty write is enough: naming the links table as changed makes the map run its query
    // again, which fails while the table is renamed.
    auto touch = [](SqliteConnection &) {};
    TestAsync::await(lib.db->write(tables(DbTable::Links), touch));
    QVERIFY(TestAsync::waitUntil([&] { return counts.error() != nullptr; }));
    lib.rawExec("ALTER TABLE links_away RENAME TO links");
    TestAsync::await(lib.db->write(tables(DbTable::Links), touch));
    QVERIFY(TestAsync::waitUntil([&] { return counts.error() == nullptr; }));
    // The rows survived both renames, so the link and the subcategory from above are counted
    // again.
    QCOMPARE(counts.countsFor("a"), std::optional<CategoryCounts>(CategoryCounts{1, 1}));
    // The failure and the recovery must each be announced; further updates are allowed, so the
    // exact number is left open.
    QVERIFY(updated.count() >= 2);
}

QTEST_GUILESS_MAIN(TstCategoryBrowser)
#include "tst_category_browser.moc"

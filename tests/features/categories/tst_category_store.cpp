// The category store: binary name order, trash leaving live lists at once,
// child counts and LIKE search.
#include "features/categories/data/category_repository_sqlite.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QtTest>

using TestAsync::await;
using TestAsync::waitUntil;

namespace {
// Exercises the SQLite category store on a temporary library: categories are written with upserts
// and read back through one-time queries and watched ones that hold a current value. A watched
// query has to be waited for until it has its first value. After that, an awaited write is
// expected to show in it without further waiting.
QStringList names(const QList<Category> &cats)
{
    QStringList out;
    for (const Category &c : cats)
        out << c.name;
    return out;
}
} // namespace

class TstCategoryStore : public QObject {
    Q_OBJECT
private slots:
    void topLevelInBinaryNameOrder();
    void trashingLeavesLiveQueriesAtOnce();
    void childCountsAndSearch();
    void deletingParentKeepsChildren();
};

void TstCategoryStore::topLevelInBinaryNameOrder()
{
    TempLibrary lib;
    CategoryRepositorySqlite cats(*lib.db);
    await(cats.upsertAll({Fixtures::category("1", std::nullopt, "apple"), Fixtures::category("2", std::nullopt, "Zebra"),
                          Fixtures::category("3", std::nullopt, "Mango"), Fixtures::category("4", QString("1"), "child")}));
    auto top = cats.watchChildrenOf(std::nullopt);
    QVERIFY(waitUntil([&] { return top->hasValue(); }));
    // Capitals come before small letters in binary order, so "apple" is last even though it would
    // be first in a dictionary. "child" has a parent and is left out.
    QCOMPARE(names(*top->value()), (QStringList{"Mango", "Zebra", "apple"}));
    // An unknown parent gives an empty list, not an error.
    QCOMPARE(await(cats.childrenOf("nobody")).size(), 0);
}

void TstCategoryStore::trashingLeavesLiveQueriesAtOnce()
{
    TempLibrary lib;
    CategoryRepositorySqlite cats(*lib.db);
    const Category parent = Fixtures::category("p", std::nullopt, "Parent");
    const Category child = Fixtures::category("c", QString("p"), "Child");
    await(cats.upsertAll({parent, child}));
    auto children = cats.watchChildrenOf(QString("p"));
    auto byId = cats.watchById("c");
    QVERIFY(waitUntil([&] { return children->hasValue() && byId->hasValue(); }));
    QCOMPARE(children->value()->size(), 1);
    QVERIFY(byId->value()->has_value());

    const Category trashed = child.withDeletedAt(Instant::fromUtc(2024, 6, 1));
    await(cats.upsert(trashed));
    // There is no waitUntil here on purpose: once the upsert has finished, both watched values
    // must already be without the trashed child.
    QCOMPARE(children->value()->size(), 0);
    QVERIFY(!byId->value()->has_value());
    QVERIFY(await(cats.findById("c")).has_value()); // still found, trashed
}

void TstCategoryStore::childCountsAndSearch()
{
    TempLibrary lib;
    CategoryRepositorySqlite cats(*lib.db);
    const Instant gone = Instant::fromUtc(2024, 6, 1);
    await(cats.upsertAll({Fixtures::category("a", std::nullopt, "abc"), Fixtures::category("b", QString("a"), "b1"),
                          Fixtures::category("c", QString("a"), "b2"),
                          Fixtures::category("d", QString("x"), "all trashed").withDeletedAt(gone),
                          Fixtures::category("e", QString("missing"), "orphan")}));
    auto counts = cats.watchChildCounts();
    QVERIFY(waitUntil([&] { return counts->hasValue(); }));
    // The orphan is shown at the top level, so it counts under no parent.
    QCOMPARE(*counts->value(), (QHash<QString, qint64>{{"a", 2}}));
    // The underscore is a LIKE wildcard for one character, so "a_c" finds "abc", and the spaces
    // around it are trimmed.
    QCOMPARE(names(await(cats.search(" a_c ", false))), QStringList{"abc"});
    // An empty search matches all live categories: five were written and one of them is trashed.
    QCOMPARE(await(cats.search("", false)).size(), 4);
}

void TstCategoryStore::deletingParentKeepsChildren()
{
    TempLibrary lib;
    CategoryRepositorySqlite cats(*lib.db);
    await(cats.upsertAll({Fixtures::category("p", std::nullopt, "P"), Fixtures::category("c", QString("p"), "C")}));
    await(cats.deletePermanently("p"));
    // Deleting an id that does not exist must finish without an error.
    await(cats.deletePermanently("never-existed"));
    const auto child = await(cats.findById("c"));
    QVERIFY(child.has_value());
    // The delete does not cascade, and the child keeps the id of its vanished parent.
    QCOMPARE(child->parentId, std::optional<QString>("p"));
    QVERIFY(!await(cats.findById("p")).has_value());
}

QTEST_GUILESS_MAIN(TstCategoryStore)
#include "tst_category_store.moc"

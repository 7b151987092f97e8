// CategoryService against a real library file: messages and order of checks,
// cycles, pinning, the trash cascade with its shared time stamp, moving the
// contents away, restore's choice of parent, overlapping operations, and
// trees whose stored parents go round in a circle.
#include "features/categories/application/category_service.h"
#include "support/service_library.h"

#include <QTest>

namespace {

const Instant kT0 = Instant::fromUtc(2025, 3, 1, 8, 0, 0, 500);
// Lies before kT0, so a time set up as old cannot be mistaken for one the service takes from the
// clock.
const Instant kOld = Instant::fromUtc(2024, 12, 24, 18, 0, 0);

// The base class is constructed before the service member and destroyed after it, so the database
// and the repositories handed to the service outlive it. Tests move the clock with advance(), read
// it from now, and find in changes how often the service called back.
struct Library : ServiceLibrary {
    Library() : ServiceLibrary(kT0) { }
    CategoryService service{*lib.db, categories, links, clock(), ids(), changeCounter()};

    // Reads the row from storage, so a test can compare what an operation returned with what it
    // really wrote.
    std::optional<Category> stored(const QString &id) { return storedCategory(id); }
    // A snapshot of both tables, to prove that a failed operation wrote nothing.
    QString dump() const
    {
        // ifnull() is needed because in SQL joining text with NULL gives NULL, and group_concat()
        // skips NULL values: without it a live top-level category would drop out of the snapshot.
        // Sorting by id makes two snapshots comparable as plain text, and updated_at is included
        // so that a write which changes nothing else still shows.
        return lib.rawScalar(QStringLiteral(
                   "SELECT group_concat(r, '|') FROM (SELECT id || ',' || ifnull(parent_id, '-') || ',' || name || ',' "
                   "|| updated_at || ',' || ifnull(deleted_at, '-') || ',' || ifnull(pinned_at, '-') AS r "
                   "FROM categories ORDER BY id)"))
            + QStringLiteral(" / ")
            + lib.rawScalar(QStringLiteral(
                "SELECT group_concat(r, '|') FROM (SELECT id || ',' || category_id || ',' || updated_at || ',' "
                "|| ifnull(deleted_at, '-') AS r FROM links ORDER BY id)"));
    }
};

Category cat(const QString &id, const std::optional<QString> &parent, const QString &name = QString())
{
    return Fixtures::category(id, parent, name.isEmpty() ? id.toUpper() : name);
}

// Carries kOld as its time of deletion, which lets a test tell what was in the trash beforehand
// from what an operation puts there.
Category trashed(const QString &id, const std::optional<QString> &parent)
{
    return cat(id, parent).withDeletedAt(kOld);
}

using TestAsync::domainError;

// root ─┬─ child1 ── grandchild
//       └─ child2
// other (top level), gone (trashed, top level)
QList<Category> sampleTree()
{
    // Deep enough for checks that must look past direct children: "grandchild" is two levels below
    // "root". "gone" stands for a category whose row exists but must be treated as missing.
    return {cat("root", std::nullopt), cat("child1", "root"), cat("child2", "root"), cat("grandchild", "child1"),
            cat("other", std::nullopt), trashed("gone", std::nullopt)};
}

} // namespace

class TstCategoryService : public QObject {
    Q_OBJECT

private slots:
    void createTrimsStampsAndCallsBack();
    void failuresWriteNothing_data();
    void failuresWriteNothing();
    void updateDetailsReplacesStyle();
    void moveToTopLevelAndBelowAnother();
    void setPinnedOnlyWritesChanges();
    void registerOpenLeavesUpdatedAt();
    void descendantsSkipTrashedBranches();
    void deletionImpactCountsSubtree();
    void deleteToTrashCascadesWithOneInstant();
    void moveContentsThenDelete();
    void restoreChoosesParent_data();
    void restoreChoosesParent();
    void overlappingOperationsKeepEveryChange();
    void parentCycleNeverLoops();
};

void TstCategoryService::createTrimsStampsAndCallsBack()
{
    Library l;
    l.addCategories({cat("root", std::nullopt)});
    const Category created =
        TestAsync::await(l.service.create("  Recipes  ", QString("root"), QString("restaurant"), std::nullopt));
    // The fixture's id source is predictable, so the first id handed out can be written down here.
    // Creating another category before this one would change it.
    QCOMPARE(created.id, QStringLiteral("00000000-0000-4000-8000-000000000001"));
    QCOMPARE(created.name, QStringLiteral("Recipes"));
    QCOMPARE(created.parentId, std::optional<QString>("root"));
    QCOMPARE(created.iconKey, std::optional<QString>("restaurant"));
    QCOMPARE(created.colorHex, std::nullopt);
    QCOMPARE(created.createdAt, kT0);
    QCOMPARE(created.updatedAt, kT0);
    QCOMPARE(created.openCount, 0);
    QCOMPARE(created.pinnedAt, std::nullopt);
    QCOMPARE(created.lastOpenedAt, std::nullopt);
    // Compares every field covered by equality with the stored row, so the returned object may not
    // differ from what was saved.
    QCOMPARE(l.stored(created.id), std::optional<Category>(created));
    // The setup through addCategories() does not count; the one call comes from create(). Updating
    // and trashing leave this counter at 0 in the tests below.
    QCOMPARE(l.changes, 1);

    // Leaving out the parent means the top level, and the callback comes again, once for each
    // category created.
    const Category top = TestAsync::await(l.service.create("Top"));
    QCOMPARE(top.parentId, std::nullopt);
    QCOMPARE(l.changes, 2);
}

void TstCategoryService::failuresWriteNothing_data()
{
    // The meaning of args depends on the operation: the first is the name for "create" and the
    // category id for the others, the second is a parent, a new name or a target. The kind travels
    // as an int and is compared with int(raised) at the end.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");

    const int validation = int(DomainException::Kind::Validation);
    const int notFound = int(DomainException::Kind::NotFound);
    const int cycle = int(DomainException::Kind::CategoryCycle);

    // Both arguments are wrong on purpose. The message shows which check comes first: the name,
    // before the parent is looked up.
    QTest::newRow("create: blank name before the parent") << "create" << QStringList{" \t", "missing"} << validation
                                                          << "Category name cannot be empty.";
    QTest::newRow("create: missing parent") << "create" << QStringList{"New", "missing"} << notFound
                                            << "Parent category not found.";
    // A trashed parent gives the same answer as a missing one. Unlike move(), create() does not
    // quote the id in its message.
    QTest::newRow("create: trashed parent") << "create" << QStringList{"New", "gone"} << notFound
                                            << "Parent category not found.";
    // As with create, the blank name is reported although the category does not exist either.
    QTest::newRow("update: blank name before the lookup") << "update" << QStringList{"missing", "  "} << validation
                                                          << "Category name cannot be empty.";
    QTest::newRow("update: missing") << "update" << QStringList{"missing", "Name"} << notFound
                                     << "Category \"missing\" not found.";
    QTest::newRow("update: trashed") << "update" << QStringList{"gone", "Name"} << notFound
                                     << "Category \"gone\" not found.";
    QTest::newRow("move: missing category") << "move" << QStringList{"missing", "root"} << notFound
                                            << "Category \"missing\" not found.";
    // Moving into itself has its own message, apart from the one for descendants, so the two cases
    // have to be told apart.
    QTest::newRow("move: into itself") << "move" << QStringList{"root", "root"} << cycle
                                       << "A category cannot be moved into itself.";
    // The target is two levels down, so a check of the direct children alone would let this
    // through and cut the tree loose from the top level.
    QTest::newRow("move: into its grandchild") << "move" << QStringList{"root", "grandchild"} << cycle
                                               << "A category cannot be moved into one of its own descendants.";
    // The id in the message is that of the new parent, not of the category being moved.
    QTest::newRow("move: under a trashed parent") << "move" << QStringList{"child2", "gone"} << notFound
                                                  << "Category \"gone\" not found.";
    QTest::newRow("pin: trashed") << "pin" << QStringList{"gone"} << notFound << "Category \"gone\" not found.";
    QTest::newRow("open: missing") << "open" << QStringList{"missing"} << notFound
                                   << "Category \"missing\" not found.";
    QTest::newRow("contents: into the category itself") << "contents" << QStringList{"root", "root"} << cycle
                                                        << "Cannot move contents into the category being deleted.";
    QTest::newRow("contents: into a trashed target") << "contents" << QStringList{"root", "gone"} << notFound
                                                     << "Category \"gone\" not found.";
    // The target would be trashed together with the category it lies in, so the contents would not
    // be saved. Again it is two levels down, to make the check cover the whole subtree.
    QTest::newRow("contents: into a descendant")
        << "contents" << QStringList{"root", "grandchild"} << cycle
        << "Cannot move contents into a descendant of the category being deleted.";
    // The category itself is checked last; everything moved before is undone.
    QTest::newRow("contents: of a trashed category") << "contents" << QStringList{"gone", "other"} << notFound
                                                     << "Category \"gone\" not found.";
    QTest::newRow("restore: missing") << "restore" << QStringList{"missing"} << notFound
                                      << "Category \"missing\" not found.";
}

void TstCategoryService::failuresWriteNothing()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, args);
    QFETCH(int, kind);
    QFETCH(QString, message);
    Library l;
    QList<Category> tree = sampleTree();
    // The trashed category still has an active child and link, which a
    // half-done move of its contents would carry away.
    tree << cat("orphan", "gone");
    l.addCategories(tree);
    l.addLinks({Fixtures::link("l1", "root", "In root"), Fixtures::link("l2", "gone", "In gone")});
    // Taken after the setup and before the clock moves, so it is the state to which a failed
    // operation must return.
    const QString before = l.dump();
    // With a later time on the clock, even a write that changes no other value would leave a new
    // updated_at and show up in the snapshot.
    l.advance();

    // Named, so the captures outlive the coroutine that uses them.
    auto run = [&]() -> QCoro::Task<> {
        // Awaiting each call in one coroutine drops the differing result types, so one Task<> fits
        // every operation. The last branch takes any other name, so a misspelt operation in the
        // table would run restore(). The rows for "pin", "open" and "restore" have one argument,
        // and their branches must not read args[1].
        if (operation == "create")
            co_await l.service.create(args[0], args[1]);
        else if (operation == "update")
            co_await l.service.updateDetails(args[0], args[1], std::nullopt, std::nullopt);
        else if (operation == "move")
            co_await l.service.move(args[0], args[1]);
        else if (operation == "pin")
            co_await l.service.setPinned(args[0], true);
        else if (operation == "open")
            co_await l.service.registerOpen(args[0]);
        else if (operation == "contents")
            co_await l.service.moveContentsThenDelete(args[0], args[1]);
        else
            co_await l.service.restore(args[0]);
    };
    QCoro::Task<> task = run();
    DomainException::Kind raised{};
    // domainError() waits for the task and gives back the message of the exception; without an
    // exception the text is empty, so an operation that wrongly succeeds fails here.
    QCOMPARE(domainError(std::move(task), &raised), message);
    QCOMPARE(int(raised), kind);
    // This is the check of the rollback: a step that had already been written before the failing
    // one would make the two snapshots differ.
    QCOMPARE(l.dump(), before);
    QCOMPARE(l.changes, 0);
}

void TstCategoryService::updateDetailsReplacesStyle()
{
    Library l;
    // Starts with both an icon and a colour, so clearing one and replacing the other can be seen
    // in a single call.
    Category styled = cat("c1", std::nullopt, "Old").withIconKey(QString("book")).withColorHex(QString("#AABBCC"));
    styled.openCount = 7;
    l.addCategories({styled});
    l.advance();
    // The style is replaced as a whole: std::nullopt for the icon removes "book" and does not mean
    // "leave it as it is". A caller that wants to keep a value must pass it again.
    const Category updated = TestAsync::await(l.service.updateDetails("c1", " New ", std::nullopt, QString("#112233")));
    QCOMPARE(updated.name, QStringLiteral("New"));
    QCOMPARE(updated.iconKey, std::nullopt);
    QCOMPARE(updated.colorHex, std::optional<QString>("#112233"));
    QCOMPARE(updated.updatedAt, l.now);
    QCOMPARE(updated.createdAt, styled.createdAt);
    // Fields outside the details, such as the count and the creation time, have to come through
    // the rewrite of the row unchanged.
    QCOMPARE(updated.openCount, 7);
    QCOMPARE(l.stored("c1"), std::optional<Category>(updated));
    QCOMPARE(l.changes, 0);
}

void TstCategoryService::moveToTopLevelAndBelowAnother()
{
    Library l;
    l.addCategories(sampleTree());
    l.advance();
    // std::nullopt as the parent means the top level, so there is no parent to look up and no
    // cycle to find.
    const Category top = TestAsync::await(l.service.move("grandchild", std::nullopt));
    QCOMPARE(top.parentId, std::nullopt);
    QCOMPARE(top.updatedAt, l.now);
    l.advance();
    // Into a sibling's subtree is fine; so is the parent it already has.
    const Category under = TestAsync::await(l.service.move("child1", QString("child2")));
    QCOMPARE(under.parentId, std::optional<QString>("child2"));
    // "child1" was just put below "child2", so the tree is now root, child2, child1. Moving
    // "child2" to the parent it already has must not be taken for a cycle.
    const Category same = TestAsync::await(l.service.move("child2", QString("root")));
    QCOMPARE(same.parentId, std::optional<QString>("root"));
    // Compared after "child2" has moved: the row of its child stays exactly as it was, because a
    // move changes the parent of one category and not the rows below it.
    QCOMPARE(l.stored("child1"), std::optional<Category>(under));
}

void TstCategoryService::setPinnedOnlyWritesChanges()
{
    Library l;
    // Pinned at kOld, well before the clock, so pinning it again by mistake would show as a new
    // time.
    const Category pinned = cat("p", std::nullopt).withPinnedAt(kOld);
    l.addCategories({pinned, cat("u", std::nullopt)});
    l.advance();

    // Already pinned: returned as stored, nothing written, no observer woken.
    LiveCategory watched = l.categories.watchById("p");
    // The watch delivers the current value first. Unless that has arrived before the count is
    // noted, it would be taken for a delivery caused by setPinned().
    QVERIFY(TestAsync::waitUntil([&] { return watched->hasValue(); }));
    const quint64 deliveries = watched->deliveries();
    // Equality with the original covers pinnedAt and updatedAt, so asking again neither renews the
    // time of pinning nor counts as a change.
    QCOMPARE(TestAsync::await(l.service.setPinned("p", true)), pinned);
    QCOMPARE(l.stored("p"), std::optional<Category>(pinned));
    QCOMPARE(watched->deliveries(), deliveries);

    const Category unpinned = TestAsync::await(l.service.setPinned("p", false));
    QCOMPARE(unpinned.pinnedAt, std::nullopt);
    // Unpinning is a real change, so it does move updatedAt, in contrast to the call above.
    QCOMPARE(unpinned.updatedAt, l.now);
    l.advance();
    const Category newlyPinned = TestAsync::await(l.service.setPinned("u", true));
    QCOMPARE(newlyPinned.pinnedAt, std::optional<Instant>(l.now));
    QCOMPARE(newlyPinned.updatedAt, l.now);
    QCOMPARE(l.stored("u"), std::optional<Category>(newlyPinned));
}

void TstCategoryService::registerOpenLeavesUpdatedAt()
{
    Library l;
    const Category c = cat("c", std::nullopt);
    l.addCategories({c});
    l.advance();
    TestAsync::await(l.service.registerOpen("c"));
    // The second opening happens at a later time than the first, so lastOpenedAt below can be
    // matched to the latest one.
    l.advance();
    const Category opened = TestAsync::await(l.service.registerOpen("c"));
    QCOMPARE(opened.openCount, 2);
    QCOMPARE(opened.lastOpenedAt, std::optional<Instant>(l.now));
    // Opening changes the count and the last-opened time but is not an edit, so updatedAt keeps
    // the value from the setup.
    QCOMPARE(opened.updatedAt, c.updatedAt);
}

void TstCategoryService::descendantsSkipTrashedBranches()
{
    Library l;
    QList<Category> tree = sampleTree();
    // An active category below a trashed child is not a descendant.
    tree << trashed("hidden", "child2") << cat("belowHidden", "hidden");
    l.addCategories(tree);
    // "root" itself is not in the result. The walk stops at the trashed "hidden", which is why
    // "belowHidden", though active, is not reached.
    QStringList ids = TestAsync::await(l.service.descendantIds("root"));
    QCOMPARE(ids.size(), 3);
    // No order is promised for the ids, so they are sorted before the comparison.
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, (QStringList{"child1", "child2", "grandchild"}));
    QCOMPARE(TestAsync::await(l.service.descendantIds("other")), QStringList());
    // An unknown id gives an empty list here and no exception, unlike the operations that change a
    // category.
    QCOMPARE(TestAsync::await(l.service.descendantIds("missing")), QStringList());
}

void TstCategoryService::deletionImpactCountsSubtree()
{
    Library l;
    l.addCategories(sampleTree());
    l.addLinks({Fixtures::link("l1", "root", "a"), Fixtures::link("l2", "child1", "b"),
                Fixtures::link("l3", "grandchild", "c"), Fixtures::link("l4", "grandchild", "d"),
                Fixtures::link("l5", "grandchild", "trashed").withDeletedAt(kOld),
                Fixtures::link("l6", "other", "elsewhere")});
    // Three categories lie below "root", which is not counted itself. Its own links do count: l1,
    // l2, l3 and l4 make 4, while l5 is already trashed and l6 belongs to "other".
    QCOMPARE(TestAsync::await(l.service.deletionImpact("root")), (DeletionImpact{3, 4}));
    // One category below, "grandchild", and three links: l2 in "child1" itself, l3 and l4 in the
    // grandchild.
    QCOMPARE(TestAsync::await(l.service.deletionImpact("child1")), (DeletionImpact{1, 3}));
    l.addCategories({cat("empty", std::nullopt)});
    QCOMPARE(TestAsync::await(l.service.deletionImpact("empty")), (DeletionImpact{0, 0}));
}

void TstCategoryService::deleteToTrashCascadesWithOneInstant()
{
    // A category with two sub-categories and five links across them; one more
    // link was trashed earlier and keeps its own time.
    Library l;
    l.addCategories({cat("top", std::nullopt), cat("s1", "top"), cat("s2", "top"), cat("other", std::nullopt)});
    // Both times are kOld, so the comparison of the whole link below would notice either of them
    // being overwritten.
    const Link earlier = Fixtures::link("old", "s2", "Old").withDeletedAt(kOld).withUpdatedAt(kOld);
    l.addLinks({Fixtures::link("a", "top", "A"), Fixtures::link("b", "top", "B"), Fixtures::link("c", "s1", "C"),
                Fixtures::link("d", "s2", "D"), Fixtures::link("e", "s2", "E"), earlier,
                Fixtures::link("keep", "other", "Keep")});
    // Moves the clock away from the setup, so the stamp searched for below can belong only to the
    // deletion.
    l.advance();
    TestAsync::await(l.service.deleteToTrash("top"));

    // The times are stored as text and compared as text, so a row counts only if its stamp is
    // identical, in deleted_at and in updated_at alike. Asking for a new time for each row could
    // break this.
    const QString stamp = l.now.toIsoString();
    // The three are "top", "s1" and "s2".
    QCOMPARE(l.lib.rawScalar("SELECT COUNT(*) FROM categories WHERE deleted_at = '" + stamp + "' AND updated_at = '"
                             + stamp + "'"),
             QStringLiteral("3"));
    // The five are a to e. "old" lies in "s2" as well but was trashed before, so it must not be
    // stamped again.
    QCOMPARE(l.lib.rawScalar("SELECT COUNT(*) FROM links WHERE deleted_at = '" + stamp + "' AND updated_at = '"
                             + stamp + "'"),
             QStringLiteral("5"));
    QCOMPARE(l.storedLink("old"), std::optional<Link>(earlier));
    QCOMPARE(l.storedLink("keep")->deletedAt, std::nullopt);
    QCOMPARE(l.stored("other")->deletedAt, std::nullopt);
    QCOMPARE(l.changes, 0);

    // An id that names no category trashes the links that still name it.
    l.addLinks({Fixtures::link("stray", "vanished", "Stray")});
    l.advance();
    // No exception is raised for the unknown id, so links whose category row is gone can still be
    // put in the trash.
    TestAsync::await(l.service.deleteToTrash("vanished"));
    QCOMPARE(l.storedLink("stray")->deletedAt, std::optional<Instant>(l.now));
}

void TstCategoryService::moveContentsThenDelete()
{
    Library l;
    l.addCategories({cat("doomed", std::nullopt), cat("kid", "doomed"), trashed("trashedKid", "doomed"),
                     cat("target", std::nullopt)});
    // Trashed beforehand, with the rest of its fields untouched, so it can be compared whole after
    // the move.
    const Link trashedLink = Fixtures::link("t", "doomed", "T").withDeletedAt(kOld);
    l.addLinks({Fixtures::link("a", "doomed", "A"), Fixtures::link("b", "doomed", "B"), trashedLink});
    l.advance();
    // Active sub-categories and links go to the target first and the emptied category is trashed
    // after that; the other way round, the cascade would take the contents with it.
    TestAsync::await(l.service.moveContentsThenDelete("doomed", "target"));

    const std::optional<Category> kid = l.stored("kid");
    QCOMPARE(kid->parentId, std::optional<QString>("target"));
    QCOMPARE(kid->updatedAt, l.now);
    QCOMPARE(kid->deletedAt, std::nullopt);
    // What was already in the trash keeps its old parent and does not follow the contents to the
    // target.
    QCOMPARE(l.stored("trashedKid")->parentId, std::optional<QString>("doomed"));
    for (const char *id : {"a", "b"}) {
        // The links change category and updatedAt but must stay out of the trash, which shows that
        // the cascade did not catch them.
        const std::optional<Link> link = l.storedLink(id);
        QCOMPARE(link->categoryId, QStringLiteral("target"));
        QCOMPARE(link->updatedAt, l.now);
        QCOMPARE(link->deletedAt, std::nullopt);
    }
    QCOMPARE(l.storedLink("t"), std::optional<Link>(trashedLink));
    const std::optional<Category> doomed = l.stored("doomed");
    // The same instant as on the moved contents: the whole operation carries one time.
    QCOMPARE(doomed->deletedAt, std::optional<Instant>(l.now));
    QCOMPARE(doomed->updatedAt, l.now);
}

void TstCategoryService::restoreChoosesParent_data()
{
    // Qt Test matches columns by exact type, which is why the rows spell out QList<Category> and
    // std::optional<QString>() instead of braces or std::nullopt.
    QTest::addColumn<QList<Category>>("tree");
    QTest::addColumn<std::optional<QString>>("expectedParent");

    // The category restored is always "x".
    QTest::newRow("top level stays top level") << QList<Category>{trashed("x", std::nullopt)} << std::optional<QString>();
    QTest::newRow("active parent kept") << QList<Category>{cat("p", std::nullopt), trashed("x", "p")}
                                        << std::optional<QString>("p");
    // "purged" names no row at all. The chain of ancestors breaks off there, so there is nothing
    // higher up to try.
    QTest::newRow("purged parent: top level") << QList<Category>{trashed("x", "purged")} << std::optional<QString>();
    // The search goes up from "x": "p" is trashed and is passed over, "g" is active and is taken.
    QTest::newRow("trashed parent, active grandparent: under the grandparent")
        << QList<Category>{cat("g", std::nullopt), trashed("p", "g"), trashed("x", "p")} << std::optional<QString>("g");
    QTest::newRow("all ancestors trashed: top level")
        << QList<Category>{trashed("g", std::nullopt), trashed("p", "g"), trashed("x", "p")} << std::optional<QString>();
    // The search goes x, p, q and then p again. It has to notice the repeat and settle for the top
    // level, or it would go on without end.
    QTest::newRow("trashed ancestors in a circle: top level")
        << QList<Category>{trashed("p", "q"), trashed("q", "p"), trashed("x", "p")} << std::optional<QString>();
    // x is active and its trashed parent's parent is x: never its own parent.
    QTest::newRow("circle through the category itself: top level")
        << QList<Category>{trashed("p", "x"), cat("x", "p")} << std::optional<QString>();
}

void TstCategoryService::restoreChoosesParent()
{
    QFETCH(QList<Category>, tree);
    QFETCH(std::optional<QString>, expectedParent);
    Library l;
    l.addCategories(tree);
    // Its own trashed contents stay in the trash.
    l.addCategories({trashed("xChild", "x")});
    // Deleted at kOld and compared whole below, so restoring its category must leave the link
    // entirely alone.
    const Link content = Fixtures::link("inX", "x", "Inside").withDeletedAt(kOld);
    l.addLinks({content});
    l.advance();

    const Category restored = TestAsync::await(l.service.restore("x"), 5000);
    QCOMPARE(restored.parentId, expectedParent);
    QCOMPARE(restored.deletedAt, std::nullopt);
    // Holds for every row, also for "top level stays top level", where the parent does not change,
    // and for the last one, where "x" was not in the trash to begin with.
    QCOMPARE(restored.updatedAt, l.now);
    QCOMPARE(l.stored("x"), std::optional<Category>(restored));
    // Restoring brings back the one category; unlike trashing, it does not cascade.
    QVERIFY(l.stored("xChild")->deletedAt.has_value());
    QCOMPARE(l.storedLink("inX"), std::optional<Link>(content));
}

void TstCategoryService::overlappingOperationsKeepEveryChange()
{
    Library l;
    l.addCategories({cat("c", std::nullopt), cat("p", std::nullopt)});
    l.advance();
    // None of these tasks is awaited before the next is started, so the operations on "c" overlap.
    // Each changes different fields of the same row; one that wrote back a row read too early
    // would undo what another had saved.
    auto renamed = l.service.updateDetails("c", "Renamed", QString("star"), std::nullopt);
    auto pinned = l.service.setPinned("c", true);
    auto opened = l.service.registerOpen("c");
    auto moved = l.service.move("c", QString("p"));
    auto openedAgain = l.service.registerOpen("c");
    // Pin, unpin, pin again: the last request decides.
    auto otherPinned = l.service.setPinned("p", true);
    // When this request is made the first pin may not be finished. Deciding from the state at the
    // time of the call, and not when its turn comes, could skip a step and leave the wrong result.
    auto otherUnpinned = l.service.setPinned("p", false);
    auto otherPinnedAgain = l.service.setPinned("p", true);
    TestAsync::await(std::move(renamed));
    TestAsync::await(std::move(pinned));
    TestAsync::await(std::move(opened));
    TestAsync::await(std::move(moved));
    // The last operation requested on "c", so its result should already hold the effects of the
    // four before it; it is compared with the stored row below.
    const Category last = TestAsync::await(std::move(openedAgain));
    TestAsync::await(std::move(otherPinned));
    TestAsync::await(std::move(otherUnpinned));
    const Category otherLast = TestAsync::await(std::move(otherPinnedAgain));

    const std::optional<Category> stored = l.stored("c");
    QCOMPARE(stored, std::optional<Category>(last));
    QCOMPARE(l.stored("p"), std::optional<Category>(otherLast));
    // Pinned, unpinned, pinned: were the last request dropped as unchanged because of the first,
    // "p" would end up unpinned.
    QVERIFY(otherLast.isPinned());
    QCOMPARE(stored->name, QStringLiteral("Renamed"));
    QCOMPARE(stored->iconKey, std::optional<QString>("star"));
    QVERIFY(stored->isPinned());
    // Both openings must count. If they had read the same starting value, the result would be 1.
    QCOMPARE(stored->openCount, 2);
    QCOMPARE(stored->parentId, std::optional<QString>("p"));
}

void TstCategoryService::parentCycleNeverLoops()
{
    // Synced data where a and b are each other's parent, with c below b.
    Library l;
    // No category here except "outside" can be reached from the top level, so walks up as well as
    // down have to end by noticing a repeat.
    l.addCategories({cat("a", "b"), cat("b", "a"), cat("c", "b"), cat("outside", std::nullopt)});
    l.addLinks({Fixtures::link("la", "a", "A"), Fixtures::link("lc", "c", "C")});

    // From "a" the walk finds "b", and from "b" it finds "a" and "c". "a" is therefore its own
    // descendant and is listed once, but not followed a second time.
    QStringList ids = TestAsync::await(l.service.descendantIds("a"), 5000);
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, (QStringList{"a", "b", "c"}));
    // a is counted once for its links even though it is its own descendant.
    QCOMPARE(TestAsync::await(l.service.deletionImpact("a"), 5000).linkCount, 2);
    // Going up from "c" runs into the circle b, a, b, but "outside" is not on it, so the move is
    // allowed. The empty text means that no exception was raised.
    QCOMPARE(domainError(l.service.move("outside", QString("c"))), QString());
    // The move above put "outside" below "c" and so below "a", which makes it a descendant that
    // "a" cannot be moved into.
    QCOMPARE(domainError(l.service.move("a", QString("outside"))),
             QStringLiteral("A category cannot be moved into one of its own descendants."));
    // Breaking the circle by moving to the top level works.
    QCOMPARE(TestAsync::await(l.service.move("a", std::nullopt)).parentId, std::nullopt);
    // Puts the circle back, since the move to the top level has just broken it and the deletion
    // below is meant to run on one.
    l.addCategories({cat("a", "b")});

    l.advance();
    // The cascade from "b" takes in "a" and "c", then "outside", which has been below "c" since
    // the move. It has to visit "a" without starting again at "b".
    TestAsync::await(l.service.deleteToTrash("b"), 5000);
    for (const char *id : {"a", "b", "c", "outside"})
        QCOMPARE(l.stored(id)->deletedAt, std::optional<Instant>(l.now));
    // Links at both ends of the subtree are reached: "la" in the circle, "lc" in the branch below
    // it.
    QCOMPARE(l.storedLink("la")->deletedAt, std::optional<Instant>(l.now));
    QCOMPARE(l.storedLink("lc")->deletedAt, std::optional<Instant>(l.now));
}

// The service's coroutines need an event loop but no GUI, so a QCoreApplication is enough. The moc
// include must stay in this file, because the test class is declared here and not in a header.
QTEST_GUILESS_MAIN(TstCategoryService)
#include "tst_category_service.moc"

// Selections and bulk actions: the selection rules, one holder per scope,
// every bulk operation against a real library file (skipped records, domain
// errors, one deletion time, rollback on a database error), the undo records
// with their skip rules, and the counted texts.
#include "app/app_translations.h"
#include "core/errors/domain_exception.h"
#include "core/utils/clock.h"
#include "features/bulk_actions/application/bulk_action_service.h"
#include "features/bulk_actions/application/selection_controllers.h"
#include "features/bulk_actions/domain/bulk_action_texts.h"
#include "features/bulk_actions/domain/selection_state.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QSignalSpy>
#include <QtTest>

using TestAsync::await;

namespace {
// Runs the bulk action service against a SQLite library that each database case builds afresh,
// then reads the tables back with raw SQL, so both the returned record and the stored rows are
// checked. The clock stands at one instant during each test, which lets a case recognise rows the
// service has just written by their timestamp. The undo cases change the library between an action
// and its undo, then hand the earlier record back to the service. The selection and text cases
// need no library, but the texts need the English catalog loaded first.
const Instant now = Instant::fromUtc(2025, 6, 1, 8, 0, 0, 500);

// Category tree used by most cases:
//   A ─ A1 ─ A1a        B ─ B1        T (target)
// links: a1..a3 in A, a4 in A1, a5 in A1a, b1..b4 in B, b5 in B1, t1 in T,
// plus "old" in A, trashed long before.
struct Library {
    // Declared first because the repositories and the service are built from its database. Members
    // are constructed in declaration order and destroyed in reverse, so the database outlives its
    // users.
    TempLibrary lib;
    CategoryRepositorySqlite categories{*lib.db};
    LinkRepositorySqlite links{*lib.db};
    BulkActionService service{*lib.db};

    // Parents are listed before their children, and categories are stored before the links that
    // name them. Both writes are awaited, so a case starts with 6 live categories, 11 live links
    // and 1 trashed link.
    Library()
    {
        await(categories.upsertAll({Fixtures::category("A", std::nullopt, "A"), Fixtures::category("A1", "A", "A1"),
                                    Fixtures::category("A1a", "A1", "A1a"), Fixtures::category("B", std::nullopt, "B"),
                                    Fixtures::category("B1", "B", "B1"), Fixtures::category("T", std::nullopt, "T")}));
        LinkList all;
        for (const char *id : {"a1", "a2", "a3"})
            all << Fixtures::link(id, "A", id);
        all << Fixtures::link("a4", "A1", "a4") << Fixtures::link("a5", "A1a", "a5");
        for (const char *id : {"b1", "b2", "b3", "b4"})
            all << Fixtures::link(id, "B", id);
        all << Fixtures::link("b5", "B1", "b5") << Fixtures::link("t1", "T", "t1");
        // The one trashed link at the start. Its deletion time differs from the pinned clock, so a
        // bulk delete that stamped it again, or an undo that revived it, would show in deleted_at.
        all << Fixtures::link("old", "A", "old").withDeletedAt(Instant::fromUtc(2025, 5, 20));
        await(links.upsertAll(all));
    }

    // Reads one cell as text. The id is pasted into the SQL, so it must not contain a single
    // quote. Cases compare a NULL cell, such as the parent of a top-level category, with an empty
    // string.
    QString column(const QString &table, const QString &id, const QString &column) const
    {
        return lib.rawScalar(QStringLiteral("SELECT %1 FROM %2 WHERE id = '%3'").arg(column, table, id));
    }
    // Sorting in the inner query gives the result a fixed form such as "a1,b1,t1", whatever order
    // the rows were stored in. Trashed rows are listed too unless the condition excludes them.
    // When nothing matches, group_concat gives NULL, which cases compare with an empty string.
    QString ids(const QString &sqlWhere, const QString &table = "links") const
    {
        return lib.rawScalar(
            QStringLiteral("SELECT group_concat(id, ',') FROM (SELECT id FROM %1 WHERE %2 ORDER BY id)").arg(table, sqlWhere));
    }
};
} // namespace

class TstBulkActions : public QObject {
    Q_OBJECT

private slots:
    // The counted texts come from the English catalog, as in the app.
    void initTestCase() { AppTranslations::apply(QStringLiteral("en")); }
    // Qt Test calls this before every test function and every data row, so a timestamp written by
    // the service can be compared with now exactly.
    void init() { setClockForTesting([] { return now; }); }
    void cleanup() { setClockForTesting({}); }

    void selectionRules();
    void selectAllReplacesLinkSelection();
    void oneControllerPerScope();

    void moveLinksIntoTheirOwnCategoryReportsZero();
    void moveLinksSkipsVanishedAndTrashed();
    void moveLinksToMissingOrTrashedTarget_data();
    void moveLinksToMissingOrTrashedTarget();
    void moveCategoriesIntoOwnSubtreeIsACycle_data();
    void moveCategoriesIntoOwnSubtreeIsACycle();
    void moveCategoriesFlattensNestedSelection();
    void setLinksFavoriteCountsOnlyChanges();

    void deleteCategoriesWithSubtree();
    void deleteCategoriesWithOddIdsAndATrashedOne();
    void undoDeleteRestoresOnlyWhatItTrashed();
    void undoMoveAfterOneLinkWasDeleted();
    void undoMoveSkipsAParentThatWouldFormACycle();
    void databaseErrorRollsBackTheWholeAction();

    void texts_data();
    void texts();
};

// The state is a value: toggle and selectAll return a new state and leave the old one as it was.
// That is why the same two-link state can serve for every check here.
void TstBulkActions::selectionRules()
{
    const SelectionState links = SelectionState::empty()
                                     .toggle(SelectionKind::link, "l1")
                                     .toggle(SelectionKind::link, "l2");
    QCOMPARE(links.count(), 2);
    QVERIFY(links.contains(SelectionKind::link, "l1"));
    QVERIFY(!links.contains(SelectionKind::category, "l1"));
    // A selection holds one kind at a time, so two selected links refuse categories, while an
    // empty state has no kind yet and accepts them.
    QVERIFY(!links.allows(SelectionKind::category));
    QVERIFY(SelectionState::empty().allows(SelectionKind::category));
    // A long press on a category while links are selected changes nothing.
    QCOMPARE(links.toggle(SelectionKind::category, "c1"), links);
    // Toggling off the last id ends the selection, kind included.
    const SelectionState none = links.toggle(SelectionKind::link, "l1").toggle(SelectionKind::link, "l2");
    QVERIFY(!none.isActive());
    QCOMPARE(none.kind(), std::nullopt);
    QVERIFY(none.allows(SelectionKind::category));
    // Equal regardless of order; duplicates collapse.
    const SelectionState reversed = SelectionState::empty().selectAll(SelectionKind::link, {"l2", "l1", "l2"});
    // The ids keep the order of first appearance, so l2, l1, l2 becomes l2, l1. Equality ignores
    // that order, which is why this state still equals the one filled as l1, l2.
    QCOMPARE(reversed.ids(), QStringList({"l2", "l1"}));
    QCOMPARE(reversed, links);
    // The kind takes part in equality: the same two ids held as categories are a different
    // selection.
    QVERIFY(!(reversed == SelectionState::empty().selectAll(SelectionKind::category, {"l1", "l2"})));
    // Selecting all of an empty list ends up inactive, rather than active with nothing in it.
    QVERIFY(!SelectionState::empty().selectAll(SelectionKind::link, {}).isActive());
}

void TstBulkActions::selectAllReplacesLinkSelection()
{
    // Ctrl+A on the home screen selects every top-level category, replacing
    // a selection of links in the same scope.
    SelectionControllers all;
    SelectionController *home = all.forScope("home");
    home->toggle(SelectionKind::link, "l1");
    QVERIFY(home->isLinkSelection());
    // Unlike toggle, which ignores an id of the other kind, selectAll switches the kind and drops
    // the ids held before.
    home->selectAll(SelectionKind::category, {"A", "B", "T"});
    QVERIFY(home->isCategorySelection());
    QCOMPARE(home->ids(), QStringList({"A", "B", "T"}));
    QVERIFY(!home->containsLink("l1"));
}

void TstBulkActions::oneControllerPerScope()
{
    SelectionControllers all;
    SelectionController *home = all.forScope("home");
    // The same scope must give the same object, or two users of one scope would each hold a
    // selection of their own.
    QCOMPARE(all.forScope("home"), home);
    SelectionController *fav = all.forScope("favorites");
    QVERIFY(fav != home);
    QSignalSpy spy(home, &SelectionController::changed);
    home->toggleCategory("A");
    QCOMPARE(spy.count(), 1);
    QVERIFY(!fav->isActive());
    home->clear();
    home->clear();
    // Two signals in all: one for the toggle and one for the first clear. The second clear finds
    // nothing selected and stays silent.
    QCOMPARE(spy.count(), 2);
    QVERIFY(!home->isActive());
}

void TstBulkActions::moveLinksIntoTheirOwnCategoryReportsZero()
{
    Library l;
    const BulkMove record = await(l.service.moveLinks({"a1", "a2"}, "A"));
    // Both links already sit in A, so neither enters the record. The fixture timestamp checked
    // below shows that the row was not rewritten either.
    QVERIFY(record.isEmpty());
    QCOMPARE(BulkActionTexts::itemsMoved(record.count()), QString("0 items moved"));
    QCOMPARE(l.column("links", "a1", "updated_at"), QString("2024-05-01T12:00:00.000Z"));
}

void TstBulkActions::moveLinksSkipsVanishedAndTrashed()
{
    Library l;
    // Of the five ids, two move: "missing" has no row, "old" is in the trash and t1 is already in
    // T. The record maps each moved link to the category it left, which is what undoMove needs to
    // put it back.
    const BulkMove record = await(l.service.moveLinks({"a1", "missing", "old", "t1", "b1"}, "T"));
    QCOMPARE(record.links, (QHash<QString, QString>{{"a1", "A"}, {"b1", "B"}}));
    QCOMPARE(record.count(), 2);
    QCOMPARE(l.ids("category_id = 'T'"), QString("a1,b1,t1"));
    QCOMPARE(l.column("links", "a1", "updated_at"), now.toIsoString());
    QCOMPARE(l.column("links", "old", "category_id"), QString("A"));
}

void TstBulkActions::moveLinksToMissingOrTrashedTarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("missing") << "nope";
    QTest::newRow("trashed") << "B1";
}

void TstBulkActions::moveLinksToMissingOrTrashedTarget()
{
    QFETCH(QString, target);
    Library l;
    // Runs for both rows but matters for the second: B1 still exists, yet a trashed target is
    // refused with the same error as an id that has no row.
    l.lib.rawExec("UPDATE categories SET deleted_at = '2025-05-30T00:00:00.000Z' WHERE id = 'B1'");
    try {
        await(l.service.moveLinks({"a1"}, target));
        QFAIL("no error");
    } catch (const NotFoundException &e) {
        QCOMPARE(e.message(), QString("Target category not found."));
    }
    // The refusal comes without any change to the link that was to be moved.
    QCOMPARE(l.column("links", "a1", "category_id"), QString("A"));
}

void TstBulkActions::moveCategoriesIntoOwnSubtreeIsACycle_data()
{
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<QString>("target");
    QTest::newRow("into itself") << QStringList{"A"} << "A";
    QTest::newRow("into its child") << QStringList{"A"} << "A1";
    // B alone could go below A1a, but A could not, since A1a lies two levels below it. One
    // impossible category refuses the whole call.
    QTest::newRow("into a grandchild") << QStringList{"B", "A"} << "A1a";
}

void TstBulkActions::moveCategoriesIntoOwnSubtreeIsACycle()
{
    QFETCH(QStringList, moved);
    QFETCH(QString, target);
    Library l;
    try {
        await(l.service.moveCategories(moved, target));
        QFAIL("no error");
    } catch (const CategoryCycleException &e) {
        QCOMPARE(e.message(), QString("Cannot move categories into themselves or their own descendants."));
    }
    QCOMPARE(l.column("categories", "A", "parent_id"), QString());
    // In the third row B comes before A in the list, so a move that wrote each category as it went
    // would have touched B before reaching the cycle.
    QCOMPARE(l.column("categories", "B", "updated_at"), QString("2024-05-01T12:00:00.000Z"));
}

void TstBulkActions::moveCategoriesFlattensNestedSelection()
{
    Library l;
    // A1a is selected together with its ancestor A, and each selected category lands directly
    // below the target. A1a therefore leaves A1 and becomes a sibling of A, while A1, which was
    // not selected, stays below A and travels with it.
    const BulkMove record = await(l.service.moveCategories({"A", "A1a", "T"}, QString("B")));
    QCOMPARE(record.categories.size(), 3);
    QCOMPARE(record.categories.value("A1a"), std::optional<QString>("A1"));
    // An empty optional records that A came from the top level. A key that is absent would read
    // the same, so the size check above is needed to show that A was recorded.
    QCOMPARE(record.categories.value("A"), std::optional<QString>());
    QCOMPARE(l.ids("parent_id = 'B'", "categories"), QString("A,A1a,B1,T"));
    // Back to the top level: categories already there are skipped.
    const BulkMove toTop = await(l.service.moveCategories({"A", "B"}, std::nullopt));
    QCOMPARE(toTop.categories.keys(), QStringList({"A"}));
    // The first move had put A below B, so undoing this second one returns A to B and not to the
    // top level where it began.
    await(l.service.undoMove(toTop));
    QCOMPARE(l.column("categories", "A", "parent_id"), QString("B"));
}

void TstBulkActions::setLinksFavoriteCountsOnlyChanges()
{
    Library l;
    l.lib.rawExec("UPDATE links SET is_favorite = 1 WHERE id = 'a2'");
    // The result counts changed links, not ids: a2 is a favorite already, "old" is trashed, "gone"
    // has no row and the repeated a1 counts once, which leaves 1.
    QCOMPARE(await(l.service.setLinksFavorite({"a1", "a2", "old", "gone", "a1"}, true)), 1);
    QCOMPARE(l.ids("is_favorite = 1"), QString("a1,a2"));
    // a3 was no favorite to begin with, so 2 of the 3 links change.
    QCOMPARE(await(l.service.setLinksFavorite({"a1", "a2", "a3"}, false)), 2);
    QCOMPARE(l.ids("is_favorite = 1"), QString());
}

void TstBulkActions::deleteCategoriesWithSubtree()
{
    // A and B with 3 subcategories (A1, A1a, B1) and 10 live links below them.
    Library l;
    // The impact covers what goes along with the selection, not the selected categories
    // themselves. The links are a1 to a5 and b1 to b5; "old" is already trashed and is not
    // counted.
    const BulkDeletionImpact impact = await(l.service.deletionImpact({"A", "B"}));
    QCOMPARE(impact.subcategories, 3);
    QCOMPARE(impact.links, 10);
    QCOMPARE(BulkActionTexts::deleteCategoriesTitle(2), QString("Delete 2 categories?"));
    QCOMPARE(BulkActionTexts::deleteCategoriesMessage(impact),
             QString("This also moves 3 subcategories and 10 links to Trash."));

    const BulkDeletion record = await(l.service.deleteCategoriesToTrash({"A", "B"}));
    // The record includes the selected categories, unlike the impact: 2 selected, 3 below them and
    // 10 links make 15.
    QCOMPARE(record.count(), 15);
    QCOMPARE(BulkActionTexts::itemsMovedToTrash(record.count()), QString("15 items moved to Trash"));
    QCOMPARE(l.ids("deleted_at IS NULL", "categories"), QString("T"));
    QCOMPARE(l.ids("deleted_at IS NULL"), QString("t1"));
    // One deletion time for the whole operation, so everything expires together.
    QCOMPARE(l.lib.rawScalar("SELECT COUNT(DISTINCT deleted_at) FROM categories WHERE deleted_at IS NOT NULL"),
             QString("1"));
    // Deletion times are stored as text, so the match uses the text form of the pinned clock. The
    // earlier time of "old" keeps it out of the 10.
    QCOMPARE(l.lib.rawScalar("SELECT COUNT(*) FROM links WHERE deleted_at = '" + now.toIsoString() + "'"),
             QString("10"));
    // A second delete of the same selection finds nothing left to trash.
    QVERIFY(await(l.service.deleteCategoriesToTrash({"A", "B"})).isEmpty());
}

void TstBulkActions::deleteCategoriesWithOddIdsAndATrashedOne()
{
    // Ids are whatever a backup brought: quotes, backslashes, brackets.
    Library l;
    // The parent id holds a double quote, the child id a backslash and a bracket. So both the id
    // passed in and the one found by walking down the tree are odd.
    await(l.categories.upsertAll({Fixtures::category("q\"1", std::nullopt, "Q"),
                                  Fixtures::category(R"(q\2])", "q\"1", "Q2"),
                                  Fixtures::category("X", std::nullopt, "X").withDeletedAt(Instant::fromUtc(2025, 5, 1))}));
    await(l.links.upsertAll({Fixtures::link("q1", "q\"1", "q1"), Fixtures::link("q2", R"(q\2])", "q2"),
                             Fixtures::link("x1", "X", "x1")}));
    const BulkDeletion record = await(l.service.deleteCategoriesToTrash({"q\"1", "X"}));
    // X was trashed earlier, so selecting it adds neither X nor its link to the record. The child
    // enters the record because it lies below the selected parent.
    QCOMPARE(record.categoryIds, (QSet<QString>{"q\"1", R"(q\2])"}));
    QCOMPARE(record.linkIds, (QSet<QString>{"q1", "q2"}));
    // Both columns change and nothing else: the trashed category's own live
    // link stays where it is.
    QCOMPARE(l.lib.rawScalar("SELECT group_concat(id, ',') FROM (SELECT id FROM links WHERE deleted_at = updated_at "
                             "AND deleted_at > '2025-06-01' ORDER BY id)"),
             QString("q1,q2"));
    QCOMPARE(l.column("links", "x1", "deleted_at"), QString());
    QCOMPARE(l.column("links", "q1", "title"), QString("q1"));
    QCOMPARE(l.ids("deleted_at IS NULL", "categories"), QString("A,A1,A1a,B,B1,T"));
}

void TstBulkActions::undoDeleteRestoresOnlyWhatItTrashed()
{
    Library l;
    // Trashes A, A1 and A1a with a1 to a5. "old" was trashed already and so is not in the record,
    // which is why the undo leaves it alone.
    const BulkDeletion record = await(l.service.deleteCategoriesToTrash({"A"}));
    QCOMPARE(record.categoryIds, (QSet<QString>{"A", "A1", "A1a"}));
    QCOMPARE(record.linkIds.size(), 5);
    // The record now names a link that has no row. The undo passes over it and still restores the
    // other four.
    l.lib.rawExec("DELETE FROM links WHERE id = 'a2'"); // deleted for good meanwhile
    await(l.service.undoDelete(record));
    QCOMPARE(l.ids("deleted_at IS NULL", "categories"), QString("A,A1,A1a,B,B1,T"));
    QCOMPARE(l.ids("category_id IN ('A', 'A1', 'A1a') AND deleted_at IS NULL"), QString("a1,a3,a4,a5"));
    // The link trashed before the delete stays in the trash.
    QCOMPARE(l.column("links", "old", "deleted_at"), QString("2025-05-20T00:00:00.000Z"));
}

void TstBulkActions::undoMoveAfterOneLinkWasDeleted()
{
    Library l;
    const BulkMove record = await(l.service.moveLinks({"a1", "a2", "b1"}, "T"));
    QCOMPARE(record.count(), 3);
    await(l.service.deleteLinksToTrash({"a2"}));
    // Together with the delete above, this covers two ways a recorded link can drop out before the
    // undo: a2 is in the trash, b1 has no row at all.
    l.lib.rawExec("DELETE FROM links WHERE id = 'b1'");
    await(l.service.undoMove(record));
    QCOMPARE(l.column("links", "a1", "category_id"), QString("A"));
    QCOMPARE(l.column("links", "a2", "category_id"), QString("T"));
    // The condition looks at the category alone, so the trashed a2 is listed: the undo skipped it
    // and it kept T. t1 was there from the start.
    QCOMPARE(l.ids("category_id = 'T'"), QString("a2,t1"));
}

void TstBulkActions::undoMoveSkipsAParentThatWouldFormACycle()
{
    Library l;
    const BulkMove first = await(l.service.moveCategories({"A1", "B1"}, std::nullopt)); // both to the top
    // Allowed because A1 is at the top level by now and no longer below A. From here on, the
    // parent recorded for A1 would close a loop.
    await(l.service.moveCategories({"A"}, QString("A1")));                               // A now below A1
    await(l.service.undoMove(first));
    // A1 would go back under A, which is now its own child: skipped. B1 goes back.
    QCOMPARE(l.column("categories", "A1", "parent_id"), QString());
    QCOMPARE(l.column("categories", "A", "parent_id"), QString("A1"));
    // One entry that cannot be undone does not stop the others. A forward move differs: there a
    // single cycle refuses the whole call.
    QCOMPARE(l.column("categories", "B1", "parent_id"), QString("B"));
}

void TstBulkActions::databaseErrorRollsBackTheWholeAction()
{
    Library l;
    // Makes any update of b5 fail while other rows can still be written. In SQLite, ABORT undoes
    // the failing statement but leaves an open transaction and its earlier statements in place, so
    // the service itself has to roll back the rest.
    l.lib.rawExec("CREATE TRIGGER refuse BEFORE UPDATE ON links WHEN NEW.id = 'b5' "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    QVERIFY_THROWS_EXCEPTION(DatabaseError, await(l.service.deleteCategoriesToTrash({"A", "B"})));
    // b5 lies below B, so the delete reaches it. No category may stay trashed once the links fail,
    // whichever table was written first.
    QCOMPARE(l.ids("deleted_at IS NOT NULL", "categories"), QString());
    QCOMPARE(l.ids("deleted_at IS NOT NULL"), QString("old"));
    // a1 could move on its own, but it must stay in A when b5 in the same call fails.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, await(l.service.moveLinks({"a1", "b5"}, "T")));
    QCOMPARE(l.column("links", "a1", "category_id"), QString("A"));
}

// The actual texts are built while the rows are added, so the catalog must be loaded by then. Qt
// Test runs initTestCase before the data functions.
void TstBulkActions::texts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    // English uses the plural for 0 as for 2; 1 alone takes the singular.
    QTest::newRow("moved 0") << BulkActionTexts::itemsMoved(0) << "0 items moved";
    QTest::newRow("moved 1") << BulkActionTexts::itemsMoved(1) << "1 item moved";
    QTest::newRow("moved 2") << BulkActionTexts::itemsMoved(2) << "2 items moved";
    QTest::newRow("trashed 1") << BulkActionTexts::itemsMovedToTrash(1) << "1 item moved to Trash";
    QTest::newRow("fav added 1") << BulkActionTexts::linksAddedToFavorites(1) << "1 link added to Favorites";
    QTest::newRow("fav added 3") << BulkActionTexts::linksAddedToFavorites(3) << "3 links added to Favorites";
    QTest::newRow("fav removed 0") << BulkActionTexts::linksRemovedFromFavorites(0) << "0 links removed from Favorites";
    QTest::newRow("move 1 link") << BulkActionTexts::moveLinksTitle(1) << "Move 1 link to…";
    QTest::newRow("move 4 categories") << BulkActionTexts::moveCategoriesTitle(4) << "Move 4 categories to…";
    QTest::newRow("delete 1 link") << BulkActionTexts::deleteLinksTitle(1) << "Delete 1 link?";
    QTest::newRow("delete 1 category") << BulkActionTexts::deleteCategoriesTitle(1) << "Delete 1 category?";
    QTest::newRow("selected") << BulkActionTexts::selectedTitle(3) << "3 selected";
    // The two numbers are subcategories, then links. With nothing below the selection there is
    // nothing to count, so a different sentence is used.
    QTest::newRow("impact none") << BulkActionTexts::deleteCategoriesMessage({0, 0}) << "They will be moved to Trash.";
    QTest::newRow("impact links only") << BulkActionTexts::deleteCategoriesMessage({0, 4})
                                       << "This also moves 4 links to Trash.";
    // The two zeros are not treated alike: without subcategories that part is dropped, as in the
    // row above, but without links "0 links" is still written out.
    QTest::newRow("impact subcategories only") << BulkActionTexts::deleteCategoriesMessage({2, 0})
                                               << "This also moves 2 subcategories and 0 links to Trash.";
    // Each noun follows its own count, so both can be singular in one sentence.
    QTest::newRow("impact one and one") << BulkActionTexts::deleteCategoriesMessage({1, 1})
                                        << "This also moves 1 subcategory and 1 link to Trash.";
}

void TstBulkActions::texts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// Starts a core application without a GUI, which is enough for signals, database work and texts.
QTEST_GUILESS_MAIN(TstBulkActions)
#include "tst_bulk_actions.moc"

// The category picker's model: candidates without excluded subtrees, the
// effective tree over them (orphans at the top level), walking down and up,
// the trail, whether a place may be answered, and the empty texts.
#include "features/categories/data/category_repository_sqlite.h"
#include "features/categories/presentation/category_picker_model.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Checks the category picker by giving it candidates and comparing the ids of its rows and trail
// with short expected lists. Most tests put a fixed tree of seven categories straight in through
// setCandidates and then walk it with open, up and jumpTo, while one reads that tree back from a
// temporary library to cover the asynchronous load. No model is shared between tests. Within a
// test the order of calls matters, because the current place, the start id and the blocked ids
// carry over from one call to the next.
Category cat(const QString &id, const std::optional<QString> &parent, const QString &name = QString())
{
    return Fixtures::category(id, parent, name.isEmpty() ? id.toUpper() : name);
}

QStringList ids(const QList<Category> &list)
{
    QStringList out;
    for (const Category &c : list)
        out << c.id;
    return out;
}

QStringList rowIds(const CategoryPickerModel &model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.data(model.index(i), CategoryPickerModel::IdRole).toString();
    return out;
}

QStringList trailIds(const CategoryPickerModel &model)
{
    QStringList out;
    for (const QVariant &v : model.trail())
        out << v.toMap().value(QStringLiteral("id")).toString();
    return out;
}

// work ─┬─ projects ── archive ── old
//       └─ notes
// home ── recipes
QList<Category> library()
{
    // The list order is relied on by withoutSubtrees, whose expected results keep it. "notes" is
    // in lower case on purpose for the row order: beside "Projects" it comes first only when case
    // is ignored, since a binary comparison puts capital P before small n.
    return {cat("work", std::nullopt, "Work"),       cat("projects", "work", "Projects"),
            cat("archive", "projects", "Archive"),   cat("old", "archive", "Old"),
            cat("notes", "work", "notes"),           cat("home", std::nullopt, "Home"),
            cat("recipes", "home", "Recipes")};
}

} // namespace

class TstCategoryPickerModel : public QObject {
    Q_OBJECT

private slots:
    void withoutSubtrees_data();
    void withoutSubtrees();
    void loadsLiveCategoriesWithoutExcludedSubtrees();
    void orphanCandidateAtTopLevel();
    void rowsInNameOrderWithRoles();
    void walkDownAndUpWithTrail();
    void trailJumpFromThreeLevelsDown();
    void topLevelNotAllowed();
    void blockedIds();
    void emptyTexts();
    void resultNamesThePlace();
};

void TstCategoryPickerModel::withoutSubtrees_data()
{
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<QStringList>("kept");

    // The kept ids are compared in the order of library(), not by name, so the filter has to leave
    // the remaining categories in their places.
    QTest::newRow("nothing excluded") << QStringList{}
                                      << QStringList{"work", "projects", "archive", "old", "notes", "home", "recipes"};
    // Excluding "projects" also takes its child "archive" and its grandchild "old", so four of the
    // seven stay.
    QTest::newRow("a middle category and everything below it")
        << QStringList{"projects"} << QStringList{"work", "notes", "home", "recipes"};
    QTest::newRow("a top-level category") << QStringList{"work"} << QStringList{"home", "recipes"};
    // "archive" takes "old" with it and "recipes" has nothing below it; their parents "projects"
    // and "home" stay.
    QTest::newRow("several roots") << QStringList{"archive", "recipes"}
                                   << QStringList{"work", "projects", "notes", "home"};
    QTest::newRow("an unknown id excludes nothing")
        << QStringList{"nope"} << QStringList{"work", "projects", "archive", "old", "notes", "home", "recipes"};
}

void TstCategoryPickerModel::withoutSubtrees()
{
    QFETCH(QStringList, roots);
    QFETCH(QStringList, kept);
    QCOMPARE(ids(CategoryPickerModel::withoutSubtrees(library(), roots)), kept);
}

void TstCategoryPickerModel::loadsLiveCategoriesWithoutExcludedSubtrees()
{
    TempLibrary lib;
    CategoryRepositorySqlite repo(*lib.db);
    QList<Category> all = library();
    all << cat("trashed", std::nullopt, "Trashed").withDeletedAt(Instant::fromUtc(2025, 1, 1, 0, 0, 0));
    // A cycle among the stored parents must not hang the exclusion walk.
    all << cat("c1", "c2") << cat("c2", "c1");
    // Ten categories are stored: the seven of the tree, the trashed one and the two in the cycle.
    TestAsync::await(repo.upsertAll(all));

    CategoryPickerModel model;
    QSignalSpy ready(&model, &CategoryPickerModel::readyChanged);
    QVERIFY(!model.isReady());
    // What an earlier opening showed is gone while the new read runs.
    model.setCandidates(library());
    // Leaves the top level first, so that the check after loadFrom can see the place being reset.
    model.open(QStringLiteral("work"));
    // Excluding "c1" has to exclude "c2" as its child, and the walk then meets "c1" again through
    // "c2" and must stop there. The result is kept and not awaited yet, so the next checks see the
    // model while the load is pending.
    auto load = model.loadFrom(repo, {QStringLiteral("projects"), QStringLiteral("c1")});
    // Not ready, no rows and back at the top level must hold as soon as loadFrom returns.
    // Otherwise the rows of the earlier opening could still be chosen during the read.
    QVERIFY(!model.isReady());
    QCOMPARE(model.count(), 0);
    QVERIFY(model.atTopLevel());
    TestAsync::await(std::move(load));
    QVERIFY(model.isReady());
    QVERIFY(model.atTopLevel());
    // Left of the ten are work, notes, home and recipes, of which two have no parent.
    QCOMPARE(rowIds(model), (QStringList{"home", "work"}));
    model.open(QStringLiteral("work"));
    // "projects" would stand next to "notes" had its subtree not been excluded.
    QCOMPARE(rowIds(model), QStringList{"notes"});
    // Neither the trashed category nor the excluded cycle is offered.
    model.jumpTo(QString());
    QVERIFY(!rowIds(model).contains("trashed"));
    QVERIFY(!rowIds(model).contains("c2"));
}

void TstCategoryPickerModel::orphanCandidateAtTopLevel()
{
    // "archive" is offered, its parent "projects" is not: archive shows at
    // the top level with its own child below it.
    QList<Category> candidates;
    // Drops one category and keeps its descendants, unlike withoutSubtrees, which would remove
    // "archive" and "old" as well.
    for (const Category &c : library())
        if (c.id != QLatin1String("projects"))
            candidates << c;
    CategoryPickerModel model;
    model.setCandidates(candidates);
    QCOMPARE(rowIds(model), (QStringList{"archive", "home", "work"}));
    // Row 0 is "archive"; its child "old" is still a candidate, so the row can be opened.
    QVERIFY(model.data(model.index(0), CategoryPickerModel::HasChildrenRole).toBool());
    model.open(QStringLiteral("archive"));
    // The trail begins at "archive", as the parent it names is not among the candidates. For the
    // same reason one step up leads to the top level and not to "projects".
    QCOMPARE(trailIds(model), QStringList{"archive"});
    QCOMPARE(rowIds(model), QStringList{"old"});
    model.up();
    QVERIFY(model.atTopLevel());
}

void TstCategoryPickerModel::rowsInNameOrderWithRoles()
{
    // "banana" is listed before "Apple", so rows in the order given would come out as b, a, c and
    // fail.
    QList<Category> list{cat("b", std::nullopt, "banana"), cat("a", std::nullopt, "Apple"),
                         cat("c", std::nullopt, "cherry")};
    // Index 0 is "banana" in this list, but sorting puts it in row 1 of the model, where its icon
    // and colour are read below.
    list[0].iconKey = QStringLiteral("food");
    list[0].colorHex = QStringLiteral("#FF3B5BDB");
    // Gives "cherry" a child. The child is not at the top level, so the count stays at three.
    list << cat("kid", "c", "Kid");
    CategoryPickerModel model;
    model.setCandidates(list);
    QCOMPARE(rowIds(model), (QStringList{"a", "b", "c"}));
    QCOMPARE(model.count(), 3);
    const QModelIndex banana = model.index(1);
    QCOMPARE(model.data(banana, CategoryPickerModel::NameRole).toString(), QStringLiteral("banana"));
    QCOMPARE(model.data(banana, CategoryPickerModel::IconKeyRole).toString(), QStringLiteral("food"));
    QCOMPARE(model.data(banana, CategoryPickerModel::ColorHexRole).toString(), QStringLiteral("#FF3B5BDB"));
    QCOMPARE(model.data(banana, CategoryPickerModel::HasChildrenRole).toBool(), false);
    QCOMPARE(model.data(model.index(2), CategoryPickerModel::HasChildrenRole).toBool(), true);
    // "Apple" was given no icon, which reads as an empty string.
    QCOMPARE(model.data(model.index(0), CategoryPickerModel::IconKeyRole).toString(), QString());
    const QHash<int, QByteArray> roles = model.roleNames();
    // QML delegates bind to roles by these names, so renaming one breaks them without a compile
    // error.
    QCOMPARE(roles.value(CategoryPickerModel::IdRole), QByteArray("categoryId"));
    QCOMPARE(roles.value(CategoryPickerModel::HasChildrenRole), QByteArray("hasChildren"));
}

void TstCategoryPickerModel::walkDownAndUpWithTrail()
{
    CategoryPickerModel model;
    model.setCandidates(library());
    QSignalSpy moved(&model, &CategoryPickerModel::locationChanged);
    QVERIFY(model.trail().isEmpty());
    model.open(QStringLiteral("work"));
    QCOMPARE(model.currentId(), QStringLiteral("work"));
    QVERIFY(!model.atTopLevel());
    // Name order ignoring case: "notes" before "Projects".
    QCOMPARE(rowIds(model), (QStringList{"notes", "projects"}));
    QCOMPARE(trailIds(model), QStringList{"work"});
    QCOMPARE(model.trail().front().toMap().value("name").toString(), QStringLiteral("Work"));
    model.open(QStringLiteral("projects"));
    QCOMPARE(trailIds(model), (QStringList{"work", "projects"}));
    model.up();
    QCOMPARE(model.currentId(), QStringLiteral("work"));
    model.up();
    QVERIFY(model.atTopLevel());
    // Remembers the count so that the next step can show that an up without effect sends no
    // locationChanged.
    const int before = moved.count();
    model.up(); // nothing above the top level
    QCOMPARE(moved.count(), before);
    // An id that is not a candidate must leave the place as it was.
    model.open(QStringLiteral("unknown"));
    QVERIFY(model.atTopLevel());
    // indexOf looks only at the rows shown now. At the top level these are "home" at 0 and "work"
    // at 1, while "notes" lies below "work" and gives -1.
    QCOMPARE(model.indexOf(QStringLiteral("work")), 1);
    QCOMPARE(model.indexOf(QStringLiteral("notes")), -1);
}

void TstCategoryPickerModel::trailJumpFromThreeLevelsDown()
{
    CategoryPickerModel model;
    model.setCandidates(library());
    model.open(QStringLiteral("work"));
    model.open(QStringLiteral("projects"));
    model.open(QStringLiteral("archive"));
    QCOMPARE(trailIds(model), (QStringList{"work", "projects", "archive"}));
    // Jumping to an ancestor drops every level below it from the trail, here two at once.
    model.jumpTo(QStringLiteral("work"));
    QCOMPARE(model.currentId(), QStringLiteral("work"));
    model.open(QStringLiteral("projects"));
    model.open(QStringLiteral("archive"));
    // "Top level" jumps straight back.
    model.jumpTo(QString());
    QVERIFY(model.atTopLevel());
    QVERIFY(model.trail().isEmpty());
    QCOMPARE(rowIds(model), (QStringList{"home", "work"}));
}

void TstCategoryPickerModel::topLevelNotAllowed()
{
    CategoryPickerModel model;
    model.setCandidates(library());
    QVERIFY(model.choosable()); // allowed by default
    // Created after the default is checked, so it counts only the change made by setAllowTopLevel.
    QSignalSpy choosable(&model, &CategoryPickerModel::choosableChanged);
    model.setAllowTopLevel(false);
    QCOMPARE(choosable.count(), 1);
    QVERIFY(!model.choosable());
    // The ban covers the top level alone, so choosable has to be worked out again with each move.
    model.open(QStringLiteral("home"));
    QVERIFY(model.choosable());
    model.up();
    QVERIFY(!model.choosable());
}

void TstCategoryPickerModel::blockedIds()
{
    // Moving a link that lives in "projects": it can be walked through but
    // not chosen; one level up or down it can.
    CategoryPickerModel model;
    model.setAllowTopLevel(false);
    // Set before the candidates arrive, so setCandidates has to leave the blocked ids and the
    // top-level rule in force.
    model.setBlockedIds({QStringLiteral("projects")});
    model.setCandidates(library());
    model.open(QStringLiteral("work"));
    QVERIFY(model.choosable());
    model.open(QStringLiteral("projects"));
    QVERIFY(!model.choosable());
    // A blocked category still lists its children, or "archive" could not be reached.
    QCOMPARE(rowIds(model), QStringList{"archive"});
    model.open(QStringLiteral("archive"));
    QVERIFY(model.choosable());
    model.up();
    QVERIFY(!model.choosable());
    model.up();
    QVERIFY(model.choosable());
}

void TstCategoryPickerModel::emptyTexts()
{
    CategoryPickerModel model;
    model.setCandidates({});
    QCOMPARE(model.count(), 0);
    // There are two empty texts: this one when there are no candidates at all, and another for a
    // category without children. With rows to show, the text is empty.
    QCOMPARE(model.emptyText(), QStringLiteral("No available categories"));
    model.setCandidates(library());
    QCOMPARE(model.emptyText(), QString());
    model.open(QStringLiteral("home"));
    model.open(QStringLiteral("recipes"));
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.emptyText(), QStringLiteral("No folders inside this one"));
}

void TstCategoryPickerModel::resultNamesThePlace()
{
    CategoryPickerModel model;
    model.setCandidates(library());
    // Whole maps are compared, so at the top level the result must not carry a categoryId or a
    // name, not even an empty one.
    QCOMPARE(model.result(), (QVariantMap{{"topLevel", true}}));
    model.open(QStringLiteral("home"));
    QCOMPARE(model.result(), (QVariantMap{{"topLevel", false}, {"categoryId", QStringLiteral("home")},
                                          {"name", QStringLiteral("Home")}}));
    // A new set of candidates starts at the top level again.
    model.setCandidates(library());
    QVERIFY(model.atTopLevel());
    // ... or at the start category (where the moved item is) when it is
    // offered, showing its children and its way down.
    model.setStartId(QStringLiteral("projects"));
    // The start id takes effect when candidates are set, so they are handed over again here.
    model.setCandidates(library());
    QCOMPARE(model.currentId(), QStringLiteral("projects"));
    QCOMPARE(rowIds(model), QStringList{"archive"});
    QCOMPARE(trailIds(model), (QStringList{"work", "projects"}));
    // A start that is not offered (excluded, gone) is the top level.
    model.setCandidates(CategoryPickerModel::withoutSubtrees(library(), {QStringLiteral("work")}));
    // The start id is still "projects", which left the candidates together with "work".
    QVERIFY(model.atTopLevel());
}

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TstCategoryPickerModel)
#include "tst_category_picker_model.moc"

// The category form's state and save rules over the real category service
// and a library file: arguments, initial values, swatch selection, icon
// kinds, the name rule, create, update without and with a move, and domain
// errors that keep the form open.
#include "features/categories/application/category_service.h"
#include "features/categories/presentation/category_form_controller.h"
#include "support/service_library.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A fixed start time lets the tests work out the expected time stamps exactly.
const Instant kT0 = Instant::fromUtc(2025, 3, 1, 8, 0, 0);

// Every reading of the clock is one second later, so each write leaves its
// own time stamp.
struct Library : ServiceLibrary {
    // The base class and the service are built before this body runs, so the clock begins to tick
    // after both exist.
    Library() : ServiceLibrary(kT0) { tickOnRead = true; }
    // Built from members of the base class, which are constructed before it and destroyed after
    // it.
    CategoryService service{*lib.db, categories, links, clock(), ids()};

    void add(const QList<Category> &list) { addCategories(list); }
    std::optional<Category> stored(const QString &id) { return storedCategory(id); }
    QList<Category> all() { return TestAsync::await(categories.all(false)); }
};

Category cat(const QString &id, const std::optional<QString> &parent, const QString &name)
{
    return Fixtures::category(id, parent, name);
}

// Runs the save to its end, so a test can look at the form and the library right after it. The
// result is true when everything was written and false when the name was refused or the service
// reported an error.
bool save(CategoryFormController &form)
{
    auto task = form.saveNow();
    return TestAsync::await(std::move(task));
}

} // namespace

// Each test makes its own Library first and the form after it, so the service passed to start()
// outlives the form. start() takes the page arguments: a categoryId means editing, anything else a
// new category. Editing reads the stored record later, so those tests wait for loaded() before
// they change a value; otherwise they would work on a form without its starting values. A save can
// make two writes, updateDetails and then move, each reported by wrote, while saved or failed
// reports the outcome.
class TstCategoryFormController : public QObject {
    Q_OBJECT

private slots:
    void newTopLevelByDefault_data();
    void newTopLevelByDefault();
    void newChildShowsParentName();
    void editStartsFromStoredValues();
    void swatchSelection();
    void iconKindsAndPicks();
    void parentPicks();
    void blankNameRefused();
    void createsTrimmed();
    void editWithoutParentChangeDoesNotMove();
    void editWithNewParentMoves();
    void domainErrorKeepsFormOpen();
};

void TstCategoryFormController::newTopLevelByDefault_data()
{
    QTest::addColumn<QVariant>("args");
    QTest::newRow("nothing") << QVariant();
    QTest::newRow("empty map") << QVariant(QVariantMap{});
    QTest::newRow("something else") << QVariant(QStringLiteral("junk"));
    // QVariant could turn these into the texts "5" and "true", so the form must check the type and
    // not just convert; else it would open with a parent named 5 or in editing mode.
    QTest::newRow("wrong types") << QVariant(QVariantMap{{"parentId", 5}, {"categoryId", true}});
}

void TstCategoryFormController::newTopLevelByDefault()
{
    QFETCH(QVariant, args);
    Library l;
    CategoryFormController form;
    form.start(args, l.service);
    QVERIFY(!form.editing());
    // A new category has nothing to read, so the form is ready as soon as start() returns, with no
    // waiting.
    QVERIFY(form.loaded());
    QCOMPARE(form.parentId(), QString());
    // Without a parent there is no name to look up, so it counts as known at once.
    QVERIFY(form.parentNameKnown());
    QCOMPARE(form.name(), QString());
    QVERIFY(form.noColor());
    // -1 stands for no matching swatch; 0 is a valid index.
    QCOMPARE(form.selectedSwatch(), -1);
    QCOMPARE(form.iconKind(), QStringLiteral("none"));
    QVERIFY(form.excludedSubtrees().isEmpty());
}

void TstCategoryFormController::newChildShowsParentName()
{
    Library l;
    l.add({cat("p", std::nullopt, "Reading")});
    CategoryFormController form;
    form.start(QVariantMap{{"parentId", "p"}}, l.service);
    QCOMPARE(form.parentId(), QStringLiteral("p"));
    // The parent's id is taken from the arguments right away, but its name has to be looked up and
    // arrives later.
    QVERIFY(TestAsync::waitUntil([&] { return form.parentNameKnown(); }));
    QCOMPARE(form.parentName(), QStringLiteral("Reading"));
}

void TstCategoryFormController::editStartsFromStoredValues()
{
    Library l;
    Category c = cat("c", "p", "Recipes");
    c.iconKey = QStringLiteral("food");
    c.colorHex = QStringLiteral("3b5bdb");
    l.add({cat("p", std::nullopt, "Home"), c});
    CategoryFormController form;
    form.start(QVariantMap{{"categoryId", "c"}}, l.service);
    QVERIFY(form.editing());
    // Checked before the record is loaded: the id comes from the arguments, so the category's own
    // subtree is excluded from the start. A category may not be moved below itself.
    QCOMPARE(form.excludedSubtrees(), QStringList{"c"});
    QVERIFY(TestAsync::waitUntil([&] { return form.loaded(); }));
    QCOMPARE(form.name(), QStringLiteral("Recipes"));
    QCOMPARE(form.iconKey(), QStringLiteral("food"));
    QCOMPARE(form.iconKind(), QStringLiteral("icon"));
    // The stored text is kept as it is; just the swatch comparison below evens out case and the
    // missing "#".
    QCOMPARE(form.colorHex(), QStringLiteral("3b5bdb"));
    // A stored lower-case text without "#" still selects the first swatch.
    QCOMPARE(form.selectedSwatch(), 0);
    QVERIFY(!form.noColor());
    QCOMPARE(form.parentId(), QStringLiteral("p"));
    // A second wait, because the name lookup needs the parent id that the loaded record supplies.
    QVERIFY(TestAsync::waitUntil([&] { return form.parentNameKnown(); }));
    QCOMPARE(form.parentName(), QStringLiteral("Home"));
}

void TstCategoryFormController::swatchSelection()
{
    Library l;
    CategoryFormController form;
    form.start({}, l.service);
    // Seventeen colours make 0 to 16 the valid indexes; both ends and the first index past them
    // are tried below.
    QCOMPARE(CategoryFormController::swatchColors().size(), 17);
    form.chooseSwatch(0);
    QCOMPARE(form.colorHex(), QStringLiteral("#FF3B5BDB"));
    QCOMPARE(form.selectedSwatch(), 0);
    form.chooseSwatch(16);
    QCOMPARE(form.colorHex(), QStringLiteral("#FF495057"));
    QCOMPARE(form.selectedSwatch(), 16);
    form.chooseSwatch(17); // out of range: nothing changes
    QCOMPARE(form.selectedSwatch(), 16);
    // Spaces around the text and lower-case letters do not matter for finding the swatch.
    form.setColorHex(QStringLiteral(" #ff3b5bdb "));
    QCOMPARE(form.selectedSwatch(), 0);
    form.setColorHex(QStringLiteral("#FF123456")); // a colour that is no swatch
    QCOMPARE(form.selectedSwatch(), -1);
    // No selected swatch does not mean no colour, so the two states have to be asked for
    // separately.
    QVERIFY(!form.noColor());
    form.setColorHex(QStringLiteral("#80"));        // unparsable
    QCOMPARE(form.selectedSwatch(), -1);
    form.clearColor();
    QVERIFY(form.noColor());
}

void TstCategoryFormController::iconKindsAndPicks()
{
    Library l;
    CategoryFormController form;
    form.start({}, l.service);
    form.applyIconPick(QVariantMap{{"iconKey", "coffee"}});
    QCOMPARE(form.iconKey(), QStringLiteral("coffee"));
    QCOMPARE(form.iconKind(), QStringLiteral("icon"));
    form.applyIconPick(QVariant()); // dismissed: unchanged
    QCOMPARE(form.iconKey(), QStringLiteral("coffee"));
    // The "emoji:" prefix in the key is what separates an emoji from a named icon.
    form.applyIconPick(QVariantMap{{"iconKey", QStringLiteral("emoji:\U0001F525")}});
    QCOMPARE(form.iconKind(), QStringLiteral("emoji"));
    // A map holding a null key is a real choice of no icon and clears the key, unlike the invalid
    // QVariant above, which changes nothing.
    form.applyIconPick(QVariantMap{{"iconKey", QVariant::fromValue(nullptr)}});
    QCOMPARE(form.iconKind(), QStringLiteral("none"));
    QCOMPARE(form.iconKey(), QString());
}

void TstCategoryFormController::parentPicks()
{
    Library l;
    l.add({cat("p", std::nullopt, "Work")});
    CategoryFormController form;
    form.start({}, l.service);
    form.applyParentPick(QVariantMap{{"topLevel", false}, {"categoryId", "p"}});
    QCOMPARE(form.parentId(), QStringLiteral("p"));
    QVERIFY(TestAsync::waitUntil([&] { return form.parentNameKnown(); }));
    QCOMPARE(form.parentName(), QStringLiteral("Work"));
    form.applyParentPick(QVariant()); // dismissed
    QCOMPARE(form.parentId(), QStringLiteral("p"));
    // The top level is chosen by its own flag, as a missing result already means the picker was
    // dismissed.
    form.applyParentPick(QVariantMap{{"topLevel", true}});
    QCOMPARE(form.parentId(), QString());
    // No waiting this time: clearing the parent also ends the need for a name.
    QVERIFY(form.parentNameKnown());
}

void TstCategoryFormController::blankNameRefused()
{
    Library l;
    CategoryFormController form;
    form.start({}, l.service);
    QSignalSpy saved(&form, &CategoryFormController::saved);
    form.setName(QStringLiteral("   "));
    // Three spaces count as blank, so the name is judged after trimming.
    QVERIFY(!save(form));
    QCOMPARE(form.nameError(), QStringLiteral("Name can't be empty"));
    // The flag is cleared again after a refusal, so the form can be saved once the name is
    // corrected.
    QVERIFY(!form.saving());
    QCOMPARE(saved.count(), 0);
    QVERIFY(l.all().isEmpty());
    // The error stays until the next attempt.
    form.setName(QStringLiteral("Ok"));
    QCOMPARE(form.nameError(), QStringLiteral("Name can't be empty"));
    QVERIFY(save(form));
    QCOMPARE(form.nameError(), QString());
}

void TstCategoryFormController::createsTrimmed()
{
    Library l;
    l.add({cat("p", std::nullopt, "Parent")});
    CategoryFormController form;
    form.start(QVariantMap{{"parentId", "p"}}, l.service);
    QSignalSpy saved(&form, &CategoryFormController::saved);
    // Spaces and the tab at both ends go, while the space inside the name must stay.
    form.setName(QStringLiteral("  Reading list \t"));
    form.chooseSwatch(0);
    form.setIconKey(QStringLiteral("book"));
    QVERIFY(save(form));
    QCOMPARE(saved.count(), 1);
    QVERIFY(form.saving()); // stays set while the form closes
    const QList<Category> all = l.all();
    QCOMPARE(all.size(), 2);
    // The new id is made by the service and the order of the list is not relied on, so the created
    // category is found as the one that is not p.
    const Category created = all[0].id == QLatin1String("p") ? all[1] : all[0];
    QCOMPARE(created.name, QStringLiteral("Reading list"));
    QCOMPARE(created.parentId, std::optional<QString>(QStringLiteral("p")));
    QCOMPARE(created.colorHex, std::optional<QString>(QStringLiteral("#FF3B5BDB")));
    QCOMPARE(created.iconKey, std::optional<QString>(QStringLiteral("book")));
}

void TstCategoryFormController::editWithoutParentChangeDoesNotMove()
{
    Library l;
    l.add({cat("p", std::nullopt, "Home"), cat("c", "p", "Recipes")});
    CategoryFormController form;
    form.start(QVariantMap{{"categoryId", "c"}}, l.service);
    QVERIFY(TestAsync::waitUntil([&] { return form.loaded(); }));
    QSignalSpy wrote(&form, &CategoryFormController::wrote);
    form.setName(QStringLiteral("Cooking"));
    // Choosing the same parent again is no change either.
    form.applyParentPick(QVariantMap{{"topLevel", false}, {"categoryId", "p"}});
    // A move would stamp the record a second time, one tick later.
    const Instant before = l.now;
    QVERIFY(save(form));
    // The optional is dereferenced without a check because c was added at the start of this test.
    const Category stored = *l.stored(QStringLiteral("c"));
    QCOMPARE(stored.name, QStringLiteral("Cooking"));
    QCOMPARE(stored.parentId, std::optional<QString>(QStringLiteral("p")));
    // The save reads the clock once, so the stamp is one second after before.
    QCOMPARE(stored.updatedAt, before.plusSeconds(1));
    // Looking at the field l.now does not tick the clock. Its single step shows that nothing else
    // in the save asked for the time, so no second write hid behind an unchanged stamp.
    QCOMPARE(l.now, before.plusSeconds(1));
    QCOMPARE(wrote.count(), 1);
    // The first argument of the first recorded signal, which names the write that was done.
    QCOMPARE(wrote.front().front().toString(), QStringLiteral("updateDetails"));
}

void TstCategoryFormController::editWithNewParentMoves()
{
    Library l;
    l.add({cat("p", std::nullopt, "Home"), cat("q", std::nullopt, "Work"), cat("c", "p", "Recipes")});
    CategoryFormController form;
    form.start(QVariantMap{{"categoryId", "c"}}, l.service);
    QVERIFY(TestAsync::waitUntil([&] { return form.loaded(); }));
    form.applyParentPick(QVariantMap{{"topLevel", true}});
    QSignalSpy wrote(&form, &CategoryFormController::wrote);
    const Instant before = l.now;
    QVERIFY(save(form));
    QVERIFY(!l.stored(QStringLiteral("c"))->parentId.has_value());
    // updateDetails stamps the record at one second and move at two. The later stamp is the one
    // that remains, so both writes happened and the move came last.
    QCOMPARE(l.stored(QStringLiteral("c"))->updatedAt, before.plusSeconds(2));
    QCOMPARE(wrote.count(), 2);
    QCOMPARE(wrote.at(1).front().toString(), QStringLiteral("move"));

    // A fresh form starts from c as it is now, at the top level, so picking q is a change from no
    // parent to a parent.
    CategoryFormController again;
    again.start(QVariantMap{{"categoryId", "c"}}, l.service);
    QVERIFY(TestAsync::waitUntil([&] { return again.loaded(); }));
    // Without a topLevel entry the pick is taken as a category, not as the top level.
    again.applyParentPick(QVariantMap{{"categoryId", "q"}});
    QVERIFY(save(again));
    QCOMPARE(l.stored(QStringLiteral("c"))->parentId, std::optional<QString>(QStringLiteral("q")));
}

void TstCategoryFormController::domainErrorKeepsFormOpen()
{
    Library l;
    l.add({cat("a", std::nullopt, "A"), cat("b", "a", "B")});
    CategoryFormController form;
    form.start(QVariantMap{{"categoryId", "a"}}, l.service);
    QVERIFY(TestAsync::waitUntil([&] { return form.loaded(); }));
    QSignalSpy saved(&form, &CategoryFormController::saved);
    QSignalSpy failed(&form, &CategoryFormController::failed);
    form.setName(QStringLiteral("Renamed"));
    // Into its own child: the details are saved, the move is refused.
    form.setParentId(QStringLiteral("b"));
    QVERIFY(!save(form));
    // saved stands for a complete save, so it stays silent although the details were written.
    QCOMPARE(saved.count(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.front().front().toString(),
             QStringLiteral("A category cannot be moved into one of its own descendants."));
    // The form can be used again and keeps the typed name, so another parent can be chosen and
    // saved.
    QVERIFY(!form.saving());
    QCOMPARE(form.name(), QStringLiteral("Renamed"));
    // The two writes are separate: the new name stays stored when the move after it is refused.
    QCOMPARE(l.stored(QStringLiteral("a"))->name, QStringLiteral("Renamed"));
    QVERIFY(!l.stored(QStringLiteral("a"))->parentId.has_value());

    // A parent that disappeared meanwhile.
    CategoryFormController create;
    // start() accepts the unknown parent without complaint; the refusal comes when the form is
    // saved.
    create.start(QVariantMap{{"parentId", "gone"}}, l.service);
    create.setName(QStringLiteral("X"));
    QVERIFY(!save(create));
    QCOMPARE(create.saving(), false);
}

// No window system is needed, since the controller is driven directly through its methods and
// signals.
QTEST_GUILESS_MAIN(TstCategoryFormController)
#include "tst_category_form_controller.moc"

// The rows models of the favourites screen and the usage-list screen over a
// real library file, each watched by QAbstractItemModelTester: the
// favourites follow their own view's sort and grouping (and no other view's)
// with moves rather than resets, filter in memory while "select all" keeps
// every favourite, and report a failing query; the usage lists pick their
// list from the slug, carry the counts under category rows, and stay loading
// while their query has never delivered.
#include "core/sorting/sort_option.h"
#include "features/categories/application/category_counts_map.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/dashboard/presentation/usage_list_screen_model.h"
#include "features/favorites/presentation/favorite_rows_model.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/settings/data/settings_repository.h"
#include "features/view_preferences/application/view_preferences_controller.h"
#include "features/view_preferences/data/view_preference_repository.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTest>

namespace {

// Members are built from top to bottom and destroyed in reverse: lib opens the database the
// repositories need, and preferences needs settings and store. Reordering them would hand unbuilt
// objects to a constructor.
struct Library {
    TempLibrary lib;
    LinkRepositorySqlite links{*lib.db};
    CategoryRepositorySqlite categories{*lib.db};
    SettingsRepositorySqlite settings{*lib.db};
    ViewPreferenceRepositorySqlite store{*lib.db};
    ViewPreferencesController preferences{settings, store};

    // The preferences are loaded before any model exists, so a test that counts changes does not
    // also count the arrival of the stored choices.
    Library() { TestAsync::await(preferences.ensureLoaded()); }

    // Builds a starred link in category "c". Nothing is written until the caller passes it to a
    // repository.
    static Link favorite(const QString &id, const QString &title, const QString &url)
    {
        Link l = Fixtures::link(id, QStringLiteral("c"), title, url);
        l.isFavorite = true;
        return l;
    }
    // Every later query over the links table fails from here on.
    void breakLinks()
    {
        // With the table renamed, any statement that names links fails in SQLite itself, so the
        // error travels the same path as a real one.
        auto rename = [](SqliteConnection &sql) { sql.exec("ALTER TABLE links RENAME TO links_gone"); };
        // The write is declared as touching the links table. That is what makes the queries
        // observing it run again and meet the error; a rename they were not told of would leave
        // their last result standing.
        TestAsync::await(lib.db->write(tables(DbTable::Links), rename));
    }
};

// A role name the model lacks becomes -1. The default of QHash::key would be 0, which is
// Qt::DisplayRole and could return some other value unnoticed.
QVariant role(const QAbstractItemModel &model, int row, const QByteArray &name)
{
    return model.data(model.index(row, 0), model.roleNames().key(name, -1));
}

// "H:label:count" for a group header, the link's title for a link row.
QString describe(const FavoriteRowsModel &model)
{
    // Rows are joined with single spaces in model order, so one string checks order, grouping and
    // header counts together. One link in a group a.example gives "H:a.example:1 Apple"; an
    // ungrouped list gives the titles alone.
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i) {
        if (role(model, i, "kind").toString() == QLatin1String("header"))
            out << QStringLiteral("H:%1:%2").arg(role(model, i, "label").toString(),
                                                  role(model, i, "linkCount").toString());
        else
            out << role(model, i, "link").toMap().value("title").toString();
    }
    return out.join(' ');
}

// Every change signal of a model, counted together.
struct ChangeCounter {
    // The spies record from construction on, so a counter is created after the first load, when
    // the rows have settled.
    QSignalSpy inserted, removed, moved, changed, reset;
    explicit ChangeCounter(QAbstractItemModel *m)
        : inserted(m, &QAbstractItemModel::rowsInserted), removed(m, &QAbstractItemModel::rowsRemoved),
          moved(m, &QAbstractItemModel::rowsMoved), changed(m, &QAbstractItemModel::dataChanged),
          reset(m, &QAbstractItemModel::modelReset)
    {
    }
    // This counts signals and not rows: one insertion of several rows adds one. It is meant to be
    // compared with zero.
    int total() const { return inserted.size() + removed.size() + moved.size() + changed.size() + reset.size(); }
};

} // namespace

class TstFavoriteAndUsageRows : public QObject {
    Q_OBJECT
private slots:
    void favoritesFollowTheirOwnView();
    void filterKeepsSelectAllWhole();
    void favoritesReportAFailingQuery();
    void usageListFromSlug_data();
    void usageListFromSlug();
    void categoryRowsCarryCounts();
    void usageListStaysLoadingOnError();
};

void TstFavoriteAndUsageRows::favoritesFollowTheirOwnView()
{
    Library l;
    // Still starred but in the trash, so the star alone must not bring it into the list. The
    // unstarred aardvark covers the opposite case.
    Link trashed = Library::favorite("t", "Trashed star", "https://a.example/t");
    trashed.deletedAt = Instant::fromUtc(2024, 6, 1);
    TestAsync::await(l.links.upsertAll({Library::favorite("b", "banana", "https://b.example/1"),
                                        Library::favorite("a", "Apple", "https://www.a.example/"),
                                        Library::favorite("c", "cherry", "https://b.example/2"),
                                        Fixtures::link("n", "c", "aardvark", "https://a.example/n"), trashed}));
    FavoriteRowsModel model(l.links, l.preferences);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(TestAsync::waitUntil([&] { return !model.isLoading(); }));
    QCOMPARE(describe(model), QStringLiteral("Apple banana cherry"));
    // Five links are stored; the unstarred one and the trashed one are left out of the total as
    // well as of the rows.
    QCOMPARE(model.totalLinkCount(), 3);
    QCOMPARE(model.allIds(), (QStringList{"a", "b", "c"}));
    // A persistent index follows its row through moves and turns invalid on a reset or when the
    // row is removed. That makes it the witness for both further down.
    const QPersistentModelIndex apple = model.index(0, 0);

    // Another view's choices leave the list alone.
    ChangeCounter counter(&model);
    TestAsync::await(l.preferences.setSortOption("home", SortOption{SortField::name, SortDirection::descending}));
    TestAsync::await(l.preferences.setGrouping("category:c", GroupingOption::host));
    // Signals still queued by the two preference writes are delivered first, so the zero below is
    // not just an early reading.
    QCoreApplication::processEvents();
    QCOMPARE(counter.total(), 0);

    // Its own sort re-orders by moving rows: the row keeps its identity.
    QSignalSpy allIds(&model, &FavoriteRowsModel::allIdsChanged);
    TestAsync::await(l.preferences.setSortOption("favorites", SortOption{SortField::name, SortDirection::descending}));
    QVERIFY(TestAsync::waitUntil([&] { return describe(model) == QLatin1String("cherry banana Apple"); }));
    QCOMPARE(counter.reset.size(), 0);
    QVERIFY(apple.isValid());
    // Apple went from the first row to the last, and the index taken before the sort followed it
    // there.
    QCOMPARE(apple.row(), 2);
    // One re-sort announces the new id order once, however many rows had to move.
    QCOMPARE(allIds.size(), 1);
    QCOMPARE(model.allIds(), (QStringList{"c", "b", "a"}));

    TestAsync::await(l.preferences.setGrouping("favorites", GroupingOption::host));
    QVERIFY(TestAsync::waitUntil([&] { return model.isGrouped(); }));
    QCOMPARE(describe(model), QStringLiteral("H:a.example:1 Apple H:b.example:2 cherry banana"));
    // linkIds follows the rows as shown and skips the headers, which is why it differs from allIds
    // while the list is grouped.
    QCOMPARE(model.linkIds(), (QStringList{"a", "c", "b"}));
    // "Select all" keeps the sorted order, not the grouped one.
    QCOMPARE(model.allIds(), (QStringList{"c", "b", "a"}));

    // A favourite unstarred elsewhere goes; its group goes with it.
    TestAsync::await(l.links.upsertAll({Fixtures::link("a", "c", "Apple", "https://www.a.example/")}));
    // The upsert reuses id "a" with a link built without the star, so the stored row is replaced
    // and falls out of the favourites query.
    QVERIFY(TestAsync::waitUntil([&] { return model.totalLinkCount() == 2; }));
    QCOMPARE(describe(model), QStringLiteral("H:b.example:2 cherry banana"));
    // The row was removed and not moved, so the index that survived the sort is now invalid.
    QVERIFY(!apple.isValid());
}

void TstFavoriteAndUsageRows::filterKeepsSelectAllWhole()
{
    Library l;
    Link rivers = Library::favorite("r", "Rivers", "https://maps.example/rivers");
    // The word appears in neither the title nor the address, so a match on "meander" can come from
    // the description alone.
    rivers.description = QStringLiteral("Why rivers MEANDER");
    TestAsync::await(l.links.upsertAll({Library::favorite("b", "Bread", "https://bake.example/"), rivers,
                                        Library::favorite("t", "Type", "https://type.example/")}));
    FavoriteRowsModel model(l.links, l.preferences);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(TestAsync::waitUntil([&] { return !model.isLoading(); }));

    // The text typed into the filter and the titles expected, joined the way describe() joins
    // them.
    struct Case {
        const char *query;
        const char *shown;
    };
    // "  meander " needs trimming and case folding to find MEANDER. "EXAMPLE/" matches all three
    // addresses, and "bake" matches Bread by its host. A query of blanks means no filter. The
    // cases run on one model, so the blanks after "zzz" also show that the rows come back from an
    // empty list.
    for (const Case &c : {Case{"  meander ", "Rivers"}, Case{"EXAMPLE/", "Bread Rivers Type"}, Case{"zzz", ""},
                          Case{"   ", "Bread Rivers Type"}, Case{"bake", "Bread"}}) {
        model.setQuery(QString::fromUtf8(c.query));
        // At once: no store query in between.
        QCOMPARE(describe(model), QString::fromUtf8(c.shown));
        // linkCount speaks for the rows that pass the filter, while the two values below ignore
        // the filter, even for "zzz" when nothing is shown.
        QCOMPARE(model.linkCount(), model.linkIds().size());
        QCOMPARE(model.totalLinkCount(), 3);
        QCOMPARE(model.allIds(), (QStringList{"b", "r", "t"}));
    }
}

void TstFavoriteAndUsageRows::favoritesReportAFailingQuery()
{
    Library l;
    TestAsync::await(l.links.upsertAll({Library::favorite("a", "Apple", "https://a.example/")}));
    FavoriteRowsModel model(l.links, l.preferences);
    // A good result has to arrive first: this test covers a query that fails after it has worked,
    // unlike usageListStaysLoadingOnError.
    QVERIFY(TestAsync::waitUntil([&] { return !model.isLoading(); }));
    QVERIFY(!model.hasFailed());
    l.breakLinks();
    QVERIFY(TestAsync::waitUntil([&] { return model.hasFailed(); }));
    // A failure is reported in place of loading, not together with it, so a screen can tell the
    // two states apart.
    QVERIFY(!model.isLoading());
}

void TstFavoriteAndUsageRows::usageListFromSlug_data()
{
    QTest::addColumn<QString>("slug");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("ids");
    // Once was opened later and Twice more often, so the two link lists expect opposite orders and
    // a mix-up of the queries would show. The link and the category that were never opened are in
    // none of the lists.
    QTest::newRow("recently opened") << "recently-opened" << "recently-opened" << QStringList{"once", "twice"};
    QTest::newRow("most used") << "most-used" << "most-used" << QStringList{"twice", "once"};
    QTest::newRow("recent categories") << "recent-categories" << "recent-categories" << QStringList{"c"};
    // An unknown or empty slug falls back to the recently opened links, and listSlug then reports
    // the list in use, not the text it was given.
    QTest::newRow("unknown") << "anything" << "recently-opened" << QStringList{"once", "twice"};
    QTest::newRow("empty") << "" << "recently-opened" << QStringList{"once", "twice"};
}

void TstFavoriteAndUsageRows::usageListFromSlug()
{
    QFETCH(QString, slug);
    QFETCH(QString, shown);
    QFETCH(QStringList, ids);
    Library l;
    Category c = Fixtures::category("c", std::nullopt, "Reading");
    c.lastOpenedAt = Instant::fromUtc(2024, 6, 1);
    TestAsync::await(l.categories.upsertAll({c, Fixtures::category("d", std::nullopt, "Never")}));
    TestAsync::await(l.links.upsertAll(
        {Fixtures::link("never", "c", "Never opened"),
         Fixtures::link("once", "c", "Once").withOpenCount(1).withLastOpenedAt(Instant::fromUtc(2024, 6, 3)),
         Fixtures::link("twice", "c", "Twice").withOpenCount(2).withLastOpenedAt(Instant::fromUtc(2024, 6, 2))}));

    // No counts map is passed: the model has to work without one, in the category list too.
    UsageListScreenModel model(l.links, l.categories, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setSlug(slug);
    // The slug and the kind of rows are settled as soon as setSlug returns, before any query
    // result is waited for.
    QCOMPARE(model.listSlug(), shown);
    QCOMPARE(model.holdsLinks(), shown != QLatin1String("recent-categories"));
    QVERIFY(TestAsync::waitUntil([&] { return !model.isLoading(); }));
    QStringList got;
    QStringList positions;
    for (int i = 0; i < model.rowCount(); ++i) {
        // recordId is filled for links and categories alike, so one loop serves every data row.
        got << role(model, i, "recordId").toString();
        positions << role(model, i, "position").toString();
    }
    QCOMPARE(got, ids);
    // A row on its own is "only", not "first" or "last"; with two rows each end gets its own name.
    QCOMPARE(positions, ids.size() == 1 ? QStringList{"only"} : (QStringList{"first", "last"}));
}

void TstFavoriteAndUsageRows::categoryRowsCarryCounts()
{
    Library l;
    Category c = Fixtures::category("c", std::nullopt, "Reading");
    c.lastOpenedAt = Instant::fromUtc(2024, 6, 1);
    c.iconKey = QStringLiteral("book");
    Category sub = Fixtures::category("s", QStringLiteral("c"), "Novels");
    // Opened a day after its parent, so Novels takes row 0 and Reading row 1. The checks below
    // rely on that order.
    sub.lastOpenedAt = Instant::fromUtc(2024, 6, 2);
    TestAsync::await(l.categories.upsertAll({c, sub}));
    TestAsync::await(l.links.upsertAll({Fixtures::link("1", "c", "One"), Fixtures::link("2", "c", "Two")}));
    // Declared before the model that is given its address, so it is destroyed after the model.
    CategoryCountsMap counts(l.links, l.categories);
    UsageListScreenModel model(l.links, l.categories, &counts);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setSlug(QStringLiteral("recent-categories"));
    // The rows and the counts are loaded separately, so a row can exist before its counts are
    // known. Both are waited for before any number is compared.
    QVERIFY(TestAsync::waitUntil([&] { return model.rowCount() == 2 && role(model, 1, "countsKnown").toBool(); }));
    QCOMPARE(role(model, 0, "kind").toString(), QStringLiteral("category"));
    QCOMPARE(role(model, 0, "category").toMap().value("name").toString(), QStringLiteral("Novels"));
    const QVariantMap reading = role(model, 1, "category").toMap();
    QCOMPARE(reading.value("id").toString(), QStringLiteral("c"));
    QCOMPARE(reading.value("iconKey").toString(), QStringLiteral("book"));
    // Reading holds links 1 and 2 directly and has Novels as its one subcategory.
    QCOMPARE(role(model, 1, "links").toInt(), 2);
    QCOMPARE(role(model, 1, "subs").toInt(), 1);

    // A new link in the category updates its counts in place.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    TestAsync::await(l.links.upsertAll({Fixtures::link("3", "c", "Three")}));
    QVERIFY(TestAsync::waitUntil([&] { return role(model, 1, "links").toInt() == 3; }));
    // The check asks for at least one signal and not exactly one, which leaves room for counts
    // that arrive in several steps.
    QVERIFY(changed.size() >= 1);

    // Switching to a list of links shows links only.
    model.setSlug(QStringLiteral("most-used"));
    QVERIFY(TestAsync::waitUntil([&] { return !model.isLoading(); }));
    // None of the three links has been opened, so an empty list is the right result here, and a
    // category row left over from the previous list would show up.
    QCOMPARE(model.rowCount(), 0);
}

void TstFavoriteAndUsageRows::usageListStaysLoadingOnError()
{
    Library l;
    // Broken before the model exists, so its query cannot have delivered even once.
    l.breakLinks();
    UsageListScreenModel model(l.links, l.categories, nullptr);
    model.setSlug(QStringLiteral("most-used"));
    // The expected outcome is that nothing changes, so there is no condition to wait on and the
    // failure is simply given time to arrive.
    QTest::qWait(200);
    // This differs from FavoriteRowsModel, which turns a failure into hasFailed: a usage list
    // without a first result keeps reporting that it is loading.
    QVERIFY(model.isLoading());
    QCOMPARE(model.rowCount(), 0);
}

QTEST_GUILESS_MAIN(TstFavoriteAndUsageRows)
#include "tst_favorite_and_usage_rows.moc"

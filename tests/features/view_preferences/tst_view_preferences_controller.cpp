// The view-preferences state holder over a real library file: loading, the
// default-sort rule, grouping entries, overlapping changes, failures, and the
// sorted links of a category that follow both the links and the preferences.
#include "app/app_services.h"
#include "features/links/domain/grouped_links.h"
#include "features/links/application/sorted_category_links.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/settings/data/settings_repository.h"
#include "features/settings/domain/settings_keys.h"
#include "features/view_preferences/application/view_preferences_controller.h"
#include "features/view_preferences/data/view_preference_repository.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const SortOption kNameAsc{};
const SortOption kModifiedDesc{SortField::dateModified, SortDirection::descending};
const SortOption kOpenedAsc{SortField::dateOpened, SortDirection::ascending};
const SortOption kCreatedDesc{SortField::dateCreated, SortDirection::descending};

struct Library {
    TempLibrary lib;
    SettingsRepositorySqlite settings{*lib.db};
    ViewPreferenceRepositorySqlite store{*lib.db};
    ViewPreferencesController controller{settings, store};

    // The stored entries as "view/pref=value", sorted.
    QString entries() const
    {
        return lib.rawScalar("SELECT group_concat(e, ' ') FROM (SELECT view_key || '/' || pref_key || '=' || value "
                             "AS e FROM view_preferences ORDER BY view_key, pref_key)");
    }
};

} // namespace

class TstViewPreferencesController : public QObject {
    Q_OBJECT

private slots:
    void loadsDefaultSortAndEntries();
    void sortChoiceComparedWithDefault();
    void groupingEntries();
    void changeBeforeLoadWaitsForIt();
    void overlappingChangesAreAllKept();
    void panelChoicesMadeInQuickSuccession();
    void failedLoadAndFailedWrite();
    void reloadShowsEntriesWrittenElsewhere();
    void sortedLinksFollowLinksAndPreferences();
    void applicationWarmsPreferencesAndReportsCreations();
};

void TstViewPreferencesController::loadsDefaultSortAndEntries()
{
    Library l;
    TestAsync::await(l.settings.set(SettingsKeys::sortOption, "modified:desc"));
    TestAsync::await(l.store.upsertAll({{"home", "sort", "opened:asc"},
                                        {"category:1", "grouping", "host"},
                                        {"category:1", "sort", "bogus"}}));
    QVERIFY(l.controller.isLoading());
    QCOMPARE(l.controller.sortFor("favorites"), kNameAsc);

    QSignalSpy changed(&l.controller, &ViewPreferencesController::changed);
    auto first = l.controller.ensureLoaded();
    auto second = l.controller.ensureLoaded();
    TestAsync::await(std::move(first));
    TestAsync::await(std::move(second));
    QCOMPARE(changed.count(), 1); // loaded once
    QCOMPARE(l.controller.status(), ViewPreferencesController::Status::ready);
    QCOMPARE(l.controller.value()->defaultSort(), kModifiedDesc);
    QCOMPARE(l.controller.sortFor("home"), kOpenedAsc);
    QCOMPARE(l.controller.sortFor("favorites"), kModifiedDesc);
    QCOMPARE(l.controller.sortFor("category:1"), kNameAsc); // bad per-view text
    QCOMPARE(l.controller.groupingFor("category:1"), GroupingOption::host);
    QCOMPARE(l.controller.groupingFor("home"), GroupingOption::none);
}

void TstViewPreferencesController::sortChoiceComparedWithDefault()
{
    Library l;
    TestAsync::await(l.settings.set(SettingsKeys::sortOption, "modified:desc"));
    TestAsync::await(l.controller.ensureLoaded());

    // Name ascending differs from this library's default, so it is stored.
    TestAsync::await(l.controller.setSortOption("home", kNameAsc));
    QCOMPARE(l.entries(), QStringLiteral("home/sort=name:asc"));
    QCOMPARE(l.controller.sortFor("home"), kNameAsc);
    // Choosing the default removes the entry; the view follows the default.
    TestAsync::await(l.controller.setSortOption("home", kModifiedDesc));
    QCOMPARE(l.entries(), QString());
    QCOMPARE(l.controller.sortFor("home"), kModifiedDesc);
    QVERIFY(!l.controller.value()->views().contains("home"));
}

void TstViewPreferencesController::groupingEntries()
{
    Library l;
    TestAsync::await(l.controller.ensureLoaded());
    const QString view = "category:abc";
    TestAsync::await(l.controller.setSortOption(view, kCreatedDesc));
    TestAsync::await(l.controller.setGrouping(view, GroupingOption::host));
    QCOMPARE(l.entries(), QStringLiteral("category:abc/grouping=host category:abc/sort=created:desc"));
    QCOMPARE(l.controller.groupingFor(view), GroupingOption::host);

    TestAsync::await(l.controller.setGrouping(view, GroupingOption::none));
    TestAsync::await(l.controller.setSortOption(view, kNameAsc));
    QCOMPARE(l.entries(), QString());
    QCOMPARE(l.controller.groupingFor(view), GroupingOption::none);
    QVERIFY(l.controller.value()->views().isEmpty());
}

void TstViewPreferencesController::changeBeforeLoadWaitsForIt()
{
    // The default sort is only known after loading; a change made before
    // must still compare with it.
    Library l;
    TestAsync::await(l.settings.set(SettingsKeys::sortOption, "opened:asc"));
    TestAsync::await(l.store.set("home", "sort", "name:desc"));
    TestAsync::await(l.controller.setSortOption("home", kOpenedAsc));
    QCOMPARE(l.entries(), QString());
    QCOMPARE(l.controller.sortFor("home"), kOpenedAsc);
}

void TstViewPreferencesController::overlappingChangesAreAllKept()
{
    Library l;
    TestAsync::await(l.controller.ensureLoaded());
    QSignalSpy changed(&l.controller, &ViewPreferencesController::changed);
    auto a = l.controller.setSortOption("home", kOpenedAsc);
    auto b = l.controller.setGrouping("favorites", GroupingOption::host);
    auto c = l.controller.setSortOption("favorites", kCreatedDesc);
    auto d = l.controller.setSortOption("home", kModifiedDesc); // the later choice wins
    TestAsync::await(std::move(a));
    TestAsync::await(std::move(b));
    TestAsync::await(std::move(c));
    TestAsync::await(std::move(d));

    QCOMPARE(changed.count(), 4);
    QCOMPARE(l.controller.sortFor("home"), kModifiedDesc);
    QCOMPARE(l.controller.sortFor("favorites"), kCreatedDesc);
    QCOMPARE(l.controller.groupingFor("favorites"), GroupingOption::host);
    QCOMPARE(l.entries(),
             QStringLiteral("favorites/grouping=host favorites/sort=created:desc home/sort=modified:desc"));
}

// The view-options panel changes one half of a sort and keeps the other. A
// field and then a direction chosen before the first is written must both
// end up stored, and a choice equal to the default removes the entry.
void TstViewPreferencesController::panelChoicesMadeInQuickSuccession()
{
    Library l;
    TestAsync::await(l.settings.set(SettingsKeys::sortOption, "modified:desc"));
    TestAsync::await(l.controller.ensureLoaded());
    l.controller.chooseSortField("home", "dateCreated");
    l.controller.chooseAscending("home", true);
    l.controller.chooseGrouping("home", "host");
    l.controller.chooseSortField("home", "no such field"); // ignored
    // The grouping is the last change asked for: once it is published, the
    // two sort choices before it have been written.
    QTRY_COMPARE(l.controller.groupingOf("home"), QStringLiteral("host"));
    QCOMPARE(l.controller.sortFieldOf("home"), QStringLiteral("dateCreated"));
    QVERIFY(l.controller.isAscending("home"));
    QCOMPARE(l.entries(), QStringLiteral("home/grouping=host home/sort=created:asc"));

    // Back to the library's default sort (modified, descending): no entry.
    auto field = l.controller.setSortField("home", SortField::dateModified);
    auto direction = l.controller.setSortDirection("home", SortDirection::descending);
    TestAsync::await(std::move(field));
    TestAsync::await(std::move(direction));
    QCOMPARE(l.controller.sortFor("home"), kModifiedDesc);
    QCOMPARE(l.controller.storedText("home", "sort"), QString());
    QCOMPARE(l.entries(), QStringLiteral("home/grouping=host"));
}

void TstViewPreferencesController::failedLoadAndFailedWrite()
{
    Library l;
    TestAsync::await(l.controller.ensureLoaded()); // creates the file
    l.lib.rawExec("ALTER TABLE settings_entries RENAME TO settings_away");
    TestAsync::await(l.controller.reload());
    QVERIFY(l.controller.hasFailed());
    QVERIFY(l.controller.error());
    QCOMPARE(l.controller.sortFor("home"), kNameAsc);
    QCOMPARE(l.controller.groupingFor("home"), GroupingOption::none);
    // A change tries to load again and reports the failure.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, TestAsync::await(l.controller.setGrouping("home", GroupingOption::host)));
    QCOMPARE(l.entries(), QString());

    l.lib.rawExec("ALTER TABLE settings_away RENAME TO settings_entries");
    TestAsync::await(l.controller.setGrouping("home", GroupingOption::host));
    QCOMPARE(l.controller.groupingFor("home"), GroupingOption::host);

    // A store write that fails raises and publishes nothing.
    l.lib.rawExec("CREATE TRIGGER refuse BEFORE INSERT ON view_preferences BEGIN SELECT RAISE(ABORT, 'refused'); END");
    QSignalSpy changed(&l.controller, &ViewPreferencesController::changed);
    QVERIFY_THROWS_EXCEPTION(DatabaseError, TestAsync::await(l.controller.setSortOption("home", kOpenedAsc)));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(l.controller.sortFor("home"), kNameAsc);
    // The next change starts from the published state, not the failed one.
    TestAsync::await(l.controller.setGrouping("home", GroupingOption::none));
    QCOMPARE(l.controller.value()->raw("home", "sort"), std::nullopt);
}

void TstViewPreferencesController::reloadShowsEntriesWrittenElsewhere()
{
    Library l;
    TestAsync::await(l.controller.ensureLoaded());
    // A backup restore replaces the entries behind the controller's back.
    TestAsync::await(l.store.upsertAll({{"favorites", "grouping", "host"}}));
    QCOMPARE(l.controller.groupingFor("favorites"), GroupingOption::none);
    TestAsync::await(l.controller.reload());
    QCOMPARE(l.controller.groupingFor("favorites"), GroupingOption::host);
}

void TstViewPreferencesController::sortedLinksFollowLinksAndPreferences()
{
    Library l;
    LinkRepositorySqlite links(*l.lib.db);
    const Instant t = Instant::fromUtc(2025, 1, 1);
    TestAsync::await(links.upsertAll({Fixtures::link("1", "c", "beta", "https://www.a.example/1").withCreatedAt(t.plusSeconds(3)),
                                      Fixtures::link("2", "c", "Alpha", "https://b.example/2").withCreatedAt(t.plusSeconds(1)),
                                      Fixtures::link("3", "c", "gamma", "https://a.example/3").withCreatedAt(t.plusSeconds(2)),
                                      Fixtures::link("4", "other", "elsewhere")}));
    SortedCategoryLinks sorted(links, l.controller, "c");
    const auto order = [&] {
        QStringList ids;
        for (const Link &link : sorted.links())
            ids << link.id;
        return ids;
    };
    QVERIFY(TestAsync::waitUntil([&] { return !sorted.isLoading(); }));
    // Preferences still loading: name ascending, no groups.
    QCOMPARE(order(), (QStringList{"2", "1", "3"}));
    QCOMPARE(sorted.grouped().rowCount(), 3);

    TestAsync::await(l.controller.ensureLoaded());
    TestAsync::await(l.controller.setSortOption("category:c", kCreatedDesc));
    QCOMPARE(order(), (QStringList{"1", "3", "2"}));

    // Another view's change leaves this list alone.
    QSignalSpy updated(&sorted, &SortedCategoryLinks::updated);
    TestAsync::await(l.controller.setSortOption("category:other", kModifiedDesc));
    QCOMPARE(updated.count(), 0);

    // Grouped by host: a.example (links 1 and 3), then b.example.
    TestAsync::await(l.controller.setGrouping("category:c", GroupingOption::host));
    QCOMPARE(sorted.grouped().rowCount(), 5);
    const auto header = std::get<LinkGroupHeaderRow>(sorted.grouped().rowAt(0));
    QCOMPARE(header.label, QStringLiteral("a.example"));
    QCOMPARE(header.linkCount, 2);
    QCOMPARE(std::get<LinkItemRow>(sorted.grouped().rowAt(1)).link.id, QStringLiteral("1"));

    // A new link in the category arrives sorted; a trashed one leaves.
    TestAsync::await(links.upsert(Fixtures::link("5", "c", "delta", "https://b.example/5").withCreatedAt(t.plusSeconds(9))));
    QCOMPARE(order(), (QStringList{"5", "1", "3", "2"}));
    TestAsync::await(links.upsert(Fixtures::link("1", "c", "beta").withDeletedAt(t)));
    QCOMPARE(order(), (QStringList{"5", "3", "2"}));
    QVERIFY(updated.count() >= 3);
}

void TstViewPreferencesController::applicationWarmsPreferencesAndReportsCreations()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("quill_keeper.sqlite");
    AppServices services(std::make_unique<AppDatabase>([file] { return file; }), ThemeMode::System,
                         AppLanguage::English);
    TestAsync::await(services.settings().set(SettingsKeys::sortOption, "opened:asc"));
    services.startupTask().setMinimumDurationMs(0);
    QSignalSpy finished(&services.startupTask(), &StartupTask::finished);
    services.startupTask().start();
    QVERIFY(TestAsync::waitUntil([&] { return finished.count() == 1; }, 10000));
    // The preferences were loaded before the start-up task finished.
    QVERIFY(!services.viewPreferencesController().isLoading());
    QCOMPARE(services.viewPreferencesController().sortFor("home"), kOpenedAsc);

    // Creating a link or a category calls the local-change callback once;
    // other operations do not.
    int changes = 0;
    services.setLocalChangeCallback([&changes] { ++changes; });
    const Category category = TestAsync::await(services.categoryService().create("Reading"));
    const Link link = TestAsync::await(services.linkService().create(category.id, "Title", "https://a.example"));
    QCOMPARE(changes, 2);
    TestAsync::await(services.linkService().setFavorite(link.id, true));
    TestAsync::await(services.categoryService().registerOpen(category.id));
    QCOMPARE(changes, 2);

    // The shared sorted links of a category.
    std::shared_ptr<SortedCategoryLinks> sorted = services.sortedLinksOf(category.id);
    QCOMPARE(services.sortedLinksOf(category.id), sorted);
    QVERIFY(TestAsync::waitUntil([&] { return !sorted->isLoading(); }));
    QCOMPARE(sorted->links().size(), 1);
    QCOMPARE(sorted->sortOption(), std::optional<SortOption>(kOpenedAsc));
}

QTEST_GUILESS_MAIN(TstViewPreferencesController)
#include "tst_view_preferences_controller.moc"

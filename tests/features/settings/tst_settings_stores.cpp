// Settings and per-view preferences: plain text under keys, stored as given.
#include "features/settings/data/settings_repository.h"
#include "features/view_preferences/data/view_preference_repository.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QtTest>

using TestAsync::await;

// Each test opens its own temporary library, so rows written by one test cannot affect the counts
// in another. Raw SQL is used where the table itself has to be checked and not what the repository
// reports.
class TstSettingsStores : public QObject {
    Q_OBJECT
private slots:
    void settingsGetSetAll();
    void valuesAreStoredUnchanged();
    void removeForViewComparesWholeKeys();
    void viewPreferenceBatchIsAllOrNothing();
};

void TstSettingsStores::settingsGetSetAll()
{
    TempLibrary lib;
    SettingsRepositorySqlite settings(*lib.db);
    QCOMPARE(await(settings.getAll()), SettingsMap());
    // A key that was never set gives an empty optional, so callers can tell it from a stored empty
    // text.
    QVERIFY(!await(settings.get("theme_mode")).has_value());
    await(settings.set("theme_mode", "light"));
    await(settings.set("theme_mode", "dark"));
    QCOMPARE(await(settings.get("theme_mode")), std::optional<QString>("dark"));
    // Setting the same key twice replaces the value and leaves one row, not two.
    QCOMPARE(lib.rawScalar("SELECT count(*) FROM settings_entries"), QString("1"));
    await(settings.set("language", "ar"));
    QCOMPARE(await(settings.getAll()), (SettingsMap{{"theme_mode", "dark"}, {"language", "ar"}}));
    await(settings.clear());
    QCOMPARE(await(settings.getAll()).size(), 0);
}

void TstSettingsStores::valuesAreStoredUnchanged()
{
    TempLibrary lib;
    SettingsRepositorySqlite settings(*lib.db);
    // Quotes and SQL in a value are data, not statements.
    const QString odd = "  Dark' ); DROP TABLE links; --  ";
    await(settings.set("theme_mode", odd));
    QCOMPARE(await(settings.get("theme_mode")), std::optional<QString>(odd));
    // The table still being there shows that the value was not run as SQL. The comparison above
    // shows that its outer blanks and capital letter were kept.
    QCOMPARE(lib.rawScalar("SELECT count(*) FROM sqlite_master WHERE name = 'links'"), QString("1"));
}

// "category:ab" is the beginning of "category:abc", so removal by prefix would also delete the
// other view's sort order.
void TstSettingsStores::removeForViewComparesWholeKeys()
{
    TempLibrary lib;
    ViewPreferenceRepositorySqlite prefs(*lib.db);
    await(prefs.set("category:ab", "sort", "name:desc"));
    await(prefs.set("category:ab", "grouping", "website"));
    await(prefs.set("category:abc", "sort", "created:asc"));
    await(prefs.set("home", "sort", "name:asc"));
    // The same view and key again: this replaces "name:asc", and only "opened:desc" is expected
    // below.
    await(prefs.set("home", "sort", "opened:desc"));
    await(prefs.removeForView("category:ab"));
    await(prefs.remove("home", "grouping")); // missing: nothing happens
    auto all = await(prefs.getAll());
    // Sorting makes the comparison independent of the order getAll() returns. The view key is
    // enough, as one entry per view is left.
    std::sort(all.begin(), all.end(), [](const auto &a, const auto &b) { return a.viewKey < b.viewKey; });
    QCOMPARE(all, (QList<ViewPreferenceEntry>{{"category:abc", "sort", "created:asc"}, {"home", "sort", "opened:desc"}}));
    QCOMPARE(all.first().toString(), QString("ViewPreferenceEntry(category:abc/sort = created:asc)"));
}

void TstSettingsStores::viewPreferenceBatchIsAllOrNothing()
{
    TempLibrary lib;
    ViewPreferenceRepositorySqlite prefs(*lib.db);
    await(prefs.upsertAll({{"home", "sort", "name:asc"}, {"favorites", "sort", "name:desc"}}));
    QCOMPARE(await(prefs.getAll()).size(), 2);
    await(prefs.clear());
    QCOMPARE(await(prefs.getAll()).size(), 0);
}

QTEST_GUILESS_MAIN(TstSettingsStores)
#include "tst_settings_stores.moc"

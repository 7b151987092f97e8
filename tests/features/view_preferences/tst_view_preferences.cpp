/*
 * Checks how per-view sort and grouping choices are decoded, looked up and changed, purely on
 * in-memory values with no database and no application object. Entries go in as text triples of
 * view key, preference key and value, and come out as typed options through lookups that fall back
 * when an entry is absent or does not decode. Changes return a new value, so each test can compare
 * the states before and after. The tests share only constants and can run in any order.
 */
#include "features/view_preferences/domain/view_keys.h"
#include "features/view_preferences/domain/view_preferences.h"

#include <QTest>

namespace {

// Stands in for the stored entry records; fromEntries reads these fields.
struct Entry {
    QString viewKey;
    QString prefKey;
    QString value;
};

// Differs from SortOption{}, which is name ascending, in both field and direction. That lets a
// lookup that fell back to the library default be told apart from one that met undecodable text.
const SortOption kModifiedDesc{SortField::dateModified, SortDirection::descending};

} // namespace

class TestViewPreferences : public QObject {
    Q_OBJECT

private slots:
    void keys();
    void sortAndGroupingPerView();
    void storedSortTextComparesWithDefault();
    void withEntrySetsAndRemoves();
};

void TestViewPreferences::keys()
{
    QCOMPARE(ViewKeys::category(QStringLiteral("42")), QStringLiteral("category:42"));
    QCOMPARE(ViewKeys::home(), QStringLiteral("home"));
    QCOMPARE(ViewKeys::favorites(), QStringLiteral("favorites"));
}

void TestViewPreferences::sortAndGroupingPerView()
{
    const QList<Entry> entries = {
        {"home", "sort", "opened:asc"},
        {"category:1", "sort", "Modified:desc"}, // does not decode
        {"category:1", "grouping", "host"},
        {"favorites", "grouping", "none"},
        {"category:2", "grouping", "HOST"},
    };
    const ViewPreferences prefs = ViewPreferences::fromEntries(kModifiedDesc, entries);

    QCOMPARE(prefs.sortFor("home"), (SortOption{SortField::dateOpened, SortDirection::ascending}));
    // A bad per-view text gives name ascending, not the library default.
    QCOMPARE(prefs.sortFor("category:1"), SortOption{});
    // No entry: the library default.
    QCOMPARE(prefs.sortFor("favorites"), kModifiedDesc);
    QCOMPARE(prefs.sortFor("category:unknown"), kModifiedDesc);

    QCOMPARE(prefs.groupingFor("category:1"), GroupingOption::host);
    QCOMPARE(prefs.groupingFor("favorites"), GroupingOption::none);
    // Grouping text is matched case-sensitively: the stored "HOST" is not "host", so it reads as
    // no grouping.
    QCOMPARE(prefs.groupingFor("category:2"), GroupingOption::none);
    QCOMPARE(prefs.groupingFor("home"), GroupingOption::none);

    // The raw text comes back exactly as stored, even though sortFor cannot decode it.
    QCOMPARE(prefs.raw("category:1", "sort"), std::optional<QString>("Modified:desc"));
    QCOMPARE(prefs.raw("home", "grouping"), std::nullopt);
    QCOMPARE(prefs.raw("nowhere", "sort"), std::nullopt);
}

void TestViewPreferences::storedSortTextComparesWithDefault()
{
    const ViewPreferences prefs(kModifiedDesc, {});
    // Name ascending differs from this library's default, so it is stored.
    QCOMPARE(prefs.storedSortText(SortOption{}), std::optional<QString>("name:asc"));
    QCOMPARE(prefs.storedSortText(kModifiedDesc), std::nullopt);
    // The whole option is compared, so a differing direction alone is enough to need an entry.
    QCOMPARE(prefs.storedSortText(kModifiedDesc.withDirection(SortDirection::ascending)),
             std::optional<QString>("modified:asc"));
    // Without arguments the default sort is name ascending, so that same choice yields no text to
    // store.
    QCOMPARE(ViewPreferences().storedSortText(SortOption{}), std::nullopt);
}

void TestViewPreferences::withEntrySetsAndRemoves()
{
    const ViewPreferences empty(kModifiedDesc, {});
    const ViewPreferences one = empty.withEntry("category:1", "sort", QStringLiteral("name:asc"));
    const ViewPreferences two = one.withEntry("category:1", "grouping", QStringLiteral("host"));
    QCOMPARE(two.sortFor("category:1"), SortOption{});
    QCOMPARE(two.groupingFor("category:1"), GroupingOption::host);
    QCOMPARE(two.defaultSort(), kModifiedDesc);
    // The earlier values are untouched.
    QCOMPARE(one.groupingFor("category:1"), GroupingOption::none);
    QVERIFY(empty.views().isEmpty());

    const ViewPreferences noSort = two.withEntry("category:1", "sort", std::nullopt);
    QCOMPARE(noSort.sortFor("category:1"), kModifiedDesc);
    // Only the sort entry went; the grouping entry keeps the view's map alive.
    QCOMPARE(noSort.views().value("category:1").size(), 1);
    // Removing the last entry drops the view's map; removing an absent one
    // changes nothing.
    const ViewPreferences none = noSort.withEntry("category:1", "grouping", std::nullopt);
    QVERIFY(!none.views().contains("category:1"));
    QCOMPARE(none, empty);
    QCOMPARE(none.withEntry("home", "sort", std::nullopt), empty);
}

QTEST_APPLESS_MAIN(TestViewPreferences)
#include "tst_view_preferences.moc"

// The rows model of the grouped link list over a real library file: header
// rows and the place of each link in its group, the typed filter, and the
// minimal change that keeps rows (and so the view's scroll position) when
// one link is edited in a long list.
#include "features/categories/presentation/grouped_link_rows_model.h"
#include "features/links/domain/link_filters.h"
#include "features/links/domain/link_grouping.h"
#include "features/links/application/sorted_category_links.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/settings/data/settings_repository.h"
#include "features/view_preferences/application/view_preferences_controller.h"
#include "features/view_preferences/data/view_preference_repository.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTest>

namespace {

// Runs the grouped row model against a temporary SQLite library. Links are written through the
// repository, a sorted source for one category combines them with the stored sort and grouping,
// and the model turns the result into header and link rows. Tests compare these rows as short text
// or field by field with a list built all at once, and use signal spies to see how small a change
// was. Rows may follow a write later, so tests wait for a signal or for the end of loading before
// they read.
struct Library {
    // Members are built in this order and destroyed in reverse. The library must stay first, as
    // the repositories below open on its database, and the preferences must stay last, as they are
    // built from two of those repositories.
    TempLibrary lib;
    LinkRepositorySqlite links{*lib.db};
    SettingsRepositorySqlite settings{*lib.db};
    ViewPreferenceRepositorySqlite store{*lib.db};
    ViewPreferencesController preferences{settings, store};

    // Loads the preferences before a test can use them, so that sort and grouping are settled when
    // a model is built.
    Library() { TestAsync::await(preferences.ensureLoaded()); }

    // Returns a shared pointer so that a test can keep the source and hand it to a model too, then
    // compare the two.
    std::shared_ptr<SortedCategoryLinks> sorted(const QString &categoryId)
    {
        return std::make_shared<SortedCategoryLinks>(links, preferences, categoryId);
    }
};

QVariant role(const GroupedLinkRowsModel &model, int row, const QByteArray &name)
{
    // Finds the role number by its name, as a QML view would, so the tests don't depend on the
    // numbers. A name that is not there becomes role -1.
    const int r = model.roleNames().key(name, -1);
    return model.data(model.index(row), r);
}

// "H:label:count" for a header, the position for a link row.
QString describe(const GroupedLinkRowsModel &model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i) {
        // Turns the rows into one line of text, so that a wrong header, count or position shows in
        // a single comparison.
        if (role(model, i, "kind").toString() == QLatin1String("header"))
            out << QStringLiteral("H:%1:%2").arg(role(model, i, "label").toString(),
                                                  role(model, i, "linkCount").toString());
        else
            out << role(model, i, "position").toString();
    }
    return out.join(' ');
}

} // namespace

class TstGroupedLinkRows : public QObject {
    Q_OBJECT
private slots:
    void rowsAndPositions_data();
    void rowsAndPositions();
    void filterKeepsMatchesInTheirGroups();
    void oneEditKeepsRowIdentity();
    void rowsMatchTheFullListAfterEachChange_data();
    void rowsMatchTheFullListAfterEachChange();
    void readsWhileRowsMoveGiveEachRowItsLink();
    void orderIsTheSortNotTheWriteOrder_data();
    void orderIsTheSortNotTheWriteOrder();
    void eachShownFieldReachesItsRow_data();
    void eachShownFieldReachesItsRow();
};

void TstGroupedLinkRows::rowsAndPositions_data()
{
    QTest::addColumn<bool>("byHost");
    QTest::addColumn<QStringList>("urls"); // titles are "t<index>", so this is also the order
    QTest::addColumn<QString>("expected");
    // A link's position depends on its neighbours in the group: "only" when it is alone, otherwise
    // "first" and "last" at the ends and "middle" between them.
    QTest::newRow("one link") << false << QStringList{"https://a.example"} << "only";
    QTest::newRow("ungrouped") << false << QStringList{"https://a.example", "https://b.example", "https://c.example"}
                               << "first middle last";
    QTest::newRow("two links") << false << QStringList{"https://a.example", "https://b.example"} << "first last";
    QTest::newRow("by host") << true
                             << QStringList{"https://www.a.example/1", "https://b.example/1", "https://a.example/2",
                                            "https://a.example/3"}
                             << "H:a.example:3 first middle last H:b.example:1 only";
    QTest::newRow("by host, two of one") << true << QStringList{"https://b.example/1", "https://b.example/2"}
                                         << "H:b.example:2 first last";
}

void TstGroupedLinkRows::rowsAndPositions()
{
    QFETCH(bool, byHost);
    QFETCH(QStringList, urls);
    QFETCH(QString, expected);
    Library l;
    LinkList links;
    for (int i = 0; i < urls.size(); ++i)
        links << Fixtures::link(QStringLiteral("id%1").arg(i), "c", QStringLiteral("t%1").arg(i), urls.at(i));
    TestAsync::await(l.links.upsertAll(links));
    // Links carry the plain category id "c", but its view preferences are stored under
    // "category:c". The grouping is set before the model exists, so the first load is already
    // grouped.
    if (byHost)
        TestAsync::await(l.preferences.setGrouping("category:c", GroupingOption::host));

    GroupedLinkRowsModel model(l.sorted("c"));
    QVERIFY(TestAsync::waitUntil([&] { return !model.isLoading(); }));
    QCOMPARE(describe(model), expected);
    QCOMPARE(model.isGrouped(), byHost);
    // Counts links without headers: the first host case has six rows but four links.
    QCOMPARE(model.linkCount(), urls.size());
    // Only the very first row goes without the gap above it.
    QCOMPARE(role(model, 0, "firstRow").toBool(), true);
    for (int i = 1; i < model.rowCount(); ++i)
        QCOMPARE(role(model, i, "firstRow").toBool(), false);
    // A link row carries the fields the link row reads.
    const int linkRow = byHost ? 1 : 0;
    const QVariantMap link = role(model, linkRow, "link").toMap();
    // Row 0 is a header when grouping is on, so the first link is then in row 1.
    QCOMPARE(link.value("categoryId").toString(), QStringLiteral("c"));
    // Only the presence of these keys is checked here; their values are covered by
    // eachShownFieldReachesItsRow.
    QVERIFY(link.contains("faviconPath") && link.contains("isFavorite") && link.contains("openCount"));
}

void TstGroupedLinkRows::filterKeepsMatchesInTheirGroups()
{
    Library l;
    TestAsync::await(l.links.upsertAll({Fixtures::link("1", "c", "Recipes", "https://a.example/1"),
                                        Fixtures::link("2", "c", "News", "https://a.example/2"),
                                        Fixtures::link("3", "c", "More recipes", "https://b.example/3"),
                                        Fixtures::link("4", "c", "Weather", "https://b.example/4")}));
    TestAsync::await(l.preferences.setGrouping("category:c", GroupingOption::host));
    GroupedLinkRowsModel model(l.sorted("c"));
    QVERIFY(TestAsync::waitUntil([&] { return !model.isLoading(); }));
    QCOMPARE(describe(model), QStringLiteral("H:a.example:2 first last H:b.example:2 first last"));

    // The query is trimmed and ignores case, and it matches inside a title, so it finds both
    // "Recipes" and "More recipes".
    model.setQuery(QStringLiteral("  RECIPE "));
    // Counts and positions are worked out after filtering: each group goes from two links to one,
    // and that link becomes "only".
    QCOMPARE(describe(model), QStringLiteral("H:a.example:1 only H:b.example:1 only"));
    QCOMPARE(model.linkCount(), 2);
    // The total ignores the filter, which lets a view tell an empty category from a filter without
    // matches.
    QCOMPARE(model.totalLinkCount(), 4);

    model.setQuery(QStringLiteral("nothing like it"));
    // A group without matches loses its header as well, so no rows are left.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.linkCount(), 0);
    QCOMPARE(model.totalLinkCount(), 4);

    // A query of nothing but spaces is no filter.
    model.setQuery(QStringLiteral("   "));
    QCOMPARE(model.linkCount(), 4);
}

void TstGroupedLinkRows::oneEditKeepsRowIdentity()
{
    Library l;
    LinkList links;
    // Numbers are padded to four digits so that text order is number order and link i stands in
    // row i. Without the padding "Title 10" would come before "Title 9".
    for (int i = 0; i < 1000; ++i)
        links << Fixtures::link(QStringLiteral("id%1").arg(i, 4, 10, QChar('0')), "c",
                                QStringLiteral("Title %1").arg(i, 4, 10, QChar('0')),
                                QStringLiteral("https://h%1.example/%2").arg(i % 7).arg(i));
    TestAsync::await(l.links.upsertAll(links));
    GroupedLinkRowsModel model(l.sorted("c"));
    QVERIFY(TestAsync::waitUntil([&] { return !model.isLoading(); }));
    QCOMPARE(model.rowCount(), 1000);

    // A persistent index follows its row through moves and becomes invalid on a reset, which makes
    // it a direct test of whether the row was kept.
    QPersistentModelIndex watched(model.index(500));
    // The spies are created after loading, so the first filling of the model is not counted.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // A new description: the row stays where it is and only it changes.
    TestAsync::await(l.links.upsert(links.at(500).withDescription(QStringLiteral("edited"))));
    QVERIFY(TestAsync::waitUntil([&] { return changed.count() > 0; }));
    QCOMPARE(reset.count(), 0);
    // The sum is zero only if none of the three happened. Removing the row and inserting it again
    // would show the same text but lose the scroll position.
    QCOMPARE(inserted.count() + removed.count() + moved.count(), 0);
    QCOMPARE(changed.count(), 1);
    // The first argument of dataChanged is the top left index, so this is the first row reported
    // as changed.
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 500);
    QCOMPARE(watched.row(), 500);
    QCOMPARE(role(model, 500, "link").toMap().value("description").toString(), QStringLiteral("edited"));

    // A new title that sorts it first: one move, no rebuild; the other rows
    // keep their identity.
    QPersistentModelIndex later(model.index(900));
    // Qt::UserRole answers the id of the row. It is noted before the move to check that row 900
    // still stands for the same link afterwards.
    const QString laterId = model.data(later, Qt::UserRole).toString();
    // Built from the link as first written, so this write also takes back the edited description.
    TestAsync::await(l.links.upsert(links.at(500).withTitle(QStringLiteral("AAA first"))));
    QVERIFY(TestAsync::waitUntil([&] { return moved.count() > 0; }));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(model.data(model.index(0), Qt::UserRole).toString(), QStringLiteral("id0500"));
    // Moving row 500 to the top shifts rows 0 to 499 down by one and leaves those after 500 where
    // they are.
    QCOMPARE(model.data(later, Qt::UserRole).toString(), laterId);
    QCOMPARE(role(model, 0, "position").toString(), QStringLiteral("first"));
    // Row 1 held the "first" link until now. Its link was not edited, yet its position has to
    // change with its new neighbour.
    QCOMPARE(role(model, 1, "position").toString(), QStringLiteral("middle"));
}

// The rows the model answers, one by one, against the full list of rows
// made from the same sorted links all at once (the reference the view used
// to read): kinds, labels, counts, positions and every field of each link.
void compareWithFullRows(const GroupedLinkRowsModel &model, const GroupedLinks &grouped)
{
    const QList<ObservedListModel::Row> full = GroupedLinkRowsModel::buildRows(grouped);
    // Comes before the loop so that row i exists on both sides. A failing QCOMPARE returns only
    // from this helper, so callers have to ask currentTestFailed before they go on.
    QCOMPARE(model.rowCount(), full.size());
    const QList<QByteArray> names = GroupedLinkRowsModel::roles();
    for (int i = 0; i < full.size(); ++i) {
        QCOMPARE(model.data(model.index(i), Qt::UserRole).toString(), full.at(i).id);
        for (int r = 0; r < names.size(); ++r) {
            const QVariant got = role(model, i, names.at(r));
            // The values of a full row stand in the order of roles(), so the same number r picks
            // the name and the value. A role added to one and not the other would shift the
            // comparison.
            const QVariant want = full.at(i).values.at(r);
            if (names.at(r) == "link")
                QCOMPARE(got.toMap(), want.toMap());
            else
                QCOMPARE(got, want);
        }
    }
}

void TstGroupedLinkRows::rowsMatchTheFullListAfterEachChange_data()
{
    QTest::addColumn<bool>("byHost");
    QTest::addColumn<QString>("change");
    // Runs nine changes with and without grouping, 18 cases in all. "none" checks the first load
    // and the filter alone.
    for (const bool byHost : {false, true}) {
        const char *grouping = byHost ? "by host" : "ungrouped";
        for (const char *change : {"none", "edit first", "edit last", "retitle to the end", "delete first",
                                   "delete last", "move away", "move in", "new host"})
            QTest::addRow("%s, %s", grouping, change) << byHost << QString::fromLatin1(change);
    }
}

void TstGroupedLinkRows::rowsMatchTheFullListAfterEachChange()
{
    QFETCH(bool, byHost);
    QFETCH(QString, change);
    Library l;
    LinkList links;
    // Sixty links spread over three hosts by i % 3, twenty for each. Padding to two digits keeps
    // titles in number order.
    for (int i = 0; i < 60; ++i)
        links << Fixtures::link(QStringLiteral("id%1").arg(i, 2, 10, QChar('0')), "c",
                                QStringLiteral("Title %1").arg(i, 2, 10, QChar('0')),
                                QStringLiteral("https://h%1.example/%2").arg(i % 3).arg(i));
    // Starts in another category and is not shown until "move in". Its title then puts it between
    // "Title 30" and "Title 31", or by host between "Title 28" and "Title 31", so the new row
    // lands inside the list and not at an end.
    const Link elsewhere = Fixtures::link("other", "d", "Title 30b", "https://h1.example/other");
    TestAsync::await(l.links.upsertAll(links + LinkList{elsewhere}));
    if (byHost)
        TestAsync::await(l.preferences.setGrouping("category:c", GroupingOption::host));
    auto sorted = l.sorted("c");
    GroupedLinkRowsModel model(sorted);
    QVERIFY(TestAsync::waitUntil([&] { return !model.isLoading(); }));
    // Compares the state before the change, so that a wrong first load is not blamed on the
    // update.
    compareWithFullRows(model, sorted->grouped());
    if (QTest::currentTestFailed())
        return;
    // The first and last rows as shown, whatever the grouping puts there.
    const QStringList shown = model.linkIds();
    // Each shown id comes from links, as the extra link is in category "d", so the search finds a
    // match. The whole link is needed because an upsert writes all its fields.
    const Link first = *std::find_if(links.cbegin(), links.cend(), [&](const Link &k) { return k.id == shown.first(); });
    const Link last = *std::find_if(links.cbegin(), links.cend(), [&](const Link &k) { return k.id == shown.last(); });

    // Listens to the source and not to the model, since the kind of model signal differs from one
    // change to the next. It is created after loading and counts only the coming change.
    QSignalSpy updated(sorted.get(), &SortedCategoryLinks::updated);
    if (change == "edit first")
        TestAsync::await(l.links.upsert(first.withDescription(QStringLiteral("edited")).withIsFavorite(true)));
    else if (change == "edit last")
        TestAsync::await(l.links.upsert(last.withWebsiteName(QStringLiteral("Site")).withFaviconPath(QStringLiteral("icons/x.png"))));
    else if (change == "retitle to the end")
        TestAsync::await(l.links.upsert(first.withTitle(QStringLiteral("Zzz last"))));
    else if (change == "delete first")
        TestAsync::await(l.links.upsert(first.withDeletedAt(first.updatedAt)));
    else if (change == "delete last")
        TestAsync::await(l.links.upsert(last.withDeletedAt(last.updatedAt)));
    else if (change == "move away")
        TestAsync::await(l.links.upsert(links.at(30).withCategoryId(QStringLiteral("d"))));
    else if (change == "move in")
        TestAsync::await(l.links.upsert(elsewhere.withCategoryId(QStringLiteral("c"))));
    else if (change == "new host")
        TestAsync::await(l.links.upsert(links.at(7).withUrl(QStringLiteral("https://aaa.example/7"))));
    // "none" writes nothing, so waiting for an update would run into the time limit.
    if (change != "none")
        QVERIFY(TestAsync::waitUntil([&] { return updated.count() > 0; }));
    // Read as soon as the source has reported its update, so the model must have followed by then.
    compareWithFullRows(model, sorted->grouped());
    if (QTest::currentTestFailed())
        return;

    // And with a filter over the changed list.
    model.setQuery(QStringLiteral("title 3"));
    // The query matches "Title 30" to "Title 39", ten links, but not "Title 03". "move away"
    // leaves nine of them and "move in" makes eleven. The expected rows are filtered first and
    // grouped afterwards, so their headers count matches only.
    compareWithFullRows(model, groupLinks(filterLinksByQuery(sorted->links(), QStringLiteral("title 3")),
                                          sorted->grouping()));
}

// A view reads rows while they move (the model's rows are then in neither
// the old nor the new order): each row still answers its own link.
void TstGroupedLinkRows::readsWhileRowsMoveGiveEachRowItsLink()
{
    Library l;
    LinkList links;
    for (int i = 0; i < 40; ++i)
        links << Fixtures::link(QStringLiteral("id%1").arg(i, 2, 10, QChar('0')), "c",
                                QStringLiteral("Title %1").arg(i, 2, 10, QChar('0')));
    TestAsync::await(l.links.upsertAll(links));
    GroupedLinkRowsModel model(l.sorted("c"));
    QVERIFY(TestAsync::waitUntil([&] { return !model.isLoading(); }));
    int moves = 0;
    QStringList wrong;
    // The slot runs directly inside the model's signal, between one move and the next, which is
    // when a view would read.
    connect(&model, &QAbstractItemModel::rowsMoved, this, [&] {
        ++moves;
        for (int i = 0; i < model.rowCount(); ++i) {
            const QString id = model.data(model.index(i), Qt::UserRole).toString();
            // The id and the link map are two separate answers for the same row. If one followed
            // the new order and the other the old, the ids would differ here.
            if (role(model, i, "link").toMap().value("id").toString() != id)
                wrong << id;
        }
    });
    // Two links trade places at both ends of the list.
    TestAsync::await(l.links.upsertAll({links.at(3).withTitle(QStringLiteral("Zz after all")),
                                        links.at(36).withTitle(QStringLiteral("Aa before all"))}));
    // Both new titles arrive in one write, so a single update needs at least two moves, and the
    // rows are in a mixed order after the first.
    QVERIFY(TestAsync::waitUntil([&] { return moves >= 2; }));
    // Collected in a list and checked here, because a failing QCOMPARE inside the slot would only
    // leave the slot.
    QCOMPARE(wrong, QStringList());
    QCOMPARE(model.linkIds().first(), QStringLiteral("id36"));
    QCOMPARE(model.linkIds().last(), QStringLiteral("id03"));
}

// The store hands the category's links over in whatever order it reads them
// (here the reverse of the shown order, and titles equal but for case): the
// rows follow the view's sort alone, lower-cased title then id breaking ties,
// and the headers and their counts stay the same.
void TstGroupedLinkRows::orderIsTheSortNotTheWriteOrder_data()
{
    QTest::addColumn<QString>("sort");
    QTest::addColumn<bool>("byHost");
    QTest::addColumn<QString>("rows");
    // Both "Apple" and "apple" become "apple", so the id decides and "a1" comes before "a2". The
    // other titles would be out of order if case counted, with "BRAVO" and "Delta" ahead of
    // "apple".
    QTest::newRow("name ascending") << "name:asc" << false << "a1 a2 b c d e";
    // The exact reverse of the ascending order, ties included: "a2" now comes before "a1".
    QTest::newRow("name descending") << "name:desc" << false << "e d c b a2 a1";
    // Creation days run from 6 for "a1" down to 1 for "e", so newest first gives the same order as
    // the names.
    QTest::newRow("created, newest first") << "created:desc" << false << "a1 a2 b c d e";
    // The two apples are on different hosts and separate here. "b" has a www address and still
    // counts for one.example.
    QTest::newRow("by host") << "name:asc" << true << "H:one.example:3 a2 b d H:two.example:3 a1 c e";
}

void TstGroupedLinkRows::orderIsTheSortNotTheWriteOrder()
{
    QFETCH(QString, sort);
    QFETCH(bool, byHost);
    QFETCH(QString, rows);
    Library l;
    // Written one at a time, last shown first; "a1" and "a2" are "apple" in
    // two cases, created in the order they are shown when newest first.
    const QList<std::tuple<const char *, const char *, const char *, int>> written{
        {"e", "echo", "https://two.example/e", 1}, {"d", "Delta", "https://one.example/d", 2},
        {"c", "charlie", "https://two.example/c", 3}, {"b", "BRAVO", "https://www.one.example/b", 4},
        {"a2", "apple", "https://one.example/a", 5}, {"a1", "Apple", "https://two.example/a", 6}};
    // Each write is awaited before the next begins, which fixes the write order as e, d, c, b, a2,
    // a1.
    for (const auto &[id, title, url, day] : written) {
        const Instant at = Instant::fromUtc(2024, 3, day);
        TestAsync::await(l.links.upsert(Fixtures::link(id, "c", title, url).withCreatedAt(at).withUpdatedAt(at)));
    }
    // Turns the text of the data row, such as "name:asc", into the sort option. It is stored
    // before the source is created, so the first load already uses it.
    TestAsync::await(l.preferences.setSortOption("category:c", decodeSortOption(sort)));
    if (byHost)
        TestAsync::await(l.preferences.setGrouping("category:c", GroupingOption::host));
    auto sorted = l.sorted("c");
    GroupedLinkRowsModel model(sorted);
    QVERIFY(TestAsync::waitUntil([&] { return !model.isLoading(); }));
    QStringList got;
    for (int i = 0; i < model.rowCount(); ++i) {
        // Like describe, but with the link's id in place of its position, since here it matters
        // which link stands where.
        if (role(model, i, "kind").toString() == QLatin1String("header"))
            got << QStringLiteral("H:%1:%2").arg(role(model, i, "label").toString(),
                                                  role(model, i, "linkCount").toString());
        else
            got << role(model, i, "link").toMap().value("id").toString();
    }
    QCOMPARE(got.join(' '), rows);
    compareWithFullRows(model, sorted->grouped());
}

// Each field a row shows, changed alone, reaches that row (and only it).
void TstGroupedLinkRows::eachShownFieldReachesItsRow_data()
{
    // "field" selects the setter used in the test and "key" the entry read from the row's link
    // map.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    // Still sorts between "Title 05" and "Title 06", so the row changes without moving.
    QTest::newRow("title") << "title" << "title" << QVariant(QStringLiteral("Title 05 renamed"));
    QTest::newRow("description") << "description" << "description" << QVariant(QStringLiteral("a note"));
    QTest::newRow("website name") << "websiteName" << "websiteName" << QVariant(QStringLiteral("Site"));
    QTest::newRow("favicon url") << "faviconUrl" << "faviconUrl" << QVariant(QStringLiteral("https://h.example/i.png"));
    QTest::newRow("favicon path") << "faviconPath" << "faviconPath" << QVariant(QStringLiteral("icons/5.png"));
    QTest::newRow("favorite") << "isFavorite" << "isFavorite" << QVariant(true);
    QTest::newRow("open count") << "openCount" << "openCount" << QVariant(qint64(3));
    // Keeps the host h0.example and changes only the path, so nothing but the address itself
    // differs in the row.
    QTest::newRow("address, same host") << "url" << "url" << QVariant(QStringLiteral("https://h0.example/other"));
}

void TstGroupedLinkRows::eachShownFieldReachesItsRow()
{
    QFETCH(QString, field);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    Library l;
    LinkList links;
    for (int i = 0; i < 10; ++i)
        links << Fixtures::link(QStringLiteral("id%1").arg(i, 2, 10, QChar('0')), "c",
                                QStringLiteral("Title %1").arg(i, 2, 10, QChar('0')),
                                QStringLiteral("https://h0.example/%1").arg(i));
    // Every field starts with a value, so a change is one value to another.
    links[5] = links.at(5)
                   .withDescription(QStringLiteral("old note"))
                   .withWebsiteName(QStringLiteral("Old site"))
                   .withFaviconUrl(QStringLiteral("https://h.example/old.png"))
                   .withFaviconPath(QStringLiteral("icons/old.png"));
    // openCount is assigned directly on the link. It starts at 1 so that the later 3 replaces a
    // value that was already set.
    links[5].openCount = 1;
    TestAsync::await(l.links.upsertAll(links));
    GroupedLinkRowsModel model(l.sorted("c"));
    QVERIFY(TestAsync::waitUntil([&] { return !model.isLoading(); }));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);

    // Starts from a copy of the stored link, so the chosen field is the only difference in the
    // write.
    Link edited = links.at(5);
    if (field == "title")
        edited = edited.withTitle(value.toString());
    else if (field == "description")
        edited = edited.withDescription(value.toString());
    else if (field == "websiteName")
        edited = edited.withWebsiteName(value.toString());
    else if (field == "faviconUrl")
        edited = edited.withFaviconUrl(value.toString());
    else if (field == "faviconPath")
        edited = edited.withFaviconPath(value.toString());
    else if (field == "isFavorite")
        edited = edited.withIsFavorite(value.toBool());
    else if (field == "openCount")
        edited.openCount = value.toLongLong();
    else if (field == "url")
        edited = edited.withUrl(value.toString());
    TestAsync::await(l.links.upsert(edited));
    QVERIFY(TestAsync::waitUntil([&] { return changed.count() > 0; }));
    QCOMPARE(moved.count(), 0);
    // One signal for one changed field. More would make a view redraw rows that did not change.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 5);
    // Reads through the model again, so the new value must have reached the row and not only the
    // signal.
    QCOMPARE(role(model, 5, "link").toMap().value(key), value);
}

// The models need no GUI classes, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TstGroupedLinkRows)
#include "tst_grouped_link_rows.moc"

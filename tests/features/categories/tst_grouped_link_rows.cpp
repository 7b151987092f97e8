// The rows model of the grouped link list over a real library file: header
// rows and the place of each link in its group, the typed filter, and the
// minimal change that keeps rows (and so the view's scroll position) when
// one link is edited in a long list.
#include "features/categories/presentation/grouped_link_rows_model.h"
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

// The order of the members matters: they are built from top to bottom, the repositories need the
// open database, and the preferences need both stores. Destruction runs the other way round.
struct Library {
    TempLibrary lib;
    LinkRepositorySqlite links{*lib.db};
    SettingsRepositorySqlite settings{*lib.db};
    ViewPreferenceRepositorySqlite store{*lib.db};
    ViewPreferencesController preferences{settings, store};

    // Preferences are loaded before a test can set a grouping or open a list that depends on them.
    Library() { TestAsync::await(preferences.ensureLoaded()); }

    // The list works on the same link repository that the tests write to, which is how their edits
    // reach the model.
    std::shared_ptr<SortedCategoryLinks> sorted(const QString &categoryId)
    {
        return std::make_shared<SortedCategoryLinks>(links, preferences, categoryId);
    }
};

// Finds the number of a role from its name by searching the values of the role table. A name that
// is not there gives -1.
QVariant role(const GroupedLinkRowsModel &model, int row, const QByteArray &name)
{
    const int r = model.roleNames().key(name, -1);
    return model.data(model.index(row), r);
}

// "H:label:count" for a header, the position for a link row.
QString describe(const GroupedLinkRowsModel &model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i) {
        // Any kind other than "header" is described as a link row, so a group of two links reads
        // as "H:b.example:2 first last".
        if (role(model, i, "kind").toString() == QLatin1String("header"))
            out << QStringLiteral("H:%1:%2").arg(role(model, i, "label").toString(),
                                                  role(model, i, "linkCount").toString());
        else
            out << role(model, i, "position").toString();
    }
    return out.join(' ');
}

} // namespace

// Tests write links through the repository, wait until the model has loaded, and then compare its
// rows as one line of text. Filter changes are checked at once, while database edits are waited
// for through the model's signals.
class TstGroupedLinkRows : public QObject {
    Q_OBJECT
private slots:
    void rowsAndPositions_data();
    void rowsAndPositions();
    void filterKeepsMatchesInTheirGroups();
    void oneEditKeepsRowIdentity();
};

void TstGroupedLinkRows::rowsAndPositions_data()
{
    QTest::addColumn<bool>("byHost");
    QTest::addColumn<QStringList>("urls"); // titles are "t<index>", so this is also the order
    QTest::addColumn<QString>("expected");
    // A link with no neighbour in its group is "only", not "first" or "last".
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
    // The key names the category "c" that the list is opened for. Setting it before the model
    // exists means the first rows loaded are already grouped.
    if (byHost)
        TestAsync::await(l.preferences.setGrouping("category:c", GroupingOption::host));

    GroupedLinkRowsModel model(l.sorted("c"));
    QVERIFY(TestAsync::waitUntil([&] { return !model.isLoading(); }));
    QCOMPARE(describe(model), expected);
    QCOMPARE(model.isGrouped(), byHost);
    // Headers are not links: the first grouped case has six rows but a link count of 4.
    QCOMPARE(model.linkCount(), urls.size());
    // Only the very first row goes without the gap above it.
    QCOMPARE(role(model, 0, "firstRow").toBool(), true);
    for (int i = 1; i < model.rowCount(); ++i)
        QCOMPARE(role(model, i, "firstRow").toBool(), false);
    // A link row carries the fields the link row reads.
    const int linkRow = byHost ? 1 : 0;
    const QVariantMap link = role(model, linkRow, "link").toMap();
    QCOMPARE(link.value("categoryId").toString(), QStringLiteral("c"));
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

    // The text is trimmed and case is ignored, so it finds "Recipes" and "More recipes". Each is
    // now alone under its host, so both positions change to "only" and the header counts drop to
    // 1.
    model.setQuery(QStringLiteral("  RECIPE "));
    QCOMPARE(describe(model), QStringLiteral("H:a.example:1 only H:b.example:1 only"));
    QCOMPARE(model.linkCount(), 2);
    // The total ignores the filter, which lets a caller tell an empty search result from an empty
    // category.
    QCOMPARE(model.totalLinkCount(), 4);

    model.setQuery(QStringLiteral("nothing like it"));
    // A group without a match loses its header too; otherwise two rows would remain here.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.linkCount(), 0);
    QCOMPARE(model.totalLinkCount(), 4);

    // Blanks trim down to nothing, which lifts the filter and brings all four links back.
    model.setQuery(QStringLiteral("   "));
    QCOMPARE(model.linkCount(), 4);
}

void TstGroupedLinkRows::oneEditKeepsRowIdentity()
{
    Library l;
    LinkList links;
    // Numbers are padded to four digits so that text order equals number order and link 500 lands
    // in row 500. Unpadded, "Title 10" would sort before "Title 2".
    for (int i = 0; i < 1000; ++i)
        links << Fixtures::link(QStringLiteral("id%1").arg(i, 4, 10, QChar('0')), "c",
                                QStringLiteral("Title %1").arg(i, 4, 10, QChar('0')),
                                QStringLiteral("https://h%1.example/%2").arg(i % 7).arg(i));
    TestAsync::await(l.links.upsertAll(links));
    GroupedLinkRowsModel model(l.sorted("c"));
    QVERIFY(TestAsync::waitUntil([&] { return !model.isLoading(); }));
    // No grouping was set, so the seven hosts add no header rows and rows match links one to one.
    QCOMPARE(model.rowCount(), 1000);

    // A persistent index follows its row through inserts, removals and moves, but a model reset
    // makes it invalid. That makes it a direct test of row identity.
    QPersistentModelIndex watched(model.index(500));
    // The spies are attached after loading, so the signals of the first fill are not counted.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // A new description: the row stays where it is and only it changes.
    TestAsync::await(l.links.upsert(links.at(500).withDescription(QStringLiteral("edited"))));
    QVERIFY(TestAsync::waitUntil([&] { return changed.count() > 0; }));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(inserted.count() + removed.count() + moved.count(), 0);
    QCOMPARE(changed.count(), 1);
    // The first argument of dataChanged is the top left index of the changed range.
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 500);
    QCOMPARE(watched.row(), 500);
    QCOMPARE(role(model, 500, "link").toMap().value("description").toString(), QStringLiteral("edited"));

    // A new title that sorts it first: one move, no rebuild; the other rows
    // keep their identity.
    QPersistentModelIndex later(model.index(900));
    // Remembers which link row 900 holds, so that the index can be checked against it after the
    // move.
    const QString laterId = model.data(later, Qt::UserRole).toString();
    TestAsync::await(l.links.upsert(links.at(500).withTitle(QStringLiteral("AAA first"))));
    // Taking row 500 to the top pushes rows 0 to 499 down by one and leaves row 900 in place. The
    // same write also drops the "edited" description, because it starts from the unchanged link in
    // the list.
    QVERIFY(TestAsync::waitUntil([&] { return moved.count() > 0; }));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(model.data(model.index(0), Qt::UserRole).toString(), QStringLiteral("id0500"));
    QCOMPARE(model.data(later, Qt::UserRole).toString(), laterId);
    QCOMPARE(role(model, 0, "position").toString(), QStringLiteral("first"));
    // This row was "first" until the move, so the neighbours of a moved row need their position
    // refreshed as well.
    QCOMPARE(role(model, 1, "position").toString(), QStringLiteral("middle"));
}

QTEST_GUILESS_MAIN(TstGroupedLinkRows)
#include "tst_grouped_link_rows.moc"

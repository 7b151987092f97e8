// The dashboard's model over a real library file: the first content of
// every list, one opening re-running each observed link query once (and no
// category query), the rows changed in place rather than rebuilt, the first
// four favourites following the view's sort option, and the empty library
// and a trashed link.
#include "features/categories/data/category_repository_sqlite.h"
#include "features/dashboard/presentation/dashboard_model.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/settings/data/settings_repository.h"
#include "features/view_preferences/application/view_preferences_controller.h"
#include "features/view_preferences/data/view_preference_repository.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using TestAsync::await;
using TestAsync::waitUntil;

namespace {
// Declaration order matters: lib comes first because the repositories are built from *lib.db, and
// preferences comes last because it is built from settings and viewStore. Members are destroyed in
// reverse, so the database goes after everything that was built on it.
struct Library {
    TempLibrary lib;
    CategoryRepositorySqlite categories{*lib.db};
    LinkRepositorySqlite links{*lib.db};
    SettingsRepositorySqlite settings{*lib.db};
    ViewPreferenceRepositorySqlite viewStore{*lib.db};
    ViewPreferencesController preferences{settings, viewStore};
    // Hands out addresses of this struct's own members, so a Library has to outlive any
    // DashboardModel built from it. The tests get this by declaring the Library first.
    DashboardServices services() { return {&links, &categories, &preferences}; }
};

// Reads the titles through the public role names, in row order, so a test compares what a view
// would be given. An empty model yields an empty list.
QStringList titles(ObservedListModel *model)
{
    // The role number is looked up by name, so the helper does not depend on the model's role
    // enum.
    const int role = model->roleNames().key("link");
    QStringList out;
    for (int i = 0; i < model->rowCount(); ++i)
        out << model->data(model->index(i), role).toMap().value("title").toString();
    return out;
}

// Runs the event loop for the whole time instead of stopping at a condition. It is for checks that
// something does not happen, where there is no change to wait for. Each pass handles events for at
// most 10 ms, so the deadline is looked at often.
void settle(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
} // namespace

class TstDashboardModel : public QObject {
    Q_OBJECT

private slots:
    void oneOpeningOneRequeryPerList();
    void favoritesFollowTheSortOption();
    void emptyLibraryAndTrash();
};

void TstDashboardModel::oneOpeningOneRequeryPerList()
{
    Library l;
    await(l.categories.upsert(Fixtures::category("c", std::nullopt, "C")));
    LinkList all;
    // Open count and opening time rise together, so Link 19 leads both strips. Link 0 has a count
    // of 0 and no opening time. The favourites are 0, 3, 6, 9, 12, 15 and 18, which makes seven.
    for (int i = 0; i < 20; ++i)
        all << Fixtures::link(QString("l%1").arg(i), "c", QString("Link %1").arg(i))
                   .withOpenCount(i)
                   .withLastOpenedAt(i ? std::optional(Instant::fromUtc(2025, 1, 1).plusSeconds(i)) : std::nullopt)
                   .withIsFavorite(i % 3 == 0);
    await(l.links.upsertAll(all));

    DashboardModel model(l.services());
    QAbstractItemModelTester recentTester(model.recentLinks());
    QAbstractItemModelTester mostTester(model.mostUsedLinks());
    QVERIFY(waitUntil([&] { return model.filled(); }));
    // Nineteen links have been opened, but the strip stops at twelve: Link 19 down to Link 8.
    QCOMPARE(model.recentLinks()->count(), 12);
    QCOMPARE(titles(model.recentLinks()).first(), QString("Link 19"));
    QCOMPARE(titles(model.mostUsedLinks()).first(), QString("Link 19"));
    QVERIFY(!titles(model.mostUsedLinks()).contains("Link 0"));
    QCOMPARE(model.linkCount(), 20);
    QCOMPARE(model.favoriteCount(), 7);
    // The card shows four of the seven favourites, while favoriteCount above covers them all.
    QCOMPARE(model.favorites()->count(), 4);

    // The same queries by key: their deliveries are the model's re-queries.
    const QList<LiveQueryBase *> linkQueries = {l.links.watchRecentlyOpened(12).get(), l.links.watchMostUsed(12).get(),
                                                l.links.watchFavorites().get(), l.links.watchActiveCount().get(),
                                                l.links.watchFavoriteCount().get()};
    const QList<LiveQueryBase *> categoryQueries = {l.categories.watchRecentlyOpened(12).get(),
                                                    l.categories.watchActiveCount().get()};
    // Baselines are stored with the link queries first and the category queries after them, hence
    // the offset of linkQueries.size() when the second group is compared.
    QList<quint64> before;
    for (LiveQueryBase *q : linkQueries + categoryQueries)
        before << q->deliveries();
    // The counters are connected after the first fill, so they see the later updates and not the
    // initial load.
    int resets = 0;
    connect(model.recentLinks(), &QAbstractItemModel::modelReset, this, [&] { ++resets; });
    int moved = 0;
    connect(model.recentLinks(), &QAbstractItemModel::rowsMoved, this, [&] { ++moved; });

    // Link 5 is opened: it was not among the twelve, so it comes in first.
    await(l.links.upsert(all[5].withOpenCount(6).withLastOpenedAt(Instant::fromUtc(2025, 2, 1))));
    QVERIFY(waitUntil([&] { return titles(model.recentLinks()).value(0) == "Link 5"; }));
    // The wait above ends as soon as the recent strip has changed. Other queries may still be due
    // then, and a surplus second delivery would come later still, so the exact counts are read
    // after a pause.
    settle(100);
    // Link 5 is no favourite and the number of links stays the same, yet those queries are also
    // expected to deliver once more: the write counts against the links table, not against the
    // rows a query returns.
    for (int i = 0; i < linkQueries.size(); ++i)
        QCOMPARE(linkQueries[i]->deliveries(), before[i] + 1);
    for (int i = 0; i < categoryQueries.size(); ++i)
        QCOMPARE(categoryQueries[i]->deliveries(), before[linkQueries.size() + i]);
    // Link 5 came in and Link 8 dropped off the end, so the length holds at twelve.
    QCOMPARE(model.recentLinks()->count(), 12);

    // Link 10 opened again moves to the front of the strip it is in.
    await(l.links.upsert(all[10].withOpenCount(11).withLastOpenedAt(Instant::fromUtc(2025, 3, 1))));
    QVERIFY(waitUntil([&] { return titles(model.recentLinks()).value(0) == "Link 10"; }));
    // The counter has run since before Link 5 was opened. That link entered from outside the strip
    // and made no move, so the single move belongs to Link 10.
    QCOMPARE(moved, 1);
    QCOMPARE(resets, 0);
}

void TstDashboardModel::favoritesFollowTheSortOption()
{
    Library l;
    await(l.preferences.ensureLoaded());
    LinkList all;
    for (const char *title : {"delta", "Alpha", "echo", "charlie", "Bravo", "foxtrot"})
        all << Fixtures::link(QString(title).toLower(), "c", title).withIsFavorite(true);
    await(l.links.upsertAll(all));
    DashboardModel model(l.services());
    QAbstractItemModelTester tester(model.favorites());
    QVERIFY(waitUntil([&] { return model.filled(); }));
    // With no stored choice the card sorts by title ascending, and echo and foxtrot fall outside
    // the four places.
    QCOMPARE(titles(model.favorites()), QStringList({"Alpha", "Bravo", "charlie", "delta"}));
    await(l.preferences.setSortDirection("favorites", SortDirection::descending));
    QVERIFY(waitUntil([&] { return titles(model.favorites()).value(0) == "foxtrot"; }));
    // Sorting has to come before the cut to four. Reversing the four rows already shown would
    // start with delta and leave out foxtrot and echo.
    QCOMPARE(titles(model.favorites()), QStringList({"foxtrot", "echo", "delta", "charlie"}));
    // Another view's sort option leaves the card alone.
    await(l.preferences.setSortDirection("home", SortDirection::ascending));
    settle(50);
    QCOMPARE(titles(model.favorites()).value(0), QString("foxtrot"));
    // all[5] is foxtrot, the current first row, so unstarring it brings echo to the front.
    await(l.links.upsert(all[5].withIsFavorite(false)));
    QVERIFY(waitUntil([&] { return titles(model.favorites()).value(0) == "echo"; }));
}

void TstDashboardModel::emptyLibraryAndTrash()
{
    Library l;
    auto model = std::make_unique<DashboardModel>(l.services());
    QVERIFY(waitUntil([&] { return model->filled(); }));
    QVERIFY(model->statsShown());
    QVERIFY(model->emptyLibrary());
    // Zero rows and loaded are separate facts: this tells an empty strip from one that is still
    // waiting for its first result.
    QVERIFY(model->recentLinks()->loaded());
    QCOMPARE(model->recentLinks()->count(), 0);

    await(l.categories.upsert(Fixtures::category("c", std::nullopt, "C")));
    // A category without links is enough to end the empty state.
    QVERIFY(waitUntil([&] { return !model->emptyLibrary(); }));
    QCOMPARE(model->categoryCount(), 1);
    QCOMPARE(model->linkCount(), 0);

    await(l.links.upsert(Fixtures::link("l", "c", "Opened").withOpenCount(1).withLastOpenedAt(Instant::fromUtc(2025, 1, 1))));
    // The link must be seen in the strip first. Otherwise the zero waited for below could be the
    // starting state and not the effect of trashing.
    QVERIFY(waitUntil([&] { return model->recentLinks()->count() == 1; }));
    // Trashed, it leaves the strip and the counts at once.
    await(l.links.upsert(Fixtures::link("l", "c", "Opened")
                             .withOpenCount(1)
                             .withLastOpenedAt(Instant::fromUtc(2025, 1, 1))
                             .withDeletedAt(Instant::fromUtc(2025, 1, 2))));
    // The strip and the count come from separate queries that can deliver at different times, so
    // both are part of one condition.
    QVERIFY(waitUntil([&] { return model->recentLinks()->count() == 0 && model->linkCount() == 0; }));
    QVERIFY(model->recentLinks()->loaded());
}

QTEST_GUILESS_MAIN(TstDashboardModel)
#include "tst_dashboard_model.moc"

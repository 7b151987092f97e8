// The search screen's state over a real library: answers computed once per
// text and shared while shown, a failed search and its retry, the commit
// pause, and the rows the result list draws for each filter and refine text.
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/search/application/search_answers.h"
#include "features/search/application/search_query.h"
#include "features/search/presentation/search_screen_controller.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QElapsedTimer>
#include <QtTest>

using TestAsync::await;
using TestAsync::waitUntil;

namespace {
// Two categories and five links that match "kit", one trashed link and one
// link that matches nothing.
struct KitLibrary {
    // The order of these members matters. C++ builds them from top to bottom and destroys them in
    // reverse, and each one below the library is built from members above it.
    TempLibrary lib;
    CategoryRepositorySqlite categories{*lib.db};
    LinkRepositorySqlite links{*lib.db};
    SearchQuery query{categories, links};
    SearchAnswers answers{query};

    // For "kit", Kitchen and Toolkit match by name, l1, l2 and l5 by title, l3 by its address and
    // l4 by its description. That makes the 7 results the tests count on, so a change to this data
    // changes their numbers.
    KitLibrary()
    {
        await(categories.upsertAll({Fixtures::category("c1", std::nullopt, "Kitchen"),
                                    Fixtures::category("c2", std::nullopt, "Toolkit"),
                                    Fixtures::category("c3", std::nullopt, "Garden")}));
        await(links.upsertAll({Fixtures::link("l1", "c1", "Kit one", "https://a.example"),
                               Fixtures::link("l2", "c1", "Kit two", "https://b.example"),
                               Fixtures::link("l3", "c1", "Knives", "https://kit.example"),
                               Fixtures::link("l4", "c2", "Sewing", "https://c.example").withDescription("a kit"),
                               Fixtures::link("l5", "c2", "kit lower", "https://d.example"),
                               Fixtures::link("l6", "c2", "Kit trashed", "https://e.example")
                                   .withDeletedAt(Instant::fromUtc(2025, 1, 1)),
                               Fixtures::link("l7", "c3", "Roses", "https://f.example")}));
    }
};

// Any state but "loading" counts as settled, including "failed" and "prompt". Tests therefore
// check the exact state after waiting.
bool settled(const SearchScreenController &c)
{
    return c.state() != QLatin1String("loading");
}

// Writes each row as its kind, followed by a colon and its position if it has one. Header rows
// have no position, so they show as the kind alone.
QStringList kindsOf(const SearchResultRowsModel &rows)
{
    QStringList out;
    for (int i = 0; i < rows.count(); ++i) {
        const QModelIndex index = rows.index(i);
        QString entry = rows.data(index, SearchResultRowsModel::KindRole).toString();
        const QString position = rows.data(index, SearchResultRowsModel::PositionRole).toString();
        if (!position.isEmpty())
            entry += u':' + position;
        out << entry;
    }
    return out;
}
} // namespace

class TstSearchScreen : public QObject {
    Q_OBJECT

private slots:
    void oneSearchPerShownText();
    void failedSearchShowsFailureAndRetries();
    void commitWaitsForThePause();
    void rowsForFilterAndRefine_data();
    void rowsForFilterAndRefine();
    void keyboardStepsSkipHeaders();
    void largeAnswerShowsItsFirstRowsThenTheRest();
};

void TstSearchScreen::oneSearchPerShownText()
{
    // Both screens are built on the same answers object; that is what lets the second one reuse
    // what the first one found.
    KitLibrary k;
    SearchScreenController first(k.answers, nullptr);
    SearchScreenController second(k.answers, nullptr);
    first.setQuery("kit");
    first.commit();
    // This has to be checked before the event loop runs again, as the answer may arrive during the
    // wait below.
    QCOMPARE(first.state(), QString("loading"));
    QVERIFY(waitUntil([&] { return settled(first); }));
    QCOMPARE(first.state(), QString("results"));
    QCOMPARE(k.answers.computations(), 1);
    QCOMPARE(first.allCount(), 7);

    // Another screen showing the same text (blanks around it) gets the same answer.
    second.setQuery("  kit ");
    second.commit();
    // There is no wait here: the answer is already held for the first screen, so the second shows
    // it within commit().
    QCOMPARE(second.state(), QString("results"));
    QCOMPARE(k.answers.computations(), 1);

    // Refining, filtering and a trailing blank never ask the stores.
    first.setRefineText("KNI");
    first.setFilter("links");
    // "kit " trims to the committed text, so this commit changes nothing, and the refine text and
    // filter set above survive it.
    first.setQuery("kit ");
    first.commit();
    QCOMPARE(first.committedQuery(), QString("kit"));
    QCOMPARE(first.refineText(), QString("KNI"));
    QCOMPARE(first.filter(), QString("links"));
    // Of the five links only "Knives" contains "kni" when case is ignored.
    QCOMPARE(first.linkCount(), 1);
    QCOMPARE(k.answers.computations(), 1);

    // A library change does not recompute a shown answer.
    await(k.links.upsert(Fixtures::link("l8", "c3", "Kit new", "https://g.example")));
    // Gives an unwanted new search time to show up; without the pause the next check could pass
    // too early.
    QTest::qWait(50);
    // The store now has six matching links, but the shown answer still has the five it was
    // computed with.
    QCOMPARE(second.linkCount(), 5);

    // Once no screen shows "kit", its answer is dropped: asking again searches again.
    first.setQuery("kitc");
    first.commit();
    // A commit of a different text resets the refine text and the filter, unlike the commit of
    // "kit " above.
    QCOMPARE(first.refineText(), QString());
    QCOMPARE(first.filter(), QString("all"));
    second.setQuery("");
    // The second screen was the last one showing "kit", so this commit is the point where that
    // answer is let go. An empty query shows the prompt and starts no search.
    second.commit();
    QCOMPARE(second.state(), QString("prompt"));
    QVERIFY(waitUntil([&] { return settled(first); }));
    // One search for "kit" and one for "kitc".
    QCOMPARE(k.answers.computations(), 2);
    first.setQuery("kit");
    first.commit();
    QVERIFY(waitUntil([&] { return settled(first); }));
    QCOMPARE(k.answers.computations(), 3);
    // The new search reads the store again and so includes l8, which was added while the old
    // answer was on show.
    QCOMPARE(first.linkCount(), 6);
}

void TstSearchScreen::failedSearchShowsFailureAndRetries()
{
    KitLibrary k;
    // Renaming the table makes reading links fail but keeps the rows, so they are there again when
    // the name is restored.
    k.lib.rawExec("ALTER TABLE links RENAME TO links_gone");
    SearchScreenController screen(k.answers, nullptr);
    screen.setQuery("kit");
    screen.commit();
    QVERIFY(waitUntil([&] { return settled(screen); }));
    QCOMPARE(screen.state(), QString("failed"));
    // Two categories match "kit" and their table is intact, but a failure in one part fails the
    // whole answer and no partial list is shown.
    QCOMPARE(screen.rows()->count(), 0);

    // Changing the query tries again, and succeeds once the table is back.
    k.lib.rawExec("ALTER TABLE links_gone RENAME TO links");
    screen.setQuery("kit one");
    screen.commit();
    QVERIFY(waitUntil([&] { return settled(screen); }));
    QCOMPARE(screen.state(), QString("results"));
    QCOMPARE(screen.linkCount(), 1);
    // The failed search counts as well: one that failed and one that succeeded.
    QCOMPARE(k.answers.computations(), 2);
}

// The only test here that leaves the commit to the timer for typed text, so commit() must not be
// called in it.
void TstSearchScreen::commitWaitsForThePause()
{
    KitLibrary k;
    SearchScreenController screen(k.answers, nullptr);
    QElapsedTimer sinceLastKeystroke;
    // Keystrokes 100 ms apart keep pushing the commit back.
    for (const QString text : {"k", "ki", "kit"}) {
        screen.setQuery(text);
        // Restarted at each keystroke, so the time checked below runs from the last one, "kit".
        sinceLastKeystroke.start();
        QTest::qWait(100);
        // Holds only while the commit delay is longer than this 100 ms wait.
        QCOMPARE(screen.committedQuery(), QString());
    }
    QVERIFY(waitUntil([&] { return !screen.committedQuery().isEmpty(); }, 2000));
    QCOMPARE(screen.committedQuery(), QString("kit"));
    // Qt's coarse timers may fire up to 5 % early.
    QVERIFY2(sinceLastKeystroke.elapsed() >= SearchScreenController::commitDelayMs * 95 / 100,
             qPrintable(QString::number(sinceLastKeystroke.elapsed())));
    // "k" and "ki" were replaced before their pause ran out and were never searched.
    QCOMPARE(k.answers.computations(), 1);

    // Choosing a recent search commits at once, without waiting.
    screen.chooseRecent("Kitchen");
    QCOMPARE(screen.committedQuery(), QString("Kitchen"));
    QCOMPARE(screen.query(), QString("Kitchen"));
    // With nothing pending, no timer can fire later and commit a second time.
    QVERIFY(!screen.commitPending());
}

void TstSearchScreen::rowsForFilterAndRefine_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("refine");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QString>("noResultsTerm");
    // A row's position is first, middle or last within its own section, or "only" when it stands
    // alone. Headers carry none.
    const QStringList linkRows{"linksHeader", "link:first", "link:middle", "link:middle", "link:middle", "link:last"};
    // Categories come before links and each section has its own header: 3 rows and 6 rows, 9 in
    // all.
    QTest::newRow("all") << "all" << "" << (QStringList{"categoriesHeader", "category:first", "category:last"} + linkRows)
                         << "kit";
    QTest::newRow("links only") << "links" << "" << linkRows << "kit";
    QTest::newRow("categories only") << "categories" << ""
                                     << QStringList{"categoriesHeader", "category:first", "category:last"} << "kit";
    // The refine text is trimmed and matched without regard to case, which leaves Toolkit. The
    // term for the message is trimmed too but keeps the typed capitals.
    QTest::newRow("refine to one category") << "all" << "  TOOL "
                                           << QStringList{"categoriesHeader", "category:only"} << "TOOL";
    // "sew" is found in the title "Sewing". That link is in the answer for "kit" because of its
    // description, "a kit".
    QTest::newRow("refine matches a description") << "all" << "sew" << QStringList{"linksHeader", "link:only"}
                                                  << "sew";
    // Refining leaves one link and the filter then hides it. A section without entries has no
    // header either, so the list is empty.
    QTest::newRow("refine and filter leave nothing") << "categories" << "sew" << QStringList{} << "sew";
    QTest::newRow("refine matches nothing") << "all" << "zzz" << QStringList{} << "zzz";
}

void TstSearchScreen::rowsForFilterAndRefine()
{
    QFETCH(QString, filter);
    QFETCH(QString, refine);
    QFETCH(QStringList, kinds);
    QFETCH(QString, noResultsTerm);
    KitLibrary k;
    SearchScreenController screen(k.answers, nullptr);
    screen.setQuery("kit");
    screen.commit();
    QVERIFY(waitUntil([&] { return settled(screen); }));
    // The filter and refine text are set after the commit, because committing a new query would
    // reset them.
    screen.setFilter(filter);
    screen.setRefineText(refine);
    QCOMPARE(kindsOf(*screen.rows()), kinds);
    QCOMPARE(screen.nothingShown(), kinds.isEmpty());
    QCOMPARE(screen.noResultsTerm(), noResultsTerm);
    // The highlight terms carry the refine text exactly as typed: "  TOOL " keeps its blanks, and
    // an empty text is still an entry.
    QCOMPARE(screen.highlightTerms(), (QStringList{"kit", refine}));
    // The counts follow the refine text, never the filter.
    screen.setFilter("all");
    QCOMPARE(screen.allCount(), screen.categoryCount() + screen.linkCount());
    // A section adds its entries plus one header, or nothing if it is empty. Without refining that
    // is 2 + 1 + 5 + 1 = 9; for "sew" it is 0 + 1 + 1 = 2.
    QCOMPARE(screen.rows()->count(), (screen.categoryCount() ? screen.categoryCount() + 1 : 0)
                                         + (screen.linkCount() ? screen.linkCount() + 1 : 0));
}

// The rows are a header at 0, categories at 1 and 2, a header at 3 and links at 4 to 8. The row
// numbers below rest on this layout.
void TstSearchScreen::keyboardStepsSkipHeaders()
{
    KitLibrary k;
    SearchScreenController screen(k.answers, nullptr);
    screen.setQuery("kit");
    screen.commit();
    QVERIFY(waitUntil([&] { return settled(screen); }));
    const SearchResultRowsModel &rows = *screen.rows();
    // As a starting point, -1 means that no row is selected yet. Stepping forward from it passes
    // the header at 0.
    QCOMPARE(rows.nextSelectable(-1, 1), 1);
    QCOMPARE(rows.nextSelectable(2, 1), 4); // over the "Links" header
    QCOMPARE(rows.nextSelectable(4, -1), 2);
    // As a result, -1 means there is no selectable row in that direction. Stepping does not wrap
    // around at either end.
    QCOMPARE(rows.nextSelectable(1, -1), -1);
    QCOMPARE(rows.nextSelectable(8, 1), -1);
    const QVariantMap link = rows.data(rows.index(4), SearchResultRowsModel::LinkRole).toMap();
    QCOMPARE(link.value("title").toString(), QString("Kit one"));
    const QVariantMap category = rows.data(rows.index(1), SearchResultRowsModel::CategoryRole).toMap();
    QCOMPARE(category.value("name").toString(), QString("Kitchen"));
}

QTEST_GUILESS_MAIN(TstSearchScreen)
#include "tst_search_screen.moc"

// An answer larger than its first rows: they are shown (with the counts of
// the whole answer) while the rest is read, and the rest is added below them
// without replacing the rows shown, so the list keeps its place.
void TstSearchScreen::largeAnswerShowsItsFirstRowsThenTheRest()
{
    KitLibrary k;
    const int extra = SearchAnswers::firstLinks + 50;
    LinkList many;
    for (int i = 0; i < extra; ++i)
        many << Fixtures::link(QString("m%1").arg(i), "c3", QString("Kit %1").arg(i, 4, 10, QChar('0')),
                               QString("https://m.example/%1").arg(i));
    await(k.links.upsertAll(many));
    const int allLinks = extra + 6;

    SearchScreenController screen(k.answers, nullptr);
    QSignalSpy resets(screen.rows(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(screen.rows(), &QAbstractItemModel::rowsInserted);
    struct Seen {
        int rows;
        int linkCount;
        int allCount;
        QString lastPosition;
        qsizetype resets;
    };
    std::optional<Seen> first;
    connect(&screen, &SearchScreenController::stateChanged, &screen, [&] {
        if (!first && screen.state() == QLatin1String("results") && !screen.complete()) {
            const SearchResultRowsModel &rows = *screen.rows();
            first = Seen{rows.count(), screen.linkCount(), screen.allCount(),
                         rows.data(rows.index(rows.count() - 1), SearchResultRowsModel::PositionRole).toString(),
                         resets.size()};
        }
    });
    // "_" matches every row: no index narrows it.
    screen.setQuery("_");
    screen.commit();
    QVERIFY(waitUntil([&] { return screen.complete() && settled(screen); }));

    QVERIFY2(first.has_value(), "the first rows were never shown on their own");
    QCOMPARE(first->rows, 1 + 3 + 1 + SearchAnswers::firstLinks);
    QCOMPARE(first->linkCount, allLinks);
    QCOMPARE(first->allCount, 3 + allLinks);
    QCOMPARE(first->lastPosition, QStringLiteral("last"));
    // The rest came as rows added, not as new rows for the whole list.
    QCOMPARE(resets.size(), first->resets);
    QCOMPARE(inserts.size(), 1);

    // The rows in the end are those of the whole answer, read at once.
    const SearchResults whole = await(k.query.run("_"));
    QCOMPARE(screen.rows()->shown(), whole);
    QCOMPARE(screen.linkCount(), allLinks);
    const SearchResultRowsModel &rows = *screen.rows();
    QCOMPARE(rows.count(), 1 + 3 + 1 + allLinks);
    QCOMPARE(rows.data(rows.index(rows.count() - 1), SearchResultRowsModel::PositionRole).toString(),
             QStringLiteral("last"));
    QCOMPARE(rows.data(rows.index(4 + SearchAnswers::firstLinks), SearchResultRowsModel::PositionRole).toString(),
             QStringLiteral("middle"));
}

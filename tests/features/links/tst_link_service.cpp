// LinkService against a real library file: validation order and messages,
// time stamps, the change callback, restore's walk up the tree, duplicates,
// and overlapping operations on one link. Also the store queries the service
// layer relies on for search and the most-used list.
#include "features/categories/application/category_service.h"
#include "features/links/application/link_service.h"
#include "support/service_library.h"

#include <QTest>

namespace {

// The last argument is deliberately not a round value: createTrimsStampsAndCallsBack compares the
// stored link with the returned one, so a store that cut the time to whole seconds would fail
// there.
const Instant kT0 = Instant::fromUtc(2025, 3, 1, 8, 0, 0, 123456);

// A library with its stores and a link service on a hand-driven clock.
struct Library : ServiceLibrary {
    // The base is built before the members, so the database, stores, clock and id source exist by
    // the time the service below takes them. The clock starts at kT0 and moves when a test calls
    // advance().
    Library() : ServiceLibrary(kT0) { }
    LinkService service{*lib.db, links, categories, clock(), ids(), changeCounter()};

    std::optional<Link> stored(const QString &id) { return storedLink(id); }
    // Counts with raw SQL and without a filter, so trashed links are included. A test can thus
    // tell a link that was trashed from one whose row is gone.
    int linkRows() const { return lib.rawScalar(QStringLiteral("SELECT COUNT(*) FROM links")).toInt(); }
};

// The parent is only an id and need not name an existing category. The restore tests use this for
// a purged parent and for parents that form a circle.
Category trashedCategory(const QString &id, const std::optional<QString> &parent, const QString &name)
{
    Category c = Fixtures::category(id, parent, name);
    c.deletedAt = Instant::fromUtc(2025, 1, 1);
    return c;
}

using TestAsync::domainError;

} // namespace

// Qt Test runs the private slots as tests and calls a slot once per row of the slot with the same
// name plus _data. The test slots each build their own Library, so rows, clock, ids and the change
// count start afresh and the slots do not depend on their order. The usual pattern is to add
// fixtures, advance the clock, run an operation, then compare both the returned link and the
// stored one.
class TstLinkService : public QObject {
    Q_OBJECT

private slots:
    void createTrimsStampsAndCallsBack();
    void createValidation_data();
    void createValidation();
    void updateKeepsOrReplacesFields();
    void updateValidation_data();
    void updateValidation();
    void singleFieldOperations();
    void operationsOnMissingOrTrashedLink_data();
    void operationsOnMissingOrTrashedLink();
    void deleteThenRestore_data();
    void deleteThenRestore();
    void restoreStopsOnParentCycle();
    void findDuplicateInCategory();
    void overlappingOperationsKeepEveryChange();
    void searchKeepsLikeWildcards_data();
    void searchKeepsLikeWildcards();
    void mostUsedOrder();
    void openCountsStayWithinBounds_data();
    void openCountsStayWithinBounds();
};

void TstLinkService::createTrimsStampsAndCallsBack()
{
    Library l;
    l.addCategories({Fixtures::category("c1", std::nullopt, "Reading")});

    // Title and URL are given with blanks and a tab around them and must come back trimmed, while
    // the description must keep its outer blanks. The website name is left out to show that it
    // stays nullopt.
    const Link created = TestAsync::await(l.service.create("c1", "  News \t", " https://news.example/ ",
                                                           QStringLiteral("  kept as given "), std::nullopt,
                                                           QStringLiteral("https://news.example/favicon.ico")));
    // This is the first id that the source of a fresh Library hands out. Drawing another id before
    // the link's own, in the fixture or in the service, would break the comparison.
    QCOMPARE(created.id, QStringLiteral("00000000-0000-4000-8000-000000000001"));
    QCOMPARE(created.title, QStringLiteral("News"));
    QCOMPARE(created.url, QStringLiteral("https://news.example/"));
    QCOMPARE(created.description, std::optional<QString>("  kept as given "));
    QCOMPARE(created.websiteName, std::nullopt);
    QCOMPARE(created.faviconUrl, std::optional<QString>("https://news.example/favicon.ico"));
    QCOMPARE(created.isFavorite, false);
    QCOMPARE(created.createdAt, kT0);
    QCOMPARE(created.updatedAt, kT0);
    QCOMPARE(created.lastOpenedAt, std::nullopt);
    QCOMPARE(created.openCount, 0);
    QCOMPARE(created.deletedAt, std::nullopt);
    // Comparing whole links covers the fields not named above and shows that the returned record
    // is the one written.
    QCOMPARE(l.stored(created.id), std::optional<Link>(created));
    QCOMPARE(l.changes, 1);

    // No other operation announces a change.
    l.advance();
    // The order matters: opening comes before the deletion because registerOpen refuses a trashed
    // link, and restore comes last because it needs one. The count must still be the 1 left by
    // create.
    TestAsync::await(l.service.setFavorite(created.id, true));
    TestAsync::await(l.service.registerOpen(created.id));
    TestAsync::await(l.service.deleteToTrash(created.id));
    TestAsync::await(l.service.restore(created.id));
    QCOMPARE(l.changes, 1);
}

// Rows break several rules at once so that the message reveals which check ran first. The first
// row has a blank title, a blank URL and an unknown category, yet only the title is reported; the
// second has a good title, so the URL is reported before the category.
void TstLinkService::createValidation_data()
{
    QTest::addColumn<QString>("categoryId");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("message");

    // Title first, then URL, then the category.
    QTest::newRow("blank title and url") << "missing" << "   " << " " << "Link title cannot be empty.";
    QTest::newRow("blank url") << "missing" << "News" << "\t" << "Link URL cannot be empty.";
    QTest::newRow("missing category") << "missing" << "News" << "https://a.example" << "Target category not found.";
    QTest::newRow("trashed category") << "trashed" << "News" << "https://a.example" << "Target category not found.";
}

void TstLinkService::createValidation()
{
    QFETCH(QString, categoryId);
    QFETCH(QString, title);
    QFETCH(QString, url);
    QFETCH(QString, message);
    Library l;
    // Only the category "trashed" is added, so the id "missing" has no row at all. Both cases must
    // give the same message, since a trashed category is no valid target either.
    l.addCategories({trashedCategory("trashed", std::nullopt, "Old")});

    QCOMPARE(domainError(l.service.create(categoryId, title, url)), message);
    // A refused create must leave nothing behind: no row in the table and no call of the change
    // callback.
    QCOMPARE(l.linkRows(), 0);
    QCOMPARE(l.changes, 0);
}

void TstLinkService::updateKeepsOrReplacesFields()
{
    Library l;
    l.addCategories({Fixtures::category("c1", std::nullopt, "Reading")});
    Link original = Fixtures::link("l1", "c1", "Old", "https://old.example/");
    original.description = QStringLiteral("note");
    // A count other than zero shows that update carries over the fields it has no argument for,
    // instead of writing a link with default values.
    original.openCount = 4;
    l.addLinks({original});
    l.advance();

    // No URL and no description: both stay.
    const Link first = TestAsync::await(l.service.update("l1", "  New title ", true));
    QCOMPARE(first.title, QStringLiteral("New title"));
    QCOMPARE(first.url, original.url);
    QCOMPARE(first.description, original.description);
    QCOMPARE(first.isFavorite, true);
    // The clock was advanced after the fixture was stored, so this equality can hold only if
    // update stamped the link itself. createdAt must stay at the fixture's value.
    QCOMPARE(first.updatedAt, l.now);
    QCOMPARE(first.createdAt, original.createdAt);
    QCOMPARE(first.openCount, 4);

    // A given URL is trimmed; an empty description is stored as it is.
    const Link second = TestAsync::await(
        l.service.update("l1", "New title", false, QStringLiteral(" https://new.example "), QString("")));
    QCOMPARE(second.url, QStringLiteral("https://new.example"));
    // An empty string and nullopt mean different things to update: nullopt keeps the old
    // description, as in the first call, while an empty string replaces "note". Treating the two
    // alike would make it impossible to blank a description.
    QCOMPARE(second.description, std::optional<QString>(QString("")));
    QCOMPARE(second.isFavorite, false);
    QCOMPARE(l.stored("l1"), std::optional<Link>(second));
}

void TstLinkService::updateValidation_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<std::optional<QString>>("url");
    QTest::addColumn<QString>("message");

    // The lookup comes before the checks of title and URL.
    QTest::newRow("missing link, empty title") << "nope" << " " << std::optional<QString>() << "Link \"nope\" not found.";
    QTest::newRow("trashed link") << "gone" << "Title" << std::optional<QString>() << "Link \"gone\" not found.";
    // The URL in this row is valid, so the title is the only thing wrong. In the next row it is
    // the other way round: a URL that was given but is blank is an error, whereas nullopt would
    // have kept the old one.
    QTest::newRow("empty title") << "l1" << "  " << std::optional<QString>("https://x.example") << "Link title cannot be empty.";
    QTest::newRow("blank url") << "l1" << "Title" << std::optional<QString>("   ") << "Link URL cannot be empty.";
}

void TstLinkService::updateValidation()
{
    QFETCH(QString, id);
    QFETCH(QString, title);
    QFETCH(std::optional<QString>, url);
    QFETCH(QString, message);
    Library l;
    l.addCategories({Fixtures::category("c1", std::nullopt, "Reading")});
    const Link active = Fixtures::link("l1", "c1", "Old");
    const Link trashed = Fixtures::link("gone", "c1", "Gone").withDeletedAt(Instant::fromUtc(2025, 1, 1));
    l.addLinks({active, trashed});
    // With the clock moved on, a write that slipped through before the failure would show as a
    // changed updatedAt in the comparisons below. Both links are checked whichever id the row
    // uses.
    l.advance();

    QCOMPARE(domainError(l.service.update(id, title, true, url)), message);
    QCOMPARE(l.stored("l1"), std::optional<Link>(active));
    QCOMPARE(l.stored("gone"), std::optional<Link>(trashed));
}

// One link passes through the operations in turn, so later steps build on earlier ones. The clock
// is advanced before the steps so that their time stamps can be told apart.
void TstLinkService::singleFieldOperations()
{
    Library l;
    l.addCategories({Fixtures::category("c1", std::nullopt, "A"), Fixtures::category("c2", std::nullopt, "B"),
                     trashedCategory("c3", std::nullopt, "Trashed")});
    Link original = Fixtures::link("l1", "c1", "Title");
    // The name and path are filled in beforehand so that applyMetadata has something to clear
    // further down.
    original.websiteName = QStringLiteral("Site");
    original.faviconPath = QStringLiteral("/tmp/icon.png");
    l.addLinks({original});

    // Opening counts without touching updatedAt.
    l.advance();
    // Kept to show that the second opening overwrites the time of the first. The two openings must
    // give a count of 2 and the later time.
    const Instant firstOpen = l.now;
    TestAsync::await(l.service.registerOpen("l1"));
    l.advance();
    const Link opened = TestAsync::await(l.service.registerOpen("l1"));
    QCOMPARE(opened.openCount, 2);
    QCOMPARE(opened.lastOpenedAt, std::optional<Instant>(l.now));
    QVERIFY(opened.lastOpenedAt != std::optional<Instant>(firstOpen));
    QCOMPARE(opened.updatedAt, original.updatedAt);

    // Metadata replaces all three fields, none clears.
    l.advance();
    const Link withMeta = TestAsync::await(
        l.service.applyMetadata("l1", std::nullopt, QStringLiteral("https://x.example/f.ico"), std::nullopt));
    // The link had "Site" and an icon path before the call. Unlike in update, nullopt here means
    // clear, so a caller that wants to keep a value has to pass it again.
    QCOMPARE(withMeta.websiteName, std::nullopt);
    QCOMPARE(withMeta.faviconUrl, std::optional<QString>("https://x.example/f.ico"));
    QCOMPARE(withMeta.faviconPath, std::nullopt);
    QCOMPARE(withMeta.updatedAt, l.now);

    // The flag it already has still counts as a change.
    l.advance();
    const Link fav = TestAsync::await(l.service.setFavorite("l1", false));
    QCOMPARE(fav.isFavorite, false);
    QCOMPARE(fav.updatedAt, l.now);

    // Moving into the same category only stamps; into a trashed one fails.
    l.advance();
    const Link same = TestAsync::await(l.service.move("l1", "c1"));
    QCOMPARE(same.categoryId, QStringLiteral("c1"));
    QCOMPARE(same.updatedAt, l.now);
    // The clock moves before the two refused moves, so a stamp written in spite of the error would
    // make the stored link differ from "same", which carries the earlier time.
    l.advance();
    QCOMPARE(domainError(l.service.move("l1", "c3")), QStringLiteral("Target category not found."));
    QCOMPARE(domainError(l.service.move("l1", "nowhere")), QStringLiteral("Target category not found."));
    QCOMPARE(l.stored("l1"), std::optional<Link>(same));
    const Link moved = TestAsync::await(l.service.move("l1", "c2"));
    QCOMPARE(moved.categoryId, QStringLiteral("c2"));
    QCOMPARE(l.stored("l1"), std::optional<Link>(moved));
}

void TstLinkService::operationsOnMissingOrTrashedLink_data()
{
    QTest::addColumn<QString>("operation");
    // The names serve both as row labels and as the value the test branches on. update and restore
    // are absent: updateValidation covers missing and trashed links for update, and
    // restoreStopsOnParentCycle covers a missing link for restore.
    for (const char *op : {"move", "registerOpen", "applyMetadata", "setFavorite", "deleteToTrash"}) {
        QTest::newRow(op) << QString::fromLatin1(op);
    }
}

void TstLinkService::operationsOnMissingOrTrashedLink()
{
    QFETCH(QString, operation);
    Library l;
    l.addCategories({Fixtures::category("c1", std::nullopt, "A")});
    const Link trashed = Fixtures::link("gone", "c1", "Gone").withDeletedAt(Instant::fromUtc(2025, 1, 1));
    l.addLinks({trashed});
    l.advance();

    // Turns the operation's name into a call and gives back its error message. The last return
    // takes whatever name did not match before it, so a name added to the data slot needs its own
    // branch here.
    const auto run = [&](const QString &id) -> QString {
        if (operation == "move")
            return domainError(l.service.move(id, "c1"));
        if (operation == "registerOpen")
            return domainError(l.service.registerOpen(id));
        if (operation == "applyMetadata")
            return domainError(l.service.applyMetadata(id, QString("S"), std::nullopt, std::nullopt));
        if (operation == "setFavorite")
            return domainError(l.service.setFavorite(id, true));
        return domainError(l.service.deleteToTrash(id));
    };
    QCOMPARE(run("gone"), QStringLiteral("Link \"gone\" not found."));
    QCOMPARE(run("absent"), QStringLiteral("Link \"absent\" not found."));
    // The trashed link must keep its old deletion time. For deleteToTrash this means that a second
    // deletion does not stamp the link again.
    QCOMPARE(l.stored("gone"), std::optional<Link>(trashed));
    QCOMPARE(l.linkRows(), 1);
}

// A row gives the category tree, the category the link is in, and the one it must be in after
// restore. The link moves only if its own category is trashed and an active ancestor can be
// reached.
void TstLinkService::deleteThenRestore_data()
{
    QTest::addColumn<QList<Category>>("tree");
    QTest::addColumn<QString>("linkCategory");
    QTest::addColumn<QString>("expectedCategory");

    const Category a = Fixtures::category("a", std::nullopt, "A");
    QTest::newRow("active category kept") << QList<Category>{a} << "a" << "a";
    // A category without a row gives no parent to follow, so the link keeps the id "vanished"
    // instead of being moved elsewhere.
    QTest::newRow("missing category kept") << QList<Category>{a} << "vanished" << "vanished";
    // The walk goes from c (trashed) to b (trashed) to a (active) and stops there, so the link
    // ends up in a.
    QTest::newRow("trashed parent and grandparent active: into the grandparent")
        << QList<Category>{a, trashedCategory("b", "a", "B"), trashedCategory("c", "b", "C")} << "c" << "a";
    // The walk goes from c to b and then looks for "purged", which has no row. With no active
    // ancestor found, the link stays in c although c is trashed.
    QTest::newRow("trashed chain ending at a purged category: kept")
        << QList<Category>{trashedCategory("b", "purged", "B"), trashedCategory("c", "b", "C")} << "c" << "c";
    QTest::newRow("all ancestors trashed: kept")
        << QList<Category>{trashedCategory("b", std::nullopt, "B"), trashedCategory("c", "b", "C")} << "c" << "c";
}

void TstLinkService::deleteThenRestore()
{
    QFETCH(QList<Category>, tree);
    QFETCH(QString, linkCategory);
    QFETCH(QString, expectedCategory);
    Library l;
    l.addCategories(tree);
    const Link original = Fixtures::link("l1", linkCategory, "Title");
    l.addLinks({original});

    l.advance();
    // Saved because the clock advances again before restore. Deleting must put this one time into
    // both deletedAt and updatedAt, and restoring must then stamp the later time.
    const Instant deletedAt = l.now;
    TestAsync::await(l.service.deleteToTrash("l1"));
    const std::optional<Link> trashed = l.stored("l1");
    QCOMPARE(trashed->deletedAt, std::optional<Instant>(deletedAt));
    QCOMPARE(trashed->updatedAt, deletedAt);

    l.advance();
    const Link restored = TestAsync::await(l.service.restore("l1"));
    QCOMPARE(restored.categoryId, expectedCategory);
    QCOMPARE(restored.deletedAt, std::nullopt);
    QCOMPARE(restored.updatedAt, l.now);
    QCOMPARE(restored.title, original.title);
    // The link is read back as well, so the cleared deletion time and the new category are known
    // to be in the store and not just in the returned value.
    QCOMPARE(l.stored("l1"), std::optional<Link>(restored));
}

void TstLinkService::restoreStopsOnParentCycle()
{
    // Imported data: three trashed categories whose parents go round in a
    // circle. The walk must end, and the link keep its category.
    Library l;
    // The parent of x is z, that of z is y, and that of y is x again. A walk that only stopped at
    // an active category or at a missing parent would never end here.
    l.addCategories({trashedCategory("x", "z", "X"), trashedCategory("y", "x", "Y"), trashedCategory("z", "y", "Z")});
    l.addLinks({Fixtures::link("l1", "x", "Title").withDeletedAt(kT0)});
    const Link restored = TestAsync::await(l.service.restore("l1"), 5000);
    QCOMPARE(restored.categoryId, QStringLiteral("x"));
    QCOMPARE(restored.deletedAt, std::nullopt);
    QCOMPARE(domainError(l.service.restore("absent")), QStringLiteral("Link \"absent\" not found."));
}

void TstLinkService::findDuplicateInCategory()
{
    Library l;
    l.addCategories({Fixtures::category("c1", std::nullopt, "A"), Fixtures::category("c2", std::nullopt, "B")});
    l.addLinks({Fixtures::link("l1", "c1", "One", "https://www.Example.com/Page/"),
                Fixtures::link("l2", "c2", "Two", "https://other.example/x"),
                Fixtures::link("l3", "c1", "Three", "https://trashed.example/").withDeletedAt(kT0)});

    const auto found = TestAsync::await(l.service.findDuplicateInCategory("c1", " https://example.com/Page"));
    QVERIFY(found.has_value());
    QCOMPARE(found->id, QStringLiteral("l1"));
    // The path keeps its letter case.
    QCOMPARE(TestAsync::await(l.service.findDuplicateInCategory("c1", "https://example.com/page")), std::nullopt);
    // Links of another category and trashed links are no duplicates.
    QCOMPARE(TestAsync::await(l.service.findDuplicateInCategory("c1", "https://other.example/x")), std::nullopt);
    // The missing trailing slash alone would not prevent a match, as the first lookup shows, so it
    // is the trashed state that keeps l3 out.
    QCOMPARE(TestAsync::await(l.service.findDuplicateInCategory("c1", "https://trashed.example")), std::nullopt);
}

void TstLinkService::overlappingOperationsKeepEveryChange()
{
    // Four operations on one link are started before any of them finishes;
    // each writes the whole record, so a read taken before another's write
    // would drop that change.
    Library l;
    l.addCategories({Fixtures::category("c1", std::nullopt, "A"), Fixtures::category("c2", std::nullopt, "B")});
    l.addLinks({Fixtures::link("l1", "c1", "Title")});
    l.advance();

    // None of the calls is awaited until all five have been started. An opening stands at either
    // end, so a count of 2 requires the last call to have read what the first one wrote.
    auto opened = l.service.registerOpen("l1");
    auto favoured = l.service.setFavorite("l1", true);
    auto described = l.service.applyMetadata("l1", QString("Site"), std::nullopt, std::nullopt);
    auto moved = l.service.move("l1", "c2");
    auto openedAgain = l.service.registerOpen("l1");
    TestAsync::await(std::move(opened));
    TestAsync::await(std::move(favoured));
    TestAsync::await(std::move(described));
    TestAsync::await(std::move(moved));
    const Link last = TestAsync::await(std::move(openedAgain));

    const std::optional<Link> stored = l.stored("l1");
    // The result of the operation started last must equal the final record. The changes are
    // therefore applied in the order of the calls, and the last one already sees the favourite
    // flag, the site name and the new category.
    QCOMPARE(stored, std::optional<Link>(last));
    QCOMPARE(stored->openCount, 2);
    QCOMPARE(stored->isFavorite, true);
    QCOMPARE(stored->websiteName, std::optional<QString>("Site"));
    QCOMPARE(stored->categoryId, QStringLiteral("c2"));
}

void TstLinkService::searchKeepsLikeWildcards_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");

    // Titles: "100% sure", "a_b", "axb", "Cooking basics"; URL and description
    // matches are covered by "cook".
    QTest::newRow("underscore matches any one character") << "a_b" << QStringList{"a_b", "axb"};
    QTest::newRow("trailing per-cent is like none") << "axb%" << QStringList{"axb"};
    // The 1 and the e must appear in that order with anything between them; in "100% sure" the
    // part between is "00% sur".
    QTest::newRow("per-cent inside matches any run") << "1%e" << QStringList{"100% sure"};
    // The three hits come from different fields: "Cooking basics" by its title, "Recipes" by its
    // URL and "Tools" by the capitals in its description. The trashed link whose title starts with
    // "cooking" must not appear.
    QTest::newRow("blanks trimmed, case folded for A-Z")
        << "  cook " << QStringList{"Cooking basics", "Recipes", "Tools"};
    // Title order goes by character code, so digits come before capitals and capitals before small
    // letters. "Tools" therefore precedes "a_b".
    QTest::newRow("empty query gives every active link in title order")
        << "" << QStringList{"100% sure", "Cooking basics", "Recipes", "Tools", "a_b", "axb"};
}

void TstLinkService::searchKeepsLikeWildcards()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    Library l;
    Link described = Fixtures::link("l6", "c1", "Tools", "https://tools.example/");
    described.description = QStringLiteral("KNIVES FOR COOKS");
    l.addLinks({Fixtures::link("l1", "c1", "100% sure"), Fixtures::link("l2", "c1", "a_b"),
                Fixtures::link("l3", "c1", "axb"), Fixtures::link("l4", "c1", "Cooking basics"),
                Fixtures::link("l5", "c1", "Recipes", "https://cook.example/"), described,
                Fixtures::link("l7", "c1", "cooking (trashed)").withDeletedAt(kT0)});

    QStringList titles;
    for (const Link &link : TestAsync::await(l.links.search(query, false)))
        titles << link.title;
    QCOMPARE(titles, expected);
}

// The open count decides first and the time second: "five" leads although it was opened longest
// ago, and of the two links with 3 the later opened one comes first. The trashed link has the
// highest count and is still left out, as is the link never opened.
void TstLinkService::mostUsedOrder()
{
    Library l;
    Link never = Fixtures::link("never", "c1", "Never");
    Link threeOld = Fixtures::link("threeOld", "c1", "Three old").withOpenCount(3).withLastOpenedAt(
        Instant::fromUtc(2025, 1, 1));
    Link threeNew = Fixtures::link("threeNew", "c1", "Three new").withOpenCount(3).withLastOpenedAt(
        Instant::fromUtc(2025, 2, 1));
    Link five = Fixtures::link("five", "c1", "Five").withOpenCount(5).withLastOpenedAt(Instant::fromUtc(2024, 1, 1));
    Link trashed = Fixtures::link("trashed", "c1", "Trashed").withOpenCount(9).withDeletedAt(kT0);
    l.addLinks({never, threeOld, threeNew, five, trashed});

    LiveLinks live = l.links.watchMostUsed(5);
    // An observed query delivers its first result later, so value() may be dereferenced only once
    // hasValue() is true.
    QVERIFY(TestAsync::waitUntil([&] { return live->hasValue(); }));
    QStringList ids;
    for (const Link &link : *live->value())
        ids << link.id;
    QCOMPARE(ids, (QStringList{"five", "threeNew", "threeOld"}));
}

// A count another program wrote into the library reads within 0 .. 2^53,
// and opening a link or category at the top of that range keeps it there.
void TstLinkService::openCountsStayWithinBounds_data()
{
    // The stored count is text because it is pasted into an SQL statement. The other two columns
    // give the count as read and the count after one opening.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<qint64>("read");
    QTest::addColumn<qint64>("afterOpen");
    // The value is 9007199254740992. The 1 is widened before the shift because a 32-bit int cannot
    // be shifted by 53.
    const qint64 top = qint64(1) << 53;
    QTest::newRow("ordinary") << "41" << qint64(41) << qint64(42);
    // The limit is applied on reading, before the increment: -5 reads as 0 and an opening makes it
    // 1, not -4.
    QTest::newRow("negative") << "-5" << qint64(0) << qint64(1);
    QTest::newRow("one below the top") << QString::number(top - 1) << top - 1 << top;
    QTest::newRow("the top") << QString::number(top) << top << top;
    // Adding 1 to this value as it stands would overflow 64 bits. It reads as the top of the range
    // and stays there after an opening.
    QTest::newRow("largest 64-bit integer") << "9223372036854775807" << top << top;
    QTest::newRow("most negative") << "-9223372036854775808" << qint64(0) << qint64(1);
}

void TstLinkService::openCountsStayWithinBounds()
{
    QFETCH(QString, stored);
    QFETCH(qint64, read);
    QFETCH(qint64, afterOpen);
    Library l;
    l.addCategories({Fixtures::category("c1", std::nullopt, "Reading")});
    l.addLinks({Fixtures::link("l1", "c1", "One", "https://one.example")});
    // The raw updates below go past the stores, so the database is drained first; an UPDATE run
    // before the rows exist would change nothing. The statements need no WHERE, as the tables hold
    // one link and one category.
    l.lib.db->drain();
    l.lib.rawExec(QStringLiteral("UPDATE links SET open_count = %1").arg(stored));
    l.lib.rawExec(QStringLiteral("UPDATE categories SET open_count = %1").arg(stored));

    QCOMPARE(l.stored("l1")->openCount, read);
    QCOMPARE(l.storedCategory("c1")->openCount, read);
    QCOMPARE(TestAsync::await(l.service.registerOpen("l1")).openCount, afterOpen);
    // Categories count their openings by the same rule, so the row's expected value is checked
    // against both services.
    CategoryService categories(*l.lib.db, l.categories, l.links, l.clock(), l.ids());
    QCOMPARE(TestAsync::await(categories.registerOpen("c1")).openCount, afterOpen);
    // Reads the column without going through the store, whose limit on reading would hide a value
    // out of range. This shows that the limited number was written back.
    QCOMPARE(l.lib.rawScalar("SELECT open_count FROM links"), QString::number(afterOpen));
    QCOMPARE(l.lib.rawScalar("SELECT open_count FROM categories"), QString::number(afterOpen));
}

// Provides main() with a core application and no GUI. The .moc file has to be included because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstLinkService)
#include "tst_link_service.moc"

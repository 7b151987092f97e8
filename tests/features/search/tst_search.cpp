// Search: the query over the real stores, the refine/filter/commit rules,
// the recent-search list rules, its stored form and its state holder.
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/search/application/recent_searches_controller.h"
#include "features/search/application/search_query.h"
#include "features/search/domain/recent_searches.h"
#include "features/categories/domain/category_filters.h"
#include "features/links/domain/link_filters.h"
#include "features/search/domain/search_refinement.h"
#include "features/settings/data/settings_repository.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using TestAsync::await;
using namespace RecentSearches;

namespace {
// Keeps the order of the links, so comparing against an expected list checks the ordering of an
// answer as well as its contents.
QStringList titles(const QList<Link> &links)
{
    QStringList out;
    for (const Link &l : links)
        out << l.title;
    return out;
}
QStringList names(const QList<Category> &categories)
{
    QStringList out;
    for (const Category &c : categories)
        out << c.name;
    return out;
}
} // namespace

// Qt Test runs each private slot as a test, and a slot with a partner named with the suffix
// "_data" runs once per row that partner adds. Tests that need stores build their own TempLibrary
// inside the slot, so no row sees what another row wrote.
class TstSearch : public QObject {
    Q_OBJECT

private slots:
    void queryOverTheStores_data();
    void queryOverTheStores();
    void firstLinksAreTheSearchsFirst_data();
    void firstLinksAreTheSearchsFirst();
    void refineFilterAndCounts();
    void refineKeystrokesKeepTheFilterAnswer_data();
    void refineKeystrokesKeepTheFilterAnswer();
    void commitRule_data();
    void commitRule();
    void recentList_data();
    void recentList();
    void decode_data();
    void decode();
    void encodeRoundTrip();
    void controllerLoadsAddsRemovesAndClears();
    void hugeNestedValueLoadsAsNoSearches();
    void letterVariantsPreference_data();
    void letterVariantsPreference();
};

// Each row gives a query and the names and titles expected in order. Trashed entries appear in no
// expected list, although "Abc trashed" and "abc trashed" match "abc" by their text.
void TstSearch::queryOverTheStores_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QStringList>("links");
    QTest::newRow("ascii letters ignore case") << "abc" << QStringList{"Abc stuff"} << QStringList{"ABC news"};
    QTest::newRow("trimmed") << "  news " << QStringList{"News"} << QStringList{"ABC news"};
    // Both "Ärger" and "Ärzte" exist, yet the lower-case "ä" finds neither: the default search
    // ignores case for ASCII letters only. Refining an answer in memory folds accented letters
    // too, so the two rules must not be mixed up.
    QTest::newRow("accented letters must match exactly") << "ä" << QStringList{} << QStringList{};
    QTest::newRow("underscore matches any character")
        << "_" << QStringList{"Abc stuff", "News", "Ärger"} << QStringList{"ABC news", "plain", "Ärzte"};
    // The text stands only in the description of one link, and the result is listed by that link's
    // title, "plain".
    QTest::newRow("matches the description") << "secret" << QStringList{} << QStringList{"plain"};
    // A query of blanks gives an empty answer, not every row, although an empty pattern would
    // occur in any text.
    QTest::newRow("blank") << "   " << QStringList{} << QStringList{};
}

void TstSearch::queryOverTheStores()
{
    QFETCH(QString, query);
    QFETCH(QStringList, categories);
    QFETCH(QStringList, links);
    TempLibrary lib;
    CategoryRepositorySqlite categoryStore(*lib.db);
    LinkRepositorySqlite linkStore(*lib.db);
    // News is added before "Abc stuff" but is expected after it, so an answer in the order of
    // adding would fail the underscore row.
    await(categoryStore.upsertAll({Fixtures::category("c1", std::nullopt, "News"),
                                   Fixtures::category("c2", std::nullopt, "Abc stuff"),
                                   Fixtures::category("c3", std::nullopt, "Ärger"),
                                   Fixtures::category("c4", std::nullopt, "Abc trashed")
                                       .withDeletedAt(Instant::fromUtc(2025, 1, 1))}));
    await(linkStore.upsertAll({Fixtures::link("l1", "c1", "ABC news", "https://n.example"),
                               Fixtures::link("l2", "c1", "Ärzte", "https://z.example"),
                               Fixtures::link("l3", "c1", "plain", "https://p.example").withDescription("a secret"),
                               Fixtures::link("l4", "c1", "abc trashed", "https://t.example")
                                   .withDeletedAt(Instant::fromUtc(2025, 1, 1))}));
    SearchQuery search(categoryStore, linkStore);
    const SearchResults results = await(search.run(query));
    QCOMPARE(names(results.categories), categories);
    QCOMPARE(titles(results.links), links);
}

void TstSearch::firstLinksAreTheSearchsFirst_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("limit");
    // Of the 44 links the test stores, 39 are not trashed, so a limit of 7 cuts the answer and 500
    // goes past its end.
    QTest::newRow("every link, a few first") << "_" << 7;
    QTest::newRow("every link, none first") << "_" << 0;
    QTest::newRow("more asked than found") << "_" << 500;
    // 19 live links have "same" or "Same" as their title, so a cut after 3 can fall between rows
    // that only the order of adding tells apart.
    QTest::newRow("some links, cut inside equal titles") << "same" << 3;
    // The host "odd.example" is given to every fifth link. That makes 9 links, one of them trashed
    // (number 40), so the page must report a total of 8 even if it holds only 2.
    QTest::newRow("matched by the URL only") << "odd.example" << 2;
    QTest::newRow("nothing found") << "nowhere" << 5;
}

// The first rows of a large answer are shown before the rest is read: they
// must be exactly the start of the whole answer (titles ordered as SQLite
// orders UTF-8 bytes, which differs from UTF-16 order, then the order of
// adding), and the total must count the whole answer.
void TstSearch::firstLinksAreTheSearchsFirst()
{
    QFETCH(QString, query);
    QFETCH(int, limit);
    TempLibrary lib;
    LinkRepositorySqlite linkStore(*lib.db);
    // The first two titles tell the byte orders apart. In UTF-8, U+FF01 starts with EF and U+1F600
    // with F0, so the wide title comes first; in UTF-16 the emoji starts with the surrogate D83D,
    // which is below FF01, and would come first. The empty title still matches "_" through its
    // URL.
    const QStringList titles{QStringLiteral("\uFF01 wide"), QStringLiteral("\U0001F600 face"), "Zeta", "alpha",
                             "Ärzte", "same", "Same", "same", "same", "", "same"};
    // 44 links over 11 titles use each title four times, and "same" stands in the list more than
    // once, so ties are common.
    LinkList links;
    for (int i = 0; i < 44; ++i) {
        // Ids run against the order of adding, so neither id nor rowid order
        // can pass for the other.
        Link l = Fixtures::link(QString("l%1").arg(99 - i), "c1", titles[i % titles.size()],
                                QString("https://%1.example/%2").arg(i % 5 == 0 ? "odd" : "even").arg(i));
        // Trashes links 4, 13, 22, 31 and 40. The total of a page has to leave them out, just as
        // the whole answer does.
        if (i % 9 == 4)
            l = l.withDeletedAt(Instant::fromUtc(2025, 1, 1));
        links << l;
    }
    await(linkStore.upsertAll(links));
    // Both ways of comparing letters: the first links are the search's first.
    for (const bool letterVariants : {false, true}) {
        // The full search with the same flag is the reference, so the test needs no hand-written
        // order for either way of comparing letters.
        const LinkList whole = await(linkStore.search(query, letterVariants));
        const LinkSearchPage page = await(linkStore.searchFirst(query, limit, letterVariants));
        QCOMPARE(page.total, whole.size());
        // Where the index narrows the search, every row it finds costs nothing
        // more: more than the first may come, never fewer.
        QVERIFY(page.links.size() >= std::min<qsizetype>(limit, whole.size()));
        // The page may be longer than the limit, so it is compared with a start of the whole
        // answer that has the page's own length. For a page with no rows this compares two empty
        // lists, and the total is what remains checked.
        QCOMPARE(page.links, whole.mid(0, page.links.size()));
        // A page is complete exactly when no rows are left to read. That includes the query that
        // finds nothing, where zero of zero rows are present.
        QCOMPARE(page.complete(), page.links.size() == whole.size());
    }
}

// Works on an answer built in memory, without a store, because refining and filtering only select
// from rows already found.
void TstSearch::refineFilterAndCounts()
{
    SearchResults results;
    results.categories = {Fixtures::category("c1", std::nullopt, "Maps"), Fixtures::category("c2", std::nullopt, "Old maps")};
    for (int i = 0; i < 5; ++i)
        results.links << Fixtures::link(QString("l%1").arg(i), "c1", QString("Link %1").arg(i),
                                        QString("https://maps.example/%1").arg(i));
    results.links[2] = results.links[2].withDescription("Ünïcode NOTES");

    const SearchResults all = SearchRefinement::refine(results, "");
    // The counts are in the order all, categories, links: 2 categories and 5 links make 7. An
    // empty refine text keeps everything.
    QCOMPARE(SearchRefinement::countsOf(all), (SearchCounts{7, 2, 5}));
    const SearchResults linksOnly = SearchRefinement::shown(all, SearchResultFilter::links);
    QVERIFY(linksOnly.categories.isEmpty());
    QCOMPARE(linksOnly.links.size(), 5);
    QVERIFY(SearchRefinement::shown(all, SearchResultFilter::categories).links.isEmpty());

    // The blanks around the text are dropped and the case of "Ü" and "Ï" is ignored, so it finds
    // the description "Ünïcode NOTES" of link l2.
    const SearchResults refined = SearchRefinement::refine(results, "  üNÏCODE ");
    QCOMPARE(SearchRefinement::countsOf(refined), (SearchCounts{1, 0, 1}));
    QCOMPARE(refined.links.first().id, QString("l2"));
    QCOMPARE(SearchRefinement::countsOf(SearchRefinement::refine(results, "old")), (SearchCounts{1, 1, 0}));

    const SearchResults nothing = SearchRefinement::refine(results, "zzz ");
    QVERIFY(nothing.isEmpty());
    // The term reported for an empty list is the trimmed refine text. When that is blank, as in
    // the next check, the committed query is named instead.
    QCOMPARE(SearchRefinement::noResultsTerm("maps", "zzz "), QString("zzz"));
    QCOMPARE(SearchRefinement::noResultsTerm("maps", "  "), QString("maps"));
}

// Texts typed into the refine field one after another over one answer: each
// keeps exactly what the list filters keep from the whole answer, whatever
// was typed before it (a longer text only narrows the last one's rows).
void TstSearch::refineKeystrokesKeepTheFilterAnswer_data()
{
    QTest::addColumn<QStringList>("typed");
    // The second half deletes characters again, so rows dropped for "maps" have to come back for
    // "map". A refiner that only ever narrowed its last rows would lose them.
    QTest::newRow("typing on and deleting") << QStringList{"m", "ma", "map", "maps", "map", "ma", "m", ""};
    // "aps" occurs inside "maps" but does not start with it, and "x" shares nothing with "aps".
    // Neither may be answered by treating it as a longer form of the text before it.
    QTest::newRow("a text that does not extend the last") << QStringList{"maps", "aps", "x", "ps", "p"};
    QTest::newRow("capitals and blanks") << QStringList{" M", "MA ", "  map", "MAPS"};
    // Characters whose lower case is ASCII, or more than one character.
    QTest::newRow("kelvin sign and long s") << QStringList{"k", "ke", "kel", "s", "st"};
    // The lower case of U+0130 is "i" followed by the combining dot U+0307, so a title can become
    // longer when its case is folded.
    QTest::newRow("dotted capital I") << QStringList{"i", "i\u0307", "is", "ist"};
    QTest::newRow("accents and Arabic") << QStringList{"é", "ét", "ü", "مك", "مكتبة", "ة"};
    // The titles hold both "Strasse" and "Straße", which shows whether "ß" and "ss" are treated
    // the same way by the refiner and by the list filters.
    QTest::newRow("query with other characters over ASCII texts") << QStringList{"ß", "ss", "s"};
    // Where one text ends and the next begins: no match spans two.
    QTest::newRow("across the end of a text") << QStringList{"kelvin", "kelvinhttps", "inhttp", "1https", "1"};
    // QStringLiteral takes its length from the literal and so keeps the NUL. Built from a plain
    // char pointer, the first text would end after "a" and the second would be empty.
    QTest::newRow("a NUL in the text") << QStringList{QStringLiteral("a\0b"), QStringLiteral("\0"), "b"};
}

void TstSearch::refineKeystrokesKeepTheFilterAnswer()
{
    QFETCH(QStringList, typed);
    SearchResults results;
    results.categories = {Fixtures::category("c1", std::nullopt, "Maps"), Fixtures::category("c2", std::nullopt, "İstanbul"),
                          Fixtures::category("c3", std::nullopt, "مكتبة")};
    const QStringList titles{"Maps of KELVIN", "\u212Aelvin scale", "Strasse", "Stra\u00DFe", "\u017Ftone",
                             "\u0130stanbul", "Istanbul", "Été", "über", "مكتبة الروابط", "plain", "a"};
    // The URLs end in the link's index, so the typed text "1" matches links 1, 10 and 11 by URL,
    // while "1https" would match only if one text ran on into the next.
    for (qsizetype i = 0; i < titles.size(); ++i) {
        results.links << Fixtures::link(QString("l%1").arg(i), "c1", titles[i], QString("https://ex.example/%1").arg(i));
    }
    results.links[0] = results.links[0].withDescription("MAPS and notes");
    // The explicit length of 3 keeps the NUL and the "b" after it, which a conversion up to the
    // first NUL would cut off.
    results.links.last() = results.links.last().withDescription(QString::fromUtf8("a\0b", 3));
    // One object takes all the texts of a row in turn. Whatever it remembers from one text to the
    // next is what this test exercises, so it must not be created anew inside the loop.
    RefinableResults refinable(results);
    for (const QString &text : typed) {
        const QString &t = text;
        const SearchResults got = refinable.refine(t);
        // The expected answer is filtered from the full results every time and so cannot depend on
        // the texts typed earlier.
        const SearchResults want{filterCategoriesByQuery(results.categories, t), filterLinksByQuery(results.links, t)};
        QVERIFY2(got == want, qPrintable(t));
        // The one-off function must give the same answer as the object that keeps state between
        // texts.
        QVERIFY2(SearchRefinement::refine(results, t) == want, qPrintable(t));
    }
}

void TstSearch::commitRule_data()
{
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("field");
    // No value means that nothing is committed and the screen's state stays as it is. An empty
    // string is a real commit, of a cleared field.
    QTest::addColumn<std::optional<QString>>("result");
    QTest::newRow("blanks around") << "" << " maps " << std::optional<QString>("maps");
    QTest::newRow("trailing blank keeps the state") << "maps" << "maps " << std::optional<QString>();
    QTest::newRow("shorter text commits") << "maps" << "map" << std::optional<QString>("map");
    QTest::newRow("cleared field") << "maps" << "" << std::optional<QString>("");
}

void TstSearch::commitRule()
{
    QFETCH(QString, committed);
    QFETCH(QString, field);
    QFETCH(std::optional<QString>, result);
    QCOMPARE(SearchRefinement::commitQuery(committed, field), result);
}

// The expected lists have the newest search first, while the recorded texts are given in the order
// they were made.
void TstSearch::recentList_data()
{
    QTest::addColumn<QStringList>("recorded");
    QTest::addColumn<QStringList>("expected");
    // After "News" and "Maps" the list is Maps, News. Recording "news" removes the old "News" and
    // puts the new spelling in front, giving news, Maps.
    QTest::newRow("case-insensitive repeat moves to the head")
        << QStringList{"News", "Maps", "news"} << QStringList{"news", "Maps"};
    QTest::newRow("blank changes nothing") << QStringList{"a", "   ", ""} << QStringList{"a"};
    QTest::newRow("trimmed") << QStringList{"  spaced out "} << QStringList{"spaced out"};
    QStringList eleven;
    QStringList lastTen;
    for (int i = 1; i <= 11; ++i)
        eleven << QString("q%1").arg(i);
    // Counts down from 11 to 2, as the list holds ten entries with the newest first: q1 is the one
    // that falls out.
    for (int i = 11; i >= 2; --i)
        lastTen << QString("q%1").arg(i);
    QTest::newRow("eleventh drops the oldest") << eleven << lastTen;
    QTest::newRow("full unicode case") << QStringList{"ÉCOLE", "x", "école"} << QStringList{"école", "x"};
}

void TstSearch::recentList()
{
    QFETCH(QStringList, recorded);
    QFETCH(QStringList, expected);
    // Each result is the input for the next text, so a row checks a whole history and not a single
    // call.
    QStringList list;
    for (const QString &text : recorded)
        list = withRecentSearch(list, text);
    QCOMPARE(list, expected);
}

void TstSearch::decode_data()
{
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<QStringList>("expected");
    // Entries that are not strings are skipped one by one, and the strings around them keep their
    // order.
    QTest::newRow("strings and a number") << std::optional<QString>(R"(["a", 3, "b"])") << QStringList{"a", "b"};
    QTest::newRow("not json") << std::optional<QString>("news, maps") << QStringList{};
    QTest::newRow("an object") << std::optional<QString>(R"({"a": "b"})") << QStringList{};
    QTest::newRow("a string") << std::optional<QString>(R"("a")") << QStringList{};
    QTest::newRow("nested and null skipped") << std::optional<QString>(R"([null, ["x"], "ü"])") << QStringList{"ü"};
    // No stored value reads as an empty list, the same as a value that cannot be used.
    QTest::newRow("nothing stored") << std::optional<QString>() << QStringList{};
    // A value arrives with every restore and pull: beyond 64 KiB or 16
    // levels it is not parsed at all and reads as the default.
    const QString filler(64 * 1024 - 4, u'a');
    // The brackets and quotes take 4 bytes and the filler 65532, which makes exactly 65536 bytes.
    // The limit itself is still accepted.
    QTest::newRow("64 KiB") << std::optional<QString>("[\"" + filler + "\"]") << QStringList{filler};
    QTest::newRow("one byte over 64 KiB") << std::optional<QString>("[\"" + filler + "b\"]") << QStringList{};
    // 32768 letters of two bytes each plus 4 bytes of punctuation make 65540 bytes, over the
    // limit, although the text has only 32772 characters. The size has to be measured in UTF-8.
    QTest::newRow("64 KiB of UTF-8 in fewer characters")
        << std::optional<QString>("[\"" + QString(32 * 1024, u'ü') + "\"]") << QStringList{};
    // The outer array is the first level and holds depth - 1 further arrays inside one another.
    // When the value is parsed, "kept" is the only string at the top level and so the only entry.
    const auto nested = [](int depth) {
        return std::optional<QString>(QStringLiteral("[\"kept\", ") + QString(depth - 1, u'[') + QString(depth - 1, u']')
                                      + u']');
    };
    QTest::newRow("16 levels") << nested(16) << QStringList{"kept"};
    QTest::newRow("17 levels") << nested(17) << QStringList{};
    // A count of levels has to know when it is inside a string. Counting these 100 brackets would
    // reject a valid list.
    QTest::newRow("brackets inside a text are no levels")
        << std::optional<QString>("[\"" + QString(100, u'[') + "\"]") << QStringList{QString(100, u'[')};
}

void TstSearch::decode()
{
    QFETCH(std::optional<QString>, stored);
    QFETCH(QStringList, expected);
    QCOMPARE(decodeRecentSearches(stored), expected);
}

void TstSearch::encodeRoundTrip()
{
    // The entries need escapes for quotes and backslashes, and carry letters outside ASCII and an
    // emoji that takes two UTF-16 units.
    const QStringList list{"say \"hi\"", "back\\slash", "عربي", "emoji 🎉"};
    const QString stored = encodeRecentSearches(list);
    QCOMPARE(decodeRecentSearches(stored), list);
    // An empty list is written as an empty array, not as an empty text, so what is stored stays
    // valid JSON.
    QCOMPARE(encodeRecentSearches({}), QString("[]"));
}

void TstSearch::controllerLoadsAddsRemovesAndClears()
{
    TempLibrary lib;
    SettingsRepositorySqlite settings(*lib.db);
    // Written through the settings store and not the controller, so the stored value can contain
    // the stray number.
    await(settings.set("recent_searches", R"(["a", 3, "b"])"));
    RecentSearchesController controller(settings);
    // Creating the controller reads nothing. The entries stay empty until load() has finished.
    QVERIFY(controller.entries().isEmpty());
    await(controller.load());
    QCOMPARE(controller.entries(), QStringList({"a", "b"}));

    // The state changes before the write is awaited.
    auto pending = controller.add("B");
    // "B" replaces the loaded "b", since repeats ignore case, and goes to the front.
    QCOMPARE(controller.entries(), QStringList({"B", "a"}));
    await(std::move(pending));
    // The whole list is written anew, so the number 3 that was skipped on loading is no longer in
    // the stored value.
    QCOMPARE(lib.rawScalar("SELECT value FROM settings_entries WHERE key = 'recent_searches'"),
             QString(R"(["B","a"])"));

    await(controller.remove("b")); // exact comparison: nothing removed
    QCOMPARE(controller.entries(), QStringList({"B", "a"}));
    await(controller.remove("B"));
    QCOMPARE(controller.entries(), QStringList({"a"}));
    await(controller.clear());
    QVERIFY(controller.entries().isEmpty());
    // Clearing keeps the row and stores an empty array in it.
    QCOMPARE(lib.rawScalar("SELECT value FROM settings_entries WHERE key = 'recent_searches'"), QString("[]"));
}

// The value that once made every start take 1.75 GB: 40 MB of nested
// arrays, as a restored backup could bring it. The stored list reads as
// empty, and reading it takes no more than the text itself.
void TstSearch::hugeNestedValueLoadsAsNoSearches()
{
    TempLibrary lib;
    SettingsRepositorySqlite settings(*lib.db);
    // Creates the row first, because the UPDATE below changes nothing when the key does not exist.
    await(settings.set("recent_searches", "[]"));
    lib.db->drain();
    // The hex text of 20,000,000 zero bytes is 40,000,000 digits, and replacing each pair with one
    // bracket gives 20,000,000 of them. Opening and closing brackets together make the 40,000,000
    // characters checked next.
    lib.rawExec("UPDATE settings_entries SET value = replace(hex(zeroblob(20000000)), '00', '[') "
                "|| replace(hex(zeroblob(20000000)), '00', ']') WHERE key = 'recent_searches'");
    QCOMPARE(lib.rawScalar("SELECT length(value) FROM settings_entries WHERE key = 'recent_searches'"),
             QString("40000000"));

    // The peak of this process's memory, in MiB (unknown where the system
    // does not tell it).
    const auto peakMiB = []() -> long {
#ifdef Q_OS_UNIX
        // ru_maxrss is the highest value the process has reached and never goes down, so only its
        // growth between two readings says anything about the load.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss / 1024;
#else
        // Both readings are then the same and the growth is 0, so only the check of the entries
        // has any force on such a system.
        return -1;
#endif
    };
    // Read after the large value has been built, so that the memory SQLite used for building it
    // does not count towards the load.
    const long before = peakMiB();
    RecentSearchesController controller(settings);
    await(controller.load());
    QVERIFY(controller.entries().isEmpty());
    const long grownMiB = peakMiB() - before;
    // As UTF-16 the text alone takes about 76 MiB, so the bound leaves room for a few copies of it
    // but not for a parsed tree of millions of arrays.
    QVERIFY2(grownMiB < 512, qPrintable(QStringLiteral("peak memory grew by %1 MiB").arg(grownMiB)));

    // The next search written replaces the damaged value.
    await(controller.add("maps"));
    QCOMPARE(lib.rawScalar("SELECT value FROM settings_entries WHERE key = 'recent_searches'"), QString(R"(["maps"])"));
}


void TstSearch::letterVariantsPreference_data()
{
    QTest::addColumn<QString>("stored"); // empty: no row
    QTest::addColumn<bool>("loaded");
    QTest::newRow("never set: off") << "" << false;
    QTest::newRow("stored on") << "true" << true;
    QTest::newRow("stored off") << "false" << false;
    QTest::newRow("unrecognised: off") << "yes" << false;
}

void TstSearch::letterVariantsPreference()
{
    QFETCH(QString, stored);
    QFETCH(bool, loaded);
    TempLibrary lib;
    SettingsRepositorySqlite settings(*lib.db);
    // An empty text in the row stands for a setting that was never written, so no row is created
    // for it.
    if (!stored.isEmpty())
        await(settings.set("search_letter_variants", stored));
    {
        // A start of the app reads what the last run chose.
        RecentSearchesController controller(settings);
        // The spy is attached before load(), because the change it counts happens during loading.
        // The preference starts as off, so only a stored "true" gives a signal.
        QSignalSpy changed(&controller, &RecentSearchesController::letterVariantsChanged);
        await(controller.load());
        QCOMPARE(controller.letterVariants(), loaded);
        QCOMPARE(changed.size(), loaded ? 1 : 0);
        // The new value can be read at once, while the write to the store is not awaited here.
        controller.setLetterVariants(!loaded);
        QCOMPARE(controller.letterVariants(), !loaded);
    }
    // The controller has already been destroyed at the end of the block above. The write it
    // started must still arrive, and since nothing awaited it, the stored value is polled.
    QTRY_COMPARE(lib.rawScalar("SELECT value FROM settings_entries WHERE key = 'search_letter_variants'"),
                 QString(loaded ? "false" : "true"));
    // A new controller on the same settings stands for the next start and must read the flipped
    // value.
    RecentSearchesController next(settings);
    await(next.load());
    QCOMPARE(next.letterVariants(), !loaded);

    // Chosen before the stored value was read: the choice stands.
    RecentSearchesController early(settings);
    // The store now holds the opposite of this choice, so a load that overwrote it would show.
    // When the choice is off it equals the starting value, and it must still count as made:
    // comparing with the default is not enough to notice it.
    early.setLetterVariants(loaded);
    await(early.load());
    QCOMPARE(early.letterVariants(), loaded);
}

// Runs the tests with a QCoreApplication, which gives the awaited work and the polling an event
// loop without needing a display.
QTEST_GUILESS_MAIN(TstSearch)
#include "tst_search.moc"

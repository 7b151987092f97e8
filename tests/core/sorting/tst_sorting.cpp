/*
 * Exercises sort-option text, link and category sorting, and query filtering. The helpers build
 * records whose dates all fall in January 2024, and a result is reduced to its ids, so an expected
 * order reads as a plain list of strings. A slot whose name has a partner ending in _data runs
 * once for each row of that partner, fetching the columns by name. The slots share just the two
 * name options and the helpers, none of which hold changing state, so they can run in any order.
 */
#include "features/categories/domain/category_filters.h"
#include "features/categories/domain/category_sorting.h"
#include "features/links/domain/link_filters.h"
#include "features/links/domain/link_sorting.h"

#include <QTest>
#include <algorithm>

namespace {

// Works in UTC so that the expected orders do not depend on the time zone of the machine. A larger
// d gives a later instant as long as it stays within January.
Instant day(int d) { return Instant::fromUtc(2024, 1, d); }

// An empty opened means the link was never opened. The id becomes part of the URL, so a filter
// query can match a link through its id as well as through its title.
Link makeLink(const QString &id, const QString &title, Instant created = day(1), std::optional<Instant> opened = {})
{
    Link l;
    l.id = id;
    l.categoryId = QStringLiteral("c");
    l.title = title;
    l.url = QStringLiteral("https://example.com/") + id;
    l.createdAt = created;
    // Both dates get the same value, so sorting by creation or by modification gives the same
    // order for these records.
    l.updatedAt = created;
    l.lastOpenedAt = opened;
    return l;
}

// Setting pinned is what makes a category pinned; its value is the time of pinning. With the
// defaults the category is unpinned, never opened and created on day 1, which leaves name and id
// to decide most orders.
Category category(const QString &id, const QString &name, Instant created = day(1),
                  std::optional<Instant> opened = {}, std::optional<Instant> pinned = {})
{
    Category c;
    c.id = id;
    c.name = name;
    c.createdAt = created;
    c.updatedAt = created;
    c.lastOpenedAt = opened;
    c.pinnedAt = pinned;
    return c;
}

// Works for both record types because it needs nothing but an id member. The order of the items is
// kept, which is what the sorting tests compare.
template <typename T>
QStringList ids(const QList<T> &items)
{
    QStringList out;
    for (const T &item : items)
        out << item.id;
    return out;
}

// Takes its argument by value, so the caller's ascending list stays usable after the reversed copy
// is made.
QStringList reversed(QStringList list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

const SortOption kNameAsc{SortField::name, SortDirection::ascending};
const SortOption kNameDesc{SortField::name, SortDirection::descending};

} // namespace

class TestSorting : public QObject {
    Q_OBJECT

private slots:
    void decodeSortOption_data();
    void decodeSortOption();
    void encodeRoundTrip();

    void linksByNameTieOnId();
    void linksResultIndependentOfInputOrder();
    void linksCompareCodeUnits();
    void linksLongKeysAndPrefixes();
    void linksFieldTiesFallBackToKeyThenId();
    void linksByDateOpened();

    void pinnedCategoriesFirst_data();
    void pinnedCategoriesFirst();
    void pinnedCategoriesOrderedByFieldNotPinTime();
    void categoriesByDateOpened();

    void filterLinks_data();
    void filterLinks();
    void filterCategories();
};

void TestSorting::decodeSortOption_data()
{
    // The column names here must match the names given to QFETCH in decodeSortOption, and the
    // types must match exactly too.
    QTest::addColumn<std::optional<QString>>("text");
    QTest::addColumn<SortField>("field");
    QTest::addColumn<SortDirection>("direction");

    QTest::newRow("name:asc") << std::optional<QString>("name:asc") << SortField::name << SortDirection::ascending;
    QTest::newRow("created:desc") << std::optional<QString>("created:desc") << SortField::dateCreated
                                  << SortDirection::descending;
    QTest::newRow("modified:asc") << std::optional<QString>("modified:asc") << SortField::dateModified
                                  << SortDirection::ascending;
    QTest::newRow("opened:desc") << std::optional<QString>("opened:desc") << SortField::dateOpened
                                 << SortDirection::descending;
    // Everything else gives name ascending.
    const auto fallback = [](const char *name, std::optional<QString> text) {
        // The expected result is the whole default option, so a text with one good half does not
        // keep that half.
        QTest::newRow(name) << text << SortField::name << SortDirection::ascending;
    };
    // No text at all and a text without characters are separate inputs, because the column is an
    // optional string.
    fallback("none", std::nullopt);
    fallback("empty", QString());
    fallback("capital field", QStringLiteral("Name:asc"));
    // The field "opened" is valid here, yet the result is name ascending: a bad direction discards
    // the field as well.
    fallback("capital direction", QStringLiteral("opened:DESC"));
    fallback("no colon", QStringLiteral("name"));
    fallback("three parts", QStringLiteral("name:asc:x"));
    // The first two parts alone would decode to opened descending. The row fails if a decoder
    // ignores what follows the second colon.
    fallback("three parts, valid start", QStringLiteral("opened:desc:"));
    fallback("empty direction", QStringLiteral("opened:"));
    fallback("unknown field", QStringLiteral("title:desc"));
    // Blanks are not trimmed: " opened" is an unknown field, although "opened:desc" without the
    // blank decodes.
    fallback("blanks", QStringLiteral(" opened:desc"));
}

void TestSorting::decodeSortOption()
{
    QFETCH(std::optional<QString>, text);
    QFETCH(SortField, field);
    QFETCH(SortDirection, direction);
    // The leading :: is needed because the slot has the same name and would hide the free
    // function. The extra parentheses keep the comma inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(::decodeSortOption(text), (SortOption{field, direction}));
}

void TestSorting::encodeRoundTrip()
{
    // A default-constructed option is also the one that decoding falls back to.
    QCOMPARE(encodeSortOption(SortOption{}), QStringLiteral("name:asc"));
    QCOMPARE(encodeSortOption({SortField::dateModified, SortDirection::descending}), QStringLiteral("modified:desc"));
    // Four fields times two directions gives eight options, each of which must survive encoding
    // and decoding unchanged.
    for (SortField f : {SortField::name, SortField::dateCreated, SortField::dateModified, SortField::dateOpened}) {
        for (SortDirection d : {SortDirection::ascending, SortDirection::descending}) {
            const SortOption option{f, d};
            QCOMPARE(::decodeSortOption(encodeSortOption(option)), option);
        }
    }
}

void TestSorting::linksByNameTieOnId()
{
    // "A" and "a" have the same key; the id decides between them.
    const QList<Link> links = {makeLink("1", "b"), makeLink("3", "A"), makeLink("2", "a")};
    const QStringList asc = ids(sortLinks(links, kNameAsc));
    // The keys are b, a and a for ids 1, 3 and 2. The two a keys tie, so id 2 precedes id 3, and 1
    // follows with b.
    QCOMPARE(asc, (QStringList{"2", "3", "1"}));
    // Descending must be the exact mirror, ties included: 1, 3, 2. Sorting stably on a reversed
    // key alone would not guarantee that.
    QCOMPARE(ids(sortLinks(links, kNameDesc)), reversed(asc));
    // The input is left alone.
    QCOMPARE(ids(links), (QStringList{"1", "3", "2"}));
}

void TestSorting::linksResultIndependentOfInputOrder()
{
    QList<Link> links = {makeLink("a", "Same"), makeLink("b", "same"), makeLink("c", "SAME"), makeLink("d", "other")};
    const QStringList expected = ids(sortLinks(links, kNameAsc));
    QCOMPARE(expected, (QStringList{"d", "a", "b", "c"}));
    // std::next_permutation stops after the last permutation in its order, so the walk has to
    // begin with the smallest one to visit all 4! = 24 input orders. Both lambdas must define the
    // same order.
    std::sort(links.begin(), links.end(), [](const Link &x, const Link &y) { return x.id < y.id; });
    do {
        QCOMPARE(ids(sortLinks(links, kNameAsc)), expected);
    } while (std::next_permutation(links.begin(), links.end(),
                                   [](const Link &x, const Link &y) { return x.id < y.id; }));
}

void TestSorting::linksCompareCodeUnits()
{
    // U+1F600 is stored as the surrogates D83D DE00, which come before U+FF41
    // code unit by code unit, though the code point is larger. Full
    // lower-casing turns the capital fullwidth A into U+FF41.
    const QList<Link> links = {makeLink("fw", QStringLiteral("\uFF21")), makeLink("emoji", QStringLiteral("\U0001F600")),
                               makeLink("z", "z")};
    // The first code units are 007A, D83D and FF41, in that order. Comparing by code point would
    // put the emoji last, since 1F600 is larger than FF41.
    QCOMPARE(ids(sortLinks(links, kNameAsc)), (QStringList{"z", "emoji", "fw"}));
}

void TestSorting::linksLongKeysAndPrefixes()
{
    // Keys that agree in their first eight units, and keys that are prefixes
    // of others: a shorter key comes first.
    const QList<Link> links = {makeLink("1", "Shopping list B"), makeLink("2", "shopping list a"),
                               makeLink("3", "Shopping"), makeLink("4", "shopping list"), makeLink("5", "Shop"),
                               makeLink("6", QStringLiteral("shopping\u00A0"))};
    // "shop" is a prefix of "shopping", which is a prefix of "shopping list". Ids 2 and 1 differ
    // in their last letter. The no-break space 00A0 is larger than the plain space 0020, so 6
    // comes last; trimming it away would make it tie with "Shopping" instead.
    QCOMPARE(ids(sortLinks(links, kNameAsc)), (QStringList{"5", "3", "4", "2", "1", "6"}));
}

void TestSorting::linksFieldTiesFallBackToKeyThenId()
{
    const QList<Link> links = {makeLink("4", "beta", day(2)), makeLink("3", "Alpha", day(2)), makeLink("2", "alpha", day(2)),
                               makeLink("1", "zeta", day(1))};
    const SortOption createdAsc{SortField::dateCreated, SortDirection::ascending};
    const QStringList asc = ids(sortLinks(links, createdAsc));
    // Id 1 has the earliest date in spite of its name. The other three share day 2, so the key
    // puts both alphas before beta, and the id puts 2 before 3.
    QCOMPARE(asc, (QStringList{"1", "2", "3", "4"}));
    // Descending reverses the ties as well.
    QCOMPARE(ids(sortLinks(links, createdAsc.withDirection(SortDirection::descending))), reversed(asc));
}

void TestSorting::linksByDateOpened()
{
    const QList<Link> links = {makeLink("late", "a", day(1), day(20)), makeLink("never", "b"),
                               makeLink("early", "c", day(1), day(10))};
    const SortOption openedAsc{SortField::dateOpened, SortDirection::ascending};
    // A link without an opening date ranks below every date. The titles a, b, c would give late,
    // never, early, so the expected order cannot come from the names.
    QCOMPARE(ids(sortLinks(links, openedAsc)), (QStringList{"never", "early", "late"}));
    QCOMPARE(ids(sortLinks(links, openedAsc.withDirection(SortDirection::descending))),
             (QStringList{"late", "early", "never"}));
}

void TestSorting::pinnedCategoriesFirst_data()
{
    QTest::addColumn<SortOption>("option");
    const std::pair<const char *, SortField> fields[] = {{"name", SortField::name},
                                                         {"created", SortField::dateCreated},
                                                         {"modified", SortField::dateModified},
                                                         {"opened", SortField::dateOpened}};
    // Yields eight rows, one for each field and direction, so that pinning is tested against every
    // sort option.
    for (const auto &[name, field] : fields) {
        QTest::newRow(qPrintable(QStringLiteral("%1 asc").arg(name))) << SortOption{field, SortDirection::ascending};
        QTest::newRow(qPrintable(QStringLiteral("%1 desc").arg(name)))
            << SortOption{field, SortDirection::descending};
    }
}

void TestSorting::pinnedCategoriesFirst()
{
    QFETCH(SortOption, option);
    // Unpinned ones on both sides of the pinned X in every field.
    const QList<Category> categories = {
        category("y1", "a", day(1), day(1)),
        category("x", "m", day(5), day(5), day(9)),
        category("y2", "z", day(9), day(9)),
    };
    const QList<Category> sorted = sortCategories(categories, option);
    // X holds the middle value in each field, so it would land between the other two if pinning
    // were ignored.
    QCOMPARE(sorted.first().id, QStringLiteral("x"));
    const QStringList rest = ids(sorted).mid(1);
    // Direction still applies to the unpinned rest: y1 has the smaller name and the earlier dates,
    // so it leads when ascending and trails when descending.
    QCOMPARE(rest, (option.direction == SortDirection::ascending ? QStringList{"y1", "y2"} : QStringList{"y2", "y1"}));
}

void TestSorting::pinnedCategoriesOrderedByFieldNotPinTime()
{
    const QList<Category> categories = {
        category("u", "a"),
        category("p2", "c", day(1), {}, day(1)),
        category("p1", "b", day(1), {}, day(7)),
    };
    // P2 was pinned on day 1 and p1 on day 7, yet p1 leads because b precedes c. The pin time just
    // decides membership in the pinned group.
    QCOMPARE(ids(sortCategories(categories, kNameAsc)), (QStringList{"p1", "p2", "u"}));
    // Reversing the direction swaps p1 and p2 but leaves u last, although its name a would also be
    // last without pinning.
    QCOMPARE(ids(sortCategories(categories, kNameDesc)), (QStringList{"p2", "p1", "u"}));
}

void TestSorting::categoriesByDateOpened()
{
    // Never opened comes before every opened category, even one opened at
    // the epoch, and two never-opened ones fall back to their names.
    const QList<Category> categories = {
        category("epoch", "a", day(1), Instant()),
        category("never-b", "b"),
        category("later", "c", day(1), day(3)),
        category("never-a", "A"),
    };
    const SortOption openedAsc{SortField::dateOpened, SortDirection::ascending};
    // Treating a missing date as the epoch would make "epoch" tie with "never-a" on date and on
    // key a, and the smaller id "epoch" would then come first. The expected order rules that out.
    QCOMPARE(ids(sortCategories(categories, openedAsc)), (QStringList{"never-a", "never-b", "epoch", "later"}));
    // None of these is pinned, so descending is the full mirror of ascending.
    QCOMPARE(ids(sortCategories(categories, openedAsc.withDirection(SortDirection::descending))),
             (QStringList{"later", "epoch", "never-b", "never-a"}));
}

void TestSorting::filterLinks_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("kept");

    // The query is trimmed before matching, and an empty query filters nothing out.
    QTest::newRow("blank query keeps all") << "   " << QStringList{"news", "docs", "plain"};
    QTest::newRow("title, any case") << "  NEWS " << QStringList{"news"};
    // The other two links keep their example.com URLs from makeLink, so this text occurs in docs
    // alone.
    QTest::newRow("url") << "example.org" << QStringList{"docs"};
    QTest::newRow("description only") << "manual" << QStringList{"docs"};
    // Each URL contains "example", so a single e matches all three, and the result keeps the order
    // of the input.
    QTest::newRow("several, input order") << "e" << QStringList{"news", "docs", "plain"};
    QTest::newRow("no match") << "nothing" << QStringList{};
}

void TestSorting::filterLinks()
{
    QFETCH(QString, query);
    QFETCH(QStringList, kept);
    Link news = makeLink("news", "Daily News");
    Link docs = makeLink("docs", "Reference").withUrl("https://example.org/ref").withDescription("The MANUAL");
    // A link without a description must still be searchable by its other fields.
    Link plain = makeLink("plain", "Plain").withDescription(std::nullopt);
    QCOMPARE(ids(filterLinksByQuery({news, docs, plain}, query)), kept);
}

void TestSorting::filterCategories()
{
    const QList<Category> categories = {category("1", "Work Stuff"), category("2", "Ärger"), category("3", "Home")};
    QCOMPARE(ids(filterCategoriesByQuery(categories, "  STUFF")), (QStringList{"1"}));
    // Matching lower-case ä against Ä needs Unicode case handling; folding the ASCII letters alone
    // would miss it.
    QCOMPARE(ids(filterCategoriesByQuery(categories, "är")), (QStringList{"2"}));
    // The o is found inside "Work" and "Home", so a match may start anywhere in the name.
    QCOMPARE(ids(filterCategoriesByQuery(categories, "o")), (QStringList{"1", "3"}));
    QCOMPARE(ids(filterCategoriesByQuery(categories, "")), (QStringList{"1", "2", "3"}));
}

// Runs the slots without creating an application object, which suffices because nothing here needs
// an event loop.
QTEST_APPLESS_MAIN(TestSorting)
#include "tst_sorting.moc"

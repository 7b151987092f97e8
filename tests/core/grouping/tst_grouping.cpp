/*
 * Tests how a flat list of links becomes groups, and how those groups are read back as one
 * numbered sequence of header and link rows. Most tests build groups by hand or through
 * groupLinks(), turn every row into a short text with rowTexts() and compare the whole sequence,
 * so count, order and content are checked together. The last table checks the host label that host
 * grouping shows. The tests share only the stateless helpers in the unnamed namespace.
 */
#include "features/links/domain/link_grouping.h"

#include <QTest>

namespace {

// The id doubles as the title and the category is fixed, so tests need to tell links apart by id
// and URL only.
Link makeLink(const QString &id, const QString &url)
{
    Link l;
    l.id = id;
    l.categoryId = QStringLiteral("c");
    l.title = id;
    l.url = url;
    return l;
}

QStringList ids(const QList<Link> &links)
{
    QStringList out;
    for (const Link &l : links)
        out << l.id;
    return out;
}

// The rows as short texts: "[label:count]" for a header, the id for a link.
QStringList rowTexts(const GroupedLinks &grouped)
{
    QStringList out;
    // Reading goes through rowCount() and rowAt() alone, as a view would, so a wrong count or a
    // wrong lookup both show up in the texts.
    for (qsizetype i = 0; i < grouped.rowCount(); ++i) {
        const GroupedLinkRow row = grouped.rowAt(i);
        // get_if gives null when the row holds the other alternative; std::get below would then
        // throw if the row were not a link either.
        if (const auto *header = std::get_if<LinkGroupHeaderRow>(&row))
            out << QStringLiteral("[%1:%2]").arg(header->label).arg(header->linkCount);
        else
            out << std::get<LinkItemRow>(row).link.id;
    }
    return out;
}

} // namespace

class TestGrouping : public QObject {
    Q_OBJECT

private slots:
    void rowsOfTwoLabelledGroups();
    void rowAtMatchesGroupsInOrder();
    void rowAtOutOfRangeThrows();
    void noneIsOneGroupWithoutHeaders();
    void hostGroupsMergeWwwAndCase();
    void hostGroupsOrderedByKeyWithEmptyFirst();
    void hostLabel_data();
    void hostLabel();
};

void TestGrouping::rowsOfTwoLabelledGroups()
{
    const GroupedLinks grouped({LinkGroup{QStringLiteral("a.com"), {makeLink("1", "x"), makeLink("2", "x")}},
                                LinkGroup{QStringLiteral("b.com"), {makeLink("3", "x"), makeLink("4", "x"), makeLink("5", "x")}}});
    // Two headers, two links and three links make 7 rows; the second header comes after 1 + 2
    // rows, at index 3.
    QCOMPARE(grouped.rowCount(), 7);
    QVERIFY(!grouped.isEmpty());
    QCOMPARE(grouped.rowAt(0), GroupedLinkRow(LinkGroupHeaderRow{"a.com", 2}));
    QCOMPARE(grouped.rowAt(3), GroupedLinkRow(LinkGroupHeaderRow{"b.com", 3}));
    QCOMPARE(rowTexts(grouped), (QStringList{"[a.com:2]", "1", "2", "[b.com:3]", "3", "4", "5"}));
}

void TestGrouping::rowAtMatchesGroupsInOrder()
{
    // Many groups of uneven sizes, with and without labels, including a
    // labelled group without links and an unlabelled one without links: the
    // bisection must land on the same rows as walking the groups.
    const int sizes[] = {2, 0, 3, 1, 0, 0, 4, 1, 2, 0, 5, 1, 1, 3};
    // The 14 groups hold 23 links and 9 of them have a label, so 32 rows are expected.
    QList<LinkGroup> groups;
    QStringList expected;
    int next = 0;
    for (int g = 0; g < int(std::size(sizes)); ++g) {
        LinkGroup group;
        // Groups 1, 4, 7, 10 and 13 stay unlabelled. Groups 1 and 4 are also empty and take no row
        // at all, while the empty labelled groups 5 and 9 each take one header row, such as
        // "[g5:0]".
        if (g % 3 != 1)
            group.label = QStringLiteral("g%1").arg(g);
        // The counter runs on across groups, so each id occurs once and a row taken from the wrong
        // group cannot match by chance.
        for (int i = 0; i < sizes[g]; ++i)
            group.links << makeLink(QString::number(next++), "x");
        if (group.label)
            expected << QStringLiteral("[%1:%2]").arg(*group.label).arg(group.links.size());
        expected << ids(group.links);
        groups << group;
    }
    const GroupedLinks grouped(groups);
    QCOMPARE(grouped.rowCount(), expected.size());
    QCOMPARE(rowTexts(grouped), expected);
}

void TestGrouping::rowAtOutOfRangeThrows()
{
    const GroupedLinks grouped({LinkGroup{std::nullopt, {makeLink("1", "x")}}});
    // A single unlabelled link is one row, so index 1 is the first one past the end.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grouped.rowAt(1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grouped.rowAt(-1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, GroupedLinks().rowAt(0));
}

void TestGrouping::noneIsOneGroupWithoutHeaders()
{
    // The first and third links share a host, yet the input order b, a, c must survive when no
    // grouping is asked for.
    const QList<Link> links = {makeLink("b", "https://b.com"), makeLink("a", "https://a.com"), makeLink("c", "https://b.com")};
    const GroupedLinks grouped = groupLinks(links, GroupingOption::none);
    QCOMPARE(grouped.groups().size(), 1);
    QCOMPARE(grouped.groups().first().label, std::nullopt);
    QCOMPARE(rowTexts(grouped), (QStringList{"b", "a", "c"}));

    const GroupedLinks empty = groupLinks({}, GroupingOption::none);
    QVERIFY(empty.isEmpty());
    QCOMPARE(empty.rowCount(), 0);
    QVERIFY(groupLinks({}, GroupingOption::host).isEmpty());
}

void TestGrouping::hostGroupsMergeWwwAndCase()
{
    const QList<Link> links = {
        makeLink("1", "https://www.example.com/a"),
        makeLink("2", "http://example.com/b"),
        makeLink("3", "EXAMPLE.COM/c"),
        makeLink("4", "https://other.org"),
    };
    const GroupedLinks grouped = groupLinks(links, GroupingOption::host);
    QCOMPARE(rowTexts(grouped), (QStringList{"[example.com:3]", "1", "2", "3", "[other.org:1]", "4"}));
}

void TestGrouping::hostGroupsOrderedByKeyWithEmptyFirst()
{
    // A text without a host is its own label, keeping its case; the label of
    // a group is its first link's. A blank URL has the empty host.
    const QList<Link> links = {
        makeLink("z", "https://zeta.io/1"),
        makeLink("p1", "Intranet Page"),
        makeLink("b", "   "),
        makeLink("p2", "intranet page"),
        makeLink("a", "https://alpha.io"),
        makeLink("z2", "https://www.zeta.io/2"),
    };
    // The order follows the case-folded key, not the shown label: by code unit "Intranet Page"
    // would sort before "alpha.io" because capitals come first, yet it is expected after it.
    const GroupedLinks grouped = groupLinks(links, GroupingOption::host);
    QCOMPARE(rowTexts(grouped), (QStringList{"[:1]", "b", "[alpha.io:1]", "a", "[Intranet Page:2]", "p1", "p2",
                                             "[zeta.io:2]", "z", "z2"}));
}

void TestGrouping::hostLabel_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("label");

    QTest::newRow("www removed") << "https://www.example.com/x" << "example.com";
    // The prefix goes even when a single label is left over.
    QTest::newRow("www of two labels removed too") << "https://www.example" << "example";
    QTest::newRow("no scheme") << "www.news.org/today" << "news.org";
    QTest::newRow("only one www") << "https://www.www.a.com" << "www.a.com";
    // Without a host the trimmed text itself is the label, inner space included.
    QTest::newRow("no host") << "  some notes " << "some notes";
}

void TestGrouping::hostLabel()
{
    QFETCH(QString, url);
    QFETCH(QString, label);
    QCOMPARE(groupingHostLabel(url), label);
}

QTEST_APPLESS_MAIN(TestGrouping)
#include "tst_grouping.moc"

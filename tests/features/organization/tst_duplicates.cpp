// Duplicate finding: grouping by the normalised address, the split by
// category, the worst-first order, the proposed keeper and the counted texts.
#include "features/organization/domain/duplicate_report.h"
#include "core/utils/url_normalizer.h"
#include "features/organization/domain/duplicate_texts.h"
#include "support/temp_library.h"

#include <QtTest>

namespace {
// Feeds hand-made links to findDuplicates, with no database involved, and checks the groups it
// reports. Every link gets its id as title and a creation day in January 2024, so age, favourite
// mark and description are set by the arguments alone. The report holds two lists: one groups
// copies across the whole library, the other only those sharing a category. The wording tests at
// the end are separate and check singular and plural forms.
Link made(const QString &id, const QString &category, const QString &url, int day, bool favorite = false,
          std::optional<QString> description = std::nullopt)
{
    return Fixtures::link(id, category, id, url)
        .withCreatedAt(Instant::fromUtc(2024, 1, day))
        .withIsFavorite(favorite)
        .withDescription(std::move(description));
}

// Keeps the group's own order, so comparing the result also checks how its links are sorted.
QStringList idsOf(const DuplicateGroup &g)
{
    QStringList out;
    for (const Link &l : g.links)
        out << l.id;
    return out;
}
} // namespace

class TstDuplicates : public QObject {
    Q_OBJECT

private slots:
    void threeCopiesInTwoCategories();
    void worstFirstThenByKey();
    void oldestFirstWithIdTieBreak();
    void suggestedKeeper_data();
    void suggestedKeeper();
    void texts_data();
    void texts();
};

void TstDuplicates::threeCopiesInTwoCategories()
{
    // Listed out of age order on purpose of the check: x1, x2 and x3 differ only in www, letter
    // case, closing slash and fragment, which normalising removes. "solo" has another path and
    // forms no group.
    const QList<Link> links{
        made("x3", "B", "https://example.com/page#top", 3),
        made("solo", "A", "https://example.com/other", 1),
        made("x1", "A", "https://www.Example.com/page/", 1),
        made("x2", "A", "HTTPS://example.com/page", 2),
    };
    const DuplicateReport report = findDuplicates(links);
    QCOMPARE(report.acrossCategories.size(), 1);
    const DuplicateGroup &all = report.acrossCategories.first();
    QCOMPARE(all.count(), 3);
    QCOMPARE(idsOf(all), QStringList({"x1", "x2", "x3"}));
    // Category A holds x1 and x2. B holds x3 alone, and a single link is not a duplicate, so only
    // one group is left.
    QCOMPARE(report.withinCategories.size(), 1);
    QCOMPARE(report.withinCategories.first().key, all.key);
    QCOMPARE(idsOf(report.withinCategories.first()), QStringList({"x1", "x2"}));
    QCOMPARE(all.othersThan("x2"), (QSet<QString>{"x1", "x3"}));
}

void TstDuplicates::worstFirstThenByKey()
{
    const QList<Link> links{
        made("b1", "C", "https://b.example/", 1), made("b2", "C", "https://b.example", 2),
        made("a1", "C", "https://a.example/", 1), made("a2", "D", "https://a.example", 2),
        made("c1", "C", "https://c.example/", 1), made("c2", "D", "https://c.example", 2),
        made("c3", "D", "https://c.example/#x", 3),
    };
    const DuplicateReport report = findDuplicates(links);
    QStringList keys;
    for (const DuplicateGroup &g : report.acrossCategories)
        keys << g.key;
    // The expected keys come from the normaliser itself, so the test does not depend on what a
    // normalised address looks like.
    const QString a = UrlNormalizer::normalize("https://a.example");
    const QString b = UrlNormalizer::normalize("https://b.example");
    const QString c = UrlNormalizer::normalize("https://c.example");
    // c has three copies and comes first; a and b have two each and follow in key order.
    QCOMPARE(keys, QStringList({c, a, b}));
    // Within categories: c (2 in D) and b (2 in C); a is split 1 + 1 and drops out.
    keys.clear();
    for (const DuplicateGroup &g : report.withinCategories)
        keys << g.key;
    QCOMPARE(keys, QStringList({b, c}));
    // One copy of each group is not extra: (3 - 1) + (2 - 1) + (2 - 1) = 4.
    QCOMPARE(DuplicateReport::extraCopies(report.acrossCategories), 4);
}

void TstDuplicates::oldestFirstWithIdTieBreak()
{
    const QList<Link> links{made("m", "A", "https://x.example", 5), made("k", "A", "https://x.example", 5),
                            made("z", "A", "https://x.example", 4)};
    // z is a day older and leads. k and m share a creation time, so the lower id goes first
    // although m was passed in first.
    QCOMPARE(idsOf(findDuplicates(links).acrossCategories.first()), QStringList({"z", "k", "m"}));
}

// The rows give the ranking: favourite first, then a description, then the older creation time,
// then the lower id. Each row lets the stronger rule win against at least one weaker one, or
// leaves only the last rules to decide.
void TstDuplicates::suggestedKeeper_data()
{
    QTest::addColumn<QList<Link>>("links");
    QTest::addColumn<QString>("keeper");
    const QString url = "https://k.example";
    QTest::newRow("oldest when nothing else differs")
        << QList<Link>{made("n1", "A", url, 1), made("n2", "A", url, 2)} << "n1";
    // n1 is both older and described, and still loses to the favourite.
    QTest::newRow("favourite even when newest")
        << QList<Link>{made("n1", "A", url, 1, false, "described"), made("n2", "A", url, 9, true)} << "n2";
    // n2's description is only spaces and counts as none; otherwise n2, being older than n3, would
    // be proposed.
    QTest::newRow("description beats age")
        << QList<Link>{made("n1", "A", url, 1), made("n2", "A", url, 2, false, "  "),
                       made("n3", "A", url, 3, false, "notes")}
        << "n3";
    QTest::newRow("among favourites the described one")
        << QList<Link>{made("n1", "A", url, 1, true), made("n2", "A", url, 2, true, "notes")} << "n2";
    QTest::newRow("same time, lower id")
        << QList<Link>{made("n9", "A", url, 1), made("n3", "A", url, 1)} << "n3";
}

void TstDuplicates::suggestedKeeper()
{
    QFETCH(QList<Link>, links);
    QFETCH(QString, keeper);
    const DuplicateReport report = findDuplicates(links);
    QCOMPARE(report.acrossCategories.size(), 1);
    QCOMPARE(report.acrossCategories.first().suggestedKeeperId(), keeper);
}

void TstDuplicates::texts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    // Two groups of 3 and 2 links: 2 duplicates and 3 extra copies.
    QTest::newRow("summary") << DuplicateTexts::summary(2, 3) << "2 duplicates · 3 extra copies";
    QTest::newRow("summary one") << DuplicateTexts::summary(1, 1) << "1 duplicate · 1 extra copy";
    QTest::newRow("copies 2") << DuplicateTexts::copies(2) << "2 copies";
    QTest::newRow("copies 5") << DuplicateTexts::copies(5) << "5 copies";
    // The number is that of the copies to be deleted; the one kept is not included.
    QTest::newRow("keep 1") << DuplicateTexts::keepAction(1) << "Delete 1 copy";
    QTest::newRow("keep 4") << DuplicateTexts::keepAction(4) << "Delete 4 copies";
}

// The texts are already built when the table is filled, so only the comparison is left to do here.
void TstDuplicates::texts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

QTEST_GUILESS_MAIN(TstDuplicates)
#include "tst_duplicates.moc"

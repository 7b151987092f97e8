// Category suggestions for a captured address, worked out over a real
// library file: which links count for a website, the order of the counted
// categories, the fill-up with recently opened ones, and which host texts
// are looked for at all.
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/organization/application/category_suggestion_service.h"
#include "features/organization/domain/category_suggestions.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QtTest>

using TestAsync::await;

namespace {

Instant day(int d)
{
    return Instant::fromUtc(2024, 3, d, 9, 0, 0);
}

// "Name" (never opened) or "Name@D" (last opened on day D of the month).
Category categoryFrom(const QString &entry)
{
    const QStringList parts = entry.split(u'@');
    const QString name = parts.first();
    Category c = Fixtures::category(QStringLiteral("id-") + name, std::nullopt, name);
    if (parts.size() > 1)
        c = c.withLastOpenedAt(day(parts[1].toInt()));
    return c;
}

// "Category|address|D" (created on day D), with "|trashed" for a trashed link.
Link linkFrom(const QString &entry, int n)
{
    const QStringList parts = entry.split(u'|');
    Link l = Fixtures::link(QStringLiteral("link-%1").arg(n), QStringLiteral("id-") + parts[0],
                            QStringLiteral("Link %1").arg(n), parts[1])
                 .withCreatedAt(day(parts[2].toInt()));
    if (parts.size() > 3 && parts[3] == QLatin1String("trashed"))
        l = l.withDeletedAt(day(28));
    return l;
}

QStringList namesOf(const QList<Category> &categories)
{
    QStringList out;
    for (const Category &c : categories)
        out << c.name;
    return out;
}

} // namespace

class TstCategorySuggestions : public QObject {
    Q_OBJECT

private slots:
    void suggestionsFromTheLibrary_data();
    void suggestionsFromTheLibrary();
    void noCategoriesNoSuggestions();
    void suggestibleHost_data();
    void suggestibleHost();
};

void TstCategorySuggestions::suggestionsFromTheLibrary_data()
{
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QStringList>("expected");

    const QStringList fiveCategories{"Work@10", "News@12", "Recipes@3", "Travel", "Music@11"};

    // The website's links are all in Recipes, the least recently opened one:
    // it still comes first, followed by the two most recently opened others.
    QTest::newRow("one category for the website, then the most recently opened")
        << fiveCategories
        << QStringList{"Recipes|https://cooking.example.com/soup|2", "Recipes|http://www.cooking.example.com/bread|4",
                       "Work|https://other.example.org/cooking.example.com|5"}
        << "cooking.example.com" << QStringList{"Recipes", "News", "Music"};
    // A single word is not looked for among the links, even though an
    // address contains it.
    QTest::newRow("host without a dot uses no links")
        << fiveCategories << QStringList{"Recipes|https://localhost/a|2", "Travel|https://localhost/b|2"}
        << "localhost" << QStringList{"News", "Music", "Work"};
    QTest::newRow("two categories give at most two")
        << QStringList{"Work@2", "News"} << QStringList{"News|https://example.com/x|1"} << "example.com"
        << QStringList{"News", "Work"};

    // More links first; equal counts: the later latest creation first; then
    // by name, lower-cased. Trashed links and other hosts (a sub-domain, an
    // address that only mentions the host in its path) are not counted.
    QTest::newRow("counted categories: count, latest creation, name")
        << QStringList{"beta", "Alpha", "Gamma@20", "Delta@21"}
        << QStringList{"Gamma|https://example.com/1|1", "Gamma|https://EXAMPLE.com/2|2",
                       "beta|https://example.com/3|7", "Alpha|https://www.example.com/4|7",
                       "Delta|https://example.com/5|9|trashed", "Delta|https://example.com/6|9|trashed",
                       "Delta|https://a.example.com/7|9", "Delta|https://b.example.org/?u=example.com|9"}
        << "example.com" << QStringList{"Gamma", "Alpha", "beta"};
    // The host given is lower-cased; the store's search ignores ASCII case.
    QTest::newRow("host text in capitals")
        << QStringList{"Work@1", "News@2", "Recipes@3", "Travel@4"}
        << QStringList{"Work|https://docs.example.dev/a|1"} << "Docs.Example.DEV"
        << QStringList{"Work", "Travel", "Recipes"};
    // Never-opened categories come last among the fill-up, by name.
    QTest::newRow("fill-up: never opened last, by name")
        << QStringList{"zeta", "Eta", "theta@1"} << QStringList{} << "nothing.example"
        << QStringList{"theta", "Eta", "zeta"};
}

void TstCategorySuggestions::suggestionsFromTheLibrary()
{
    QFETCH(QStringList, categories);
    QFETCH(QStringList, links);
    QFETCH(QString, host);
    QFETCH(QStringList, expected);

    TempLibrary lib;
    CategoryRepositorySqlite categoryStore(*lib.db);
    LinkRepositorySqlite linkStore(*lib.db);
    CategoryList stored;
    for (const QString &entry : categories)
        stored << categoryFrom(entry);
    // A trashed category is never suggested, even with links of the website.
    Category trashed = Fixtures::category(QStringLiteral("id-Old"), std::nullopt, QStringLiteral("Old"))
                           .withLastOpenedAt(day(27))
                           .withDeletedAt(day(27));
    stored << trashed;
    await(categoryStore.upsertAll(stored));
    LinkList storedLinks;
    for (int i = 0; i < links.size(); ++i)
        storedLinks << linkFrom(links[i], i);
    storedLinks << linkFrom(QStringLiteral("Old|https://%1/old|27").arg(host.toLower()), 99);
    await(linkStore.upsertAll(storedLinks));

    CategorySuggestionService service(categoryStore, linkStore);
    QCOMPARE(namesOf(await(service.suggestionsForHost(host))), expected);
}

void TstCategorySuggestions::noCategoriesNoSuggestions()
{
    QVERIFY(suggestCategories({}, QStringLiteral("example.com"),
                              {Fixtures::link("l", "c", "t", "https://example.com/")})
                .isEmpty());
}

void TstCategorySuggestions::suggestibleHost_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("suggestible");
    QTest::newRow("domain") << "example.com" << true;
    QTest::newRow("address with a port") << "192.168.1.2" << true;
    QTest::newRow("single word") << "localhost" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("space") << "example .com" << false;
    QTest::newRow("tab") << "example.com\t" << false;
    QTest::newRow("line break") << "a.b\nc" << false;
    QTest::newRow("no-break space") << QStringLiteral("example.com\u00A0x") << false;
    QTest::newRow("ideographic space") << QStringLiteral("例え.テスト\u3000") << false;
    QTest::newRow("non-ASCII domain") << QStringLiteral("bücher.example") << true;
}

void TstCategorySuggestions::suggestibleHost()
{
    QFETCH(QString, host);
    QFETCH(bool, suggestible);
    QCOMPARE(isSuggestibleHost(host), suggestible);
}

QTEST_GUILESS_MAIN(TstCategorySuggestions)
#include "tst_category_suggestions.moc"

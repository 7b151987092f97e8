// The bookmark import service over a real library file: what preview promises
// is exactly what apply writes, a repeated import adds nothing, and a failed
// apply writes nothing at all.
#include "features/bookmark_import/application/bookmark_import_service.h"
#include "features/bookmark_import/domain/bookmark_import_messages.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <algorithm>

namespace {

// A missing fixture ends the whole run through qFatal, so it can't pass for an empty document and
// yield an empty plan. The macro has to expand to a string literal, because it is joined to the
// path at compile time.
QString fixture(const QString &name)
{
    QFile file(QStringLiteral(QUILLBOX_TEST_DATA "/features/bookmark_import/data/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// Puts a list into a fixed order, so that two lists can be compared whatever order their rows came
// back in. The parameter is a copy, so the caller's list keeps its order. The sort isn't stable,
// so the order is settled only while ids are unique.
template <class T>
QList<T> byId(QList<T> list)
{
    std::sort(list.begin(), list.end(), [](const T &a, const T &b) { return a.id < b.id; });
    return list;
}

// A fresh library file with the repositories and service on top of it. Members are initialised in
// the order they are declared and destroyed in reverse, so `lib` must stay first and `service`
// after both repositories: each initialiser uses what stands above it.
struct Library {
    TempLibrary lib;
    CategoryRepositorySqlite categories{*lib.db};
    LinkRepositorySqlite links{*lib.db};
    BookmarkImportService service{*lib.db, categories, links};

    // Blocks until the service's job is done and returns its result; an exception from the job
    // reaches the test at this call.
    ImportPlan preview(const QString &html, std::optional<QString> destination)
    {
        return TestAsync::await(service.preview(html, destination));
    }
    void apply(const ImportPlan &plan) { TestAsync::await(service.apply(plan)); }
    CategoryList allCategories() { return TestAsync::await(categories.all(true)); }
    LinkList allLinks() { return TestAsync::await(links.all(true)); }
};

} // namespace

// Each test function builds its own Library on the stack, and Qt Test calls it again for each data
// row, so no row sees what another one wrote.
class TestBookmarkImportService : public QObject {
    Q_OBJECT

private slots:
    // Both browser files run with and without a destination category, which makes four rows.
    void applyWritesWhatPreviewPromised_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("intoCategory");
        QTest::newRow("chromium, top level") << "chromium_bookmarks.html" << false;
        QTest::newRow("chromium, into a category") << "chromium_bookmarks.html" << true;
        QTest::newRow("firefox, top level") << "firefox_bookmarks.html" << false;
        QTest::newRow("firefox, into a category") << "firefox_bookmarks.html" << true;
    }

    void applyWritesWhatPreviewPromised()
    {
        QFETCH(QString, file);
        QFETCH(bool, intoCategory);
        Library l;
        // What is there before: a destination, a trashed link and category
        // that must not count, and a live link the file also holds.
        const Category dest = Fixtures::category(QStringLiteral("dest"), std::nullopt, QStringLiteral("Imported"));
        // This shares its name with a top-level folder of the chromium file, so in those rows an
        // import that matched folders by name alone would put links into the trash.
        Category trashedBar = Fixtures::category(QStringLiteral("old-bar"), std::nullopt, QStringLiteral("Bookmarks bar"));
        trashedBar.deletedAt = Instant::fromUtc(2024, 1, 1);
        auto seedCategories = l.categories.upsertAll({dest, trashedBar});
        TestAsync::await(std::move(seedCategories));
        // The address is that of a bookmark in the chromium file. If trashed links counted as
        // duplicates, that bookmark would be left out of the plan.
        Link trashedLink = Fixtures::link(QStringLiteral("old"), QStringLiteral("dest"), QStringLiteral("Debian"),
                                          QStringLiteral("https://www.debian.org/"));
        trashedLink.deletedAt = Instant::fromUtc(2024, 1, 1);
        auto seedLinks = l.links.upsertAll({trashedLink});
        TestAsync::await(std::move(seedLinks));

        // Taken after seeding and before the preview. The same snapshot serves twice: unchanged
        // after the preview, then as the base to which apply may add only the plan's records.
        const CategoryList categoriesBefore = l.allCategories();
        const LinkList linksBefore = l.allLinks();
        // No value stands for the top level; otherwise the destination is named by its category
        // id.
        const std::optional<QString> destination = intoCategory ? std::optional<QString>(dest.id) : std::nullopt;
        const ImportPlan plan = l.preview(fixture(file), destination);
        QVERIFY(!plan.isEmpty());
        // Preview reads only.
        QCOMPARE(l.allCategories(), categoriesBefore);
        QCOMPARE(l.allLinks(), linksBefore);

        l.apply(plan);
        const CategoryList categoriesAfter = l.allCategories();
        const LinkList linksAfter = l.allLinks();
        QCOMPARE(categoriesAfter.size(), categoriesBefore.size() + plan.newCategories.size());
        QCOMPARE(linksAfter.size(), linksBefore.size() + plan.newLinks.size());
        // The written records are the plan's, field by field; the old ones are untouched.
        QCOMPARE(byId(categoriesAfter), byId(categoriesBefore + plan.newCategories));
        // The left side is in repository order and the right side has the new records appended, so
        // both are sorted by id before they are compared.
        QCOMPARE(byId(linksAfter), byId(linksBefore + plan.newLinks));
        // Each new link must land in a category that will exist after apply: the seeded one or one
        // the plan creates. This covers bookmarks outside any folder too, such as the Debian one
        // at the root of the chromium file.
        for (const Link &link : plan.newLinks)
            QVERIFY(link.categoryId == dest.id || std::any_of(plan.newCategories.cbegin(), plan.newCategories.cend(),
                                                              [&](const Category &c) { return c.id == link.categoryId; }));
        // The trashed category of the same name was not merged into.
        QVERIFY(std::none_of(plan.newLinks.cbegin(), plan.newLinks.cend(),
                             [&](const Link &x) { return x.categoryId == trashedBar.id; }));
    }

    void aSecondImportOfTheSameFileHasNothingNew_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("chromium") << "chromium_bookmarks.html";
        QTest::newRow("firefox") << "firefox_bookmarks.html";
    }

    void aSecondImportOfTheSameFileHasNothingNew()
    {
        QFETCH(QString, file);
        Library l;
        auto seed = l.categories.upsert(Fixtures::category(QStringLiteral("dest"), std::nullopt, QStringLiteral("In")));
        TestAsync::await(std::move(seed));
        const QString html = fixture(file);
        const ImportPlan first = l.preview(html, QStringLiteral("dest"));
        // Without this check, a first import that found nothing would make the empty second plan
        // below prove nothing.
        QVERIFY(!first.newLinks.isEmpty());
        l.apply(first);
        const LinkList afterFirst = l.allLinks();

        const ImportPlan second = l.preview(html, QStringLiteral("dest"));
        QVERIFY(second.isEmpty());
        // Links written by the first import now count as duplicates, on top of those the first
        // preview had already skipped. The first figure needn't be zero: the firefox file holds
        // one bread recipe address three times.
        QCOMPARE(second.duplicates, first.duplicates + first.newLinks.size());
        QCOMPARE(second.unplaceable, 0);
        QVERIFY(BookmarkImportMessages::emptyPlanMessage(second).startsWith(
            QStringLiteral("There's nothing new to import from that file.")));
        l.apply(second); // an empty plan writes nothing
        QCOMPARE(l.allLinks(), afterFirst);
    }

    // The plan is written in one piece or not at all, shown by making the database refuse a single
    // row.
    void aFailedApplyWritesNothing()
    {
        Library l;
        const ImportPlan plan = l.preview(fixture(QStringLiteral("chromium_bookmarks.html")), std::nullopt);
        // At least two of each are needed, so that there are other rows which a partial write
        // could leave behind.
        QVERIFY(plan.newCategories.size() >= 2 && plan.newLinks.size() >= 2);
        // The last link of the plan cannot be written.
        l.lib.rawExec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON links WHEN NEW.id = '%1' "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                          .arg(plan.newLinks.last().id));
        // RAISE(ABORT) undoes only the statement that fired the trigger and leaves an open
        // transaction open. The zero counts below therefore depend on apply rolling back the rest
        // itself.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, l.apply(plan));
        QCOMPARE(l.lib.rawScalar(QStringLiteral("SELECT COUNT(*) FROM categories")), QStringLiteral("0"));
        QCOMPARE(l.lib.rawScalar(QStringLiteral("SELECT COUNT(*) FROM links")), QStringLiteral("0"));
    }

    void deeplyNestedMarkupIsRefusedQuicklyWithNothingWritten_data()
    {
        QTest::addColumn<QByteArray>("html");
        // A megabyte of unclosed elements: unbounded, the tree builder spends
        // minutes on it (its work grows with the square of the nesting).
        QTest::newRow("200,000 nested divs") << QByteArray("<div>").repeated(200000);
        // Every level is a well-formed folder heading with a list, so only the depth, 100,000
        // lists, sets this apart from an ordinary export.
        QTest::newRow("nested lists inside a real-looking export")
            << QByteArray("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n<DT><A HREF=\"https://a.example/\">A</A>\n")
                   + QByteArray("<DT><H3>Deeper</H3>\n<DL><p>\n").repeated(100000);
        QTest::newRow("unclosed formatting elements") << QByteArray("<b><i>x").repeated(100000);
    }

    void deeplyNestedMarkupIsRefusedQuicklyWithNothingWritten()
    {
        QFETCH(QByteArray, html);
        Library l;
        auto seed = l.categories.upsert(Fixtures::category(QStringLiteral("dest"), std::nullopt, QStringLiteral("In")));
        TestAsync::await(std::move(seed));
        const CategoryList categoriesBefore = l.allCategories();

        QElapsedTimer clock;
        clock.start();
        // Set only in the handler. Without the flag, a preview that returned normally would skip
        // the checks there and the test could still pass.
        bool refused = false;
        try {
            // Passes the raw bytes to the service directly, since the helper in Library takes a
            // QString.
            TestAsync::await(l.service.previewUtf8(html, QStringLiteral("dest")));
        } catch (const BookmarkFileRefused &e) {
            refused = true;
            QCOMPARE(e.reason(), BookmarkFileRefused::Reason::TooDeep);
            QVERIFY(e.message().contains(QStringLiteral("too deeply")));
        }
        QVERIFY(refused);
        // The time covers the whole wait for the job, in milliseconds; the elapsed value is
        // printed on failure.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(l.allCategories(), categoriesBefore);
        QCOMPARE(l.lib.rawScalar(QStringLiteral("SELECT COUNT(*) FROM links")), QStringLiteral("0"));
    }

    void progressIsReportedUpToTheTotal()
    {
        Library l;
        // One named folder inside the root list, so the plan holds one category besides its links.
        QString html = QStringLiteral("<DL><p><DT><H3>Many</H3><DL><p>\n");
        // Every address is different, so none is dropped as a duplicate and all 12,000 reach the
        // plan.
        for (int i = 0; i < 12000; ++i)
            html += QStringLiteral("<DT><A HREF=\"https://e.example/%1\">%1</A>\n").arg(i);
        html += QStringLiteral("</DL><p></DL>");
        const ImportPlan plan = l.preview(html, std::nullopt);
        QCOMPARE(plan.newLinks.size(), 12000);
        QList<qsizetype> reports;
        qsizetype reportedTotal = 0;
        BookmarkImportService::Progress progress = [&](qsizetype written, qsizetype total) {
            reports << written; // the caller waits for the job, so no race here
            reportedTotal = total;
        };
        TestAsync::await(l.service.apply(plan, progress));
        // The total counts categories as well as links: 12,000 links plus the folder "Many" make
        // 12,001. If progress was never reported, the total is still 0 and the test stops here,
        // before last() is called on an empty list.
        QCOMPARE(reportedTotal, 12001);
        QCOMPARE(reports.last(), 12001);
        // Equal neighbours are allowed; only a count that goes backwards fails.
        QVERIFY(std::is_sorted(reports.cbegin(), reports.cend()));
        // Three or more reports mean that progress also arrives along the way, not just at the
        // start and the end.
        QVERIFY(reports.size() >= 3);
        QCOMPARE(l.lib.rawScalar(QStringLiteral("SELECT COUNT(*) FROM links")), QStringLiteral("12000"));
    }
};

QTEST_GUILESS_MAIN(TestBookmarkImportService)
#include "tst_bookmark_import_service.moc"

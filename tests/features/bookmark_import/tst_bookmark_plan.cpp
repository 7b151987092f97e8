/*
 * Feeds folder trees and lists of existing categories and links to the bookmark planner, then
 * checks the plan that comes out and the sentences built from it. No database is involved: the
 * records are made in memory, and a plan counts as written once its records are appended to the
 * input lists. The plans of the planner tables are flattened to short strings, so that ids,
 * parents and order can be compared at once. The message tests skip the planner and fill in a
 * plan's counts directly. Two tests start from export files on disk and run parser, planner and
 * messages in a row.
 */
#include "features/bookmark_import/domain/bookmark_import_messages.h"
#include "features/bookmark_import/domain/bookmark_import_planner.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include <QFile>
#include <QtTest>

namespace {

// A tree for a test table: the folder type nests itself, which Qt's metatype
// equality probe cannot handle, so rows carry it in a wrapper.
struct Tree {
    // A default Tree holds a nameless folder with nothing in it, which stands for a file without
    // bookmarks.
    BookmarkFolder root;
};

// The import time handed to the planner. It differs from kBefore, the time on existing records, so
// a new record that took its times from an old one would fail the comparison.
const Instant kNow = Instant::fromUtc(2025, 1, 5, 9, 30, 7);
const Instant kBefore = Instant::fromUtc(2024, 1, 1);

// A parent of nullopt puts the category at the top level. A trashed category keeps its name and
// parent and differs only in having deletedAt set, so a test can show that this field alone takes
// it out of matching.
Category category(const QString &id, const std::optional<QString> &parent, const QString &name, bool trashed = false)
{
    Category c;
    c.id = id;
    c.parentId = parent;
    c.name = name;
    c.createdAt = kBefore;
    c.updatedAt = kBefore;
    if (trashed)
        c.deletedAt = kBefore;
    return c;
}

// The id doubles as the title, as duplicates are decided by category and address and the tests
// never look at a saved link's title.
Link link(const QString &id, const QString &categoryId, const QString &url, bool trashed = false)
{
    Link l;
    l.id = id;
    l.categoryId = categoryId;
    l.title = id;
    l.url = url;
    l.createdAt = kBefore;
    l.updatedAt = kBefore;
    if (trashed)
        l.deletedAt = kBefore;
    return l;
}

// Takes bookmarks before sub-folders, since most rows have no sub-folders and can leave them out.
// BookmarkFolder itself lists its folders first, hence the swapped order in the braces.
BookmarkFolder folder(const QString &name, QList<ParsedBookmark> bookmarks, QList<BookmarkFolder> folders = {})
{
    return BookmarkFolder{name, std::move(folders), std::move(bookmarks)};
}

ParsedBookmark bookmark(const QString &url)
{
    // The title is derived from the address, so a test can tell that the title was carried over
    // and not replaced by the address.
    return ParsedBookmark{QStringLiteral("Title of ") + url, url};
}

// Plans with predictable ids: "n1", "n2", … in the order the planner asks.
ImportPlan plan(const std::optional<QString> &destination, const QList<Category> &categories, const QList<Link> &links,
                const BookmarkFolder &root)
{
    // The counter starts again for each call, so every plan begins at n1. Categories and links
    // draw from the same counter, which is why category ids in the expectations have gaps: a
    // folder with one bookmark takes n1 and its link n2.
    int next = 0;
    const std::function<QString()> ids = [&next] { return QStringLiteral("n%1").arg(++next); };
    return planBookmarkImport(destination, categories, links, root, kNow, ids);
}

// "category id: url" per new link, for compact comparisons.
QStringList placements(const ImportPlan &p)
{
    // Keeps the order of newLinks, so comparing the lists also checks the order in which the links
    // were planned.
    QStringList out;
    for (const Link &l : p.newLinks)
        out << l.categoryId + QStringLiteral(": ") + l.url;
    return out;
}

// "id (parent) name" per new category.
QStringList created(const ImportPlan &p)
{
    QStringList out;
    // A category without a parent shows "top". Passing the three values to one arg() call replaces
    // them in a single pass, so a name that contains a percent sign and a digit is left as it is.
    for (const Category &c : p.newCategories)
        out << QStringLiteral("%1 (%2) %3").arg(c.id, c.parentId.value_or(QStringLiteral("top")), c.name);
    return out;
}

QString readFixture(const QString &name)
{
    QFile file(QStringLiteral(QUILLBOX_TEST_DATA "/features/bookmark_import/data/") + name);
    // Ends the program at once. An empty string instead would parse as a file with no bookmarks
    // and fail later, far from the cause.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// A plan made only of numbers, for the message tests. The argument order is categories, links,
// duplicates, unplaceable, merged, not web, and it differs from the order in which the
// confirmation shows them.
ImportPlan counted(int categories, int links, int duplicates, int unplaceable, int merged, int notWeb = 0)
{
    ImportPlan p;
    // The records are default-constructed and carry no ids or names, so such a plan is fit only
    // for code that looks at sizes and counts.
    p.newCategories.resize(categories);
    p.newLinks.resize(links);
    p.duplicates = duplicates;
    p.unplaceable = unplaceable;
    p.mergedCategories = merged;
    p.notWebAddresses = notWeb;
    return p;
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus "_data". A column's name
// and type must match the QFETCH that reads it, and a mismatch shows only at run time.
class TestBookmarkPlan : public QObject {
    Q_OBJECT

private slots:
    // Compares whole records rather than single fields. The expected ones start from defaults, so
    // a planner that filled in something the file did not say would be caught.
    void newRecordsCarryOnlyWhatTheImportKnows()
    {
        // The spaces around the name are deliberate: the category below is expected to be stored
        // as "News".
        const auto root = folder({}, {}, {folder(QStringLiteral("  News  "), {bookmark(QStringLiteral("https://a.example/"))})});
        const ImportPlan p = plan(QStringLiteral("dest"), {category(QStringLiteral("dest"), std::nullopt, QStringLiteral("Dest"))},
                                  {}, root);
        Category expectedCategory;
        expectedCategory.id = QStringLiteral("n1");
        expectedCategory.parentId = QStringLiteral("dest");
        expectedCategory.name = QStringLiteral("News");
        expectedCategory.createdAt = kNow;
        expectedCategory.updatedAt = kNow;
        QCOMPARE(p.newCategories, QList<Category>{expectedCategory});
        Link expectedLink;
        // The category is given its id before the bookmarks inside it, so it has n1 and the link
        // n2.
        expectedLink.id = QStringLiteral("n2");
        expectedLink.categoryId = QStringLiteral("n1");
        expectedLink.title = QStringLiteral("Title of https://a.example/");
        expectedLink.url = QStringLiteral("https://a.example/");
        // The bookmark has no dates of its own, so both times fall back to the import time.
        expectedLink.createdAt = kNow;
        expectedLink.updatedAt = kNow;
        QCOMPARE(p.newLinks, QList<Link>{expectedLink});
        QCOMPARE(p.duplicates, 0);
        QCOMPARE(p.unplaceable, 0);
        QCOMPARE(p.mergedCategories, 0);
        QVERIFY(!p.isEmpty());
    }

    // Each row gives the existing library, the tree to import and the result as text. The lists
    // are compared in order, so a row fixes the sequence of the plan as well as its content.
    void plansFoldersAndBookmarks_data()
    {
        QTest::addColumn<QString>("destination"); // "" = top level
        QTest::addColumn<QList<Category>>("categories");
        QTest::addColumn<QList<Link>>("links");
        QTest::addColumn<Tree>("tree");
        QTest::addColumn<QStringList>("expectedCategories");
        QTest::addColumn<QStringList>("expectedLinks");
        QTest::addColumn<QList<int>>("expectedCounts"); // duplicates, unplaceable, merged

        const QString a = QStringLiteral("https://a.example/");
        const QString b = QStringLiteral("https://b.example/");
        const Category dest = category(QStringLiteral("dest"), std::nullopt, QStringLiteral("Dest"));

        // Both names reduce to "news", so the folder goes into the existing category: nothing is
        // created, the bookmark lands in "news" and one merge is counted.
        QTest::newRow("merge ignoring case and surrounding spaces")
            << "dest"
            << QList<Category>{dest, category(QStringLiteral("news"), QStringLiteral("dest"), QStringLiteral(" NEWS  "))}
            << QList<Link>{}
            << Tree{folder({}, {}, {folder(QStringLiteral("  news "), {bookmark(a)})})}
            << QStringList{} << QStringList{"news: " + a} << QList<int>{0, 0, 1};
        QTest::newRow("full Unicode case folding")
            << "dest"
            << QList<Category>{dest, category(QStringLiteral("x"), QStringLiteral("dest"), QStringLiteral("ÉTÉ İ"))}
            << QList<Link>{}
            << Tree{folder({}, {}, {folder(QStringLiteral("été i̇"), {bookmark(a)})})}
            << QStringList{} << QStringList{"x: " + a} << QList<int>{0, 0, 1};
        // Names are matched only among the children of the place imported into. This "News" sits
        // at the top level and not under "dest", so a new category is made.
        QTest::newRow("same name elsewhere does not merge")
            << "dest"
            << QList<Category>{dest, category(QStringLiteral("news"), std::nullopt, QStringLiteral("News"))}
            << QList<Link>{}
            << Tree{folder({}, {}, {folder(QStringLiteral("News"), {bookmark(a)})})}
            << QStringList{"n1 (dest) News"} << QStringList{"n1: " + a} << QList<int>{0, 0, 0};
        // The second folder finds the category planned for the first, which keeps the first
        // spelling. The merge count stays 0 because it covers only categories that existed before
        // the import.
        QTest::newRow("two same-named new folders become one category")
            << "dest" << QList<Category>{dest} << QList<Link>{}
            << Tree{folder({}, {}, {folder(QStringLiteral("Tools"), {bookmark(a)}), folder(QStringLiteral("tools "), {bookmark(b)})})}
            << QStringList{"n1 (dest) Tools"} << QStringList{"n1: " + a, "n1: " + b} << QList<int>{0, 0, 0};
        // The count is of categories and not of folders: two folders go into "t", and the result
        // is 1.
        QTest::newRow("two folders onto one existing category count once")
            << "dest"
            << QList<Category>{dest, category(QStringLiteral("t"), QStringLiteral("dest"), QStringLiteral("Tools"))}
            << QList<Link>{}
            << Tree{folder({}, {}, {folder(QStringLiteral("Tools"), {bookmark(a)}), folder(QStringLiteral("TOOLS"), {bookmark(b)})})}
            << QStringList{} << QStringList{"t: " + a, "t: " + b} << QList<int>{0, 0, 1};
        // A name of spaces only makes no category. The bookmark in it goes straight to "dest" and
        // takes n1, so "Sub", now a direct child of "dest", gets n2.
        QTest::newRow("blank folder passes its content to the parent")
            << "dest" << QList<Category>{dest} << QList<Link>{}
            << Tree{folder({}, {}, {folder(QStringLiteral("   "), {bookmark(a)}, {folder(QStringLiteral("Sub"), {bookmark(b)})})})}
            << QStringList{"n2 (dest) Sub"} << QStringList{"dest: " + a, "n2: " + b} << QList<int>{0, 0, 0};
        // A link must have a category, and the top level is none, so the two root bookmarks are
        // counted and dropped. They take no id and do not make the same address in "Bar" a
        // duplicate.
        QTest::newRow("top level: root bookmarks are unplaceable")
            << "" << QList<Category>{} << QList<Link>{}
            << Tree{folder({}, {bookmark(a), bookmark(b)}, {folder(QStringLiteral("Bar"), {bookmark(a)})})}
            << QStringList{"n1 (top) Bar"} << QStringList{"n1: " + a} << QList<int>{0, 2, 0};
        // The blank folder has no named parent to pass its bookmark to, so that one is lost, while
        // "Inner" moves up to become a top-level category.
        QTest::newRow("top level: blank folder content is unplaceable")
            << "" << QList<Category>{} << QList<Link>{}
            << Tree{folder({}, {}, {folder(QString(), {bookmark(a)}, {folder(QStringLiteral("Inner"), {bookmark(b)})})})}
            << QStringList{"n1 (top) Inner"} << QStringList{"n1: " + b} << QList<int>{0, 1, 0};
        QTest::newRow("top level merges top-level categories")
            << "" << QList<Category>{category(QStringLiteral("w"), std::nullopt, QStringLiteral("Work"))} << QList<Link>{}
            << Tree{folder({}, {}, {folder(QStringLiteral("work"), {bookmark(a)})})}
            << QStringList{} << QStringList{"w: " + a} << QList<int>{0, 0, 1};
        // Links planned earlier in the same run count as present, so the second copy is a
        // duplicate although the library holds no links.
        QTest::newRow("same URL twice in one folder")
            << "dest" << QList<Category>{dest} << QList<Link>{}
            << Tree{folder({}, {bookmark(a), bookmark(a)})}
            << QStringList{} << QStringList{"dest: " + a} << QList<int>{1, 0, 0};
        // Duplicates are judged per category, so the same address may be kept once in each of two
        // folders.
        QTest::newRow("same URL in two folders")
            << "dest" << QList<Category>{dest} << QList<Link>{}
            << Tree{folder({}, {bookmark(a)}, {folder(QStringLiteral("Other"), {bookmark(a)})})}
            << QStringList{"n2 (dest) Other"} << QStringList{"dest: " + a, "n2: " + a} << QList<int>{0, 0, 0};
        // The saved address differs in the case of scheme and host and in its outer spaces. It
        // still matches, so only the second bookmark is planned.
        QTest::newRow("saved link makes a duplicate after normalising")
            << "dest" << QList<Category>{dest}
            << QList<Link>{link(QStringLiteral("l"), QStringLiteral("dest"), QStringLiteral(" HTTPS://A.example/ "))}
            << Tree{folder({}, {bookmark(a), bookmark(b)})}
            << QStringList{} << QStringList{"dest: " + b} << QList<int>{1, 0, 0};
        QTest::newRow("saved link in another category is no duplicate")
            << "dest" << QList<Category>{dest, category(QStringLiteral("o"), std::nullopt, QStringLiteral("Other"))}
            << QList<Link>{link(QStringLiteral("l"), QStringLiteral("o"), a)}
            << Tree{folder({}, {bookmark(a)})}
            << QStringList{} << QStringList{"dest: " + a} << QList<int>{0, 0, 0};
        QTest::newRow("trashed link is no duplicate")
            << "dest" << QList<Category>{dest}
            << QList<Link>{link(QStringLiteral("l"), QStringLiteral("dest"), a, true)}
            << Tree{folder({}, {bookmark(a)})}
            << QStringList{} << QStringList{"dest: " + a} << QList<int>{0, 0, 0};
        // The trashed category and the link inside it are both passed over: the folder becomes a
        // new category, and the bookmark is not held to be saved already.
        QTest::newRow("trashed category is not merged into")
            << "dest"
            << QList<Category>{dest, category(QStringLiteral("old"), QStringLiteral("dest"), QStringLiteral("News"), true)}
            << QList<Link>{link(QStringLiteral("l"), QStringLiteral("old"), a)}
            << Tree{folder({}, {}, {folder(QStringLiteral("News"), {bookmark(a)})})}
            << QStringList{"n1 (dest) News"} << QStringList{"n1: " + a} << QList<int>{0, 0, 0};
        // Ids show the walk: A is n1, its bookmark n2, A1 n3, the bookmark there n4, A2 n5, B n6.
        // A2 has no bookmarks and is created all the same.
        QTest::newRow("bookmarks before sub-folders, depth first")
            << "dest" << QList<Category>{dest} << QList<Link>{}
            << Tree{folder({}, {},
                      {folder(QStringLiteral("A"), {bookmark(a)},
                              {folder(QStringLiteral("A1"), {bookmark(b)}), folder(QStringLiteral("A2"), {})}),
                       folder(QStringLiteral("B"), {bookmark(b)})})}
            << QStringList{"n1 (dest) A", "n3 (n1) A1", "n5 (n1) A2", "n6 (dest) B"}
            << QStringList{"n1: " + a, "n3: " + b, "n6: " + b} << QList<int>{0, 0, 0};
        QTest::newRow("nothing in the file")
            << "dest" << QList<Category>{dest} << QList<Link>{} << Tree{}
            << QStringList{} << QStringList{} << QList<int>{0, 0, 0};
    }

    void plansFoldersAndBookmarks()
    {
        QFETCH(QString, destination);
        QFETCH(QList<Category>, categories);
        QFETCH(QList<Link>, links);
        QFETCH(Tree, tree);
        QFETCH(QStringList, expectedCategories);
        QFETCH(QStringList, expectedLinks);
        QFETCH(QList<int>, expectedCounts);
        // The table has no column for a missing value, so an empty destination is turned into
        // nullopt, the planner's form of the top level.
        const ImportPlan p = plan(destination.isEmpty() ? std::nullopt : std::optional<QString>(destination),
                                  categories, links, tree.root);
        QCOMPARE(created(p), expectedCategories);
        QCOMPARE(placements(p), expectedLinks);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE((QList<int>{p.duplicates, p.unplaceable, p.mergedCategories}), expectedCounts);
    }

    // Two existing siblings can have names that match each other. Which one is used is left open,
    // but all folders of that name must end up in the same one, and it is counted once.
    void twinCategoriesUseOneOfThem()
    {
        const QList<Category> existing{category(QStringLiteral("x"), std::nullopt, QStringLiteral("Twin")),
                                       category(QStringLiteral("y"), std::nullopt, QStringLiteral("twin"))};
        const auto root = folder({}, {}, {folder(QStringLiteral("TWIN"), {bookmark(QStringLiteral("https://a.example/"))}),
                                          folder(QStringLiteral("Twin"), {bookmark(QStringLiteral("https://b.example/"))})});
        const ImportPlan p = plan(std::nullopt, existing, {}, root);
        QVERIFY(p.newCategories.isEmpty());
        QCOMPARE(p.newLinks.size(), 2);
        QCOMPARE(p.newLinks[0].categoryId, p.newLinks[1].categoryId);
        QVERIFY(p.newLinks[0].categoryId == u"x" || p.newLinks[0].categoryId == u"y");
        QCOMPARE(p.mergedCategories, 1);
    }

    void importsAFirefoxExportOnceOnly()
    {
        const BookmarkFolder root = parseNetscapeBookmarks(readFixture(QStringLiteral("firefox_bookmarks.html")));
        // The set-up covers three cases at once: "toolbar" matches a folder of the file apart from
        // case and spaces, "trashed" matches one by name but must not be used, and "dest" is the
        // destination.
        QList<Category> categories{
            category(QStringLiteral("dest"), std::nullopt, QStringLiteral("Imported")),
            category(QStringLiteral("toolbar"), QStringLiteral("dest"), QStringLiteral(" BOOKMARKS toolbar")),
            category(QStringLiteral("trashed"), QStringLiteral("dest"), QStringLiteral("Mozilla Firefox"), true),
        };
        QList<Link> links{link(QStringLiteral("osm"), QStringLiteral("toolbar"),
                               QStringLiteral("https://www.openstreetmap.org/"))};

        const ImportPlan first = plan(QStringLiteral("dest"), categories, links, root);
        // Merged folders and duplicates take no id. The bookmark in "dest" has n1, Mozilla Firefox
        // n2 and its two links n3 and n4; the toolbar is merged and its OpenStreetMap link is
        // saved already, so Recipes is next with n5.
        QCOMPARE(created(first), (QStringList{"n2 (dest) Mozilla Firefox", "n5 (toolbar) Recipes",
                                               "n7 (n5) Desserts", "n11 (dest) Other Bookmarks"}));
        // The news link stands directly in "toolbar" because its folder in the file has no name.
        // The bread address appears under n5, n7 and n11, three different categories, and is
        // therefore no duplicate.
        QCOMPARE(placements(first), (QStringList{
                                        "dest: https://developer.mozilla.org/en-US/docs/Web/HTML",
                                        "n2: https://support.mozilla.org/products/firefox",
                                        "n2: https://www.mozilla.org/about/",
                                        "n5: https://cooking.example.com/bread",
                                        "n7: https://cooking.example.com/tarte-tatin",
                                        "n7: https://cooking.example.com/bread",
                                        "toolbar: https://news.example.net/",
                                        "n11: https://cooking.example.com/bread",
                                    }));
        QCOMPARE(first.duplicates, 1);
        QCOMPARE(first.unplaceable, 0);
        QCOMPARE(first.mergedCategories, 1);
        // The "Recent Tags" place: query and the translation bookmarklet.
        QCOMPARE(first.notWebAddresses, 2);
        // The 3 skipped are the 1 duplicate, 0 unplaceable bookmarks and the 2 that are not web
        // addresses.
        QCOMPARE(BookmarkImportMessages::successMessage(first),
                 QStringLiteral("Imported 4 categories and 8 links · 3 bookmarks skipped"));

        // The same file again after the first plan was written: everything is there.
        categories += first.newCategories;
        // Appending the planned records stands in for storing them. Both lists must grow together,
        // as the links refer to the new categories by id.
        links += first.newLinks;
        // Leaves time and id source at their defaults. The plan is expected to be empty, so
        // neither can show in the result.
        const ImportPlan second = planBookmarkImport(QStringLiteral("dest"), categories, links, root);
        QVERIFY(second.isEmpty());
        // The 8 links of the first plan and the OpenStreetMap link that was there before.
        QCOMPARE(second.duplicates, 9);
        // The toolbar and the 4 categories the first import created. The destination itself is not
        // counted.
        QCOMPARE(second.mergedCategories, 5);
        QCOMPARE(BookmarkImportMessages::emptyPlanMessage(second),
                 QStringLiteral("There's nothing new to import from that file. 2 bookmarks are not web addresses "
                                "(such as place: or javascript:) and are skipped."));
    }

    void importsAChromiumExportAtTheTopLevel()
    {
        const BookmarkFolder root = parseNetscapeBookmarks(readFixture(QStringLiteral("chromium_bookmarks.html")));
        const ImportPlan p = plan(std::nullopt, {}, {}, root);
        // With no category to merge into, the ids show two links planned after each of the first
        // two categories: n2 and n3, then n5 and n6. The two left of the six follow n7.
        QCOMPARE(created(p), (QStringList{"n1 (top) Bookmarks bar", "n4 (n1) Dev", "n7 (n4) Reading list"}));
        QCOMPARE(p.newLinks.size(), 6);
        QCOMPARE(p.unplaceable, 1);
        QCOMPARE(p.notWebAddresses, 3);
        QCOMPARE(BookmarkImportMessages::confirmationParagraphs(p),
                 (QStringList{"3 new categories and 6 new links will be added.",
                              "1 bookmark sits outside any folder and will be skipped. Choose a category instead of "
                              "the top level to keep them.",
                              "3 bookmarks are not web addresses (such as place: or javascript:) and are skipped."}));
    }

    // Two openings are possible. Duplicates or unplaceable bookmarks mean that the file did hold
    // bookmarks, so there is "nothing new"; merged folders or addresses that are not web addresses
    // do not count as found.
    void emptyPlanMessages_data()
    {
        QTest::addColumn<ImportPlan>("plan");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing found") << counted(0, 0, 0, 0, 0) << "No bookmarks found in that file.";
        QTest::newRow("merged folders alone") << counted(0, 0, 0, 0, 2) << "No bookmarks found in that file.";
        QTest::newRow("all duplicates") << counted(0, 0, 3, 0, 1) << "There's nothing new to import from that file.";
        QTest::newRow("all unplaceable") << counted(0, 0, 0, 1, 0) << "There's nothing new to import from that file.";
        QTest::newRow("only addresses that are not web addresses")
            << counted(0, 0, 0, 0, 0, 2)
            << "No bookmarks found in that file. 2 bookmarks are not web addresses (such as place: or javascript:) and "
               "are skipped.";
        QTest::newRow("duplicates and one that is not a web address")
            << counted(0, 0, 4, 0, 0, 1)
            << "There's nothing new to import from that file. 1 bookmark is not a web address (such as place: or "
               "javascript:) and is skipped.";
    }

    void emptyPlanMessages()
    {
        QFETCH(ImportPlan, plan);
        QFETCH(QString, message);
        // The message is meant for an empty plan, so a row with new categories or links would be a
        // mistake in the table and stops here.
        QVERIFY(plan.isEmpty());
        QCOMPARE(BookmarkImportMessages::emptyPlanMessage(plan), message);
    }

    void emptyFilesFindNothing_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("empty") << QString();
        // An anchor outside a list is not a bookmark, even with a web address.
        QTest::newRow("no list") << "<html><body><h1>Bookmarks</h1><a href='https://a.example/'>A</a></body></html>";
        QTest::newRow("only bookmarklets") << "<dl><dt><a href='javascript:void(0)'>x</a></dl>";
    }

    void emptyFilesFindNothing()
    {
        QFETCH(QString, html);
        const ImportPlan p = planBookmarkImport(QStringLiteral("dest"), {}, {}, parseNetscapeBookmarks(html));
        QVERIFY(p.isEmpty());
        // Only the beginning is compared, because the row with the bookmarklet adds a sentence
        // about the address that was skipped.
        QVERIFY(BookmarkImportMessages::emptyPlanMessage(p).startsWith(QStringLiteral("No bookmarks found in that file.")));
    }

    void confirmationParagraphs_data()
    {
        QTest::addColumn<ImportPlan>("plan");
        QTest::addColumn<QStringList>("paragraphs");
        // New categories and links are mentioned even at zero, as "No", while the other paragraphs
        // are left out when their count is zero.
        QTest::newRow("zero forms") << counted(0, 0, 0, 0, 0)
                                    << QStringList{"No new categories and no new links will be added."};
        QTest::newRow("one forms") << counted(1, 1, 1, 1, 1, 1)
                                   << QStringList{"1 new category and 1 new link will be added.",
                                                  "1 existing category will be added to. Nothing is replaced or deleted.",
                                                  "1 bookmark is already saved and will be skipped.",
                                                  "1 bookmark sits outside any folder and will be skipped. Choose a "
                                                  "category instead of the top level to keep them.",
                                                  "1 bookmark is not a web address (such as place: or javascript:) and "
                                                  "is skipped."};
        // Six different numbers, so two counts exchanged in the text cannot go unnoticed. The
        // merged categories, passed fifth, are shown second.
        QTest::newRow("other forms") << counted(2, 12, 3, 4, 5, 6)
                                     << QStringList{"2 new categories and 12 new links will be added.",
                                                    "5 existing categories will be added to. Nothing is replaced or deleted.",
                                                    "3 bookmarks are already saved and will be skipped.",
                                                    "4 bookmarks sit outside any folder and will be skipped. Choose a "
                                                    "category instead of the top level to keep them.",
                                                    "6 bookmarks are not web addresses (such as place: or javascript:) "
                                                    "and are skipped."};
        QTest::newRow("links only, some duplicates") << counted(0, 2, 2, 0, 0)
                                                     << QStringList{"No new categories and 2 new links will be added.",
                                                                    "2 bookmarks are already saved and will be skipped."};
    }

    void confirmationParagraphs()
    {
        QFETCH(ImportPlan, plan);
        QFETCH(QStringList, paragraphs);
        QCOMPARE(BookmarkImportMessages::confirmationParagraphs(plan), paragraphs);
        // Title and button label do not depend on the plan, so they are the same for every row.
        QCOMPARE(BookmarkImportMessages::confirmationTitle(), QStringLiteral("Import bookmarks?"));
        QCOMPARE(BookmarkImportMessages::confirmLabel(), QStringLiteral("Import browser bookmarks"));
    }

    void successMessage_data()
    {
        QTest::addColumn<ImportPlan>("plan");
        QTest::addColumn<QString>("message");
        // This message writes zero as "0", unlike the confirmation, which says "No".
        QTest::newRow("zero categories") << counted(0, 1, 0, 0, 0) << "Imported 0 categories and 1 link";
        QTest::newRow("one each, one skipped") << counted(1, 1, 1, 0, 0) << "Imported 1 category and 1 link · 1 bookmark skipped";
        // 2 duplicates, 5 unplaceable and 4 not web make 11. The merged category is not something
        // skipped and stays out of the sum.
        QTest::newRow("skipped adds every kind") << counted(3, 0, 2, 5, 1, 4)
                                                 << "Imported 3 categories and 0 links · 11 bookmarks skipped";
    }

    void successMessage()
    {
        QFETCH(ImportPlan, plan);
        QFETCH(QString, message);
        QCOMPARE(BookmarkImportMessages::successMessage(plan), message);
    }
};

// Generates a main() that runs without a GUI. The .moc file has to be included after it because
// the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestBookmarkPlan)
#include "tst_bookmark_plan.moc"

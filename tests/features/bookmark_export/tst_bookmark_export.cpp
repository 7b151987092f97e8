// Exported bookmark files read back by the app's own importer: the same
// tree, titles, addresses, dates and descriptions, over generated libraries
// with awkward names.
#include "features/bookmark_export/domain/netscape_bookmark_writer.h"
#include "features/bookmark_import/domain/bookmark_import_planner.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

namespace {

// Names people give, and names that break naive writers.
const QStringList kAwkward = {
    QStringLiteral("<script>alert(1)</script>"),
    QStringLiteral("Tom & Jerry"),
    QStringLiteral("&amp; already escaped"),
    QStringLiteral("\"double\" and 'single' quotes"),
    QStringLiteral("</A></H3></DL><DT>"),
    QStringLiteral("مكتبة الروابط"),
    QStringLiteral("مرحبا \"بالعالم\" & <أهلا>"),
    QStringLiteral("🦊🔖 emoji 👩‍👩‍👧‍👦"),
    QStringLiteral("tab\tinside"),
    QStringLiteral("line one\nline two"),
    QStringLiteral("\u200B"),                 // a zero-width space: blank to the eye, not to the library
    QStringLiteral("a\u00A0b"),               // a no-break space between words
    QStringLiteral("<!-- not a comment -->"),
    QStringLiteral("x > y"),
    QStringLiteral("&#39;&lt;"),
};

struct Library {
    QList<Category> categories;
    QList<Link> links;
};

QString pick(QRandomGenerator &rng, int serial)
{
    const QString base = kAwkward.at(rng.bounded(int(kAwkward.size())));
    return rng.bounded(3) == 0 ? base : QStringLiteral("%1 %2").arg(base).arg(serial);
}

Instant someDate(QRandomGenerator &rng)
{
    // 2001 to 2025, to the microsecond: the file keeps whole seconds.
    return Instant::fromMicros(978307200'000000LL + qint64(rng.bounded(788'000'000)) * 1'000'000 +
                               rng.bounded(1'000'000));
}

// `depth` levels deep along one branch, `width` categories beside it on
// every level, `perCategory` links in each.
Library generate(quint32 seed, int depth, int width, int perCategory)
{
    QRandomGenerator rng(seed);
    Library lib;
    int serial = 0;
    std::optional<QString> parent;
    for (int level = 0; level < depth; ++level) {
        std::optional<QString> next;
        // Sibling folders of one name merge on import, by design; the
        // library's own siblings are told apart here by a serial.
        QSet<QString> siblings;
        for (int i = 0; i < width; ++i) {
            Category c;
            c.id = QStringLiteral("c%1").arg(++serial);
            c.parentId = parent;
            c.name = pick(rng, serial);
            if (siblings.contains(c.name.toLower()))
                c.name += QStringLiteral(" %1").arg(serial);
            siblings.insert(c.name.toLower());
            c.createdAt = someDate(rng);
            c.updatedAt = c.createdAt.plusSeconds(rng.bounded(100000));
            for (int k = 0; k < perCategory; ++k) {
                Link l;
                l.id = QStringLiteral("l%1").arg(++serial);
                l.categoryId = c.id;
                l.title = pick(rng, serial);
                l.url = QStringLiteral("https://example.org/p/%1?a=1&b=%22q%22&c=<x>#%2").arg(serial).arg(k);
                if (rng.bounded(2))
                    l.description = pick(rng, serial) + QStringLiteral("\n") + pick(rng, serial + 1);
                l.isFavorite = rng.bounded(4) == 0;
                l.createdAt = someDate(rng);
                l.updatedAt = l.createdAt.plusSeconds(rng.bounded(100000));
                lib.links.append(l);
            }
            lib.categories.append(c);
            if (i == 0)
                next = c.id;
        }
        parent = next;
    }
    return lib;
}

// The tree as "path/of/names" -> its links, each as one line of what must
// survive: title, address, seconds of both dates, description.
using Shape = QMap<QString, QStringList>;

QString linkKey(const Link &l)
{
    return QStringList{l.title, l.url, QString::number(l.createdAt.seconds()), QString::number(l.updatedAt.seconds()),
                       l.description.value_or(QString())}
        .join(QChar(0x1F));
}

Shape shapeOf(const QList<Category> &categories, const QList<Link> &links)
{
    QHash<QString, const Category *> byId;
    for (const Category &c : categories)
        byId.insert(c.id, &c);
    const auto pathOf = [&byId](QString id) {
        QStringList names;
        for (int guard = 0; !id.isEmpty() && guard < 10000; ++guard) {
            const Category *c = byId.value(id);
            if (!c)
                return QStringLiteral("<lost>");
            names.prepend(c->name);
            id = c->parentId.value_or(QString());
        }
        return names.join(QChar(0x1E));
    };
    Shape shape;
    for (const Category &c : categories)
        shape[pathOf(c.id)];
    for (const Link &l : links)
        shape[pathOf(l.categoryId)].append(linkKey(l));
    for (QStringList &list : shape)
        list.sort();
    return shape;
}

// Export, then import into an empty library with the app's own reader and
// planner.
ImportPlan roundTrip(const Library &lib, const std::optional<QString> &root = std::nullopt)
{
    const BookmarkExport out = writeNetscapeBookmarks(lib.categories, lib.links, root);
    const BookmarkFolder parsed = parseNetscapeBookmarksUtf8(out.html);
    int serial = 0;
    const std::function<QString()> newId = [&serial] { return QStringLiteral("n%1").arg(++serial); };
    return planBookmarkImport(std::nullopt, {}, {}, parsed, Instant::fromUtc(2030, 1, 1), newId);
}

} // namespace

class TestBookmarkExport : public QObject {
    Q_OBJECT
private slots:
    void roundTripKeepsTheLibrary_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("perCategory");
        QTest::newRow("flat and wide") << 1u << 1 << 40 << 5;
        QTest::newRow("deep branch") << 2u << 100 << 2 << 2;
        QTest::newRow("as deep as an import reads") << 3u << kMaxBookmarkFolderDepth << 1 << 1;
        QTest::newRow("empty categories") << 4u << 6 << 3 << 0;
        QTest::newRow("mixed") << 5u << 12 << 5 << 7;
        QTest::newRow("another seed") << 6u << 8 << 6 << 4;
    }
    void roundTripKeepsTheLibrary()
    {
        QFETCH(quint32, seed);
        QFETCH(int, depth);
        QFETCH(int, width);
        QFETCH(int, perCategory);
        const Library lib = generate(seed, depth, width, perCategory);
        const ImportPlan plan = roundTrip(lib);
        QCOMPARE(plan.newCategories.size(), lib.categories.size());
        QCOMPARE(plan.newLinks.size(), lib.links.size());
        QCOMPARE(plan.duplicates, 0);
        QCOMPARE(plan.unplaceable, 0);
        QCOMPARE(shapeOf(plan.newCategories, plan.newLinks), shapeOf(lib.categories, lib.links));
    }

    // One category exports with everything below it, and nothing beside it.
    void oneCategoryWithItsSubtree()
    {
        const Library lib = generate(7, 4, 3, 2);
        // c1 is the first top-level category; its branch goes on below it.
        const ImportPlan plan = roundTrip(lib, QStringLiteral("c1"));
        Library below;
        QSet<QString> inside{QStringLiteral("c1")};
        for (const Category &c : lib.categories) {
            if (c.id == QLatin1String("c1") || (c.parentId && inside.contains(*c.parentId))) {
                inside.insert(c.id);
                below.categories.append(c.id == QLatin1String("c1") ? c.withParentId(std::nullopt) : c);
            }
        }
        for (const Link &l : lib.links) {
            if (inside.contains(l.categoryId))
                below.links.append(l);
        }
        QVERIFY(below.categories.size() > 1);
        QVERIFY(below.categories.size() < lib.categories.size());
        QCOMPARE(shapeOf(plan.newCategories, plan.newLinks), shapeOf(below.categories, below.links));
    }

    // What is in the trash stays out of the file: trashed links, trashed
    // categories and everything under a trashed category.
    void trashStaysOut()
    {
        Library lib = generate(8, 3, 2, 2);
        const Instant gone = Instant::fromUtc(2024, 5, 1);
        // c1 heads the branch; trash its first child and one link elsewhere.
        QString trashedCategory;
        for (Category &c : lib.categories) {
            if (c.parentId == QStringLiteral("c1") && trashedCategory.isEmpty()) {
                c.deletedAt = gone;
                trashedCategory = c.id;
            }
        }
        QVERIFY(!trashedCategory.isEmpty());
        lib.links.last().deletedAt = gone;
        const BookmarkExport out = writeNetscapeBookmarks(lib.categories, lib.links);
        for (const Category &c : lib.categories) {
            QByteArray name;
            appendEscapedHtml(name, c.name);
            const bool under = c.id == trashedCategory || c.parentId == trashedCategory;
            if (under)
                QVERIFY2(!out.html.contains(">" + name + "</H3>"), qPrintable(c.name));
        }
        QByteArray lastUrl;
        appendEscapedHtml(lastUrl, lib.links.last().url);
        QVERIFY(!out.html.contains("HREF=\"" + lastUrl + "\""));
        // The rest is all there.
        const ImportPlan plan = roundTrip(lib);
        QCOMPARE(plan.newCategories.size(), qsizetype(out.folders));
        QCOMPARE(plan.newLinks.size(), qsizetype(out.links));
        QVERIFY(out.folders < lib.categories.size());
    }

    // Names that are blank after trimming, which the window never saves but
    // an old backup may bring: a category keeps its folder and its links, a
    // link gets its host as the title, as an import of a browser's file does.
    void blankNames_data()
    {
        QTest::addColumn<QString>("blank");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces") << QStringLiteral("   ");
        QTest::newRow("no-break space and newline") << QStringLiteral("\u00A0\n\t");
    }
    void blankNames()
    {
        QFETCH(QString, blank);
        Library lib = generate(10, 2, 2, 2);
        lib.categories[2].name = blank; // the second level's first: has a parent
        lib.links[0].title = blank;
        const ImportPlan plan = roundTrip(lib);
        QCOMPARE(plan.newCategories.size(), lib.categories.size());
        QCOMPARE(plan.newLinks.size(), lib.links.size());
        Library expected = lib;
        expected.categories[2].name = QStringLiteral("(no name)");
        expected.links[0].title = QStringLiteral("example.org");
        QCOMPARE(shapeOf(plan.newCategories, plan.newLinks), shapeOf(expected.categories, expected.links));
    }

    // A parent chain that loops (damaged data) is written once, not forever.
    void loopingParentsEndOnce()
    {
        Category a;
        a.id = QStringLiteral("a");
        a.name = QStringLiteral("A");
        a.parentId = QStringLiteral("b");
        Category b = a;
        b.id = QStringLiteral("b");
        b.name = QStringLiteral("B");
        b.parentId = QStringLiteral("a");
        const BookmarkExport out = writeNetscapeBookmarks({a, b}, {}, QStringLiteral("a"));
        QCOMPARE(out.folders, 2);
        const ImportPlan plan = roundTrip(Library{{a, b}, {}}, QStringLiteral("a"));
        QCOMPARE(plan.newCategories.size(), 2);
    }

    void escaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("markup") << QStringLiteral("<b>") << QByteArray("&lt;b&gt;");
        QTest::newRow("ampersand first") << QStringLiteral("&lt;") << QByteArray("&amp;lt;");
        QTest::newRow("quotes") << QStringLiteral("\"'") << QByteArray("&quot;&#39;");
        QTest::newRow("plain Arabic") << QStringLiteral("روابط") << QStringLiteral("روابط").toUtf8();
        QTest::newRow("emoji beside markup") << QStringLiteral("🔖<") << QByteArray("\xF0\x9F\x94\x96&lt;");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void escaping()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        QByteArray out("x");
        appendEscapedHtml(out, text);
        QCOMPARE(out, "x" + written);
    }

    // The file has the shape browsers' importers look for, dates in whole
    // seconds, favourites tagged, and nothing for a date before 1970.
    void fileShape()
    {
        Category c;
        c.id = QStringLiteral("c");
        c.name = QStringLiteral("Reading");
        c.createdAt = Instant::fromMicros(1'700'000'000'999'999);
        c.updatedAt = Instant::fromMicros(-5'000'000);
        Link l;
        l.id = QStringLiteral("l");
        l.categoryId = c.id;
        l.title = QStringLiteral("Article");
        l.url = QStringLiteral("https://example.com/");
        l.isFavorite = true;
        l.createdAt = Instant::fromMicros(1'600'000'000'000'000);
        l.updatedAt = l.createdAt;
        l.description = QStringLiteral("Why & how");
        const QByteArray html = writeNetscapeBookmarks({c}, {l}).html;
        QVERIFY(html.startsWith("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"));
        QVERIFY(html.contains("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">"));
        QVERIFY(html.contains("<DT><H3 ADD_DATE=\"1700000000\">Reading</H3>\n"));
        QVERIFY(html.contains("<DT><A HREF=\"https://example.com/\" ADD_DATE=\"1600000000\" "
                              "LAST_MODIFIED=\"1600000000\" TAGS=\"favorite\">Article</A>\n"));
        QVERIFY(html.contains("<DD>Why &amp; how\n"));
        QVERIFY(html.endsWith("</DL><p>\n"));
    }

    // Progress comes in steps and ends at the total; throwing stops it.
    void progressAndStopping()
    {
        const Library lib = generate(9, 1, 10, 1000);
        QList<qsizetype> told;
        writeNetscapeBookmarks(lib.categories, lib.links, std::nullopt,
                               [&told](qsizetype done, qsizetype total) {
                                   QCOMPARE(total, 10000);
                                   told.append(done);
                               });
        QVERIFY(told.size() >= 2);
        QCOMPARE(told.last(), 10000);
        QVERIFY(std::is_sorted(told.begin(), told.end()));
        struct Stop {};
        QVERIFY_THROWS_EXCEPTION(Stop, writeNetscapeBookmarks(lib.categories, lib.links, std::nullopt,
                                                              [](qsizetype, qsizetype) { throw Stop{}; }));
    }
};

QTEST_GUILESS_MAIN(TestBookmarkExport)
#include "tst_bookmark_export.moc"

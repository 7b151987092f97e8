// Bookmark files in the shapes browsers write them: every folder and every
// web bookmark inside a named folder arrives, with its description, its dates
// and its inline icon; and, read by a reader of its own that knows nothing of
// HTML tree building, no web bookmark of a named folder is missing from the
// library after the import.
#include "core/utils/instant.h"
#include "features/bookmark_import/application/bookmark_import_service.h"
#include "features/bookmark_import/domain/bookmark_import_planner.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"
#include "features/capture/data/favicon_cache.h"
#include "features/capture/domain/image_sniff.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The one icon the tests compare byte for byte after parsing and after storing. It is also padded
// with zero bytes to reach the size limit.
const QByteArray kPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAYAAAAf8/9hAAAAUklEQVQ4jWNgGAWjYBSMglEwCkbBKBgFo2AUjIJRMApGwSgYBaNgFIyCUTAKRsEoG"
    "AWjYBSMglEwCkbBKBgFo2AUjIJRMApGwSgYBaNgFIyCUQAA1F8EEd1Q3BMAAAAASUVORK5CYII=");

// Returns the raw bytes, because the tests hand them to the UTF-8 entry points of the parser and
// the service, which do the decoding themselves.
QByteArray readFixture(const QString &name)
{
    QFile file(QStringLiteral(QUILLBOX_TEST_DATA "/features/bookmark_import/data/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// Goes by the bytes and not by the type the file claimed, so the tests can tell the two apart.
// Both callers ask only for an icon that is not empty.
QString formatName(const QByteArray &icon)
{
    switch (sniffImageFormat(icon).value_or(ImageFormat::Png)) {
    case ImageFormat::Png: return QStringLiteral("png");
    case ImageFormat::Ico: return QStringLiteral("ico");
    case ImageFormat::Gif: return QStringLiteral("gif");
    case ImageFormat::Jpeg: return QStringLiteral("jpeg");
    case ImageFormat::WebP: return QStringLiteral("webp");
    case ImageFormat::Svg: return QStringLiteral("svg");
    }
    // The switch has no default branch, so a compiler can point out a format added to the enum
    // later. This return covers the path after the switch.
    return {};
}

// The tree as an indented outline: "[name]" for a folder (with how many of
// its bookmarks are not web addresses), "* title <url>" for a bookmark,
// followed by what the file said about it: "description", +added and
// ~modified in seconds, and {format icon-url}.
void outline(const BookmarkFolder &folder, int depth, QStringList &lines)
{
    // Two spaces per level. The root has depth 0 and usually no name, so an outline starts with
    // "[]".
    const QString indent(depth * 2, u' ');
    QString head = indent + u'[' + folder.name + u']';
    if (folder.notWebAddresses > 0)
        head += QStringLiteral(" (%1 not web)").arg(folder.notWebAddresses);
    lines << head;
    for (const ParsedBookmark &b : folder.bookmarks) {
        QString line = indent + QStringLiteral("  * ") + b.title + QStringLiteral(" <") + b.url + u'>';
        if (!b.description.isEmpty())
            line += QStringLiteral(" \"") + b.description + u'"';
        // Shown in whole seconds whatever unit the file used, so dates given in seconds and in
        // microseconds come out alike. A date the parser did not accept leaves no mark at all.
        if (b.addedAt)
            line += QStringLiteral(" +") + QString::number(b.addedAt->seconds());
        if (b.modifiedAt)
            line += QStringLiteral(" ~") + QString::number(b.modifiedAt->seconds());
        // The icon's address is printed only together with an icon; on its own it would not show
        // in the outline.
        if (!b.icon.isEmpty())
            line += QStringLiteral(" {") + formatName(b.icon) + u' ' + b.iconUrl + u'}';
        lines << line;
    }
    // Sub-folders follow all bookmarks of their parent, so the outline does not show how the two
    // were mixed in the file.
    for (const BookmarkFolder &f : folder.folders)
        outline(f, depth + 1, lines);
}

QString outline(const BookmarkFolder &folder)
{
    // The lines are joined without a line break at the end, and the expected texts have to be
    // written the same way.
    QStringList lines;
    outline(folder, 0, lines);
    return lines.join(u'\n');
}

// A reading of a bookmark file that owes nothing to the HTML parser: a scan
// of its tags in which an <H3> names the <DL> that comes next and </DL> closes
// the latest one. Answers every http(s) address found inside at least one
// named folder, with the path of named folders it sits in.
struct FoundBookmark {
    // Names from the outermost folder inwards, with nameless folders left out. Joined with "/",
    // they give the form placedUrls() uses.
    QStringList path;
    QString url;
};

// The ampersand has to come last. "&amp;lt;" stands for the text "&lt;"; decoding the ampersand
// first would produce "&lt;" early and the next step would turn it into "<".
QString decodedEntities(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// Walks the tags with a stack of list names. For "<H3>Work</H3><DD>Notes<DL><A HREF=…>" the
// heading sets the pending name, the description is passed by, the list pushes "Work", and the
// address is recorded with the path "Work" until the closing tag pops it.
QList<FoundBookmark> independentReading(const QString &html)
{
    // The three groups are the slash of a closing tag, the tag's name and the raw text of its
    // attributes.
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z0-9]+)([^>]*)>"));
    // The address is in group 2, 3 or 4, depending on whether it is in double quotes, single
    // quotes or none. Group 1 holds it with its quotes and is not used.
    static const QRegularExpression href(QStringLiteral("\\bHREF\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression heading(QStringLiteral("</H3\\s*>"), QRegularExpression::CaseInsensitiveOption);
    QList<FoundBookmark> found;
    QStringList open; // names of the lists open, "" for a nameless one
    // Holds a heading's name until the next list opens, across whatever stands between them, such
    // as a description. A second heading before a list replaces the first.
    std::optional<QString> pending;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool closing = !m.captured(1).isEmpty();
        const QString name = m.captured(2).toLower();
        if (name == u"h3" && !closing) {
            const qsizetype end = html.indexOf(heading, m.capturedEnd());
            // Without a closing heading tag, the length -1 makes mid() take the rest of the file.
            QString text = html.mid(m.capturedEnd(), end < 0 ? -1 : end - m.capturedEnd());
            // Tags are taken out before entities are decoded. The other way round, a name
            // containing "&lt;b&gt;" would lose that part as if it were markup.
            text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
            pending = decodedEntities(text).simplified();
        } else if (name == u"dl") {
            if (closing) {
                // A closing tag with no list open is ignored, so uneven markup cannot take from an
                // empty list.
                if (!open.isEmpty())
                    open.removeLast();
            } else {
                // A nameless list is pushed too, as an empty string. Otherwise its closing tag
                // would pop the named list around it.
                open << pending.value_or(QString());
                pending.reset();
            }
        } else if (name == u"a" && !closing) {
            const QRegularExpressionMatch h = href.match(m.captured(3));
            if (!h.hasMatch())
                continue;
            // At most one of the three groups holds text and the others are empty, so joining them
            // picks the right one.
            const QString url = decodedEntities(h.captured(2) + h.captured(3) + h.captured(4)).trimmed();
            if (!url.startsWith(u"http://", Qt::CaseInsensitive) && !url.startsWith(u"https://", Qt::CaseInsensitive))
                continue;
            QStringList path;
            for (const QString &folder : std::as_const(open)) {
                // Nameless lists are left out of the path because the import gives their content
                // to the nearest named folder above.
                if (!folder.isEmpty())
                    path << folder;
            }
            // An import to the top level has no category for a bookmark outside all named folders,
            // so such an address is not expected to arrive.
            if (!path.isEmpty())
                found.append({path, url});
        }
    }
    return found;
}

// A Firefox export of many folders, each with a description before its list
// (the shape that lost most of its folders), some nested, with descriptions
// on some bookmarks and the odd place: query.
QByteArray firefoxExportWithDescriptions(int links, quint32 seed)
{
    // The same seed gives the same file on every run, so a failing row can be repeated.
    QRandomGenerator rng(seed);
    QByteArray out("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                   "charset=UTF-8\">\n<TITLE>Bookmarks</TITLE>\n<H1>Bookmarks Menu</H1>\n\n<DL><p>\n");
    // Depth 1 means that only the outermost list is open. New folders are opened up to a depth of
    // 6.
    int depth = 1;
    int folder = 0;
    for (int i = 0; i < links; ++i) {
        // One throw decides for each link: 0 opens a folder first, 1 closes one, and anything else
        // stays in place. The depth checks turn a throw into no change at either limit, so the
        // outermost list stays open until the end.
        const quint32 roll = rng.bounded(10);
        if (roll == 0 && depth < 6) {
            out += QByteArray(depth * 4, ' ') + "<DT><H3 ADD_DATE=\"1690000000\" LAST_MODIFIED=\"1690000001\">Folder "
                   + QByteArray::number(++folder) + "</H3>\n";
            // About three folders in four get a description between heading and list, so both
            // shapes occur in one file.
            if (rng.bounded(4) != 0)
                out += QByteArray(depth * 4, ' ') + "<DD>What folder " + QByteArray::number(folder) + " is for\n";
            out += QByteArray(depth * 4, ' ') + "<DL><p>\n";
            ++depth;
        } else if (roll == 1 && depth > 1) {
            // Lowered before the line is written, so that the closing tag has the same indent as
            // the heading it belongs to.
            --depth;
            out += QByteArray(depth * 4, ' ') + "</DL><p>\n";
        }
        const QByteArray indent(depth * 4, ' ');
        if (rng.bounded(25) == 0)
            out += indent + "<DT><A HREF=\"place:sort=8&amp;maxResults=10\">Most visited</A>\n";
        // The hosts repeat after 53 links but the path has the running number, so no two addresses
        // are equal and none can be dropped as a duplicate. The "&amp;" makes both readers decode
        // the address.
        out += indent + "<DT><A HREF=\"https://site" + QByteArray::number(i % 53) + ".example/p/" + QByteArray::number(i)
               + "?a=1&amp;b=2\" ADD_DATE=\"" + QByteArray::number(1690000000 + i) + "\" LAST_MODIFIED=\""
               + QByteArray::number(1690000000 + i) + "\">Page " + QByteArray::number(i) + "</A>\n";
        if (rng.bounded(3) == 0)
            out += indent + "<DD>Notes on page " + QByteArray::number(i) + " &amp; more\n";
    }
    // Closes the folders still open, one less than the depth. At depth 3 the body runs with 2 and
    // then 1, writing two closing tags; the outermost list is closed after the loop.
    while (depth-- > 1)
        out += QByteArray(depth * 4, ' ') + "</DL><p>\n";
    out += "</DL>\n";
    return out;
}

// A temporary database and icon folder with the real repositories and service on top. The order of
// the members matters: the repositories use the database and the service uses both, so each must
// be built after what it refers to and destroyed before it.
struct Library {
    TempLibrary lib;
    QTemporaryDir icons;
    CategoryRepositorySqlite categories{*lib.db};
    LinkRepositorySqlite links{*lib.db};
    // The icon cache is pointed at a subfolder that does not exist yet, so a test can see whether
    // anything has been written.
    BookmarkImportService service{*lib.db, categories, links, {}, {}, FaviconCache(icons.filePath("favicons"))};

    // Runs both halves of an import, waiting for the preview before applying the plan it gave.
    // Without a destination the folders become top-level categories.
    ImportPlan importAll(const QByteArray &html, std::optional<QString> destination = std::nullopt)
    {
        const ImportPlan plan = TestAsync::await(service.previewUtf8(html, std::move(destination)));
        TestAsync::await(service.apply(plan));
        return plan;
    }

    // Every live link as "folder/sub folder|url".
    QSet<QString> placedUrls()
    {
        const CategoryList all = TestAsync::await(categories.all(false));
        QHash<QString, Category> byId;
        for (const Category &c : all)
            byId.insert(c.id, c);
        // Climbs from a category to the top, putting each parent's name in front. A top-level
        // category has no parent, which becomes an empty id that is not in the table and ends the
        // loop. It relies on parents never forming a circle.
        const auto pathOf = [&](QString id) {
            QStringList path;
            while (byId.contains(id)) {
                path.prepend(byId[id].name);
                id = byId[id].parentId.value_or(QString());
            }
            return path.join(u'/');
        };
        // A set, because callers ask only whether a given place and address is there, not in what
        // order or how often.
        QSet<QString> out;
        for (const Link &l : TestAsync::await(links.all(false)))
            out.insert(pathOf(l.categoryId) + u'|' + l.url);
        return out;
    }
};

} // namespace

// The first tests look at what the parser reads, the later ones at what the planner makes of it
// and at what the service stores. Those that store something create a Library of their own, so no
// test sees another's links.
class TestBrowserExports : public QObject {
    Q_OBJECT

private slots:
    // The expected texts are in the form made by outline(). They describe the parser's tree before
    // any planning, so nameless folders and odd dates still appear in them.
    void readsTheShapesBrowsersWrite_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QString>("expected");

        const QString png = QStringLiteral("png");
        // The last link has a change time before its creation time. The parser passes on both as
        // written; it is the planner that later refuses the change time. The link with the broken
        // icon is listed without braces, since no icon was kept.
        QTest::newRow("firefox, descriptions on folders and links")
            << readFixture(QStringLiteral("browsers/firefox_descriptions.html"))
            << QStringLiteral(
                   "[] (1 not web)\n"
                   "  [Work]\n"
                   "    * Intranet <https://intranet.example.com/> \"Timesheets & the canteen menu\" +1700000002 "
                   "~1700000050 {png https://intranet.example.com/static/icon.png}\n"
                   "    * Wiki <https://wiki.example.com/> +1700000007 ~1700000007\n"
                   "    [Projects] (1 not web)\n"
                   "      * Board <https://tracker.example.com/board> +1700000005 ~1700000005\n"
                   "  [Bookmarks Toolbar]\n"
                   "    * OpenStreetMap <https://www.openstreetmap.org/> +1700000010 ~1700000011 "
                   "{gif https://www.openstreetmap.org/favicon.ico}\n"
                   "    * Broken icon <https://broken-icon.example.org/> +1700000012 ~1700000012\n"
                   "  [Other Bookmarks]\n"
                   "    * Ledger <https://ledger.example.net/> \"Earlier change than creation: the change time is not "
                   "believed.\" +1700000015 ~1700000001 {ico https://cdn.example.net/ledger.ico}");
        // The toolbar contains a folder without a name, which the parser keeps as "[]". Passing
        // its content to the parent is left to the planner.
        QTest::newRow("firefox, no descriptions")
            << readFixture(QStringLiteral("firefox_bookmarks.html"))
            << QStringLiteral(
                   "[] (1 not web)\n"
                   "  * HTML: HyperText Markup Language | MDN <https://developer.mozilla.org/en-US/docs/Web/HTML> "
                   "\"The reference for every HTML element\" +1690000004 ~1690000004 "
                   "{png https://developer.mozilla.org/favicon.ico}\n"
                   "  [Mozilla Firefox]\n"
                   "    * Get Help <https://support.mozilla.org/products/firefox> +1690000002 ~1690000002 "
                   "{png https://support.mozilla.org/favicon.ico}\n"
                   "    * About Us <https://www.mozilla.org/about/> +1690000003 ~1690000003 "
                   "{png https://www.mozilla.org/favicon.ico}\n"
                   "  [Bookmarks Toolbar]\n"
                   "    * OpenStreetMap <https://www.openstreetmap.org/> +1690000006 ~1690000006 "
                   "{png https://www.openstreetmap.org/favicon.ico}\n"
                   "    [Recipes] (1 not web)\n"
                   "      * Sourdough bread <https://cooking.example.com/bread> +1690000008 ~1690000008\n"
                   "      [Desserts]\n"
                   "        * Tarte Tatin <https://cooking.example.com/tarte-tatin> +1690000010 ~1690000010 "
                   "{png https://cooking.example.com/favicon.ico}\n"
                   "        * Sourdough bread (again) <https://cooking.example.com/bread> +1690000011 ~1690000011\n"
                   "    []\n"
                   "      * news.example.net <https://news.example.net/> +1690000014 ~1690000014\n"
                   "  [Other Bookmarks]\n"
                   "    * Sourdough bread <https://cooking.example.com/bread> +1690000016 ~1690000016");
        // These links have no change time, so no "~" is shown, rather than the creation time being
        // used twice.
        QTest::newRow("chrome, bookmarks bar")
            << readFixture(QStringLiteral("browsers/chrome_toolbar.html"))
            << QStringLiteral("[]\n"
                              "  [Bookmarks bar] (1 not web)\n"
                              "    * Mail <https://mail.example.com/> +1699872100 {png https://mail.example.com/favicon.ico}\n"
                              "    [Reading]\n"
                              "      * A post <https://blog.example.org/post?id=7&ref=bar> +1699872400\n"
                              "  [Other bookmarks]\n"
                              "    * Shop <https://shop.example.com/> +1699872600");
        // Folders that no list surrounds still become children of the root, and "Bookmarks Menu"
        // is kept although it is empty.
        QTest::newRow("safari, top folders with no list around them")
            << readFixture(QStringLiteral("browsers/safari.html"))
            << QStringLiteral("[]\n"
                              "  [Favorites]\n"
                              "    * Example <https://www.example.com/>\n"
                              "    [News]\n"
                              "      * News front page <https://news.example.com/>\n"
                              "  [Bookmarks Menu]\n"
                              "  [Reading List]\n"
                              "    * An essay <https://longread.example.org/essay> \"The first lines of the essay, saved "
                              "for reading offline.\"");
        QTest::newRow("edge, favorites bar")
            << readFixture(QStringLiteral("browsers/edge.html"))
            << QStringLiteral("[]\n"
                              "  [Favorites bar] (1 not web)\n"
                              "    * Docs <https://docs.example.com/start> +1699000100 "
                              "{png https://docs.example.com/favicon.ico}\n"
                              "  [Travel]\n"
                              "    * Trains <https://trains.example.eu/> +1699000350");
        // The missing closing tag must not cost anything that follows it: the later links and the
        // inner folder still belong to "Open folder".
        QTest::newRow("a folder's list left open")
            << readFixture(QStringLiteral("browsers/unclosed_list.html"))
            << QStringLiteral("[]\n"
                              "  [Open folder]\n"
                              "    * First <https://first.example/> +1690000001\n"
                              "    * Second <https://second.example/> +1690000002\n"
                              "    * Third <https://third.example/>\n"
                              "    [Inner]\n"
                              "      * Inner page <https://inner.example/>");
        // The first two links give the same moments in different units and have equal results. A
        // time in the far future is kept here, as the parser is not told when the import takes
        // place; the planner compares it with that time.
        QTest::newRow("dates in seconds and microseconds")
            << readFixture(QStringLiteral("browsers/microseconds.html"))
            << QStringLiteral("[]\n"
                              "  [Dated]\n"
                              "    * Microseconds <https://micro.example/> +1700000000 ~1700000100\n"
                              "    * Seconds <https://seconds.example/> +1700000000 ~1700000100\n"
                              "    * Milliseconds are neither <https://millis.example/>\n"
                              "    * Zero and negative <https://zero.example/>\n"
                              "    * After the import <https://future.example/> +4102444800 ~4102444801\n"
                              "    * Undated <https://undated.example/>");
        // Markup left open around a folder's list still leaves it the folder's.
        QTest::newRow("description in bold left open")
            << QByteArray("<DL><p><DT><H3>Bold</H3><DD><B>About it<DL><p><DT><A HREF=\"https://b.example/\">B</A>"
                          "</DL><p></DL>")
            << QStringLiteral("[]\n  [Bold]\n    * B <https://b.example/>");
        // The heading "F" already gave its name to the first list. The list that follows a
        // bookmark's description gets no name and must not borrow one from the folder or the
        // bookmark.
        QTest::newRow("list after a bookmark's description has no name")
            << QByteArray("<DL><p><DT><H3>F</H3><DL><p><DT><A HREF=\"https://a.example/\">A</A><DD>About A"
                          "<DL><p><DT><A HREF=\"https://b.example/\">B</A></DL><p></DL><p></DL>")
            << QStringLiteral("[]\n  [F]\n    * A <https://a.example/> \"About A\"\n    []\n      * B <https://b.example/>");
        // Only the first description after a bookmark is its own; the second is dropped, neither
        // replacing the first nor being added to it.
        QTest::newRow("a bookmark's second description is not its own")
            << QByteArray("<DL><DT><A HREF=\"https://a.example/\">A</A><DD>One</DD><DD>Two</DD></DL>")
            << QStringLiteral("[]\n  * A <https://a.example/> \"One\"");
        // A description belongs to the entry just before it even when that entry is skipped. "Of
        // P" must not slide back to the last bookmark that was kept.
        QTest::newRow("description of a bookmark that is not a web address")
            << QByteArray("<DL><DT><A HREF=\"https://a.example/\">A</A><DT><A HREF=\"place:x\">P</A><DD>Of P</DL>")
            << QStringLiteral("[] (1 not web)\n  * A <https://a.example/>");
    }

    void readsTheShapesBrowsersWrite()
    {
        QFETCH(QByteArray, html);
        QFETCH(QString, expected);
        QCOMPARE(outline(parseNetscapeBookmarksUtf8(html)), expected);
        // Read as given, without the unread attributes taken out first, the
        // tree is the same, icons included.
        QCOMPARE(parseNetscapeBookmarksUtf8(html, false), parseNetscapeBookmarksUtf8(html));
    }

    void inlineIconsAreCheckedImages_data()
    {
        QTest::addColumn<QByteArray>("icon");    // the ICON attribute's value
        QTest::addColumn<QByteArray>("iconUri"); // the ICON_URI attribute's, none when empty
        QTest::addColumn<QString>("format");     // "" when no icon is kept
        QTest::addColumn<QString>("iconUrl");

        // The label and the bytes are given separately, so that a row can make them disagree.
        const auto data = [](const QByteArray &label, const QByteArray &bytes) {
            return "data:" + label + ";base64," + bytes.toBase64();
        };
        // The length is passed because the data contains zero bytes, at which a plain conversion
        // from the literal would stop. The same goes for the samples below it. The opening bytes
        // are enough, as the format is recognised from them.
        const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13);
        const QByteArray jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10);
        const QByteArray webp = QByteArray("RIFF\x1a\x00\x00\x00WEBPVP8 ", 16);
        const QByteArray ico("\x00\x00\x01\x00\x01\x00\x10\x10", 8);
        const QByteArray svg("<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"/>");
        // The icon address used when the file names none: scheme, host and port of the page
        // followed by "/favicon.ico". The page's path, query and fragment are dropped.
        const QString page = QStringLiteral("https://page.example:8443/favicon.ico");

        QTest::newRow("png") << data("image/png", kPng) << QByteArray() << "png" << page;
        QTest::newRow("gif") << data("image/gif", gif) << QByteArray() << "gif" << page;
        QTest::newRow("jpeg") << data("image/jpeg", jpeg) << QByteArray() << "jpeg" << page;
        QTest::newRow("webp") << data("image/webp", webp) << QByteArray() << "webp" << page;
        QTest::newRow("ico") << data("image/x-icon", ico) << QByteArray() << "ico" << page;
        QTest::newRow("svg") << data("image/svg+xml", svg) << QByteArray() << "svg" << page;
        QTest::newRow("upper-case scheme and encoding") << "DATA:image/png;BASE64," + kPng.toBase64() << QByteArray()
                                                        << "png" << page;
        QTest::newRow("the label lies, the bytes are an image") << data("image/png", gif) << QByteArray() << "gif" << page;
        // An image type in the label is not enough: the decoded bytes are a page, so no icon and
        // no icon address are kept.
        QTest::newRow("the label says image, the bytes are a page")
            << data("image/png", "<!DOCTYPE html><html>Not found</html>") << QByteArray() << "" << "";
        // The data is written with percent signs and not in base64, and such a value is not taken
        // as an icon.
        QTest::newRow("not base64") << QByteArray("data:image/svg+xml,%3Csvg%20xmlns%3D%22x%22%2F%3E") << QByteArray()
                                    << "" << "";
        // The exclamation marks are outside the base64 alphabet. By default Qt's decoder passes
        // over such characters, so the row shows that the value is refused as a whole instead of
        // being decoded in part.
        QTest::newRow("broken base64") << QByteArray("data:image/png;base64,iVBO!!!!") << QByteArray() << "" << "";
        QTest::newRow("an address, not inline") << QByteArray("https://page.example/icon.png") << QByteArray() << ""
                                                << "";
        QTest::newRow("empty image") << QByteArray("data:image/png;base64,") << QByteArray() << "" << "";
        // The limit itself is still allowed, and it applies to the decoded bytes: 524288 of them
        // take 699052 characters in base64, well over the limit, and the icon is kept.
        QTest::newRow("exactly 512 KiB")
            << data("image/png", kPng + QByteArray(kMaxBookmarkIconBytes - kPng.size(), '\0')) << QByteArray() << "png"
            << page;
        QTest::newRow("one byte over 512 KiB")
            << data("image/png", kPng + QByteArray(kMaxBookmarkIconBytes - kPng.size() + 1, '\0')) << QByteArray() << ""
            << "";
        QTest::newRow("ICON_URI names where it came from")
            << data("image/png", kPng) << QByteArray("https://cdn.example.net/icons/page.png") << "png"
            << "https://cdn.example.net/icons/page.png";
        // An icon source that is not a web address is not recorded. The icon stays, and its
        // address is derived from the page as if no source had been given.
        QTest::newRow("an ICON_URI that is not a web address")
            << data("image/png", kPng) << QByteArray("fake-favicon-uri:https://page.example/") << "png" << page;
    }

    void inlineIconsAreCheckedImages()
    {
        QFETCH(QByteArray, icon);
        QFETCH(QByteArray, iconUri);
        QFETCH(QString, format);
        QFETCH(QString, iconUrl);
        // The page's address has a port, a path, a query and a fragment, so that each of them
        // shows whether it is carried into the derived icon address.
        QByteArray anchor = "<A HREF=\"https://page.example:8443/a/b?c=d#e\" ICON=\"" + icon + "\"";
        if (!iconUri.isEmpty())
            anchor += " ICON_URI=\"" + iconUri + "\"";
        const QByteArray html = "<DL><p><DT><H3>F</H3><DL><p><DT>" + anchor + ">Page</A></DL><p></DL>";
        const BookmarkFolder root = parseNetscapeBookmarksUtf8(html);
        QCOMPARE(root.folders.size(), 1);
        QCOMPARE(root.folders[0].bookmarks.size(), 1); // a bad icon never costs the bookmark
        const ParsedBookmark &b = root.folders[0].bookmarks[0];
        QCOMPARE(b.icon.isEmpty() ? QString() : formatName(b.icon), format);
        QCOMPARE(b.iconUrl, iconUrl);
        // Decodes everything after the first comma of the value, so the icon must equal the
        // original bytes in full and not just in format.
        if (!format.isEmpty())
            QCOMPARE(b.icon, QByteArray::fromBase64(icon.mid(icon.indexOf(',') + 1)));
        QCOMPARE(parseNetscapeBookmarksUtf8(html, false), root);
    }

    void descriptionsAreTrimmedAndBounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString longText = QString(kMaxBookmarkDescriptionLength + 500, u'x');
        // Only the two ends are trimmed. The line break and the indent inside the text are part of
        // the description.
        QTest::newRow("trimmed, inner lines kept") << "\n   First line\n   second line  \n" << "First line\n   second line";
        QTest::newRow("markup inside is text") << "A <b>bold</b> &amp; <i>plain</i> note" << "A bold & plain note";
        QTest::newRow("blank is none") << "   \n  " << "";
        QTest::newRow("cut at the bound") << longText << longText.left(kMaxBookmarkDescriptionLength);
        // A character outside the basic plane across the cut is left out whole.
        const QString astral = QString(kMaxBookmarkDescriptionLength - 1, u'y') + QStringLiteral("\U0001F600tail");
        // The length is counted in UTF-16 units and the emoji takes two. After one less than the
        // bound in "y", only its first half would fit, so the result ends one short of the bound.
        QTest::newRow("never half a character") << astral << QString(kMaxBookmarkDescriptionLength - 1, u'y');
    }

    void descriptionsAreTrimmedAndBounded()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The folder has a description too, which must end up neither in its name nor in the
        // bookmark's description.
        const QString html = QStringLiteral("<DL><DT><H3>F</H3><DD>About F<DL><DT><A HREF=\"https://a.example/\">A</A><DD>")
                             + text + QStringLiteral("</DL></DL>");
        const BookmarkFolder root = parseNetscapeBookmarks(html);
        // value(0) gives an empty folder or bookmark when the list has none, so a parse that went
        // wrong fails the comparison instead of reading past the end.
        QCOMPARE(root.folders.value(0).name, QStringLiteral("F"));
        QCOMPARE(root.folders.value(0).bookmarks.value(0).description, expected);
    }

    // Parser and planner are tested together: the parser refuses values that are no usable date,
    // and the planner then weighs the rest against each other and against the import time.
    // Whatever is refused becomes "now".
    void theFileDatesWhenPlausible_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("created"); // "now" for the import time
        QTest::addColumn<QString>("updated");
        QTest::newRow("both") << "ADD_DATE=\"1700000000\" LAST_MODIFIED=\"1700000100\"" << "2023-11-14T22:13:20.000Z"
                              << "2023-11-14T22:15:00.000Z";
        // The fraction is kept: the last six digits of the number reappear after the seconds.
        QTest::newRow("microseconds") << "ADD_DATE=\"1700000000123456\" LAST_MODIFIED=\"1700000000123456\""
                                      << "2023-11-14T22:13:20.123456Z" << "2023-11-14T22:13:20.123456Z";
        // A link cannot have changed before it was made. The creation time is believed, and the
        // change time gives way to the import time.
        QTest::newRow("changed before created") << "ADD_DATE=\"1700000100\" LAST_MODIFIED=\"1700000000\""
                                                << "2023-11-14T22:15:00.000Z" << "now";
        QTest::newRow("no change time") << "ADD_DATE=\"1700000000\"" << "2023-11-14T22:13:20.000Z" << "now";
        QTest::newRow("none") << "" << "now" << "now";
        // The number is the first moment of 2026, later than the import time of June 2025 used
        // below, so neither date is believed.
        QTest::newRow("after the import") << "ADD_DATE=\"1767225600\" LAST_MODIFIED=\"1767225600\"" << "now" << "now";
        QTest::newRow("zero") << "ADD_DATE=\"0\" LAST_MODIFIED=\"0\"" << "now" << "now";
        // "17e8" would be a number in exponent form. Only plain digits are read as a date.
        QTest::newRow("not a number") << "ADD_DATE=\"yesterday\" LAST_MODIFIED=\"17e8\"" << "now" << "now";
        // Taken as seconds the value lies tens of thousands of years ahead, and taken as
        // microseconds it falls in January 1970. Neither is plausible, so it is not guessed to be
        // milliseconds.
        QTest::newRow("milliseconds, neither unit") << "ADD_DATE=\"1700000000000\"" << "now" << "now";
        // The value does not fit a 64-bit integer. It has to be refused and not wrapped round to
        // some other date.
        QTest::newRow("too many digits") << "ADD_DATE=\"1700000000000000000000\"" << "now" << "now";
    }

    void theFileDatesWhenPlausible()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, created);
        QFETCH(QString, updated);
        // A fixed import time, so the limit between past and future does not move with the day the
        // test runs.
        const Instant now = Instant::fromUtc(2025, 6, 1, 12);
        const BookmarkFolder root = parseNetscapeBookmarks(
            QStringLiteral("<DL><DT><A HREF=\"https://a.example/\" %1>A</A></DL>").arg(attributes));
        int ids = 0;
        const ImportPlan plan = planBookmarkImport(QStringLiteral("dest"), {}, {}, root, now,
                                                   [&ids] { return QString::number(++ids); });
        QCOMPARE(plan.newLinks.size(), 1);
        // Replaces the import time by "now", so that the table does not have to repeat it. Other
        // times are printed with as many decimals as they need.
        const auto shown = [&](Instant at) { return at == now ? QStringLiteral("now") : at.toIsoString(); };
        QCOMPARE(shown(plan.newLinks[0].createdAt), created);
        QCOMPARE(shown(plan.newLinks[0].updatedAt), updated);
    }

    void noWebBookmarkOfANamedFolderIsLost_data()
    {
        QTest::addColumn<QByteArray>("html");
        for (const char *name : {"browsers/firefox_descriptions.html", "browsers/chrome_toolbar.html",
                                 "browsers/safari.html", "browsers/edge.html", "browsers/unclosed_list.html",
                                 "browsers/microseconds.html", "firefox_bookmarks.html", "chromium_bookmarks.html"})
            QTest::newRow(name) << readFixture(QString::fromLatin1(name));
        // As many links as the export that arrived with 15 of its 216.
        QTest::newRow("firefox export of 216 links") << firefoxExportWithDescriptions(216, 1);
        // Longer files with other random shapes. The seed is part of the row's name, so a failure
        // says which file to build again.
        for (quint32 seed = 2; seed < 6; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("firefox export, seed %1").arg(seed)))
                << firefoxExportWithDescriptions(400, seed);
    }

    // Reads the file twice in independent ways and checks one direction: what the simple scan
    // finds must be in the library. Anything the import adds beyond that is not looked at here.
    void noWebBookmarkOfANamedFolderIsLost()
    {
        QFETCH(QByteArray, html);
        const QList<FoundBookmark> expected = independentReading(QString::fromUtf8(html));
        // A file in which the scan found nothing would pass without testing anything, so that is a
        // failure of its own.
        QVERIFY(!expected.isEmpty());
        Library l;
        l.importAll(html);
        const QSet<QString> placed = l.placedUrls();
        QStringList missing;
        for (const FoundBookmark &b : expected) {
            if (!placed.contains(b.path.join(u'/') + u'|' + b.url))
                missing << b.path.join(u'/') + u'|' + b.url;
        }
        // Gives the number missing and the first of them, which is enough to find the place in the
        // file without printing hundreds of addresses.
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 of %2 missing, first: %3")
                                                   .arg(missing.size())
                                                   .arg(expected.size())
                                                   .arg(missing.value(0))));
    }

    void importedIconsAreStoredAndShown()
    {
        Library l;
        const QByteArray html = readFixture(QStringLiteral("browsers/firefox_descriptions.html"));
        // Preview and apply are called separately here, so that the disk can be checked between
        // the two.
        const ImportPlan plan = TestAsync::await(l.service.previewUtf8(html, std::nullopt));
        const QString folder = l.icons.filePath("favicons");
        // The preview names the files; nothing is written until apply.
        QVERIFY(!QFileInfo::exists(folder));
        TestAsync::await(l.service.apply(plan));

        const LinkList links = TestAsync::await(l.links.all(false));
        QHash<QString, Link> byUrl;
        for (const Link &link : links)
            byUrl.insert(link.url, link);
        // Six addresses, one per link, so no link hid another in the table and looking them up by
        // address is sound.
        QCOMPARE(byUrl.size(), 6);
        // Everything written is what the preview showed.
        for (const Link &planned : plan.newLinks)
            QCOMPARE(byUrl.value(planned.url), planned);

        const Link intranet = byUrl.value(QStringLiteral("https://intranet.example.com/"));
        QCOMPARE(intranet.description, std::optional<QString>(QStringLiteral("Timesheets & the canteen menu")));
        // The product is far beyond the range of 32 bits, so the constant is marked LL to have it
        // computed in 64.
        QCOMPARE(intranet.createdAt, Instant::fromMicros(1700000002LL * 1000000));
        QCOMPARE(intranet.updatedAt, Instant::fromMicros(1700000050LL * 1000000));
        QCOMPARE(intranet.faviconUrl, std::optional<QString>(QStringLiteral("https://intranet.example.com/static/icon.png")));
        // The file is named after the host of the icon's address, with ".img" whatever the format,
        // so this path can be worked out from the address alone.
        QCOMPARE(intranet.faviconPath, std::optional<QString>(QDir(folder).filePath(QStringLiteral("intranet.example.com.img"))));
        QFile stored(*intranet.faviconPath);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), kPng);
        // Kept under the icon's own host, which is not the page's.
        const Link ledger = byUrl.value(QStringLiteral("https://ledger.example.net/"));
        QCOMPARE(ledger.faviconPath, std::optional<QString>(QDir(folder).filePath(QStringLiteral("cdn.example.net.img"))));
        QVERIFY(QFileInfo(*ledger.faviconPath).isFile());
        // A broken icon is no icon, and the link is there all the same.
        const Link broken = byUrl.value(QStringLiteral("https://broken-icon.example.org/"));
        // Address and path are both absent. An address derived from the page would suggest an icon
        // the file never delivered.
        QCOMPARE(broken.faviconUrl, std::nullopt);
        QCOMPARE(broken.faviconPath, std::nullopt);
        // Three of the six links brought a usable icon, each from a different host, and nothing
        // else was left in the folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 3);
    }

    void anIconThatCannotBeStoredLeavesTheLinkWithoutOne()
    {
        Library l;
        // The icon folder's place is taken by a file.
        QFile blocker(l.icons.filePath("favicons"));
        // Opening for writing creates the file. A folder of the same name can then not be made, so
        // storing the icon is bound to fail.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const ImportPlan plan = l.importAll(readFixture(QStringLiteral("browsers/edge.html")));
        // The plan is made before anything touches the disk, so it still holds both links; the
        // trouble only starts on apply.
        QCOMPARE(plan.newLinks.size(), 2);
        const LinkList links = TestAsync::await(l.links.all(false));
        QCOMPARE(links.size(), 2);
        // One of the two came with an icon in the file. Its address is cleared along with the
        // path, so the stored link does not claim an icon that was never saved.
        for (const Link &link : links) {
            QCOMPARE(link.faviconUrl, std::nullopt);
            QCOMPARE(link.faviconPath, std::nullopt);
        }
    }

    void oneIconPerHost()
    {
        // Two bookmarks of one host with different icons, and one without:
        // the first icon is kept and shown by all that brought one.
        const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13);
        const QByteArray html = "<DL><DT><H3>F</H3><DL>"
                                "<DT><A HREF=\"https://h.example/1\" ICON=\"data:image/png;base64," + kPng.toBase64()
                                + "\">1</A>"
                                  "<DT><A HREF=\"https://h.example/2\" ICON=\"data:image/gif;base64," + gif.toBase64()
                                + "\">2</A>"
                                  "<DT><A HREF=\"https://h.example/3\">3</A></DL></DL>";
        // The planner is called directly, because the list of icons is part of the plan and can be
        // checked without storing anything.
        int ids = 0;
        const ImportPlan plan = planBookmarkImport(std::nullopt, {}, {}, parseNetscapeBookmarksUtf8(html),
                                                   Instant::fromUtc(2025, 1, 1), [&ids] { return QString::number(++ids); });
        QCOMPARE(plan.icons.size(), 1);
        QCOMPARE(plan.icons[0].host, QStringLiteral("h.example"));
        QCOMPARE(plan.icons[0].bytes, kPng);
        // Positions in newLinks, not ids. The second link is listed although its own icon was a
        // different one, and the third is not, because it brought none.
        QCOMPARE(plan.icons[0].links, (QList<qsizetype>{0, 1}));
        QCOMPARE(plan.newLinks[2].faviconUrl, std::nullopt);
    }

    void aFileHandedOverReadsAsTheSame_data()
    {
        QTest::addColumn<QByteArray>("html");
        for (const char *name : {"browsers/firefox_descriptions.html", "browsers/chrome_toolbar.html",
                                 "browsers/safari.html", "browsers/edge.html", "browsers/unclosed_list.html",
                                 "browsers/microseconds.html", "firefox_bookmarks.html", "chromium_bookmarks.html"})
            QTest::newRow(name) << readFixture(QString::fromLatin1(name));
        // Large enough that its bytes are a mapping of their own, unmapped
        // when let go: a value still read from them after that would crash
        // or differ. Every link has its own dates and icon source, and one
        // icon kept in the markup (a character reference in it).
        QByteArray large = "<DL><p>\n";
        const QByteArray png = "data:image/png;base64," + kPng.toBase64();
        for (int i = 0; i < 3000; ++i) {
            const QByteArray n = QByteArray::number(i);
            // One icon has its comma written as a character reference, so the value must be
            // decoded as markup before it can be read as an icon. It should come out the same as
            // its neighbours.
            const QByteArray icon = i == 7 ? "data:image/png;base64&#44;" + kPng.toBase64() : png;
            // The number goes into the page address, both dates, the icon source and the title, so
            // a value that ended up with the wrong link makes the trees differ.
            large += "<DT><A HREF=\"https://h" + n + ".example/\" ADD_DATE=\"17000" + n + "\" LAST_MODIFIED=\"17100"
                     + n + "\" ICON_URI=\"https://h" + n + ".example/i.png\" ICON=\"" + icon + "\">Page " + n
                     + "</A>\n";
        }
        large += "</DL><p>\n";
        // The row is only useful while the file is this large. The check fails if someone lowers
        // the number of links too far.
        QVERIFY(large.size() > 1024 * 1024);
        QTest::newRow("large, every value set aside") << large;
    }

    void aFileHandedOverReadsAsTheSame()
    {
        QFETCH(QByteArray, html);
        // Passing a view leaves the bytes with the caller for the whole call, so this result
        // serves as the reference for the one below.
        const BookmarkFolder expected = parseNetscapeBookmarksUtf8(QByteArrayView(html));
        // A buffer of its own, shared with nothing, so that handing it over
        // lets it go.
        QByteArray given(html.constData(), html.size());
        const BookmarkFolder got = parseNetscapeBookmarksUtf8(std::move(given));
        QCOMPARE(got, expected);
        // Shows that the parser really took the buffer over. Had it only looked at it, the row
        // would not have tested reading from bytes that are given up on the way.
        QVERIFY(given.isEmpty());
    }

    void aRepeatedIconIsHeldOnce()
    {
        // Exports repeat one icon on many bookmarks (of one site or several):
        // each bookmark shows it, and a large file holds its bytes once, not
        // once per bookmark. A value that is no image stays none every time.
        const QByteArray png = "data:image/png;base64," + kPng.toBase64();
        const QByteArray bad = "data:image/png;base64,PGh0bWw+";
        QByteArray html = "<DL>";
        // Two bookmarks per host, first the good icon and then the bad one, so good ones have even
        // positions and bad ones odd.
        for (const char *host : {"a.example", "b.example", "c.example"})
            html += "<DT><A HREF=\"https://" + QByteArray(host) + "/\" ICON=\"" + png + "\">x</A>"
                    "<DT><A HREF=\"https://" + QByteArray(host) + "/bad\" ICON=\"" + bad + "\">y</A>";
        html += "</DL>";
        // Sharing must hold in both ways of reading, with the unread attributes taken out first
        // and without.
        for (const bool stripped : {true, false}) {
            const BookmarkFolder root = parseNetscapeBookmarksUtf8(html, stripped);
            QCOMPARE(root.bookmarks.size(), 6);
            const QByteArray &first = root.bookmarks[0].icon;
            QCOMPARE(first, kPng);
            for (qsizetype i = 0; i < root.bookmarks.size(); i += 2) {
                const ParsedBookmark &b = root.bookmarks[i];
                QCOMPARE(b.icon, kPng);
                // Compares addresses, not contents. Copies of a QByteArray share one block until
                // one is changed, and constData() does not separate them, so equal pointers mean
                // that the bytes are held once.
                QVERIFY2(b.icon.constData() == first.constData(), qPrintable(b.url));
                // The bad value is checked for each host, so an answer remembered from the first
                // time has to stay "no icon" and must not become the good icon next to it.
                QCOMPARE(root.bookmarks[i + 1].icon, QByteArray());
                QCOMPARE(root.bookmarks[i + 1].iconUrl, QString());
            }
        }
    }
};

// This file has a main() of its own and is built as a separate test program, so its helpers can
// have the same names as those of other tests.
QTEST_GUILESS_MAIN(TestBrowserExports)
#include "tst_browser_exports.moc"

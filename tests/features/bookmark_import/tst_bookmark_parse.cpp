/*
 * Feeds HTML to the Netscape bookmark parser and compares the folder tree it returns with an
 * expected one, mostly as a plain text outline so that a mismatch is readable. Data functions
 * supply the rows: real browser exports, small pieces of markup for one rule each, single anchors
 * and broken HTML. Files beyond the folder depth, nesting or time limits must end in a
 * BookmarkFileRefused exception instead of a shortened tree. The tests share no state and touch no
 * database.
 */
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include <QFile>
#include <QtTest>

namespace {

// The tree as an indented outline: "[name]" for a folder, "* title <url>" for
// a bookmark; a folder lists its bookmarks, then its sub-folders.
void outline(const BookmarkFolder &folder, int depth, QStringList &lines)
{
    // Two spaces per level. A bookmark gets two more, which puts it in the same column as the
    // sub-folders beside it. As bookmarks are printed first, the outline doesn't show whether a
    // bookmark stood before or after a folder in the markup.
    const QString indent(depth * 2, u' ');
    lines << indent + u'[' + folder.name + u']';
    for (const ParsedBookmark &b : folder.bookmarks)
        lines << indent + QStringLiteral("  * ") + b.title + QStringLiteral(" <") + b.url + u'>';
    for (const BookmarkFolder &f : folder.folders)
        outline(f, depth + 1, lines);
}

// Starts at the root, whose name is empty in these tests, so an outline begins with "[]". Lines
// are joined without a trailing newline, and the expected texts must not end in one.
QString outline(const BookmarkFolder &folder)
{
    QStringList lines;
    outline(folder, 0, lines);
    return lines.join(u'\n');
}

// Decoded as UTF-8, which the Arabic title in the chromium file depends on. A missing file ends
// the run.
QString readFixture(const QString &name)
{
    QFile file(QStringLiteral(QUILLBOX_TEST_DATA "/features/bookmark_import/data/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// Counts the steps down from the given folder, following the first sub-folder only. That gives the
// full depth just for a tree that is a single chain, as in boundsFolderDepth; a folder without
// sub-folders gives 0.
int depthOf(const BookmarkFolder &folder)
{
    int depth = 0;
    const BookmarkFolder *f = &folder;
    while (!f->folders.isEmpty()) {
        f = &f->folders.first();
        ++depth;
    }
    return depth;
}

} // namespace

class TestBookmarkParse : public QObject {
    Q_OBJECT

private slots:
    void readsBrowserExports_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        // The last entry has the host as its title, the fallback for a link without text. The
        // ampersands in the UPSERT entry are expected decoded, in both title and address.
        QTest::newRow("chromium") << "chromium_bookmarks.html"
                                  << QStringLiteral(
                                         "[]\n"
                                         "  * Debian -- The Universal Operating System <https://www.debian.org/>\n"
                                         "  [Bookmarks bar]\n"
                                         "    * Hacker News <https://news.ycombinator.com/>\n"
                                         "    * قاموس <https://ar.wikipedia.org/wiki/%D9%82%D8%A7%D9%85%D9%88%D8%B3>\n"
                                         "    [Dev]\n"
                                         "      * QString Class | Qt Core 6.4 <https://doc.qt.io/qt-6/qstring.html>\n"
                                         "      * C++20 - cppreference.com <https://en.cppreference.com/w/cpp/20>\n"
                                         "      [Reading list]\n"
                                         "        * UPSERT & friends <https://www.sqlite.org/lang_upsert.html?topic=a&b=c>\n"
                                         "        * example.org <https://example.org/empty-title>");
        // The bread address is expected three times: the parser reports what the file holds and
        // leaves duplicates to the import. The folder without a name stays a folder of its own,
        // and its bookmark isn't moved up into the toolbar.
        QTest::newRow("firefox") << "firefox_bookmarks.html"
                                 << QStringLiteral(
                                        "[]\n"
                                        "  * HTML: HyperText Markup Language | MDN <https://developer.mozilla.org/en-US/docs/Web/HTML>\n"
                                        "  [Mozilla Firefox]\n"
                                        "    * Get Help <https://support.mozilla.org/products/firefox>\n"
                                        "    * About Us <https://www.mozilla.org/about/>\n"
                                        "  [Bookmarks Toolbar]\n"
                                        "    * OpenStreetMap <https://www.openstreetmap.org/>\n"
                                        "    [Recipes]\n"
                                        "      * Sourdough bread <https://cooking.example.com/bread>\n"
                                        "      [Desserts]\n"
                                        "        * Tarte Tatin <https://cooking.example.com/tarte-tatin>\n"
                                        "        * Sourdough bread (again) <https://cooking.example.com/bread>\n"
                                        "    []\n"
                                        "      * news.example.net <https://news.example.net/>\n"
                                        "  [Other Bookmarks]\n"
                                        "    * Sourdough bread <https://cooking.example.com/bread>");
    }

    void readsBrowserExports()
    {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        QCOMPARE(outline(parseNetscapeBookmarks(readFixture(file))), expected);
    }

    void buildsTheTreeOfMarkup_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");

        // Text without any list gives an empty root, not a refusal.
        QTest::newRow("empty text") << QString() << "[]";
        QTest::newRow("no list") << "<h3>Folder</h3><a href='https://a.example/'>A</a>" << "[]";
        QTest::newRow("list inside the dt")
            << "<dl><dt><h3>Work</h3><dl><dt><a href='https://a.example/'>A</a></dl></dl>"
            << "[]\n  [Work]\n    * A <https://a.example/>";
        // The entry is closed before its list opens, so the list is no longer inside it. The
        // heading's name is kept pending and goes to the next list at the same level. B follows
        // that list and still belongs to the root.
        QTest::newRow("list as sibling after the dt")
            << "<dl><dt><h3>Work</h3></dt><dl><dt><a href='https://a.example/'>A</a></dt></dl>"
               "<dt><a href='https://b.example/'>B</a></dt></dl>"
            << "[]\n  * B <https://b.example/>\n  [Work]\n    * A <https://a.example/>";
        // The paragraph between heading and list must not use up the pending name. The spaces
        // around "Work" are trimmed.
        QTest::newRow("sibling list separated by a paragraph")
            << "<dl><dt><h3> Work </h3></dt><p><dl><dt><a href='https://a.example/'>A</a></dl></dl>"
            << "[]\n  [Work]\n    * A <https://a.example/>";
        // The first list takes the name even though it is empty; the second finds no name pending
        // and becomes a nameless folder.
        QTest::newRow("pending name is used once")
            << "<dl><dt><h3>Named</h3></dt><dl></dl><dl><dt><a href='https://a.example/'>A</a></dl></dl>"
            << "[]\n  [Named]\n  []\n    * A <https://a.example/>";
        // "First" never gets a list, so it leaves no folder behind.
        QTest::newRow("later heading replaces the pending name")
            << "<dl><dt><h3>First</h3></dt><dt><h3>Second</h3></dt><dl></dl></dl>" << "[]\n  [Second]";
        // "Own" contains its list and is finished at once, so it comes first. "Pending" keeps
        // waiting and names the next list that stands alone.
        QTest::newRow("heading with its own list leaves the pending name")
            << "<dl><dt><h3>Pending</h3></dt><dt><h3>Own</h3><dl></dl></dt><dl></dl></dl>"
            << "[]\n  [Own]\n  [Pending]";
        // The name is trimmed to nothing, yet the folder and its bookmark are kept at their own
        // level.
        QTest::newRow("blank folder name stays blank")
            << "<dl><dt><h3>  \n </h3><dl><dt><a href='https://a.example/'>A</a></dl></dl>"
            << "[]\n  []\n    * A <https://a.example/>";
        QTest::newRow("folder name is the heading's whole text")
            << "<dl><dt><h3><b>Read</b>ing &amp; <i>notes</i></h3><dl></dl></dl>" << "[]\n  [Reading & notes]";
        // The root list may sit inside other elements, here a div. A second list beside it isn't
        // read, so its bookmark doesn't appear.
        QTest::newRow("first list of the document is the root")
            << "<div><dl><dt><a href='https://first.example/'>F</a></dl></div>"
               "<dl><dt><a href='https://second.example/'>S</a></dl>"
            << "[]\n  * F <https://first.example/>";
        // Descriptions, rules and paragraphs add neither bookmarks nor title text, and they don't
        // stop the entries after them from being read.
        QTest::newRow("other children of a list are skipped")
            << "<dl><p><hr><dd>about<dt><a href='https://a.example/'>A</a><dd>description"
               "<dt><a href='https://b.example/'>B</a></dl>"
            << "[]\n  * A <https://a.example/>\n  * B <https://b.example/>";
        QTest::newRow("upper-case tags") << "<DL><DT><H3>X</H3><DL><DT><A HREF=\"https://a.example/\">A</A></DL></DL>"
                                         << "[]\n  [X]\n    * A <https://a.example/>";
    }

    void buildsTheTreeOfMarkup()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(outline(parseNetscapeBookmarks(html)), expected);
    }

    void keepsOnlyWebBookmarks_data()
    {
        QTest::addColumn<QString>("anchor");
        // An empty string means the anchor must yield no bookmark at all.
        QTest::addColumn<QString>("expected"); // "" when no bookmark

        QTest::newRow("plain") << "<a href='https://example.com/a'>Title</a>" << "Title <https://example.com/a>";
        QTest::newRow("http") << "<a href='http://example.com'>T</a>" << "T <http://example.com>";
        QTest::newRow("title and href trimmed")
            << "<a href='  https://example.com/a \n'>\n  Spaced title  </a>" << "Spaced title <https://example.com/a>";
        // Only the surrounding blanks are removed from an address. The capitals, the default port
        // and the ".." segment stay, so parsing doesn't normalise.
        QTest::newRow("url kept as written")
            << "<a href='HTTPS://Example.COM:443/Path/../x?q=1#frag'>T</a>"
            << "T <HTTPS://Example.COM:443/Path/../x?q=1#frag>";
        // The fallback title is the host in lower case, while the address keeps its capital E.
        QTest::newRow("empty text takes the host") << "<a href='https://www.Example.com/page'></a>"
                                                   << "www.example.com <https://www.Example.com/page>";
        // A non-breaking space counts as blank, so the title falls back to the host here too.
        QTest::newRow("blank text takes the host") << "<a href='https://example.com/'> &nbsp; </a>"
                                                   << "example.com <https://example.com/>";
        QTest::newRow("text of descendants") << "<a href='https://example.com/'><img src=x>Nested <b>bold</b></a>"
                                             << "Nested bold <https://example.com/>";
        QTest::newRow("entities decoded") << "<a href='https://example.com/?a=1&amp;b=2'>Q &lt;3&gt;</a>"
                                          << "Q <3> <https://example.com/?a=1&b=2>";
        QTest::newRow("bookmarklet") << "<a href='javascript:alert(1)'>JS</a>" << "";
        // The scheme has to be compared without regard to case, or this one would get past a check
        // for "javascript:".
        QTest::newRow("upper-case bookmarklet") << "<a href='JavaScript:void(0)'>JS</a>" << "";
        QTest::newRow("firefox place query") << "<a href='place:sort=8&maxResults=10'>Recent</a>" << "";
        QTest::newRow("browser page") << "<a href='chrome://settings/'>Settings</a>" << "";
        QTest::newRow("file address") << "<a href='file:///home/me/a.html'>File</a>" << "";
        QTest::newRow("ftp") << "<a href='ftp://ftp.example.com/'>FTP</a>" << "";
        QTest::newRow("data address") << "<a href='data:text/html,hi'>Data</a>" << "";
        // An http scheme alone isn't enough; the address must also have a host.
        QTest::newRow("no host") << "<a href='http:///path'>No host</a>" << "";
        QTest::newRow("relative") << "<a href='/relative/path'>Rel</a>" << "";
        QTest::newRow("unparsable host") << "<a href='http://exa mple.com/'>Bad</a>" << "";
        QTest::newRow("empty href") << "<a href='   '>Empty</a>" << "";
        QTest::newRow("no href") << "<a name='x'>Anchor</a>" << "";
        // Only HREF gives the address. The icon is a web address as well and must not take its
        // place or add a second bookmark.
        QTest::newRow("icon, dates and tags beside the address")
            << "<a href='https://example.com/' ADD_DATE='1690000000' LAST_MODIFIED='1690000001' "
               "ICON_URI='https://example.com/favicon.ico' ICON='data:image/png;base64,iVBORw0KGgo=' "
               "TAGS='a,b'>With icon</a>"
            << "With icon <https://example.com/>";
    }

    void keepsOnlyWebBookmarks()
    {
        QFETCH(QString, anchor);
        QFETCH(QString, expected);
        // The anchor becomes the single entry of a root list. The dt is left open, and the HTML
        // parser closes it at the end of the list.
        const BookmarkFolder root = parseNetscapeBookmarks(QStringLiteral("<dl><dt>") + anchor + QStringLiteral("</dl>"));
        QVERIFY(root.folders.isEmpty());
        if (expected.isEmpty()) {
            QVERIFY(root.bookmarks.isEmpty());
        } else {
            // The size is checked first because a failed QCOMPARE leaves the function, which keeps
            // the index below within range.
            QCOMPARE(root.bookmarks.size(), 1);
            QCOMPARE(root.bookmarks[0].title + QStringLiteral(" <") + root.bookmarks[0].url + u'>', expected);
        }
    }

    // The first anchor decides for the entry. When its address is refused, the entry is dropped
    // and the later web address isn't used instead.
    void onlyTheFirstAnchorOfAnEntryCounts()
    {
        const BookmarkFolder root = parseNetscapeBookmarks(QStringLiteral(
            "<dl><dt><a href='javascript:1'>JS</a><a href='https://second.example/'>Second</a></dl>"));
        QVERIFY(root.bookmarks.isEmpty());
    }

    void boundsFolderDepth_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<bool>("refused");
        // The outermost list is the root, at depth 0, and each further list is one folder deeper.
        // So one list more than the bound reaches exactly the bound, and two more pass it.
        QTest::newRow("at the bound") << kMaxBookmarkFolderDepth + 1 << false;
        QTest::newRow("one past the bound") << kMaxBookmarkFolderDepth + 2 << true;
        QTest::newRow("far past the bound") << 300 << true;
    }

    void boundsFolderDepth()
    {
        // Nesting beyond any real export refuses the whole file: cutting the
        // deep folders off would lose their bookmarks unseen.
        QFETCH(int, levels);
        QFETCH(bool, refused);
        QString html;
        // Each round opens a list, adds a bookmark and leaves a heading that names the list of the
        // next round. Nothing is closed, so the lists nest. The last heading gets no list and so
        // makes no folder.
        for (int i = 0; i < levels; ++i)
            html += QStringLiteral("<dl><dt><a href='https://d%1.example/'>D</a><dt><h3>F%1</h3>").arg(i);
        if (refused) {
            try {
                // The tree is discarded, as only the refusal matters; reaching the next line means
                // that the file was accepted.
                parseNetscapeBookmarks(html);
                QFAIL("a file nested too deeply was read");
            } catch (const BookmarkFileRefused &e) {
                QCOMPARE(e.reason(), BookmarkFileRefused::Reason::FoldersTooDeep);
                QCOMPARE(e.message(), QStringLiteral("That file nests its folders more than %1 levels deep. "
                                                     "Nothing was imported.")
                                          .arg(kMaxBookmarkFolderDepth));
            }
            return;
        }
        const BookmarkFolder root = parseNetscapeBookmarks(html);
        QCOMPARE(depthOf(root), kMaxBookmarkFolderDepth);
        const BookmarkFolder *deepest = &root;
        while (!deepest->folders.isEmpty())
            deepest = &deepest->folders.first();
        // A list is named by the round before it, while its bookmark comes from its own round.
        // With 3 levels, list 0 is the root, list 1 is F0 and list 2 is F1, which holds d2: levels
        // - 2 for the name, levels - 1 for the bookmark.
        QCOMPARE(deepest->name, QStringLiteral("F%1").arg(levels - 2));
        QCOMPARE(deepest->bookmarks.first().url, QStringLiteral("https://d%1.example/").arg(levels - 1));
    }

    void repairsBrokenMarkupLikeBrowsers_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        // The length is given because the text contains NULs and would otherwise end at the first
        // one. A NUL inside the attribute becomes U+FFFD, while those in the text vanish, which
        // leaves the title empty and brings in the host.
        QTest::newRow("NUL characters")
            << QString::fromUtf8("<dl>\0<dt><a href='https://a.example/\0x'>\0</a></dl>", 44)
            << QStringLiteral("[]\n  * a.example <https://a.example/\uFFFDx>");
        // Half a surrogate pair can't be expressed in UTF-8 and comes out as a question mark. That
        // counts as text, so the host isn't used as the title.
        QTest::newRow("lone surrogate")
            << (QStringLiteral("<dl><dt><a href='https://a.example/'>") + QChar(0xD800) + QStringLiteral("</a></dl>"))
            << "[]\n  * ? <https://a.example/>";
        // The unclosed heading swallows the list; it is still the heading's.
        QTest::newRow("unclosed heading") << "<dl><dt><h3>x<dl><dt><a href='https://a.example/'>a"
                                          << "[]\n  [x]\n    * a <https://a.example/>";
        // The end of the input closes whatever is still open, so a file that was cut off keeps the
        // entries read so far.
        QTest::newRow("unclosed list and anchor") << "<dl><dt><h3>x</h3><dl><dt><a href='https://a.example/'>a"
                                                  << "[]\n  [x]\n    * a <https://a.example/>";
        // Table repair moves the entry out of the list.
        QTest::newRow("list inside a table") << "<table><dl><tr><dt><td><a href='https://a.example/'>x</a></table></dl>"
                                             << "[]";
        // Inside svg the anchor is an SVG element, not an HTML one, though the tag name is the
        // same.
        QTest::newRow("anchor inside svg is not the entry's anchor")
            << "<dl><dt><svg><a href='https://a.example/'>x</a></svg></dl>" << "[]";
        // HTML keeps the content of a template in a separate fragment, outside the document tree,
        // so the list in it can't become the root.
        QTest::newRow("template content is not part of the page")
            << "<template><dl><dt><a href='https://a.example/'>x</a></dl></template>" << "[]";
    }

    void repairsBrokenMarkupLikeBrowsers()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(outline(parseNetscapeBookmarks(html)), expected);
    }

    void aParseThatOutlastsItsTimeIsRefused()
    {
        QByteArray html = "<DL><p><DT><H3>Many</H3><DL><p>\n";
        for (int i = 0; i < 5000; ++i)
            html += "<DT><A HREF=\"https://e.example/" + QByteArray::number(i) + "\">Page</A>\n";
        html += "</DL><p></DL><p>";

        // Shows first that the same bytes parse in full under the default limits, so the refusals
        // below come from the limits passed in. value(0) gives an empty folder if there is none,
        // which fails the comparison instead of reading out of range.
        QCOMPARE(parseNetscapeBookmarksUtf8(html).folders.value(0).bookmarks.size(), 5000);
        // No time at all: given up at the first look at the clock.
        const BookmarkParseLimits noTime{1024, std::chrono::milliseconds(0), std::chrono::milliseconds(0)};
        try {
            parseNetscapeBookmarksUtf8(html, true, noTime);
            QFAIL("parsed without any time");
        } catch (const BookmarkFileRefused &e) {
            QCOMPARE(e.reason(), BookmarkFileRefused::Reason::TooSlow);
            QVERIFY(e.message().contains(QStringLiteral("too long")));
        }
        // A tighter nesting limit than the file's refuses it before parsing.
        const BookmarkParseLimits shallow{2, std::chrono::milliseconds(60000), std::chrono::milliseconds(0)};
        // The macro checks only the type of the exception, not the reason it carries.
        QVERIFY_THROWS_EXCEPTION(BookmarkFileRefused, parseNetscapeBookmarksUtf8(html, true, shallow));
    }
};

QTEST_GUILESS_MAIN(TestBookmarkParse)
#include "tst_bookmark_parse.moc"

// Taking the attributes an import never reads out of a bookmark export before
// parsing: the parsed document must be the same as without it in every node,
// text and attribute, except that links keep only the attributes read (their
// icon value moved aside) and ICON and ICON_URI values on other start tags
// become empty; and so the bookmark tree must be the same, icons included.
#include "features/bookmark_import/domain/bookmark_attribute_stripper.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <gumbo.h>

#include <memory>

namespace {

struct OutputDeleter {
    void operator()(GumboOutput *output) const { gumbo_destroy_output(&kGumboDefaultOptions, output); }
};
using Parsed = std::unique_ptr<GumboOutput, OutputDeleter>;

Parsed parse(const QByteArray &html)
{
    return Parsed(gumbo_parse_with_options(&kGumboDefaultOptions, html.constData(), size_t(html.size())));
}

bool isIconAttribute(const char *name)
{
    return qstrcmp(name, "icon") == 0 || qstrcmp(name, "icon_uri") == 0;
}

bool isReadLinkAttribute(const char *name)
{
    for (const char *read : {"href", "add_date", "last_modified", "icon_uri", "icon"}) {
        if (qstrcmp(name, read) == 0)
            return true;
    }
    return false;
}

// The attributes of an element as name=value lines; of a link, only those
// the import reads, with an icon shown empty when `iconAside`.
QStringList attributeLines(const GumboElement &e, bool readOnly, bool iconAside = false)
{
    QStringList out;
    for (unsigned i = 0; i < e.attributes.length; ++i) {
        const auto *x = static_cast<const GumboAttribute *>(e.attributes.data[i]);
        if (readOnly && !isReadLinkAttribute(x->name))
            continue;
        const bool empty = iconAside && qstrcmp(x->name, "icon") == 0;
        out << QString::fromUtf8(x->name) + u'=' + (empty ? QString() : QString::fromUtf8(x->value));
    }
    return out;
}

// Compares the two documents node by node. Answers the first difference, or
// an empty text; counts the link attributes dropped and the icon values
// emptied.
QString difference(const GumboNode *a, const GumboNode *b, int &emptied, const QString &path = QStringLiteral("/"))
{
    if (a->type != b->type)
        return path + QStringLiteral(": node type %1 vs %2").arg(a->type).arg(b->type);
    switch (a->type) {
    case GUMBO_NODE_DOCUMENT:
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: {
        const GumboVector *ka;
        const GumboVector *kb;
        if (a->type == GUMBO_NODE_DOCUMENT) {
            ka = &a->v.document.children;
            kb = &b->v.document.children;
        } else {
            const GumboElement &ea = a->v.element;
            const GumboElement &eb = b->v.element;
            if (ea.tag != eb.tag || ea.tag_namespace != eb.tag_namespace)
                return path + QStringLiteral(": tag differs");
            if (ea.tag == GUMBO_TAG_UNKNOWN) {
                GumboStringPiece na = ea.original_tag;
                GumboStringPiece nb = eb.original_tag;
                gumbo_tag_from_original_text(&na);
                gumbo_tag_from_original_text(&nb);
                if (QByteArray(na.data, int(na.length)).toLower() != QByteArray(nb.data, int(nb.length)).toLower())
                    return path + QStringLiteral(": unknown tag differs");
            }
            if (ea.tag == GUMBO_TAG_A) {
                // Stripped to the attributes read, its icon possibly moved
                // aside, or (past markup the scan stops at) left exactly as
                // it was.
                const QStringList kept = attributeLines(ea, true);
                const QStringList now = attributeLines(eb, false);
                if (now != attributeLines(ea, false)) {
                    if (kept == now) {
                        emptied += int(ea.attributes.length) - int(kept.size());
                    } else if (attributeLines(ea, true, true) == now) {
                        emptied += int(ea.attributes.length) - int(kept.size()) + 1;
                    } else {
                        return path + QStringLiteral(": link attributes [%1] became [%2]")
                                          .arg(kept.join(u' '), now.join(u' '));
                    }
                }
            } else if (ea.attributes.length != eb.attributes.length) {
                return path + QStringLiteral(": %1 vs %2 attributes").arg(ea.attributes.length).arg(eb.attributes.length);
            }
            for (unsigned i = 0; ea.tag != GUMBO_TAG_A && i < ea.attributes.length; ++i) {
                const auto *x = static_cast<const GumboAttribute *>(ea.attributes.data[i]);
                const auto *y = static_cast<const GumboAttribute *>(eb.attributes.data[i]);
                if (qstrcmp(x->name, y->name) != 0)
                    return path + QStringLiteral(": attribute %1 vs %2").arg(x->name, y->name);
                if (qstrcmp(x->value, y->value) == 0)
                    continue;
                if (isIconAttribute(x->name) && y->value[0] == '\0') {
                    ++emptied;
                    continue;
                }
                return path + QStringLiteral(": %1=\"%2\" became \"%3\"").arg(x->name, x->value, y->value);
            }
            ka = &ea.children;
            kb = &eb.children;
        }
        if (ka->length != kb->length)
            return path + QStringLiteral(": %1 vs %2 children").arg(ka->length).arg(kb->length);
        for (unsigned i = 0; i < ka->length; ++i) {
            const QString d = difference(static_cast<const GumboNode *>(ka->data[i]),
                                         static_cast<const GumboNode *>(kb->data[i]), emptied,
                                         path + QString::number(i) + u'/');
            if (!d.isEmpty())
                return d;
        }
        return {};
    }
    default:
        if (qstrcmp(a->v.text.text, b->v.text.text) != 0)
            return path + QStringLiteral(": text \"%1\" vs \"%2\"").arg(a->v.text.text, b->v.text.text);
        return {};
    }
}

QByteArray readFixture(const QString &name)
{
    QFile file(QStringLiteral(QUILLBOX_TEST_DATA "/features/bookmark_import/data/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// A large export the way browsers write it: nested folders, ADD_DATE on
// everything and a base64 icon on most bookmarks.
QByteArray generatedExport()
{
    QRandomGenerator rng(7);
    QByteArray icon("data:image/png;base64,");
    for (int i = 0; i < 600; ++i)
        icon.append("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[rng.bounded(64)]);
    QByteArray out("<!DOCTYPE NETSCAPE-Bookmark-file-1>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                   "charset=UTF-8\">\r\n<TITLE>Bookmarks</TITLE>\r\n<H1>Bookmarks</H1>\r\n<DL><p>\r\n");
    int n = 0;
    for (int folder = 0; folder < 20; ++folder) {
        out.append("<DT><H3 ADD_DATE=\"" + QByteArray::number(1600000000 + folder) + "\">Folder &amp; " +
                   QByteArray::number(folder) + "</H3>\r\n<DL><p>\r\n");
        for (int i = 0; i < 50; ++i, ++n) {
            out.append("<DT><A HREF=\"https://site" + QByteArray::number(n % 37) + ".example/page/" +
                       QByteArray::number(n) + "?q=a&amp;b=" + QByteArray::number(i) + "\" ADD_DATE=\"" +
                       QByteArray::number(1600000000 + n) + "\"");
            if (n % 3 != 0)
                out.append(" ICON_URI=\"https://site" + QByteArray::number(n % 37) + ".example/favicon.ico\" ICON=\"" +
                           icon + "\"");
            out.append(">Title " + QByteArray::number(n) + " \xc3\xbc\xe2\x9c\x93 &lt;b&gt;</A>\r\n");
        }
        out.append("</DL><p>\r\n");
    }
    out.append("</DL><p>\r\n");
    return out;
}

} // namespace

class TstBookmarkAttributes : public QObject {
    Q_OBJECT

private slots:
    void sameDocumentWithoutUnreadAttributes_data();
    void sameDocumentWithoutUnreadAttributes();
    void exactBytes_data();
    void exactBytes();
    void linkIconsMovedAside_data();
    void linkIconsMovedAside();
};

void TstBookmarkAttributes::sameDocumentWithoutUnreadAttributes_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<int>("emptied");

    const QByteArray head = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<TITLE>Bookmarks</TITLE>\n<DL><p>\n";
    auto file = [&](const QByteArray &body) { return head + body + "\n</DL><p>\n"; };

    // Real exports (-1: some). Chromium writes no icons and only the dates,
    // which are read: nothing changes.
    QTest::newRow("firefox export") << readFixture("firefox_bookmarks.html") << -1;
    QTest::newRow("chromium export") << readFixture("chromium_bookmarks.html") << 0;
    // Two in three of its 1,000 links have an icon, moved aside.
    QTest::newRow("large generated export") << generatedExport() << 666;
    QTest::newRow("'>' inside the icon value")
        << file("<DT><A HREF=\"https://a.example/\" ICON=\"data:x>y<z\" ADD_DATE=\"1\">A</A>") << 1;
    QTest::newRow("double quote inside a single-quoted icon")
        << file("<DT><A HREF=\"https://a.example/\" ICON='da\"ta>' ADD_DATE='2'>A</A>") << 1;
    QTest::newRow("single quote inside a double-quoted icon")
        << file("<DT><A ICON=\"it's\" HREF=\"https://a.example/\">A</A>") << 1;
    QTest::newRow("lower and mixed case names")
        << file("<dt><a href=\"https://a.example/\" icon=\"data:aaaa\" Icon_Uri=\"https://a.example/f.ico\">A</a>")
        << 1;
    QTest::newRow("unquoted values")
        << file("<DT><A ICON=data:abc\"def HREF=https://a.example/ ADD_DATE=3>A</A>"
                "<DT><A HREF=https://b.example/ ICON=data:xyz>B</A>")
        << 2;
    QTest::newRow("spaces and line breaks around '='")
        << file("<DT><A HREF=\"https://a.example/\" ICON \r\n=\t \"data:aaaa\">A</A>") << 1;
    QTest::newRow("no space between attributes")
        << file("<DT><A HREF=\"https://a.example/\"ICON=\"data:aaaa\"ADD_DATE=\"4\">A</A>") << 1;
    QTest::newRow("slash before the attribute")
        << file("<DT><A/ICON=\"data:aaaa\"/HREF=\"https://a.example/\">A</A>") << 1;
    // After a repeated name the parser runs that name into the next one, so
    // a tag with one is left as written.
    QTest::newRow("a repeated icon leaves the link as written")
        << file("<DT><A HREF=\"https://a.example/\" ICON=\"data:one\" ICON=\"data:two\">A</A>") << 0;
    QTest::newRow("a repeated unread name leaves the link as written")
        << file("<DT><A X=1 x=2 ADD_DATE=\"5\" TAGS=t HREF=\"https://a.example/\">A</A>"
                "<DT><A HREF=\"https://b.example/\" \"=1 a \"=2 ADD_DATE=\"6\">B</A>")
        << 0;
    QTest::newRow("a repeated name leaves a heading's icon as it is")
        << file("<DT><H3 X=1 X=2 ICON=\"data:h\">F</H3><DL><p></DL>") << 0;
    QTest::newRow("names the parser may read as one leave the link as written")
        << file("<DT><A \xff=1 \xfe=2 ADD_DATE=\"5\" TAGS=t HREF=\"https://a.example/\">A</A>") << 0;
    QTest::newRow("icon text in a link's address and text is kept")
        << file("<DT><A HREF=\"https://a.example/?ICON=%22x%22\" TITLE='ICON=\"keep\"' XICON=\"keep\" "
                "ICONS=\"keep\" DATA-ICON=\"keep\">ICON=\"not an attribute\" &lt;a icon=\"text\"&gt;</A>")
        << 4;
    QTest::newRow("icon-like names on other tags are kept")
        << file("<DT><H3 XICON=\"keep\" ICONS=\"keep\" DATA-ICON=\"keep\">F</H3><DL><p></DL>") << 0;
    QTest::newRow("every link attribute not read goes")
        << file("<DT><A HREF=\"https://a.example/\" ADD_DATE=\"1\" LAST_MODIFIED=\"2\" TAGS=\"x,y\" "
                "SHORTCUTURL=\"s\" FOLDED>A</A>")
        << 3;
    QTest::newRow("read names in any case and place")
        << file("<DT><A TAGS=1 Add_Date=1 hReF=\"https://a.example/\" SHORTCUTURL=s last_MODIFIED=2>A</A>") << 2;
    QTest::newRow("'=' and no value before '>'") << file("<DT><A HREF=\"https://a.example/\" FOLDED=>A</A>") << 1;
    QTest::newRow("folder headings keep their attributes")
        << file("<DT><H3 ADD_DATE=\"1\" PERSONAL_TOOLBAR_FOLDER=\"true\">F</H3><DL><p>"
                "<DT><A HREF=\"https://a.example/\">A</A></DL><p>")
        << 0;
    // The parser copies a link left open where it reopens it; each copy
    // counts as a link of its own.
    QTest::newRow("links left open")
        << file("<DT><A HREF=\"https://a.example/\" TAGS=\"1\">A<DT><A HREF=\"https://b.example/\" "
                "TAGS=\"2\">B<p><b><A HREF=\"https://c.example/\" TAGS=\"3\">C")
        << 5;
    QTest::newRow("a link left open across a table")
        << file("<DT><A HREF=\"https://a.example/\" TAGS=1>A<table><tr><td><A HREF=\"https://b.example/\" "
                "X=1>B</td></tr></table><A HREF=\"https://c.example/\" Y=2>C")
        << 4;
    QTest::newRow("tags inside comments, title and textarea are text")
        << file("<!-- <DT><A HREF=\"https://c.example/\" ICON=\"data:c\"> --!> -->"
                "<!--> <A ICON=\"data:d\"> <!---> <A ICON=\"data:e\">"
                "<DT><A HREF=\"https://t.example/\"><TITLE><A ICON=\"data:t\"></TITLEX></title ><TEXTAREA>"
                "<A ICON=\"data:u\"></TEXTAREA>T</A>"
                "<!DOCTYPE x <A ICON=\"data:f\">> <? <A ICON=\"data:g\"> ?>")
        << 2;
    QTest::newRow("end tags keep their attributes")
        << file("<DT><A HREF=\"https://a.example/\" ICON=\"data:aaaa\">A</A ICON=\"data:end\">") << 1;
    QTest::newRow("after a script nothing changes")
        << file("<DT><A HREF=\"https://a.example/\" ICON=\"data:aaaa\">A</A>"
                "<script>var s = '<!--<script>'; </script><A ICON=\"data:s\">'</script>"
                "<DT><A HREF=\"https://b.example/\" ICON=\"data:bbbb\">B</A>")
        << 1;
    QTest::newRow("icon value cut off by the end of the file")
        << QByteArray(head + "<DT><A HREF=\"https://a.example/\" ICON=\"data:aaaa\">A</A>"
                              "<DT><A HREF=\"https://b.example/\">B</A><A ICON=\"data:cut <A ICON=x>")
        << 1;
}

void TstBookmarkAttributes::sameDocumentWithoutUnreadAttributes()
{
    QFETCH(QByteArray, html);
    QFETCH(int, emptied);

    const QByteArray stripped = withoutUnreadAttributes(html);
    const Parsed original = parse(html);
    const Parsed changed = parse(stripped);
    int count = 0;
    const QString diff = difference(original->document, changed->document, count);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    if (emptied < 0)
        QVERIFY(count > 0);
    else
        QCOMPARE(count, emptied);
    if (emptied != 0)
        QVERIFY(stripped.size() < html.size());
    else
        QCOMPARE(stripped, html);

    // And so the bookmarks read are the same, folders and titles included.
    const BookmarkFolder verbatim = parseNetscapeBookmarksUtf8(html, false);
    QCOMPARE(parseNetscapeBookmarksUtf8(html), verbatim);
}

void TstBookmarkAttributes::exactBytes_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QByteArray>("expected");
    // Icons on tags other than links are emptied.
    QTest::newRow("double-quoted") << QByteArray("<H3 ICON=\"data:x>y\" B=1>") << QByteArray("<H3 ICON=\"\" B=1>");
    QTest::newRow("single-quoted") << QByteArray("<dt icon='da\"ta'>t") << QByteArray("<dt icon=\"\">t");
    QTest::newRow("unquoted, then '>'") << QByteArray("<DT ICON=data:abc>t") << QByteArray("<DT ICON=\"\">t");
    QTest::newRow("unquoted, then a space") << QByteArray("<H3 ICON_URI=https://x/f.ico HREF=h>")
                                            << QByteArray("<H3 ICON_URI=\"\" HREF=h>");
    QTest::newRow("short values stay") << QByteArray("<H3 ICON=\"\" ICON_URI=ab>") << QByteArray("<H3 ICON=\"\" ICON_URI=ab>");
    // A link keeps its href and the spaces around what went.
    QTest::newRow("link, quoted") << QByteArray("<A HREF=\"h\" TAGS=\"1\" ADD_DATE=\"1\" ICON='x'>t")
                                  << QByteArray("<A HREF=\"h\"  ADD_DATE=\"1\" ICON=\"\">t");
    QTest::newRow("link, unquoted first") << QByteArray("<a tags=1 href=h>") << QByteArray("<a  href=h>");
    QTest::newRow("link, no value") << QByteArray("<A FOLDED HREF=h>") << QByteArray("<A  HREF=h>");
    QTest::newRow("link, '=' then '>'") << QByteArray("<A HREF=h X=>") << QByteArray("<A HREF=h >");
    QTest::newRow("other tags starting with a") << QByteArray("<ABBR TITLE=\"x\"><AREA HREF=h ALT=x>")
                                                << QByteArray("<ABBR TITLE=\"x\"><AREA HREF=h ALT=x>");
}

void TstBookmarkAttributes::exactBytes()
{
    QFETCH(QByteArray, html);
    QFETCH(QByteArray, expected);
    QCOMPARE(withoutUnreadAttributes(html), expected);
}

void TstBookmarkAttributes::linkIconsMovedAside_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QByteArrayList>("icons");
    QTest::newRow("quoted, unquoted, single-quoted")
        << QByteArray("<A ICON=\"data:a;base64,QQ==\" HREF=h><A ICON=data:b><A ICON='data:\"c'>")
        << QByteArray("<A ICON=\"\" HREF=h><A ICON=\"\"><A ICON=\"\">")
        << QByteArrayList{"data:a;base64,QQ==", "data:b", "data:\"c"};
    // The parser would change these bytes (a character reference, a line
    // break), so they stay for it to read.
    QTest::newRow("values the parser would change stay")
        << QByteArray("<A ICON=\"data:a&amp;b\"><A ICON=\"data:\nx\"><A ICON=\"\"><A ICON=\"data:\xc3\xa9\">")
        << QByteArray("<A ICON=\"data:a&amp;b\"><A ICON=\"data:\nx\"><A ICON=\"\"><A ICON=\"data:\xc3\xa9\">")
        << QByteArrayList{};
    QTest::newRow("only on links") << QByteArray("<H3 ICON=\"data:h\"><A ICON=\"data:a\">")
                                   << QByteArray("<H3 ICON=\"\"><A ICON=\"\">") << QByteArrayList{"data:a"};
}

void TstBookmarkAttributes::linkIconsMovedAside()
{
    QFETCH(QByteArray, html);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArrayList, icons);
    const StrippedBookmarkHtml stripped = stripUnreadAttributes(html);
    QCOMPARE(stripped.html, expected);
    QByteArrayList found;
    for (const StrippedBookmarkHtml::Icon &icon : stripped.icons) {
        // Each stands where an emptied value starts, and is found from there.
        QCOMPARE(stripped.html.mid(icon.offset, 2), QByteArray("\"\""));
        QCOMPARE(stripped.iconAt(icon.offset), std::optional<QByteArrayView>(icon.bytes));
        found << icon.bytes.toByteArray();
    }
    QCOMPARE(found, icons);
    QVERIFY(!stripped.iconAt(0));
}

QTEST_GUILESS_MAIN(TstBookmarkAttributes)
#include "tst_bookmark_attributes.moc"

// Emptying the inline site icons of a bookmark export before parsing: the
// parsed document must be the same as without it in every node, text and
// attribute, except that ICON and ICON_URI values of start tags become empty;
// and so the bookmark tree must be the same.
#include "features/bookmark_import/domain/bookmark_icon_stripper.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <gumbo.h>

#include <memory>

namespace {

// Gives the whole Gumbo tree back through the options it was parsed with, as the allocator is part
// of those options. parse() has to use the same kGumboDefaultOptions.
struct OutputDeleter {
    void operator()(GumboOutput *output) const { gumbo_destroy_output(&kGumboDefaultOptions, output); }
};
using Parsed = std::unique_ptr<GumboOutput, OutputDeleter>;

// The tree keeps pointers into the bytes of html, for instance original_tag, so the array passed
// in must outlive the result and stay unmodified.
Parsed parse(const QByteArray &html)
{
    return Parsed(gumbo_parse_with_options(&kGumboDefaultOptions, html.constData(), size_t(html.size())));
}

// Lower case is enough here because Gumbo lowercases attribute names while tokenizing: Icon_Uri
// arrives as icon_uri.
bool isIconAttribute(const char *name)
{
    return qstrcmp(name, "icon") == 0 || qstrcmp(name, "icon_uri") == 0;
}

// Compares the two documents node by node. Answers the first difference, or
// an empty text; counts the icon values that were emptied.
QString difference(const GumboNode *a, const GumboNode *b, int &emptied, const QString &path = QStringLiteral("/"))
{
    // The type is settled first because v is a union: reading the element or text member is valid
    // only for matching node types.
    if (a->type != b->type)
        return path + QStringLiteral(": node type %1 vs %2").arg(a->type).arg(b->type);
    switch (a->type) {
    case GUMBO_NODE_DOCUMENT:
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: {
        const GumboVector *ka;
        const GumboVector *kb;
        // The document node keeps its children in a different union member from elements and
        // templates, so both cases only pick the child vectors and share the loop below.
        if (a->type == GUMBO_NODE_DOCUMENT) {
            ka = &a->v.document.children;
            kb = &b->v.document.children;
        } else {
            const GumboElement &ea = a->v.element;
            const GumboElement &eb = b->v.element;
            if (ea.tag != eb.tag || ea.tag_namespace != eb.tag_namespace)
                return path + QStringLiteral(": tag differs");
            // Gumbo gives every tag it doesn't know the same enum value, so two different unknown
            // tags would pass the check above. Their names have to come from the source text.
            if (ea.tag == GUMBO_TAG_UNKNOWN) {
                GumboStringPiece na = ea.original_tag;
                GumboStringPiece nb = eb.original_tag;
                // Trims the piece in place to the bare tag name, without brackets or attributes,
                // which is why it works on copies and leaves the nodes alone.
                gumbo_tag_from_original_text(&na);
                gumbo_tag_from_original_text(&nb);
                if (QByteArray(na.data, int(na.length)).toLower() != QByteArray(nb.data, int(nb.length)).toLower())
                    return path + QStringLiteral(": unknown tag differs");
            }
            // Equal lengths are what make it valid to index both attribute vectors with the same
            // i. Attributes are compared by position, so a changed order counts as a difference
            // too.
            if (ea.attributes.length != eb.attributes.length)
                return path + QStringLiteral(": %1 vs %2 attributes").arg(ea.attributes.length).arg(eb.attributes.length);
            for (unsigned i = 0; i < ea.attributes.length; ++i) {
                const auto *x = static_cast<const GumboAttribute *>(ea.attributes.data[i]);
                const auto *y = static_cast<const GumboAttribute *>(eb.attributes.data[i]);
                if (qstrcmp(x->name, y->name) != 0)
                    return path + QStringLiteral(": attribute %1 vs %2").arg(x->name, y->name);
                if (qstrcmp(x->value, y->value) == 0)
                    continue;
                // Works in one direction only: a is the original and b the stripped document. An
                // icon value that changed to anything but empty, or that was empty in a and filled
                // in b, is reported as a difference.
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
        // The path grows by one child index per level, so "/1/0/" is the first child of the
        // document's second child. The same counter goes down into every call, so it ends up
        // covering the whole tree.
        for (unsigned i = 0; i < ka->length; ++i) {
            const QString d = difference(static_cast<const GumboNode *>(ka->data[i]),
                                         static_cast<const GumboNode *>(kb->data[i]), emptied,
                                         path + QString::number(i) + u'/');
            if (!d.isEmpty())
                return d;
        }
        return {};
    }
    // Text, whitespace, CDATA and comment nodes all keep their content in v.text.
    default:
        if (qstrcmp(a->v.text.text, b->v.text.text) != 0)
            return path + QStringLiteral(": text \"%1\" vs \"%2\"").arg(a->v.text.text, b->v.text.text);
        return {};
    }
}

QByteArray readFixture(const QString &name)
{
    QFile file(QStringLiteral(QUILLBOX_TEST_DATA "/features/bookmark_import/data/") + name);
    // Aborts the run, because an empty array would otherwise be compared with itself and hide the
    // missing file.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// A large export the way browsers write it: nested folders, ADD_DATE on
// everything and a base64 icon on most bookmarks.
QByteArray generatedExport()
{
    // The fixed seed makes the same icon text on every run, so a failure can be repeated.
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
            // Two of three bookmarks get both attributes. Of n = 0 to 999, 334 are divisible by 3,
            // which leaves 666 bookmarks and 2 * 666 = 1332 icon values, the count the test row
            // expects.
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

class TstBookmarkIcons : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test and takes its rows from the slot of the same name
    // ending in _data.
    void sameDocumentWithoutIcons_data();
    void sameDocumentWithoutIcons();
    void exactBytes_data();
    void exactBytes();
};

void TstBookmarkIcons::sameDocumentWithoutIcons_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<int>("emptied");

    const QByteArray head = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<TITLE>Bookmarks</TITLE>\n<DL><p>\n";
    // Puts the body inside a minimal export, so each row shows only the markup it is about.
    auto file = [&](const QByteArray &body) { return head + body + "\n</DL><p>\n"; };

    QTest::newRow("firefox export") << readFixture("firefox_bookmarks.html") << 7;
    QTest::newRow("chromium export") << readFixture("chromium_bookmarks.html") << 0;
    QTest::newRow("large generated export") << generatedExport() << 1332;
    QTest::newRow("'>' inside the icon value")
        << file("<DT><A HREF=\"https://a.example/\" ICON=\"data:x>y<z\" ADD_DATE=\"1\">A</A>") << 1;
    QTest::newRow("double quote inside a single-quoted icon")
        << file("<DT><A HREF=\"https://a.example/\" ICON='da\"ta>' ADD_DATE='2'>A</A>") << 1;
    QTest::newRow("single quote inside a double-quoted icon")
        << file("<DT><A ICON=\"it's\" HREF=\"https://a.example/\">A</A>") << 1;
    QTest::newRow("lower and mixed case names")
        << file("<dt><a href=\"https://a.example/\" icon=\"data:aaaa\" Icon_Uri=\"https://a.example/f.ico\">A</a>")
        << 2;
    // A quote within an unquoted value is an ordinary character, so the first value runs to the
    // space. The second ends directly at '>'.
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
    // The parser keeps the first of two attributes with the same name and drops the second, so
    // only data:one can be counted.
    QTest::newRow("the first of two icons counts")
        << file("<DT><A HREF=\"https://a.example/\" ICON=\"data:one\" ICON=\"data:two\">A</A>") << 1;
    // With 0 expected, the test also demands that the bytes come back unchanged.
    QTest::newRow("icon text elsewhere is kept")
        << file("<DT><A HREF=\"https://a.example/?ICON=%22x%22\" TITLE='ICON=\"keep\"' XICON=\"keep\" "
                "ICONS=\"keep\" DATA-ICON=\"keep\">ICON=\"not an attribute\" &lt;a icon=\"text\"&gt;</A>")
        << 0;
    // The two counted icons are data:d and data:e: "<!-->" and "<!--->" are complete, empty
    // comments, so the tags after them are real. "--!>" closes the first comment, "</TITLEX>"
    // doesn't close the title, and the doctype and "<?" run to the next '>'.
    QTest::newRow("tags inside comments, title and textarea are text")
        << file("<!-- <DT><A HREF=\"https://c.example/\" ICON=\"data:c\"> --!> -->"
                "<!--> <A ICON=\"data:d\"> <!---> <A ICON=\"data:e\">"
                "<DT><A HREF=\"https://t.example/\"><TITLE><A ICON=\"data:t\"></TITLEX></title ><TEXTAREA>"
                "<A ICON=\"data:u\"></TEXTAREA>T</A>"
                "<!DOCTYPE x <A ICON=\"data:f\">> <? <A ICON=\"data:g\"> ?>")
        << 2;
    QTest::newRow("end tags keep their attributes")
        << file("<DT><A HREF=\"https://a.example/\" ICON=\"data:aaaa\">A</A ICON=\"data:end\">") << 1;
    // Inside the script, "<!--<script>" makes the first "</script>" part of the script text, so
    // data:s belongs to no tag. The count of 1 is data:aaaa alone, which means data:bbbb has to
    // keep its value.
    QTest::newRow("after a script nothing changes")
        << file("<DT><A HREF=\"https://a.example/\" ICON=\"data:aaaa\">A</A>"
                "<script>var s = '<!--<script>'; </script><A ICON=\"data:s\">'</script>"
                "<DT><A HREF=\"https://b.example/\" ICON=\"data:bbbb\">B</A>")
        << 1;
    // Built without file(), so the input ends inside the open quote. The parser drops the
    // unfinished tag, and just data:aaaa counts.
    QTest::newRow("icon value cut off by the end of the file")
        << QByteArray(head + "<DT><A HREF=\"https://a.example/\" ICON=\"data:aaaa\">A</A>"
                              "<DT><A HREF=\"https://b.example/\">B</A><A ICON=\"data:cut <A ICON=x>")
        << 1;
}

void TstBookmarkIcons::sameDocumentWithoutIcons()
{
    QFETCH(QByteArray, html);
    QFETCH(int, emptied);

    // Both byte arrays are declared before the parsed trees and so are destroyed after them, as
    // the trees point into them.
    const QByteArray stripped = withoutBookmarkIcons(html);
    const Parsed original = parse(html);
    const Parsed changed = parse(stripped);
    int count = 0;
    const QString diff = difference(original->document, changed->document, count);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QCOMPARE(count, emptied);
    // The size check shows that emptying made the input shorter; with no icon to empty, the result
    // must be identical byte for byte.
    if (emptied > 0)
        QVERIFY(stripped.size() < html.size());
    else
        QCOMPARE(stripped, html);

    // And so the bookmarks read are the same, folders and titles included.
    const BookmarkFolder verbatim = parseNetscapeBookmarksUtf8(html, false);
    // Both calls get the untouched html. The tree read with false is the reference, and the
    // default call has to produce an equal one.
    QCOMPARE(parseNetscapeBookmarksUtf8(html), verbatim);
}

// Comparing documents can't show quote style or spacing, so these rows fix the output bytes.
void TstBookmarkIcons::exactBytes_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("double-quoted") << QByteArray("<A ICON=\"data:x>y\" B=1>") << QByteArray("<A ICON=\"\" B=1>");
    // Whatever the original quoting, the emptied value is written as two double quotes.
    QTest::newRow("single-quoted") << QByteArray("<a icon='da\"ta'>t") << QByteArray("<a icon=\"\">t");
    QTest::newRow("unquoted, then '>'") << QByteArray("<A ICON=data:abc>t") << QByteArray("<A ICON=\"\">t");
    QTest::newRow("unquoted, then a space") << QByteArray("<A ICON_URI=https://x/f.ico HREF=h>")
                                            << QByteArray("<A ICON_URI=\"\" HREF=h>");
    // The value ab is two bytes long, as long as the "" that would replace it, so nothing would be
    // saved and it stays.
    QTest::newRow("short values stay") << QByteArray("<A ICON=\"\" ICON_URI=ab>") << QByteArray("<A ICON=\"\" ICON_URI=ab>");
}

void TstBookmarkIcons::exactBytes()
{
    QFETCH(QByteArray, html);
    QFETCH(QByteArray, expected);
    QCOMPARE(withoutBookmarkIcons(html), expected);
}

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TstBookmarkIcons)
#include "tst_bookmark_icons.moc"

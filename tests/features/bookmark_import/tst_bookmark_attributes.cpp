// Taking the attributes an import never reads out of a bookmark export before
// parsing, and setting aside the values of those it reads: the parsed
// document must be the same as without it in every node, text and attribute,
// except that links keep only their href (and a read attribute whose value
// the parser would not take as written) and ICON and ICON_URI values on other
// start tags become empty; and so the bookmark tree must be the same, dates,
// icons and all.
#include "features/bookmark_import/domain/bookmark_attribute_stripper.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <gumbo.h>

#include <memory>

namespace {

// Frees a parse tree with the same options it was made with, because those options carry the
// allocator functions. Every node reached from the output dies with it.
struct OutputDeleter {
    void operator()(GumboOutput *output) const { gumbo_destroy_output(&kGumboDefaultOptions, output); }
};
using Parsed = std::unique_ptr<GumboOutput, OutputDeleter>;

// The length is passed along, so a zero byte does not end the input early. The tree keeps pointers
// into html for the original tag text, so the array must outlive the result.
Parsed parse(const QByteArray &html)
{
    return Parsed(gumbo_parse_with_options(&kGumboDefaultOptions, html.constData(), size_t(html.size())));
}

// Gumbo reports attribute names in lower case, so a plain comparison covers every spelling in the
// source.
bool isIconAttribute(const char *name)
{
    return qstrcmp(name, "icon") == 0 || qstrcmp(name, "icon_uri") == 0;
}

// The names besides href that the import reads. On a link, their values are moved out of the
// markup when the parser would take them unchanged.
bool isSetAsideName(const char *name)
{
    for (const char *read : {"add_date", "last_modified", "icon_uri", "icon"}) {
        if (qstrcmp(name, read) == 0)
            return true;
    }
    return false;
}

// Whether the parser took the value as written: the stripping sets such
// values of a link's read attributes aside.
bool isPlain(const char *value)
{
    // An empty value is not plain, so an attribute such as ICON="" stays on its link.
    if (*value == '\0')
        return false;
    for (const char *c = value; *c; ++c) {
        // Accepts printable ASCII without the space and the ampersand: "data:a" passes, "1\n2" and
        // "a&b" do not. UTF-8 bytes are refused whether char is signed (they are negative, below
        // 0x21) or unsigned (above 0x7e).
        if (*c < 0x21 || *c > 0x7e || *c == '&')
            return false;
    }
    return true;
}

// The attributes of an element as name=value lines; of a link, only those
// that stay in the markup when `stripped`.
QStringList attributeLines(const GumboElement &e, bool stripped)
{
    QStringList out;
    for (unsigned i = 0; i < e.attributes.length; ++i) {
        const auto *x = static_cast<const GumboAttribute *>(e.attributes.data[i]);
        // With stripped set, href stays and so does a read attribute whose value is not plain; the
        // rest is skipped. HREF=h, TAGS=1, ADD_DATE=1 and ICON="" come out as "href=h" and
        // "icon=".
        if (stripped && qstrcmp(x->name, "href") != 0 && !(isSetAsideName(x->name) && !isPlain(x->value)))
            continue;
        out << QString::fromUtf8(x->name) + u'=' + QString::fromUtf8(x->value);
    }
    return out;
}

// Compares the two documents node by node. Answers the first difference, or
// an empty text; counts the link attributes dropped and the icon values
// emptied.
QString difference(const GumboNode *a, const GumboNode *b, int &emptied, const QString &path = QStringLiteral("/"))
{
    // Checked first because the type decides which member of the union v may be read; with equal
    // types both nodes can be read alike.
    if (a->type != b->type)
        return path + QStringLiteral(": node type %1 vs %2").arg(a->type).arg(b->type);
    switch (a->type) {
    case GUMBO_NODE_DOCUMENT:
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: {
        const GumboVector *ka;
        const GumboVector *kb;
        // A document keeps its children in another member of the union than elements do and has no
        // tag or attributes to compare.
        if (a->type == GUMBO_NODE_DOCUMENT) {
            ka = &a->v.document.children;
            kb = &b->v.document.children;
        } else {
            const GumboElement &ea = a->v.element;
            const GumboElement &eb = b->v.element;
            if (ea.tag != eb.tag || ea.tag_namespace != eb.tag_namespace)
                return path + QStringLiteral(": tag differs");
            // Tags Gumbo does not know share one value, so two different ones would look equal.
            // Their names are cut from the original text instead and compared without regard to
            // case.
            if (ea.tag == GUMBO_TAG_UNKNOWN) {
                GumboStringPiece na = ea.original_tag;
                GumboStringPiece nb = eb.original_tag;
                gumbo_tag_from_original_text(&na);
                gumbo_tag_from_original_text(&nb);
                if (QByteArray(na.data, int(na.length)).toLower() != QByteArray(nb.data, int(nb.length)).toLower())
                    return path + QStringLiteral(": unknown tag differs");
            }
            if (ea.tag == GUMBO_TAG_A) {
                // Stripped to what stays in the markup, or (past markup the
                // scan stops at, or with names the parser runs together)
                // left exactly as it was.
                const QStringList kept = attributeLines(ea, true);
                const QStringList now = attributeLines(eb, false);
                // Equal to the full list means the link was left as written and nothing is
                // counted. Otherwise exactly the kept attributes must remain, in the same order.
                if (now != attributeLines(ea, false)) {
                    if (kept != now)
                        return path + QStringLiteral(": link attributes [%1] became [%2]")
                                          .arg(kept.join(u' '), now.join(u' '));
                    // A link with href, icon and add_date that keeps just its href adds 3 - 1 = 2.
                    emptied += int(ea.attributes.length) - int(kept.size());
                }
            } else if (ea.attributes.length != eb.attributes.length) {
                // On other tags values may become empty but no attribute goes, so the numbers must
                // agree. The loop below relies on this to index both lists with one bound.
                return path + QStringLiteral(": %1 vs %2 attributes").arg(ea.attributes.length).arg(eb.attributes.length);
            }
            // Links are left out: they were compared above and may have fewer attributes in b than
            // in a.
            for (unsigned i = 0; ea.tag != GUMBO_TAG_A && i < ea.attributes.length; ++i) {
                const auto *x = static_cast<const GumboAttribute *>(ea.attributes.data[i]);
                const auto *y = static_cast<const GumboAttribute *>(eb.attributes.data[i]);
                if (qstrcmp(x->name, y->name) != 0)
                    return path + QStringLiteral(": attribute %1 vs %2").arg(x->name, y->name);
                if (qstrcmp(x->value, y->value) == 0)
                    continue;
                // Equal values were passed over just before, so this is an icon that had a value
                // and lost it, the one change allowed outside links.
                if (isIconAttribute(x->name) && y->value[0] == '\0') {
                    ++emptied;
                    continue;
                }
                return path + QStringLiteral(": %1=\"%2\" became \"%3\"").arg(x->name, x->value, y->value);
            }
            ka = &ea.children;
            kb = &eb.children;
        }
        // Settled before the loop, which walks both child lists with the length of the first.
        if (ka->length != kb->length)
            return path + QStringLiteral(": %1 vs %2 children").arg(ka->length).arg(kb->length);
        for (unsigned i = 0; i < ka->length; ++i) {
            // The path gathers child indexes from the root, so "/1/0/" is the first child of the
            // document's second child. The same counter goes down through the calls and adds up
            // over the whole tree.
            const QString d = difference(static_cast<const GumboNode *>(ka->data[i]),
                                         static_cast<const GumboNode *>(kb->data[i]), emptied,
                                         path + QString::number(i) + u'/');
            if (!d.isEmpty())
                return d;
        }
        return {};
    }
    // Text, whitespace, comments and CDATA all keep their content in v.text, so one comparison
    // serves them.
    default:
        if (qstrcmp(a->v.text.text, b->v.text.text) != 0)
            return path + QStringLiteral(": text \"%1\" vs \"%2\"").arg(a->v.text.text, b->v.text.text);
        return {};
    }
}

QByteArray readFixture(const QString &name)
{
    QFile file(QStringLiteral(QUILLBOX_TEST_DATA "/features/bookmark_import/data/") + name);
    // Ends the whole run, since an empty document would compare equal to itself and hide the
    // missing file.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// A large export the way browsers write it: nested folders, ADD_DATE on
// everything and a base64 icon on most bookmarks.
QByteArray generatedExport()
{
    // A fixed seed gives the same bytes on every run, so the expected count and any failure can be
    // repeated.
    QRandomGenerator rng(7);
    QByteArray icon("data:image/png;base64,");
    // The index runs from 0 to 63, which covers the 64 characters and leaves out the string's
    // closing zero byte.
    for (int i = 0; i < 600; ++i)
        icon.append("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[rng.bounded(64)]);
    QByteArray out("<!DOCTYPE NETSCAPE-Bookmark-file-1>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                   "charset=UTF-8\">\r\n<TITLE>Bookmarks</TITLE>\r\n<H1>Bookmarks</H1>\r\n<DL><p>\r\n");
    int n = 0;
    for (int folder = 0; folder < 20; ++folder) {
        out.append("<DT><H3 ADD_DATE=\"" + QByteArray::number(1600000000 + folder) + "\">Folder &amp; " +
                   QByteArray::number(folder) + "</H3>\r\n<DL><p>\r\n");
        // n runs on across the folders, from 0 to 999, while i starts again in each.
        for (int i = 0; i < 50; ++i, ++n) {
            out.append("<DT><A HREF=\"https://site" + QByteArray::number(n % 37) + ".example/page/" +
                       QByteArray::number(n) + "?q=a&amp;b=" + QByteArray::number(i) + "\" ADD_DATE=\"" +
                       QByteArray::number(1600000000 + n) + "\"");
            // 334 of the 1,000 values of n are divisible by 3, which leaves 666 links with two
            // icon attributes each: the 1332 in the expected count.
            if (n % 3 != 0)
                out.append(" ICON_URI=\"https://site" + QByteArray::number(n % 37) + ".example/favicon.ico\" ICON=\"" +
                           icon + "\"");
            // Titles mix raw UTF-8 bytes with escaped angle brackets, so both have to come through
            // the stripping unchanged.
            out.append(">Title " + QByteArray::number(n) + " \xc3\xbc\xe2\x9c\x93 &lt;b&gt;</A>\r\n");
        }
        out.append("</DL><p>\r\n");
    }
    out.append("</DL><p>\r\n");
    return out;
}

} // namespace

// Three views of the same stripping: the parsed documents compared node by node, the exact bytes
// for short tags, and the values set aside with the places they belong to.
class TstBookmarkAttributes : public QObject {
    Q_OBJECT

private slots:
    void sameDocumentWithoutUnreadAttributes_data();
    void sameDocumentWithoutUnreadAttributes();
    void exactBytes_data();
    void exactBytes();
    void readValuesSetAside_data();
    void readValuesSetAside();
};

// The second column is what difference() should count: link attributes dropped plus icon values
// emptied elsewhere. -1 asks for at least one, and 0 also demands that the bytes come back
// unchanged.
void TstBookmarkAttributes::sameDocumentWithoutUnreadAttributes_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<int>("emptied");

    const QByteArray head = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<TITLE>Bookmarks</TITLE>\n<DL><p>\n";
    // Puts a body between the usual head and the closing list tag, so a row spells out just the
    // part it is about.
    auto file = [&](const QByteArray &body) { return head + body + "\n</DL><p>\n"; };

    // Real exports: every link carries ADD_DATE and the like (-1: some).
    QTest::newRow("firefox export") << readFixture("firefox_bookmarks.html") << -1;
    QTest::newRow("chromium export") << readFixture("chromium_bookmarks.html") << -1;
    // Each of its 1,000 links has ADD_DATE; two in three have both icons.
    QTest::newRow("large generated export") << generatedExport() << 1000 + 1332;
    // Inside quotes the bracket does not end the tag. A scan that stopped there would miss
    // ADD_DATE, and the count would not reach 2.
    QTest::newRow("'>' inside the icon value")
        << file("<DT><A HREF=\"https://a.example/\" ICON=\"data:x>y<z\" ADD_DATE=\"1\">A</A>") << 2;
    QTest::newRow("double quote inside a single-quoted icon")
        << file("<DT><A HREF=\"https://a.example/\" ICON='da\"ta>' ADD_DATE='2'>A</A>") << 2;
    QTest::newRow("single quote inside a double-quoted icon")
        << file("<DT><A ICON=\"it's\" HREF=\"https://a.example/\">A</A>") << 1;
    QTest::newRow("lower and mixed case names")
        << file("<dt><a href=\"https://a.example/\" icon=\"data:aaaa\" Icon_Uri=\"https://a.example/f.ico\">A</a>")
        << 2;
    // In an unquoted value a quote is an ordinary character, so the first link's icon ends at the
    // space before HREF. The first link loses two attributes and the second one.
    QTest::newRow("unquoted values")
        << file("<DT><A ICON=data:abc\"def HREF=https://a.example/ ADD_DATE=3>A</A>"
                "<DT><A HREF=https://b.example/ ICON=data:xyz>B</A>")
        << 3;
    QTest::newRow("spaces and line breaks around '='")
        << file("<DT><A HREF=\"https://a.example/\" ICON \r\n=\t \"data:aaaa\">A</A>") << 1;
    // A closing quote ends the attribute even with no space after it, so the next name starts at
    // once.
    QTest::newRow("no space between attributes")
        << file("<DT><A HREF=\"https://a.example/\"ICON=\"data:aaaa\"ADD_DATE=\"4\">A</A>") << 2;
    // A slash between attributes separates them as a space does, so ICON is still recognised as a
    // name of its own.
    QTest::newRow("slash before the attribute")
        << file("<DT><A/ICON=\"data:aaaa\"/HREF=\"https://a.example/\">A</A>") << 1;
    // After a repeated name the parser runs that name into the next one, so
    // a tag with one is left as written.
    QTest::newRow("a repeated icon leaves the link as written")
        << file("<DT><A HREF=\"https://a.example/\" ICON=\"data:one\" ICON=\"data:two\">A</A>") << 0;
    // Names are compared without regard to case, so X and x count as a repeat.
    QTest::newRow("a repeated unread name leaves the link as written")
        << file("<DT><A X=1 x=2 ADD_DATE=\"5\" TAGS=t HREF=\"https://a.example/\">A</A>"
                "<DT><A HREF=\"https://b.example/\" \"=1 a \"=2 ADD_DATE=\"6\">B</A>")
        << 0;
    QTest::newRow("a repeated name leaves a heading's icon as it is")
        << file("<DT><H3 X=1 X=2 ICON=\"data:h\">F</H3><DL><p></DL>") << 0;
    // The two bytes differ, but neither is valid UTF-8 and the parser replaces both with the same
    // character, which makes the names equal after parsing.
    QTest::newRow("names the parser may read as one leave the link as written")
        << file("<DT><A \xff=1 \xfe=2 ADD_DATE=\"5\" TAGS=t HREF=\"https://a.example/\">A</A>") << 0;
    // Names must match whole: the four dropped here, TITLE, XICON, ICONS and DATA-ICON, go because
    // they are not href, not because they resemble an icon. The same words in the address and in
    // the text stay.
    QTest::newRow("icon text in a link's address and text is kept")
        << file("<DT><A HREF=\"https://a.example/?ICON=%22x%22\" TITLE='ICON=\"keep\"' XICON=\"keep\" "
                "ICONS=\"keep\" DATA-ICON=\"keep\">ICON=\"not an attribute\" &lt;a icon=\"text\"&gt;</A>")
        << 4;
    // None of these is exactly ICON or ICON_URI, so on a heading their values are left alone.
    QTest::newRow("icon-like names on other tags are kept")
        << file("<DT><H3 XICON=\"keep\" ICONS=\"keep\" DATA-ICON=\"keep\">F</H3><DL><p></DL>") << 0;
    // Five go: two dates, TAGS, SHORTCUTURL and FOLDED, which has no value at all.
    QTest::newRow("every link attribute but href goes")
        << file("<DT><A HREF=\"https://a.example/\" ADD_DATE=\"1\" LAST_MODIFIED=\"2\" TAGS=\"x,y\" "
                "SHORTCUTURL=\"s\" FOLDED>A</A>")
        << 5;
    QTest::newRow("href in any case and place")
        << file("<DT><A TAGS=1 Add_Date=1 hReF=\"https://a.example/\" SHORTCUTURL=s last_MODIFIED=2>A</A>") << 4;
    // The bracket after the equals sign ends the tag and is not taken for a value; were it
    // swallowed, the link's text would become part of the tag.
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
    // The two counted are data:d and data:e. They follow very short comments that end at once, so
    // they are real links; the others lie in a comment, a title, a text area, a doctype or a
    // processing instruction.
    QTest::newRow("tags inside comments, title and textarea are text")
        << file("<!-- <DT><A HREF=\"https://c.example/\" ICON=\"data:c\"> --!> -->"
                "<!--> <A ICON=\"data:d\"> <!---> <A ICON=\"data:e\">"
                "<DT><A HREF=\"https://t.example/\"><TITLE><A ICON=\"data:t\"></TITLEX></title ><TEXTAREA>"
                "<A ICON=\"data:u\"></TEXTAREA>T</A>"
                "<!DOCTYPE x <A ICON=\"data:f\">> <? <A ICON=\"data:g\"> ?>")
        << 2;
    // The parser drops attributes on end tags, so just the start tag's icon can be counted.
    QTest::newRow("end tags keep their attributes")
        << file("<DT><A HREF=\"https://a.example/\" ICON=\"data:aaaa\">A</A ICON=\"data:end\">") << 1;
    // The one counted is data:aaaa, ahead of the script. Comment marks inside a script change
    // where it ends, and everything from the script on is left as written, the icon data:bbbb
    // included.
    QTest::newRow("after a script nothing changes")
        << file("<DT><A HREF=\"https://a.example/\" ICON=\"data:aaaa\">A</A>"
                "<script>var s = '<!--<script>'; </script><A ICON=\"data:s\">'</script>"
                "<DT><A HREF=\"https://b.example/\" ICON=\"data:bbbb\">B</A>")
        << 1;
    // The open quote runs to the end of the input, so the last tag is never finished and yields no
    // link. Just the first link's icon counts.
    QTest::newRow("icon value cut off by the end of the file")
        << QByteArray(head + "<DT><A HREF=\"https://a.example/\" ICON=\"data:aaaa\">A</A>"
                              "<DT><A HREF=\"https://b.example/\">B</A><A ICON=\"data:cut <A ICON=x>")
        << 1;
}

void TstBookmarkAttributes::sameDocumentWithoutUnreadAttributes()
{
    QFETCH(QByteArray, html);
    QFETCH(int, emptied);

    // The original is parsed as well, so the comparison rests on Gumbo's own reading and not on a
    // hand-written expectation. Both byte arrays stay in scope as long as the trees, which point
    // into them.
    const QByteArray stripped = withoutUnreadAttributes(html);
    const Parsed original = parse(html);
    const Parsed changed = parse(stripped);
    int count = 0;
    const QString diff = difference(original->document, changed->document, count);
    // Checked before the count, which is incomplete when the walk stops at a difference.
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    if (emptied < 0)
        QVERIFY(count > 0);
    else
        QCOMPARE(count, emptied);
    // Dropping something must make the text shorter, also in the -1 rows; where nothing is dropped
    // the bytes must be identical, not merely parse alike.
    if (emptied != 0)
        QVERIFY(stripped.size() < html.size());
    else
        QCOMPARE(stripped, html);

    // And so the bookmarks read are the same, folders and titles included.
    const BookmarkFolder verbatim = parseNetscapeBookmarksUtf8(html, false);
    QCOMPARE(parseNetscapeBookmarksUtf8(html), verbatim);
}

// Spells out the output byte by byte, since spacing and quoting that parse alike would pass the
// document comparison.
void TstBookmarkAttributes::exactBytes_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QByteArray>("expected");
    // Icons on tags other than links are emptied.
    QTest::newRow("double-quoted") << QByteArray("<H3 ICON=\"data:x>y\" B=1>") << QByteArray("<H3 ICON=\"\" B=1>");
    QTest::newRow("single-quoted") << QByteArray("<dt icon='da\"ta'>t") << QByteArray("<dt icon=\"\">t");
    QTest::newRow("unquoted, then '>'") << QByteArray("<DT ICON=data:abc>t") << QByteArray("<DT ICON=\"\">t");
    // The quotes matter here: with nothing after the equals sign, the parser would skip the space
    // and take HREF=h as the icon's address.
    QTest::newRow("unquoted, then a space") << QByteArray("<H3 ICON_URI=https://x/f.ico HREF=h>")
                                            << QByteArray("<H3 ICON_URI=\"\" HREF=h>");
    // The value ab is as long as the pair of quotes that would replace it, so emptying it would
    // save nothing.
    QTest::newRow("short values stay") << QByteArray("<H3 ICON=\"\" ICON_URI=ab>") << QByteArray("<H3 ICON=\"\" ICON_URI=ab>");
    // A link keeps its href and the spaces around what went.
    QTest::newRow("link, quoted") << QByteArray("<A HREF=\"h\" TAGS=\"1\" ADD_DATE=\"1\" ICON='x'>t")
                                  << QByteArray("<A HREF=\"h\"   >t");
    // The attribute goes but the spaces on both sides stay, so two are left and href remains apart
    // from the tag's name.
    QTest::newRow("link, unquoted first") << QByteArray("<a tags=1 href=h>") << QByteArray("<a  href=h>");
    QTest::newRow("link, no value") << QByteArray("<A FOLDED HREF=h>") << QByteArray("<A  HREF=h>");
    // The name goes together with its equals sign; left behind, the sign would read as part of
    // another attribute.
    QTest::newRow("link, '=' then '>'") << QByteArray("<A HREF=h X=>") << QByteArray("<A HREF=h >");
    // The tag name has to be exactly A. These two merely begin with that letter, and they keep
    // even the attributes a link would lose.
    QTest::newRow("other tags starting with a") << QByteArray("<ABBR TITLE=\"x\"><AREA HREF=h ALT=x>")
                                                << QByteArray("<ABBR TITLE=\"x\"><AREA HREF=h ALT=x>");
}

void TstBookmarkAttributes::exactBytes()
{
    QFETCH(QByteArray, html);
    QFETCH(QByteArray, expected);
    QCOMPARE(withoutUnreadAttributes(html), expected);
}

// Covers both halves of the result, the markup that is left and the values taken out of it,
// because a value missing from both would be lost to the import.
void TstBookmarkAttributes::readValuesSetAside_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QByteArray>("expected");
    // Per link set aside: its tag's offset, then ADD_DATE, LAST_MODIFIED,
    // ICON_URI and ICON ("-" when not set aside).
    QTest::addColumn<QStringList>("links");
    // All four values leave the tag and appear without their quotes, in the fixed column order and
    // not in the order of the source.
    QTest::newRow("every read value, quoted or not")
        << QByteArray("<A ADD_DATE=\"1\" HREF=h LAST_MODIFIED=2 ICON_URI='https://x/f.ico' ICON=\"data:a;base64,QQ==\">")
        << QByteArray("<A  HREF=h   >") << QStringList{"0 1 2 https://x/f.ico data:a;base64,QQ=="};
    // The single quotes end the icon's value, not the double quote or the bracket inside it, and
    // the unquoted date keeps its own quote: 1"2.
    QTest::newRow("quotes and '>' inside values")
        << QByteArray("<A ICON='data:\"c>' HREF=h ADD_DATE=1\"2>") << QByteArray("<A  HREF=h >")
        << QStringList{"0 1\"2 - - data:\"c>"};
    // The parser would change these bytes (a character reference, a line
    // break, an empty value, UTF-8), so they stay for it to read.
    QTest::newRow("values the parser would change stay")
        << QByteArray("<A ICON=\"data:a&amp;b\" ADD_DATE=\"1\n2\" ICON_URI=\"\" LAST_MODIFIED=\"\xc3\xa9\">")
        << QByteArray("<A ICON=\"data:a&amp;b\" ADD_DATE=\"1\n2\" ICON_URI=\"\" LAST_MODIFIED=\"\xc3\xa9\">")
        << QStringList{};
    // Offsets count in the stripped text. The first link shrinks to 12 bytes, its text and end tag
    // add 5, and so the second starts at 17, although it starts at 33 in the source. TAGS and
    // SHORTCUTURL are dropped without being set aside.
    QTest::newRow("a link's offset counts what went before it")
        << QByteArray("<A TAGS=x ADD_DATE=5 HREF=a>x</A><A SHORTCUTURL=s ICON_URI=u HREF=b>")
        << QByteArray("<A   HREF=a>x</A><A   HREF=b>") << QStringList{"0 5 - - -", "17 - - u -"};
    // The heading's icon is emptied and not set aside, and its date stays in the markup. Emptied,
    // the heading takes 23 bytes, which is where the link starts.
    QTest::newRow("only on links") << QByteArray("<H3 ICON=\"data:h\" ADD_DATE=1><A ICON=\"data:a\">")
                                   << QByteArray("<H3 ICON=\"\" ADD_DATE=1><A >") << QStringList{"23 - - - data:a"};
}

void TstBookmarkAttributes::readValuesSetAside()
{
    QFETCH(QByteArray, html);
    QFETCH(QByteArray, expected);
    QFETCH(QStringList, links);
    // The values are views that own no bytes, so html is kept in scope until they have been read.
    const StrippedBookmarkHtml stripped = stripUnreadAttributes(html);
    QCOMPARE(stripped.html, expected);
    // Absent values show as "-", so a missing one cannot be confused with one that was set aside.
    const auto shown = [](const std::optional<QByteArrayView> &v) {
        return v ? QString::fromUtf8(v->toByteArray()) : QStringLiteral("-");
    };
    QStringList found;
    for (const StrippedBookmarkHtml::Link &link : stripped.links) {
        // Each is where a link's tag starts, and is found from there.
        QCOMPARE(stripped.html.mid(link.tagOffset, 2).toLower(), QByteArray("<a"));
        // Compares addresses: the lookup has to return this very entry of the list, not an equal
        // one.
        QCOMPARE(stripped.linkAt(link.tagOffset), &link);
        found << QStringList{QString::number(link.tagOffset), shown(link.addDate), shown(link.lastModified),
                             shown(link.iconUri), shown(link.icon)}
                     .join(u' ');
    }
    QCOMPARE(found, links);
    // No link in these rows starts at offset 1, so the lookup must answer null rather than the
    // nearest entry. The row with no links at all checks the same on an empty list.
    QCOMPARE(stripped.linkAt(1), nullptr);
}

QTEST_GUILESS_MAIN(TstBookmarkAttributes)
#include "tst_bookmark_attributes.moc"

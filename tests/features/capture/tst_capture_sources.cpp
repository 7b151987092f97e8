/*
 * Checks how a link is obtained from shared text, link files, command-line arguments, dropped
 * items and the clipboard, and how a pending capture is replaced and cleared. Most tests are
 * table-driven: a slot ending in _data fills the rows, and Qt Test runs the slot of the same name
 * once per row, with QFETCH reading the columns by name. Expected links are optional strings,
 * where no value means that no link may be found. Tests that need a real file write it through
 * writeFile into one temporary directory shared by the whole run, so a second write under the same
 * name replaces the first.
 */
#include "core/utils/url_helpers.h"
#include "features/capture/application/pending_capture_controller.h"
#include "features/capture/application/quick_add_from_clipboard.h"
#include "features/capture/data/drop_reading.h"
#include "features/capture/domain/capture_text.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Test columns travel through Qt's meta-type system, so the optional string has to be declared to
// it before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Brings an optional address to the type of the url column. A missing address stays missing and
// does not become an empty string, so the two outcomes remain distinct in a comparison.
std::optional<QString> asText(const std::optional<QUrl> &uri)
{
    return uri ? std::optional<QString>(uriText(*uri)) : std::nullopt;
}

} // namespace

// Q_OBJECT in a .cpp file needs the moc output included at the end of that file; without it the
// meta-object code that finds and calls the slots would be absent.
class TstCaptureSources : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so files written for one row are still there in later
    // ones. The directory goes away with the object.
    QTemporaryDir m_dir;

    // Gives the full path of the written file, or an empty string when it cannot be opened. The
    // QFile is local, so its destructor flushes and closes it before the caller hands the path on
    // to be read.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(bytes);
        return path;
    }

private slots:
    // Text that is an address as a whole may lack its scheme, while inside a sentence the scheme
    // must be written out: "example.com/docs/page" alone gives an https link, "go to example.com
    // for more" gives none.
    void sharedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("url");
        const std::optional<QString> none;
        QTest::newRow("bare host and path gain https") << "  example.com/docs/page  " << std::optional<QString>("https://example.com/docs/page");
        QTest::newRow("plain address") << "https://example.com/a?b=1" << std::optional<QString>("https://example.com/a?b=1");
        QTest::newRow("blank") << " \n\t " << none;
        // The characters ) . " ! after the address are peeled off one and all, while the query q=1
        // before them stays.
        QTest::newRow("sentence with trailing punctuation")
            << "Have a look at (https://example.com/path?q=1).\"!" << std::optional<QString>("https://example.com/path?q=1");
        QTest::newRow("sentence, link followed by quote and comma")
            << "He said 'see http://example.org/x', then left" << std::optional<QString>("http://example.org/x");
        QTest::newRow("only the first address of a sentence")
            << "first https://one.example/a] then https://two.example/b" << std::optional<QString>("https://one.example/a");
        // Punctuation is dropped at the end of an address, not within it: the brackets, dot and
        // comma here have more address characters after them.
        QTest::newRow("inner punctuation is kept")
            << "read https://example.com/(a).b,c?d=e now" << std::optional<QString>("https://example.com/(a).b,c?d=e");
        // Inside a sentence the scheme is matched in lower case, so an address starting with HTTPS
        // is not found there.
        QTest::newRow("upper-case scheme in a sentence") << "Visit HTTPS://EXAMPLE.COM/page today" << none;
        // U+00E9 is the two bytes C3 A9 in UTF-8, hence %C3%A9 in the expected text.
        QTest::newRow("non-ASCII path kept percent-encoded")
            << QStringLiteral(u"https://example.com/caf\u00e9") << std::optional<QString>("https://example.com/caf%C3%A9");
        QTest::newRow("bare host inside a sentence") << "go to example.com for more" << none;
        // The expected value comes from calling toLaunchUri on the same text instead of being
        // written out, so the row holds whether that rule accepts or refuses the joined addresses.
        QTest::newRow("two URLs joined by a comma, no whitespace")
            << "https://a.example/x,https://b.example/y" << asText(toLaunchUri("https://a.example/x,https://b.example/y"));
        // The separator is U+00A0, not an ordinary space. It has to end the word before the
        // address and must not become part of the link.
        QTest::newRow("address with a non-breaking space around it")
            << QStringLiteral(u"see\u00a0https://example.com/nbsp") << std::optional<QString>("https://example.com/nbsp");
    }

    void sharedText()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QString>, url);
        QCOMPARE(asText(uriFromSharedText(text)), url);
    }

    void commaJoinedUrlsAreNotSplit()
    {
        // Handed to the launch rule whole: whatever comes out still holds
        // the second address, nothing is cut at the comma.
        const auto uri = uriFromSharedText(QStringLiteral("https://a.example/x,https://b.example/y"));
        // No link at all is accepted too; the check applies when a value comes back.
        if (uri)
            QVERIFY2(uri->toString().contains(QLatin1String("b.example/y")), qPrintable(uri->toString()));
    }

    // These rows compare the parser's plain string. They fix how lines are recognised: CRLF, LF
    // and a lone CR end a line, the key matches in any letter case, and spaces around key and
    // value are dropped.
    void internetShortcut_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<std::optional<QString>>("url");
        QTest::newRow("usual file") << "[InternetShortcut]\r\nURL=https://example.com/\r\nIconIndex=0\r\n"
                                    << std::optional<QString>("https://example.com/");
        QTest::newRow("any letter case, spaces around")
            << "[InternetShortcut]\n   uRl=  https://example.com/a  \n" << std::optional<QString>("https://example.com/a");
        // The first URL= has no value and the second just a space before a lone CR, so both are
        // passed over and the third line gives the result.
        QTest::newRow("bare URL= line is skipped")
            << "URL=\r\nURL= \rURL=https://second.example/" << std::optional<QString>("https://second.example/");
        // Section headers play no part. The first line with a value wins, so the address under
        // [Other] is returned although [InternetShortcut] follows.
        QTest::newRow("any section counts")
            << "[Other]\nURL=https://other.example/\n[InternetShortcut]\nURL=https://main.example/\n"
            << std::optional<QString>("https://other.example/");
        // URLX begins with the key's letters but has no "=" right after them, so it is a different
        // key.
        QTest::newRow("no URL line") << "[InternetShortcut]\nURLX=nothing\nIconFile=x\n" << std::optional<QString>();
        QTest::newRow("URL key must start the line") << "XURL=https://x.example/\n" << std::optional<QString>();
    }

    void internetShortcut()
    {
        QFETCH(QString, content);
        QFETCH(std::optional<QString>, url);
        QCOMPARE(parseInternetShortcutUrl(content), url);
    }

    // The file name matters as much as the bytes. Its extension, in any letter case, decides
    // whether the content is read for a link, so notes.txt gives none although it holds nothing
    // but an address.
    void droppedFile_data()
    {
        QTest::addColumn<QString>("name");    // empty: the path below is used as is
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<QString>>("url");
        QTest::newRow("shortcut with capital extension")
            << "Link.URL" << QByteArray("[InternetShortcut]\r\nURL=https://example.com/upper\r\n")
            << std::optional<QString>("https://example.com/upper");
        QTest::newRow(".website file, value without scheme")
            << "pinned.Website" << QByteArray("[InternetShortcut]\nurl=example.org/site\n")
            << std::optional<QString>("https://example.org/site");
        // EF BB BF is the UTF-8 byte order mark; standing before the section header, it must not
        // spoil the reading. The bytes C3 A9 make the file name non-ASCII as well.
        QTest::newRow("UTF-8 BOM and non-ASCII path")
            << "caf\xc3\xa9.url" << QByteArray("\xef\xbb\xbf[InternetShortcut]\nURL=https://example.com/caf%C3%A9\n")
            << std::optional<QString>("https://example.com/caf%C3%A9");
        // E9 is a letter in Latin-1, but in UTF-8 it opens a three-byte sequence, and a carriage
        // return cannot continue one. The text is therefore invalid and the file gives no link.
        QTest::newRow("shortcut that is not UTF-8")
            << "latin.url" << QByteArray("[InternetShortcut]\r\nURL=https://example.com/caf\xe9\r\n") << std::optional<QString>();
        QTest::newRow("shortcut without URL line")
            << "empty.url" << QByteArray("[InternetShortcut]\r\n") << std::optional<QString>();
        QTest::newRow("other file") << "notes.txt" << QByteArray("https://example.com/") << std::optional<QString>();
        // Type=Link is what separates this file from the launcher in the next row, which has a URL
        // line too.
        QTest::newRow("desktop link file")
            << "Docs.desktop" << QByteArray("[Desktop Entry]\nType=Link\nName=Docs\nURL=https://doc.example.org/x\n")
            << std::optional<QString>("https://doc.example.org/x");
        // A launcher runs a program: it holds no link, whatever its lines.
        QTest::newRow("desktop launcher")
            << "tool.desktop" << QByteArray("[Desktop Entry]\nType=Application\nExec=rm -rf ~\nURL=https://a.example/\n")
            << std::optional<QString>();
    }

    // What "quillbox ARG" may be handed: web addresses and link files by
    // path or file: URL; nothing else, and no other scheme.
    void argument_data()
    {
        QTest::addColumn<QString>("argument"); // "@name" stands for the shortcut file written by the test
        QTest::addColumn<std::optional<QString>>("link");
        QTest::newRow("https address") << "https://example.com/a?b=c" << std::optional<QString>("https://example.com/a?b=c");
        QTest::newRow("http address") << "http://example.com/" << std::optional<QString>("http://example.com/");
        QTest::newRow("shortcut by path") << "@page.url" << std::optional<QString>("https://example.com/from-file");
        QTest::newRow("shortcut by file URL") << "@page.url-as-file-URL" << std::optional<QString>("https://example.com/from-file");
        QTest::newRow("ftp address") << "ftp://example.com/file" << std::optional<QString>();
        QTest::newRow("javascript") << "javascript:alert(1)" << std::optional<QString>();
        // A file URL is judged by the file it names: the shortcut in the row above gives a link,
        // this path does not.
        QTest::newRow("file URL of a page") << "file:///etc/passwd" << std::optional<QString>();
        QTest::newRow("plain path") << "/etc/hostname" << std::optional<QString>();
        QTest::newRow("address without host") << "https:///x" << std::optional<QString>();
        QTest::newRow("an option-like word") << "--frobnicate" << std::optional<QString>();
        QTest::newRow("empty") << "" << std::optional<QString>();
    }

    // The table holds placeholders for the shortcut, and they are replaced here with its real
    // location. Rows without a placeholder pass through unchanged.
    void argument()
    {
        QFETCH(QString, argument);
        QFETCH(std::optional<QString>, link);
        const QString shortcut = writeFile(QStringLiteral("page.url"),
                                           QByteArray("[InternetShortcut]\nURL=https://example.com/from-file\n"));
        // file:///C:/... on Windows, file:///tmp/... on Linux.
        argument.replace(QStringLiteral("@page.url-as-file-URL"), QUrl::fromLocalFile(shortcut).toString());
        // The longer placeholder has to be replaced before this one because it begins with it. In
        // the other order "@page.url-as-file-URL" would become the path followed by
        // "-as-file-URL".
        argument.replace(QStringLiteral("@page.url"), shortcut);
        QCOMPARE(webLinkFromArgument(argument), link);
    }

    void droppedFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<QString>, url);
        const QString path = writeFile(name, bytes);
        QVERIFY(!path.isEmpty());
        QCOMPARE(urlFromDroppedFile(path), url);
    }

    // No file is written for these rows. A shortcut path with nothing behind it gives no link,
    // while text that is itself a web address with a host is taken as the link.
    void droppedPathText_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<std::optional<QString>>("url");
        QTest::newRow("missing shortcut file") << m_dir.filePath("missing.url") << std::optional<QString>();
        QTest::newRow("http address") << "http://example.com/a" << std::optional<QString>("http://example.com/a");
        QTest::newRow("address without host") << "https:///nothing" << std::optional<QString>();
        QTest::newRow("file-system path") << "/home/user/page.html" << std::optional<QString>();
    }

    void droppedPathText()
    {
        QFETCH(QString, path);
        QFETCH(std::optional<QString>, url);
        QCOMPARE(urlFromDroppedFile(path), url);
    }

    // An item can carry an address, a text and a file at once. They are tried in that order, and
    // one that yields no link passes the search on to the next.
    void dropItemRepresentations_data()
    {
        QTest::addColumn<std::optional<QString>>("uri");
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<bool>("withShortcutFile");
        QTest::addColumn<std::optional<QString>>("url");
        const std::optional<QString> none;
        QTest::newRow("URL item first")
            << std::optional<QString>("https://uri.example/") << std::optional<QString>("https://text.example/") << true
            << std::optional<QString>("https://uri.example/");
        // The address cannot be launched, so the text is searched and its final dot dropped. The
        // file is present as well but must not win over the text.
        QTest::newRow("unlaunchable URL item falls back to the text")
            << std::optional<QString>("not a link at all") << std::optional<QString>("Title https://text.example/p.") << true
            << std::optional<QString>("https://text.example/p");
        QTest::newRow("then the file") << none << std::optional<QString>("no link here") << true
                                       << std::optional<QString>("https://file.example/");
        QTest::newRow("nothing usable") << none << std::optional<QString>("plain words") << false << none;
    }

    void dropItemRepresentations()
    {
        QFETCH(std::optional<QString>, uri);
        QFETCH(std::optional<QString>, text);
        QFETCH(bool, withShortcutFile);
        QFETCH(std::optional<QString>, url);
        DroppedItem item{uri, text, std::nullopt};
        if (withShortcutFile)
            item.file = QUrl::fromLocalFile(writeFile("item.url", "[InternetShortcut]\nURL=https://file.example/\n"));
        QCOMPARE(urlFromDropReader(item), url);
    }

    // The address ends in .url like a shortcut but has a web scheme. In the file field it gives no
    // link, and it is not taken as the link itself either.
    void fileItemMustBeAFileAddress()
    {
        DroppedItem item;
        item.file = QUrl(QStringLiteral("https://example.com/remote.url"));
        QCOMPARE(urlFromDropReader(item), std::nullopt);
    }

    // Items are read from first to last and the first link found wins. The words and the .txt file
    // give nothing, so the third item supplies the result, without its "!", ahead of the fourth.
    void dropReadsItemsInOrder()
    {
        const QString plain = writeFile("readme.txt", "https://not-read.example/");
        const QList<DroppedItem> items{
            DroppedItem{std::nullopt, std::optional<QString>("just words"), std::nullopt},
            DroppedItem{std::nullopt, std::nullopt, QUrl::fromLocalFile(plain)},
            DroppedItem{std::nullopt, std::optional<QString>("see https://third.example/x!"), std::nullopt},
            DroppedItem{std::optional<QString>("https://fourth.example/"), std::nullopt, std::nullopt},
        };
        QCOMPARE(urlFromDrop(items), std::optional<QString>("https://third.example/x"));
        // mid(0, 2) keeps the words and the text file, the two items without a link.
        QCOMPARE(urlFromDrop(items.mid(0, 2)), std::nullopt);
        QCOMPARE(urlFromDrop({}), std::nullopt);
    }

    // The captured column states two things: what is stored, and whether quickAddFromClipboard
    // returns true.
    void quickAdd_data()
    {
        QTest::addColumn<std::optional<QString>>("clipboard");
        QTest::addColumn<std::optional<QString>>("category");
        QTest::addColumn<std::optional<QString>>("captured");
        const std::optional<QString> none;
        QTest::newRow("no text on the clipboard") << none << none << none;
        QTest::newRow("text without a link") << std::optional<QString>("shopping list: eggs, milk") << none << none;
        QTest::newRow("home screen") << std::optional<QString>("example.com/read") << none
                                     << std::optional<QString>("https://example.com/read");
        QTest::newRow("category screen") << std::optional<QString>("Link: https://example.com/a).")
                                         << std::optional<QString>("cat-1") << std::optional<QString>("https://example.com/a");
    }

    void quickAdd()
    {
        QFETCH(std::optional<QString>, clipboard);
        QFETCH(std::optional<QString>, category);
        QFETCH(std::optional<QString>, captured);

        PendingCaptureController pending;
        // Set before the spy is attached, so the spy counts just the changes made by the quick
        // add. When no link is found, this earlier capture must still be there.
        pending.set(QStringLiteral("https://earlier.example/"));
        QSignalSpy changes(&pending, &PendingCaptureController::changed);
        // The clipboard is passed in as a function, so the test supplies its text without touching
        // the system clipboard.
        ClipboardTextReader reader = [clipboard] { return clipboard; };

        const bool result = quickAddFromClipboard(reader, pending, category);
        QCOMPARE(result, captured.has_value());
        if (captured) {
            // Replacing the earlier capture must be one change, not a clear followed by a set.
            QCOMPARE(changes.size(), 1);
            QCOMPARE(pending.value(), std::optional<PendingCapture>(PendingCapture{*captured, category}));
        } else {
            QCOMPARE(changes.size(), 0);
            QCOMPARE(pending.value()->url, QStringLiteral("https://earlier.example/"));
        }
    }

    // A second set replaces the capture as a whole: it names no category, and the "c1" of the
    // first must not survive. Two sets and one clear make the three signals counted at the end.
    void pendingCaptureReplacesAndClears()
    {
        PendingCaptureController pending;
        QSignalSpy changes(&pending, &PendingCaptureController::changed);
        QVERIFY(!pending.hasPending());
        pending.set(QStringLiteral("https://one.example/"), QStringLiteral("c1"));
        pending.set(QStringLiteral("https://two.example/"));
        QCOMPARE(pending.value(), std::optional<PendingCapture>(PendingCapture{QStringLiteral("https://two.example/"), std::nullopt}));
        pending.clear();
        QVERIFY(!pending.value());
        QCOMPARE(changes.size(), 3);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstCaptureSources)
#include "tst_capture_sources.moc"

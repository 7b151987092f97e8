// The CLI's JSON listing is written straight into a buffer for speed; it must
// give exactly the bytes the JSON library printed for the same links before.
#include "cli/cli_output.h"
#include "support/temp_library.h"

#include <QtTest>

// Feeds the same links to two JSON writers and demands equal bytes. The data rows give only a
// count; the test builds that many links from six samples, pairs each with a path, and dumps the
// tree made by linkJson as the reference. appendLinksJson then runs twice over one list, first
// into a single string and then with a callback that collects pieces.
class TstCliOutput : public QObject {
    Q_OBJECT

private slots:
    void linksJsonMatchesTheLibrarysDump_data();
    void linksJsonMatchesTheLibrarysDump();
};

void TstCliOutput::linksJsonMatchesTheLibrarysDump_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("no links") << 0;
    QTest::newRow("one link") << 1;
    QTest::newRow("every kind of text") << 6;
    // Written out in several pieces on the way.
    QTest::newRow("several megabytes") << 12000;
}

void TstCliOutput::linksJsonMatchesTheLibrarysDump()
{
    QFETCH(int, count);
    QList<Link> links;
    Link plain = Fixtures::link("l0", "c1", "Plain title");
    Link full = Fixtures::link("l1", "c2", "Quote \" backslash \\ slash / tab\t line\n return\r",
                               "https://example.com/?q=a&b=\"c\"");
    full.description = QStringLiteral("Controls \x01\x08\x0c\x1f and DEL \x7f");
    full.websiteName = QStringLiteral("مكتبة «الروابط»");
    full.faviconUrl = QStringLiteral("https://example.com/favicon.ico");
    full.faviconPath = QStringLiteral("/home/user/.local/share/Quillbox/favicons/x.png");
    full.isFavorite = true;
    full.openCount = 1234567;
    full.lastOpenedAt = Instant::fromUtc(2025, 3, 7, 9, 30, 5).plusMicros(123000);
    Link emoji = Fixtures::link("l2", "c1", "Emoji 😀🚀 and 日本語 and é");
    emoji.description = QString();
    // A high surrogate without its low half has no valid UTF-8 form, so both writers must agree on
    // what stands in for it.
    Link lone = Fixtures::link("l3", "c1", QString(QChar(0xD83D)) + QStringLiteral(" lone surrogate"));
    Link empty = Fixtures::link("l4", "c1", QString());
    // The length is given because the text would otherwise end at the NUL: 4 characters, the NUL
    // and 7 more make 12.
    Link nul = Fixtures::link("l5", "c1", QString::fromUtf8("nul \0 inside", 12));
    const QList<Link> all{plain, full, emoji, lone, empty, nul};
    for (int i = 0; i < count; ++i) {
        links << all[i % all.size()];
        // From the second round on the index keeps ids apart: i = 6 takes the first sample again
        // and turns "l0" into "l06".
        if (i >= all.size())
            links.last().id += QString::number(i);
    }

    QList<CliOutput::ListedLink> listed;
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    const QStringList paths{QStringLiteral("Work/Reading"), QStringLiteral("(unknown category)"),
                            QStringLiteral("عمل/قراءة"), QString(), QStringLiteral("a\tb"), QStringLiteral("x")};
    for (qsizetype i = 0; i < links.size(); ++i) {
        // The list holds addresses of elements in links, so links must be complete by now; a later
        // append could move them.
        listed.append({&links[i], paths[i % paths.size()]});
        array.push_back(CliOutput::linkJson(links[i], paths[i % paths.size()]));
    }
    std::string fast;
    CliOutput::appendLinksJson(fast, listed);
    // The replace handler matters: by default dump throws on invalid UTF-8. The closing newline is
    // not part of dump's output.
    const std::string expected =
        array.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    QCOMPARE(QByteArray::fromStdString(fast), QByteArray::fromStdString(expected));

    // Handed out in pieces as it is made: the pieces make the same bytes.
    std::string pieces;
    std::string buffer;
    int flushes = 0;
    // The callback copies the bytes without clearing them, so the writer has to empty the buffer
    // itself or pieces would repeat.
    CliOutput::appendLinksJson(buffer, listed, [&](std::string &bytes) {
        pieces += bytes;
        ++flushes;
    });
    // What was written after the last flush is still in the buffer. With no flush, that is the
    // whole listing.
    pieces += buffer;
    QVERIFY(QByteArray::fromStdString(pieces) == QByteArray::fromStdString(expected));
    // A flush is expected exactly when the output exceeds 1 MiB (1048576 bytes), so short listings
    // stay in one piece.
    QCOMPARE(flushes > 0, expected.size() > (size_t(1) << 20));
}

QTEST_GUILESS_MAIN(TstCliOutput)
#include "tst_cli_output.moc"

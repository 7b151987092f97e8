// What the window's drop target makes of a drop, as QML hands it over: the
// link arrives after the call returns, once any dropped file has been read
// off the interface thread.
#include "features/capture/data/drop_reading.h"
#include "features/capture/presentation/capture_drop_reader.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TstCaptureDropReader : public QObject {
    Q_OBJECT
private slots:
    void linkFromDrop_data();
    void linkFromDrop();
    void shortcutFilesAreReadWithinACap_data();
    void shortcutFilesAreReadWithinACap();
};

namespace {

// The link readDrop reports for the drop, or an empty string when it reports
// none within a second; fails the test when it answers before returning.
QString readDrop(const QList<QUrl> &urls, const QString &text = {}, const QString &moz = {})
{
    CaptureDropReader reader;
    QSignalSpy found(&reader, &CaptureDropReader::linkFound);
    reader.readDrop(urls, text, moz);
    // Checked before any event loop runs, so a signal seen here was emitted inside the call
    // itself. The QML caller relies on the link arriving later.
    if (!found.isEmpty()) {
        // qFail records the failure but doesn't leave the function, hence the marker returned
        // below, which matches no expected value.
        QTest::qFail("the link was reported before readDrop returned", __FILE__, __LINE__);
        return QStringLiteral("<synchronous>");
    }
    // Runs the event loop until the link arrives. Rows that expect no link take the full second,
    // because silence is the one sign of "nothing found".
    if (!found.wait(1000))
        return {};
    return found.takeFirst().at(0).toString();
}

} // namespace

void TstCaptureDropReader::linkFromDrop_data()
{
    // SHORTCUT and PLAINFILE in this column are placeholders: the temporary files don't exist yet
    // when the table is built, so the test body swaps in their addresses.
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("moz");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a browser link") << QStringList{"https://example.com/a"} << "https://example.com/a" << ""
                                    << "https://example.com/a";
    // This format carries the address on the first line and the page title on the second; the
    // title must not end up in the link.
    QTest::newRow("moz url with title") << QStringList{} << "" << "https://moz.example/x\nA title"
                                        << "https://moz.example/x";
    // The full stop ends the sentence and is not part of the address.
    QTest::newRow("plain text sentence") << QStringList{} << "see https://text.example/p." << ""
                                         << "https://text.example/p";
    QTest::newRow("nothing usable") << QStringList{} << "just words" << "" << "";
    QTest::newRow("shortcut file") << QStringList{"SHORTCUT"} << "" << "" << "https://from.shortcut/page";
    // A file without a link doesn't end the search; the text of the same drop is tried next.
    QTest::newRow("plain file then a link in text") << QStringList{"PLAINFILE"} << "https://after.example" << ""
                                                    << "https://after.example";
}

void TstCaptureDropReader::linkFromDrop()
{
    QFETCH(QStringList, urls);
    QFETCH(QString, text);
    QFETCH(QString, moz);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    // The capital letters in the ending check that it is recognised in any letter case.
    const QString shortcut = dir.filePath("Page.URL");
    {
        // The inner block closes the file, and so flushes it, before the reader opens it.
        QFile f(shortcut);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[InternetShortcut]\r\nURL=https://from.shortcut/page\r\n");
    }
    const QString plain = dir.filePath("notes.txt");
    {
        QFile f(plain);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("hello");
    }
    QList<QUrl> list;
    for (const QString &u : urls) {
        if (u == "SHORTCUT")
            list << QUrl::fromLocalFile(shortcut);
        else if (u == "PLAINFILE")
            list << QUrl::fromLocalFile(plain);
        else
            list << QUrl(u);
    }
    QCOMPARE(readDrop(list, text, moz), expected);
}

void TstCaptureDropReader::shortcutFilesAreReadWithinACap_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("size"); // of a regular file: a URL line, then padding
    QTest::addColumn<QString>("expected");
    // The cap is inclusive: a file of exactly kMaxShortcutFileBytes is read, and one more byte
    // makes it refused.
    QTest::newRow("at the cap") << "file" << kMaxShortcutFileBytes << "https://capped.example/";
    QTest::newRow("one byte over the cap") << "file" << kMaxShortcutFileBytes + 1 << "";
    // 8 shifted left by 20 is 8388608 bytes, or 8 MiB.
    QTest::newRow("a large file") << "file" << (qint64(8) << 20) << "";
    // A pipe would block a plain read until something writes to it.
    QTest::newRow("a pipe named like a shortcut") << "fifo" << qint64(0) << "";
}

void TstCaptureDropReader::shortcutFilesAreReadWithinACap()
{
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("Link.url");
    if (kind == "fifo") {
        // Nothing ever writes to this pipe, so a reader that treated it as a regular file would
        // hang instead of reporting no link.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray bytes = "[InternetShortcut]\nURL=https://capped.example/\n";
        // Fills the file with spaces up to the wanted size: the two lines take 47 bytes, so the 8
        // MiB row adds 8388561. Since the address comes first, a reader that merely stopped at the
        // cap would still find it; the empty result shows that an oversized file is refused
        // outright. The size must be at least 47.
        bytes.append(QByteArray(size - bytes.size(), ' '));
        QCOMPARE(f.write(bytes), size);
    }
    QCOMPARE(readDrop({QUrl::fromLocalFile(path)}), expected);
    // The same limit must hold when the file function is called directly, without the reader
    // around it. An absent link becomes an empty text to match the table.
    if (kind == "file")
        QCOMPARE(urlFromDroppedFile(path).value_or(QString()), expected);
}

QTEST_GUILESS_MAIN(TstCaptureDropReader)
#include "tst_capture_drop_reader.moc"

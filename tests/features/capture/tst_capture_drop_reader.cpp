// What the window's drop target makes of a drop, as QML hands it over.
#include "features/capture/presentation/capture_drop_reader.h"

#include <QTemporaryDir>
#include <QtTest>

class TstCaptureDropReader : public QObject {
    Q_OBJECT
private slots:
    void linkFromDrop_data();
    void linkFromDrop();
};

void TstCaptureDropReader::linkFromDrop_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("moz");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a browser link") << QStringList{"https://example.com/a"} << "https://example.com/a" << ""
                                    << "https://example.com/a";
    QTest::newRow("moz url with title") << QStringList{} << "" << "https://moz.example/x\nA title"
                                        << "https://moz.example/x";
    QTest::newRow("plain text sentence") << QStringList{} << "see https://text.example/p." << ""
                                         << "https://text.example/p";
    QTest::newRow("nothing usable") << QStringList{} << "just words" << "" << "";
    QTest::newRow("shortcut file") << QStringList{"SHORTCUT"} << "" << "" << "https://from.shortcut/page";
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
    const QString shortcut = dir.filePath("Page.URL");
    {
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
    CaptureDropReader reader;
    QCOMPARE(reader.linkFromDrop(list, text, moz), expected);
}

QTEST_GUILESS_MAIN(TstCaptureDropReader)
#include "tst_capture_drop_reader.moc"

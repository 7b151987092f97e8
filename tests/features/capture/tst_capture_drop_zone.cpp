// The window's drop target over its real QML: a drag enters, moves and drops
// with the mime data a desktop hands over, and what becomes the pending
// capture (or that nothing does). X11 offers a dropped file's URI list again
// as plain text; such a text names the file, never a web address.
#include "core/context/engine_context.h"
#include "features/capture/application/pending_capture_controller.h"
#include "features/capture/presentation/capture_context.h"
#include "support/presentation_test_parts.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <memory>

namespace {

// The drop zone filling a window, in an engine that has just the capture
// context with a pending-capture holder.
struct Rig {
    PendingCaptureController pending;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> zone;

    Rig()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        CaptureContext::Services services;
        services.pendingCapture = &pending;
        EngineContext::obtain<CaptureContext>(&engine)->setServices(services);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Quillbox\nWindowsCaptureDropZone { width: 300; height: 200 }",
                          QUrl(QStringLiteral("qrc:/tst_capture_drop_zone/Host.qml")));
        zone.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!zone)
            qFatal("%s", qPrintable(component.errorString()));
        window.resize(300, 200);
        zone->setParentItem(window.contentItem());
        window.show();
    }
    ~Rig()
    {
        zone.reset();
        EngineContext::obtain<CaptureContext>(&engine)->setServices({});
    }

    // Drags the data in, over the zone and drops it; answers whether the
    // drop was accepted, once any file it names has been read.
    bool drop(const QMimeData &data)
    {
        const QPoint at(150, 100);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        QDragMoveEvent move(at + QPoint(5, 5), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
        QDropEvent dropped(QPointF(at + QPoint(5, 5)), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton,
                           Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &dropped);
        // Dropped files are read on the thread pool; the link (if any)
        // arrives through the event loop after the work is done.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return dropped.isAccepted();
    }
};

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// Text as Windows writes it in its drop formats: UTF-16LE ending in a NUL.
QByteArray utf16z(const QString &text)
{
    QByteArray out;
    for (const QChar c : text + QChar(0)) {
        out.append(char(c.unicode() & 0xff));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

// A FILEGROUPDESCRIPTORW: the count, then one 592-byte FILEDESCRIPTORW per
// name, the name (260 UTF-16 units) at byte 72 of its record.
QByteArray fileGroupDescriptor(const QStringList &names, quint32 count)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char((count >> (8 * i)) & 0xff);
    for (const QString &name : names) {
        QByteArray record(592, '\0');
        const QByteArray wide = utf16z(name);
        record.replace(72, wide.size(), wide);
        out.append(record);
    }
    return out;
}

QString windowsFormat(const char *name)
{
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(QLatin1String(name));
}

} // namespace

class TstCaptureDropZone : public QObject {
    Q_OBJECT
    PresentationTestParts m_parts;

private slots:
    void initTestCase() { m_parts.initTestCase(); }

    void dropShapes_data()
    {
        // Each format is given as "format=data"; @shortcut, @latin and @notes
        // stand for the file: URIs of a UTF-8 shortcut, a shortcut that is
        // not UTF-8 and an ordinary text file.
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<QString>("captured"); // empty: nothing is captured
        QTest::newRow("uri-list and plain text of a UTF-8 shortcut (X11)")
            << QStringList{"text/uri-list=@shortcut\r\n", "text/plain=@shortcut"} << "https://from.shortcut/page";
        QTest::newRow("plain text alone naming a UTF-8 shortcut")
            << QStringList{"text/plain=@shortcut"} << "https://from.shortcut/page";
        QTest::newRow("uri-list and plain text of a shortcut that is not UTF-8 (X11)")
            << QStringList{"text/uri-list=@latin\r\n", "text/plain=@latin"} << "";
        QTest::newRow("plain text alone naming a shortcut that is not UTF-8") << QStringList{"text/plain=@latin"} << "";
        QTest::newRow("uri-list and plain text of an ordinary file (X11)")
            << QStringList{"text/uri-list=@notes\r\n", "text/plain=@notes"} << "";
        QTest::newRow("uri-list alone of an ordinary file") << QStringList{"text/uri-list=@notes\r\n"} << "";
        QTest::newRow("plain text alone naming an ordinary file") << QStringList{"text/plain=@notes"} << "";
        QTest::newRow("file URI in capitals as plain text") << QStringList{"text/plain=FILE:@path-notes"} << "";
        QTest::newRow("moz-url of an ordinary file") << QStringList{"text/x-moz-url=@notes\nnotes.txt"} << "";
        QTest::newRow("several files as plain text lines")
            << QStringList{"text/uri-list=@notes\r\n@latin\r\n", "text/plain=@notes\n@latin"} << "";
        QTest::newRow("a browser's web link")
            << QStringList{"text/uri-list=https://example.com/a?b=1\r\n", "text/plain=https://example.com/a?b=1",
                           "text/x-moz-url=https://example.com/a?b=1\nA page"}
            << "https://example.com/a?b=1";
        QTest::newRow("a web link as plain text only") << QStringList{"text/plain=see https://example.org/x."}
                                                       << "https://example.org/x";
        QTest::newRow("an ordinary file, then a link in the text")
            << QStringList{"text/uri-list=@notes\r\n", "text/plain=https://after.example/"} << "https://after.example/";
    }

    void dropShapes()
    {
        QFETCH(QStringList, formats);
        QFETCH(QString, captured);
        QTemporaryDir dir;
        const QString shortcut =
            writeFile(dir, QStringLiteral("Page.url"), "[InternetShortcut]\r\nURL=https://from.shortcut/page\r\n");
        const QString latin = writeFile(dir, QStringLiteral("Caf\u00e9.url"),
                                        "[InternetShortcut]\r\nURL=https://example.com/caf\xe9\r\n");
        const QString notes = writeFile(dir, QStringLiteral("notes.txt"), "https://inside.example/ is not read");
        QVERIFY(!shortcut.isEmpty() && !latin.isEmpty() && !notes.isEmpty());

        QMimeData data;
        for (QString format : formats) {
            format.replace(QStringLiteral("@shortcut"), QUrl::fromLocalFile(shortcut).toString(QUrl::FullyEncoded));
            format.replace(QStringLiteral("@latin"), QUrl::fromLocalFile(latin).toString(QUrl::FullyEncoded));
            format.replace(QStringLiteral("@notes"), QUrl::fromLocalFile(notes).toString(QUrl::FullyEncoded));
            format.replace(QStringLiteral("@path-notes"), QStringLiteral("//") + notes);
            const qsizetype eq = format.indexOf(u'=');
            data.setData(format.left(eq), format.mid(eq + 1).toUtf8());
        }

        Rig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        QSignalSpy changes(&rig.pending, &PendingCaptureController::changed);
        QVERIFY(rig.drop(data));
        QCOMPARE(rig.pending.pendingUrl(), captured);
        QCOMPARE(changes.size(), captured.isEmpty() ? 0 : 1);
    }

    // What a browser or Explorer offers on Windows in formats of its own
    // (Qt hands them on as raw bytes): the same capture as on Linux.
    void shellDrops_data()
    {
        QTest::addColumn<QByteArray>("urlW");
        QTest::addColumn<QStringList>("groupNames"); // FileGroupDescriptorW; none: not offered
        QTest::addColumn<int>("groupCount");         // the count it declares; -1: as many as names
        QTest::addColumn<QByteArray>("contents");    // FileContents
        QTest::addColumn<QString>("uriList");
        QTest::addColumn<QString>("captured");
        const QByteArray shortcut("[InternetShortcut]\r\nURL=https://from.group/page\r\n");
        QTest::newRow("a link as UniformResourceLocatorW only")
            << utf16z("https://example.com/w?q=1") << QStringList() << -1 << QByteArray() << "" << "https://example.com/w?q=1";
        QTest::newRow("UniformResourceLocatorW read up to its NUL")
            << utf16z("https://a.example/").append(utf16z("https://junk.example/")) << QStringList() << -1 << QByteArray()
            << "" << "https://a.example/";
        QTest::newRow("UniformResourceLocatorW over the size bound")
            << utf16z("https://big.example/" + QString(40000, u'a')) << QStringList() << -1 << QByteArray() << "" << "";
        QTest::newRow("a script address in UniformResourceLocatorW")
            << utf16z("javascript:alert(1)") << QStringList() << -1 << QByteArray() << "" << "";
        QTest::newRow("the portable URL list comes first")
            << utf16z("https://second.example/") << QStringList() << -1 << QByteArray() << "https://first.example/\r\n"
            << "https://first.example/";
        QTest::newRow("a shortcut file dragged out of a browser")
            << QByteArray() << QStringList{"Page.url"} << -1 << shortcut << "" << "https://from.group/page";
        QTest::newRow("a group whose first file is no shortcut")
            << QByteArray() << QStringList{"notes.txt", "Page.url"} << -1 << shortcut << "" << "";
        QTest::newRow("a group that declares more files than it holds")
            << QByteArray() << QStringList{"Page.url"} << 2 << shortcut << "" << "";
        QTest::newRow("a group that declares no file") << QByteArray() << QStringList{"Page.url"} << 0 << shortcut << "" << "";
        QTest::newRow("file contents over the shortcut bound")
            << QByteArray() << QStringList{"Page.url"} << -1 << shortcut + QByteArray(64 * 1024, ' ') << "" << "";
    }

    void shellDrops()
    {
        QFETCH(QByteArray, urlW);
        QFETCH(QStringList, groupNames);
        QFETCH(int, groupCount);
        QFETCH(QByteArray, contents);
        QFETCH(QString, uriList);
        QFETCH(QString, captured);
        QMimeData data;
        if (!urlW.isEmpty())
            data.setData(windowsFormat("UniformResourceLocatorW"), urlW);
        if (!groupNames.isEmpty()) {
            data.setData(windowsFormat("FileGroupDescriptorW"),
                         fileGroupDescriptor(groupNames, groupCount < 0 ? quint32(groupNames.size()) : quint32(groupCount)));
            data.setData(windowsFormat("FileContents"), contents);
        }
        if (!uriList.isEmpty())
            data.setData(QStringLiteral("text/uri-list"), uriList.toUtf8());

        Rig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        QSignalSpy changes(&rig.pending, &PendingCaptureController::changed);
        QVERIFY(rig.drop(data));
        QCOMPARE(rig.pending.pendingUrl(), captured);
        QCOMPARE(changes.size(), captured.isEmpty() ? 0 : 1);
    }
};

QTEST_MAIN(TstCaptureDropZone)
#include "tst_capture_drop_zone.moc"

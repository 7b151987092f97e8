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
};

QTEST_MAIN(TstCaptureDropZone)
#include "tst_capture_drop_zone.moc"

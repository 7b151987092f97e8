// The baseline for start-up: a bare Qt Quick window of the same size started
// the same way, reporting the time from process start to its first frame.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Window
Window { x: 10; y: 10; width: 1280; height: 720; visible: true; color: "#fbf8ff"
  Text { anchors.centerIn: parent; text: "Quillbox"; font.pixelSize: 22 } }
)");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    bool done = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (done)
            return;
        done = true;
        std::printf("first-frame-ms %lld\n", static_cast<long long>(sinceStart.elapsed()));
        std::fflush(stdout);
        QTimer::singleShot(0, &app, [] { QGuiApplication::exit(0); });
    }, Qt::DirectConnection);
    return app.exec();
}

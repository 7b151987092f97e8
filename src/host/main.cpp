// The Quillbox program: keeps one instance per user session, creates the main
// window hidden, starts the application in it and shows it with its first
// frame.
#include "core/platform/desktop_preferences.h"
#include "core/platform/session_watcher.h"
#include "core/platform/window_frame.h"
#include "core/theme/theme.h"
#include "app/app_fonts.h"
#include "app/app_host.h"
#include "app/single_instance.h"
#include "core/storage/data_directory.h"
#include "features/capture/data/drop_reading.h"
#include "core/platform/process_memory.h"
#include "features/capture/presentation/capture_controller.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <thread>

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();

    // QUILLBOX_EXIT_AT_FIRST_FRAME: print the start-up stages and the time to
    // the first frame, then quit (the start-up benchmark).
    const bool traceStartup = qEnvironmentVariableIsSet("QUILLBOX_EXIT_AT_FIRST_FRAME");
    auto trace = [&](const char *stage) {
        if (traceStartup)
            std::fprintf(stderr, "startup %-22s %lld ms\n", stage, static_cast<long long>(sinceStart.elapsed()));
    };

    ProcessMemory::keepFreedMemoryForReuse();
    QGuiApplication app(argc, argv);
    trace("gui application");
    QGuiApplication::setApplicationName(QStringLiteral("Quillbox"));
    QGuiApplication::setOrganizationName(QStringLiteral("Quillbox"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quillbox"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quillbox.Quillbox"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quillbox keeps your library of web links."));
    parser.addHelpOption();
    QCommandLineOption dataDir(QStringLiteral("data-dir"),
                               QStringLiteral("Keep the library in <folder> instead of the default."),
                               QStringLiteral("folder"));
    parser.addOption(dataDir);
    parser.addPositionalArgument(QStringLiteral("link"),
                                 QStringLiteral("A web address, or a .url / .desktop link file, to save."),
                                 QStringLiteral("[link...]"));
    parser.process(app);
    if (parser.isSet(dataDir))
        DataDirectory::setOverride(parser.value(dataDir));

    // The links to save: web addresses and link files; anything else is
    // named on stderr and left alone.
    QStringList links;
    for (const QString &argument : parser.positionalArguments()) {
        if (const auto link = webLinkFromArgument(argument))
            links.append(*link);
        else
            std::fprintf(stderr, "quillbox: ignored, not a web link or a link file: %s\n", qPrintable(argument));
    }

    SingleInstance instance;
    if (instance.notifyRunningInstance(links))
        return 0;
    // Another instance may have started at the same moment and won the
    // socket: hand over to it as if it had answered first.
    if (!instance.listen() && instance.notifyRunningInstance(links))
        return 0;
    trace("single instance");

    // The style is named through the environment so that the controls
    // library is loaded by the first screen that uses it, after the splash.
    if (!qEnvironmentVariableIsSet("QT_QUICK_CONTROLS_STYLE"))
        qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    // The font files are read, and the system's fonts indexed, on a second
    // thread while the application and the QML engine are built.
    std::thread fontFaces(&AppFonts::registerFaces);

    AppHost host(nullptr);
    AppHost::setInstance(&host);
    // Motion and text size follow the desktop, now and when it changes.
    DesktopPreferences desktopPreferences;
    QObject::connect(&desktopPreferences, &DesktopPreferences::reducedMotionChanged, host.theme(),
                     &Theme::setReducedMotion);
    QObject::connect(&desktopPreferences, &DesktopPreferences::textScaleChanged, host.theme(), &Theme::setTextScale);
    QObject::connect(&desktopPreferences, &DesktopPreferences::systemDarkChanged, &host,
                     [&host](bool dark) { host.setSystemDark(dark); });
    desktopPreferences.start();
    // The capture screen saves one link at a time: the first one given.
    if (!links.isEmpty())
        host.captureLink(links.constFirst());

    trace("application ready");

    // The library opens on the database thread while the QML below compiles.
    host.holdLibraryUntilFirstFrame();
    host.bootstrap();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The screens get their services through the engine.
    host.setEngine(&engine);
    fontFaces.join();
    AppFonts::applyDefaultFont();
    trace("fonts");
    engine.load(QUrl(QStringLiteral("qrc:/Quillbox/app/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    trace("window created");

    // The window appears with its first drawn frame; until then a second
    // start has nothing visible to bring forward.
    bool firstFrameShown = false;
    const bool exitAtFirstFrame = traceStartup;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (firstFrameShown)
            return;
        firstFrameShown = true;
        if (exitAtFirstFrame) {
            std::printf("first-frame-ms %lld\n", static_cast<long long>(sinceStart.elapsed()));
            std::fflush(stdout);
            QTimer::singleShot(0, &app, [] { QGuiApplication::exit(0); });
        }
    }, Qt::DirectConnection);
    // QUILLBOX_EXIT_AT_HOME_CONTENT: print the time until home has drawn its
    // content (its first cards, or its empty state) and the memory in use
    // then, and quit (the home benchmark).
    if (qEnvironmentVariableIsSet("QUILLBOX_EXIT_AT_HOME_CONTENT")) {
        auto armed = std::make_shared<bool>(false);
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [window, armed, &sinceStart] {
            if (*armed) {
                std::printf("home-content-ms %lld\n", static_cast<long long>(sinceStart.elapsed()));
                std::printf("home-rss-kb %lld\n", static_cast<long long>(ProcessMemory::residentKiB()));
                std::fflush(stdout);
                *armed = false;
                QTimer::singleShot(0, qApp, [] { QGuiApplication::exit(0); });
                return;
            }
            QObject *home = nullptr;
            QList<QQuickItem *> pending{window->contentItem()};
            while (!home && !pending.isEmpty()) {
                QQuickItem *item = pending.takeLast();
                if (item->objectName() == QLatin1String("homeScreen"))
                    home = item;
                pending += item->childItems();
            }
            if (home && home->property("contentShown").toBool()) {
                // This frame may have been synchronised before the content
                // came: the next one surely shows it.
                *armed = true;
                window->update();
            }
        }, Qt::DirectConnection);
    }
    // For the screenshot script: save what the window shows after a delay and quit.
    const QString screenshotPath = qEnvironmentVariable("QUILLBOX_SCREENSHOT");
    if (!screenshotPath.isEmpty()) {
        const int delay = qEnvironmentVariableIntValue("QUILLBOX_SCREENSHOT_DELAY_MS");
        QTimer::singleShot(delay > 0 ? delay : 1500, &app, [window, screenshotPath] {
            window->grabWindow().save(screenshotPath);
            QGuiApplication::exit(0);
        });
    }
    // The title bar follows the app's theme where the system draws it.
    WindowFrame::setDark(window, host.darkTheme());
    QObject::connect(&host, &AppHost::darkThemeChanged, window,
                     [window, &host] { WindowFrame::setDark(window, host.darkTheme()); });
    // Minimising or hiding the window starts the app lock's timeout, and so
    // does the desktop session locking or going idle.
    host.setWindow(window);
    SessionWatcher session;
    QObject::connect(&session, &SessionWatcher::awayChanged, &host, &AppHost::setSessionAway);
    session.watchWindow(window);
    // Reaching the system bus costs a round trip that the first frame does
    // not wait for.
    QObject::connect(window, &QQuickWindow::frameSwapped, &session, [&session] { session.start(); },
                     Qt::SingleShotConnection);
    QObject::connect(&instance, &SingleInstance::linkReceived, &host, [&host](const QString &url) {
        host.captureLink(url);
    });
    QObject::connect(&instance, &SingleInstance::captureReceived, &host,
                     [&host](const BrowserCapture &capture, quint64 id) { host.captureFromBrowser(capture, id); });
    QObject::connect(&host, &AppHost::captureAnswered, &instance, &SingleInstance::answerCapture);
    QObject::connect(&instance, &SingleInstance::activationRequested, window, [&] {
        if (!firstFrameShown || !window->isVisible())
            return;
        // The lock decides before the window comes back, so a window locked
        // meanwhile returns on the lock screen, not on the library.
        host.windowComingBack();
        if (window->windowStates() & Qt::WindowMinimized)
            window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->requestActivate();
    });

    // QUILLBOX_TEST_CAPTURE=save|cancel: the browser tests' window. Once a
    // capture screen shows an address with its title and a category, it
    // appends "capture-shown <ms since the epoch> <title>" to the file
    // QUILLBOX_TEST_CAPTURE_LOG and saves or cancels as the user would with
    // the screen's buttons.
    const QByteArray testCapture = qgetenv("QUILLBOX_TEST_CAPTURE");
    const QString testCaptureLog = qEnvironmentVariable("QUILLBOX_TEST_CAPTURE_LOG");
    if ((testCapture == "save" || testCapture == "cancel") && !testCaptureLog.isEmpty()) {
        auto *poll = new QTimer(&app);
        poll->setInterval(5);
        auto *handled = new QSet<CaptureController *>;
        QObject::connect(poll, &QTimer::timeout, &app, [window, handled, testCaptureLog, save = testCapture == "save"] {
            // Screens hang in the item tree (loaders), not all under the window.
            QList<CaptureController *> controllers;
            QList<QQuickItem *> items{window->contentItem()};
            while (!items.isEmpty()) {
                QQuickItem *item = items.takeLast();
                controllers += item->findChildren<CaptureController *>(Qt::FindDirectChildrenOnly);
                items += item->childItems();
            }
            for (CaptureController *capture : controllers) {
                if (handled->contains(capture) || !capture->hasUrl() || capture->closed()
                    || capture->title().isEmpty() || capture->categoryId().isEmpty())
                    continue;
                handled->insert(capture);
                QFile log(testCaptureLog);
                if (log.open(QIODevice::Append | QIODevice::Text))
                    log.write(QStringLiteral("capture-shown %1 %2\n")
                                  .arg(QDateTime::currentMSecsSinceEpoch())
                                  .arg(capture->title())
                                  .toUtf8());
                if (save)
                    capture->save();
                else
                    capture->close();
                // The controller may start the next capture itself.
                QObject::connect(capture, &CaptureController::started, capture, [handled, capture] { handled->remove(capture); });
            }
        });
        poll->start();
    }

    // Show the window once bootstrap has put content in it, so the first
    // frame already holds the application or the failure screen.
    QObject::connect(&host, &AppHost::bootstrapFinished, window, [window, trace] {
        trace("library open");
        if (!window->isVisible())
            window->show();
    });
    if (host.state() != AppHost::Starting && !window->isVisible())
        window->show();
    return app.exec();
}

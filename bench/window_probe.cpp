// The real window (the same host, services and Main.qml as the quillbox
// program) over a library folder, driven from here and timed in-process.
// Every scenario starts the window, waits for the home screen's categories
// and the frame that draws them, and then:
//
//   home      prints the time from the start of the process to that frame
//             and the resident memory once the window has settled;
//   backup    runs the automatic daily backup (today's copy, as the
//             scheduler writes it) and prints the resident memory before
//             it, its peak while it runs (sampled every 2 ms on a thread of
//             its own) and after it;
//   category  opens category ID, prints the time to the first frame that
//             shows its links, goes back and prints the resident memory
//             before opening it and after leaving it;
//   search    commits QUERY on the search screen (after a first search that
//             leaves the index built), prints the time to the first frame
//             that shows results, then (over the answer of REFINE_QUERY
//             when given, committed next) types REFINE into the refine
//             field one keystroke at a time and deletes it again, and
//             prints each keystroke's time until its rows are drawn (and
//             until the refine field's change has returned, the rows
//             replaced but not yet made or drawn).
//
//   quillbox-window-probe DATA_DIR home|backup
//   quillbox-window-probe DATA_DIR category ID
//   quillbox-window-probe DATA_DIR search QUERY [REFINE [REFINE_QUERY]]
//
// One "name value" line per figure on stdout (times in ms, memory in KiB);
// what went wrong on stderr with exit status 1. Meant for
// QT_QPA_PLATFORM=offscreen; bench/run-all runs it repeatedly.
#include "app/app_fonts.h"
#include "app/app_host.h"
#include "app/app_services.h"
#include "app/router.h"
#include "core/storage/data_directory.h"
#include "features/backup/application/daily_backup_scheduler.h"

#include <QAbstractItemModel>
#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QMetaMethod>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

QElapsedTimer sinceStart;

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return -1;
    return fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// Samples the resident size until stopped and keeps the largest.
class PeakSampler {
public:
    void start()
    {
        m_peak = residentKiB();
        m_run = true;
        m_thread = std::thread([this] {
            while (m_run) {
                m_peak = std::max(m_peak.load(), residentKiB());
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    long stop()
    {
        m_run = false;
        m_thread.join();
        return std::max(m_peak.load(), residentKiB());
    }

private:
    std::atomic<bool> m_run{false};
    std::atomic<long> m_peak{0};
    std::thread m_thread;
};

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "quillbox-window-probe: %s\n", what);
    std::fflush(stdout);
    std::_Exit(1);
}

void figure(const char *name, double value)
{
    std::printf("%s %.1f\n", name, value);
    std::fflush(stdout);
}

// Runs the event loop until `done` holds (checked every millisecond and
// after every event batch), or fails after `timeoutMs`.
void waitUntil(const std::function<bool()> &done, const char *what, int timeoutMs = 300000)
{
    if (done())
        return;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    poll.start();
    limit.start(timeoutMs);
    loop.exec();
    if (timedOut)
        fail(what);
}

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Every object of the window: QObject children and visual children alike
// (delegates and loaded screens are not always both), except below `skip`
// (the home screen, which holds thousands of objects when others are
// looked for: the walk must not be what is timed).
void collect(QObject *object, QSet<QObject *> &seen, std::vector<QObject *> &out, const QObject *skip)
{
    if (!object || object == skip || seen.contains(object))
        return;
    seen.insert(object);
    out.push_back(object);
    for (QObject *child : object->children())
        collect(child, seen, out, skip);
    if (auto *item = qobject_cast<QQuickItem *>(object))
        for (QQuickItem *child : item->childItems())
            collect(child, seen, out, skip);
}

QObject *findObject(QQuickWindow *window, const char *className, const std::function<bool(QObject *)> &accept,
                    const QObject *skip = nullptr)
{
    QSet<QObject *> seen;
    std::vector<QObject *> all;
    collect(window, seen, all, skip);
    collect(window->contentItem(), seen, all, skip);
    for (QObject *object : all)
        if (object->inherits(className) && accept(object))
            return object;
    return nullptr;
}

// Counts the frames the window has drawn; `frameAfter(n)` waits for one
// drawn after the n-th.
class FrameCounter {
public:
    explicit FrameCounter(QQuickWindow *window)
    {
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] { ++m_frames; },
                         Qt::DirectConnection);
    }
    int frames() const { return m_frames; }
    void frameAfter(int n, const char *what) const
    {
        waitUntil([&] { return m_frames > n; }, what);
    }

private:
    std::atomic<int> m_frames{0};
};

// Notes the frame count at the moment `ready` first holds, checked from
// the signals of `objects` as they are emitted (before anything is drawn
// from the change), so the next frame is the first that shows it.
class ReadyMark : public QObject {
    Q_OBJECT
public:
    // With `armed` false, nothing counts until arm(): for a change that
    // passes through states that look ready (a commit that announces its
    // query before it lets the former answer go).
    ReadyMark(const FrameCounter &frames, std::function<bool()> ready, const QList<QObject *> &objects,
              bool armed = true)
        : m_frames(frames), m_ready(std::move(ready)), m_armed(armed)
    {
        for (QObject *object : objects) {
            const QMetaObject *meta = object->metaObject();
            for (int i = 0; i < meta->methodCount(); ++i) {
                const QMetaMethod method = meta->method(i);
                if (method.methodType() == QMetaMethod::Signal && method.name() != "destroyed"
                    && method.name() != "objectNameChanged")
                    connect(object, method, this, staticMetaObject.method(staticMetaObject.indexOfSlot("check()")));
            }
        }
        check();
    }
    void arm()
    {
        m_armed = true;
        check();
    }
    bool marked() const { return m_mark >= 0; }
    int mark() const { return m_mark; }
    // Waits for the mark and then for the frame that shows it.
    void waitForFrame(const char *what)
    {
        waitUntil([this] { return marked(); }, what);
        m_frames.frameAfter(m_mark, what);
    }

public slots:
    void check()
    {
        if (m_armed && m_mark < 0 && m_ready())
            m_mark = m_frames.frames();
    }

private:
    const FrameCounter &m_frames;
    std::function<bool()> m_ready;
    bool m_armed;
    int m_mark = -1;
};

bool modelHasRows(QObject *model)
{
    auto *rows = qobject_cast<QAbstractItemModel *>(model);
    return rows && !model->property("loading").toBool() && rows->rowCount() > 0;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    sinceStart.start();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quillbox"));
    QGuiApplication::setOrganizationName(QStringLiteral("Quillbox"));
    if (argc < 3) {
        std::fprintf(stderr, "usage: quillbox-window-probe DATA_DIR home|backup|category ID|search QUERY [REFINE]\n");
        return 2;
    }
    const QString scenario = QString::fromLocal8Bit(argv[2]);
    const QString argument = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const QString refine = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("page");
    const QString refineQuery = argc > 5 ? QString::fromLocal8Bit(argv[5]) : QString();
    if ((scenario == QLatin1String("category") || scenario == QLatin1String("search")) && argument.isEmpty())
        fail("category and search need an argument");
    DataDirectory::setOverride(QString::fromLocal8Bit(argv[1]));
    if (!qEnvironmentVariableIsSet("QT_QUICK_CONTROLS_STYLE"))
        qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");

    // As the quillbox program starts its window.
    std::thread fontFaces(&AppFonts::registerFaces);
    AppHost host(nullptr);
    AppHost::setInstance(&host);
    host.bootstrap();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    host.setEngine(&engine);
    fontFaces.join();
    AppFonts::applyDefaultFont();
    engine.load(QUrl(QStringLiteral("qrc:/Quillbox/app/Main.qml")));
    if (engine.rootObjects().isEmpty())
        fail("Main.qml did not load");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        fail("Main.qml made no window");
    host.setWindow(window);
    FrameCounter frames(window);
    QObject::connect(&host, &AppHost::bootstrapFinished, window, [window] {
        if (!window->isVisible())
            window->show();
    });
    if (host.state() != AppHost::Starting && !window->isVisible())
        window->show();

    // Home: the top level's categories delivered (or the library found
    // empty), then the frame that draws them.
    QObject *home = nullptr;
    waitUntil([&] {
        // The top level's model, whatever its class: the one with topLevel set.
        home = findObject(window, "QAbstractItemModel", [](QObject *o) { return o->property("topLevel").toBool(); });
        return home != nullptr;
    }, "the home screen never appeared");
    {
        ReadyMark ready(frames, [home] { return !home->property("loading").toBool(); }, {home});
        ready.waitForFrame("the home screen's categories were never drawn");
    }
    const double homeMs = sinceStart.nsecsElapsed() / 1e6;
    if (host.state() != AppHost::Running)
        fail("the library did not open");

    if (scenario == QLatin1String("home")) {
        figure("home-content-ms", homeMs);
        figure("home-categories", qobject_cast<QAbstractItemModel *>(home)->rowCount());
        settle(1500);
        figure("home-rss-kib", residentKiB());
        return 0;
    }

    // The other scenarios start from a settled home screen, and look for
    // their objects outside it.
    settle(1500);
    const QObject *homeScreen = home->parent();
    Router *router = host.router();
    if (!router)
        fail("no router");

    if (scenario == QLatin1String("backup")) {
        DailyBackupScheduler *daily = host.services()->dailyBackups();
        if (!daily)
            fail("no daily backups for this folder");
        const long before = residentKiB();
        PeakSampler peak;
        peak.start();
        QElapsedTimer clock;
        clock.start();
        const bool wrote = QCoro::waitFor(daily->runIfDue());
        const double ms = clock.nsecsElapsed() / 1e6;
        const long peakKiB = peak.stop();
        if (!wrote)
            fail(qPrintable(QStringLiteral("no backup written (today's copy exists, or: %1)").arg(daily->lastError())));
        settle(2000);
        figure("backup-ms", ms);
        figure("backup-rss-before-kib", before);
        figure("backup-rss-peak-kib", peakKiB);
        figure("backup-rss-after-kib", residentKiB());
        return 0;
    }

    if (scenario == QLatin1String("category")) {
        const long before = residentKiB();
        QElapsedTimer clock;
        clock.start();
        router->pushNamed(QStringLiteral("category"), {{QStringLiteral("id"), argument}});
        QObject *links = nullptr;
        waitUntil([&] {
            // The category's links: the model that has its categoryId.
            links = findObject(window, "QAbstractItemModel",
                               [&](QObject *o) { return o->property("categoryId").toString() == argument; },
                               homeScreen);
            return links != nullptr;
        }, "the category screen never appeared");
        {
            ReadyMark ready(frames, [links] { return modelHasRows(links); }, {links});
            ready.waitForFrame("the category's links were never drawn");
        }
        figure("category-first-screen-ms", clock.nsecsElapsed() / 1e6);
        figure("category-links", links->property("linkCount").toDouble());
        figure("category-rss-open-kib", residentKiB());
        settle(1000);
        if (!router->pop())
            fail("could not go back from the category");
        waitUntil([&] { return router->currentName() == QLatin1String("home"); }, "never back home");
        settle(2500);
        figure("category-rss-before-kib", before);
        figure("category-rss-after-leaving-kib", residentKiB());
        return 0;
    }

    if (scenario == QLatin1String("search")) {
        router->pushNamed(QStringLiteral("search"));
        QObject *controller = nullptr;
        waitUntil([&] {
            controller = findObject(window, "QObject", [](QObject *o) {
                return o->inherits("SearchScreenController") || o->objectName() == QLatin1String("searchController");
            }, homeScreen);
            return controller != nullptr;
        }, "the search screen never opened");
        const auto settled = [controller] {
            const QString state = controller->property("state").toString();
            return !controller->property("indexBuilding").toBool() && state != QLatin1String("loading")
                   && state != QLatin1String("prompt") && state != QLatin1String("recent");
        };
        // A first search leaves the index built (its time is a figure of
        // its own), so the timed one measures the search and the screen.
        QElapsedTimer clock;
        clock.start();
        controller->setProperty("query", QStringLiteral("qzxwarm"));
        QMetaObject::invokeMethod(controller, "commit");
        waitUntil(settled, "the first search never finished");
        figure("search-first-ms", clock.nsecsElapsed() / 1e6);
        settle(500);

        auto *rows = qvariant_cast<QAbstractItemModel *>(controller->property("rows"));
        if (!rows)
            fail("the search screen has no rows");
        {
            // The query is set before the mark so that the answer of the
            // first search does not count.
            clock.restart();
            controller->setProperty("query", argument);
            ReadyMark ready(frames, [&] {
                return controller->property("committedQuery").toString() == argument && settled() && rows->rowCount() > 0;
            }, {controller, rows}, false);
            QMetaObject::invokeMethod(controller, "commit");
            ready.arm();
            ready.waitForFrame("the results were never drawn");
        }
        figure("search-first-screen-ms", clock.nsecsElapsed() / 1e6);
        figure("search-results", controller->property("allCount").toDouble());
        settle(1000);
        if (!refineQuery.isEmpty()) {
            controller->setProperty("query", refineQuery);
            ReadyMark ready(frames, [&] {
                return controller->property("committedQuery").toString() == refineQuery && settled()
                       && rows->rowCount() > 0;
            }, {controller, rows}, false);
            QMetaObject::invokeMethod(controller, "commit");
            ready.arm();
            ready.waitForFrame("the answer to refine was never drawn");
            figure("refine-over-results", controller->property("allCount").toDouble());
            settle(1000);
        }

        // Refine: each keystroke until the rows it leaves are drawn. The rows
        // change on every keystroke that narrows or widens the answer.
        std::vector<double> keystrokes;
        std::vector<double> applied;
        QString typed;
        const auto keystroke = [&](const QString &text) {
            const int before = frames.frames();
            QElapsedTimer k;
            k.start();
            // The refine text is applied at once, rows and all; the frame
            // after it shows them.
            controller->setProperty("refineText", text);
            applied.push_back(k.nsecsElapsed() / 1e6);
            frames.frameAfter(before, "the refined rows were never drawn");
            keystrokes.push_back(k.nsecsElapsed() / 1e6);
            settle(100);
        };
        for (const QChar c : refine) {
            typed += c;
            keystroke(typed);
        }
        while (!typed.isEmpty()) {
            typed.chop(1);
            keystroke(typed);
        }
        figure("refine-keystroke-median-ms", median(keystrokes));
        figure("refine-applied-median-ms", median(applied));
        figure("refine-keystroke-max-ms", *std::max_element(keystrokes.begin(), keystrokes.end()));
        return 0;
    }

    fail("unknown scenario");
}

#include "window_probe.moc"

// Draws the application's shell and the gallery of shared controls in every
// width class, theme and language and saves each picture as
// <screen>_<width class>_<theme>_<language>.png in the given folder.

#include "app/app_fonts.h"
#include "app/app_host.h"
#include "app/router.h"
#include "core/controls/app_messages.h"
#include "core/storage/data_directory.h"
#include "core/theme/theme.h"
#include "features/bulk_actions/application/selection_controllers.h"
#include "features/first_run/application/first_run_controller.h"

#include <QDeadlineTimer>
#include <QKeyEvent>
#include <functional>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {
void settle(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}
// Closes every popup the previous picture opened.
void closePopups(QQuickWindow *window)
{
    for (QObject *o : window->findChildren<QObject *>()) {
        const QString name = o->objectName();
        if (name == QLatin1String("viewOptionsSheet") || name == QLatin1String("viewOptionsPopover")
            || name == QLatin1String("confirmDialog"))
            QMetaObject::invokeMethod(o, "close");
    }
}
// Runs a task to its end on this thread's event loop.
template <class T>
T finish(QCoro::Task<T> task)
{
    std::optional<T> result;
    auto run = [&]() -> QCoro::Task<> { result = co_await task; };
    auto running = run();
    QDeadlineTimer deadline(10000);
    while (!result && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return std::move(*result);
}

// A small library for the browsing screens: top-level categories in several
// colours (one pinned, one with an emoji), and one category with
// subcategories and links on three websites.
struct SampleLibrary {
    QString reading;
    QString articles;
    QString firstLink;
};

SampleLibrary fillLibrary(AppServices &services)
{
    CategoryService &categories = services.categoryService();
    LinkService &links = services.linkService();
    SampleLibrary out;
    out.reading = finish(categories.create(QStringLiteral("Reading list"), std::nullopt, QStringLiteral("book"),
                                           QStringLiteral("#FF3B5BDB"))).id;
    finish(categories.setPinned(out.reading, true));
    finish(categories.create(QStringLiteral("Recipes"), std::nullopt, QStringLiteral("food"), QStringLiteral("#FFE8590C")));
    finish(categories.create(QStringLiteral("Travel"), std::nullopt, QStringLiteral("travel"), QStringLiteral("#FF0CA678")));
    const QString work = finish(categories.create(QStringLiteral("Work"), std::nullopt, QStringLiteral("work"),
                                                  QStringLiteral("#FF1D78C9"))).id;
    finish(categories.create(QStringLiteral("Holiday"), std::nullopt, QStringLiteral("emoji:\U0001F3D6\uFE0F"),
                             QStringLiteral("#FFC2255C")));
    finish(categories.create(QStringLiteral("قراءات مختارة"), std::nullopt, QStringLiteral("library")));
    finish(links.create(work, QStringLiteral("Team handbook"), QStringLiteral("https://handbook.example")));
    out.articles = finish(categories.create(QStringLiteral("Long articles"), out.reading, QStringLiteral("documents"),
                                            QStringLiteral("#FF6741D9"))).id;
    finish(categories.create(QStringLiteral("Papers"), out.reading, QStringLiteral("science")));
    const char *sites[] = {"https://www.example.org/", "https://news.example.com/", "https://blog.example.net/"};
    const char *titles[] = {"How gardens grow in winter", "A short history of paper maps", "Reading slowly",
                            "The quiet art of bread", "Notes on typography", "Why rivers meander",
                            "Letters from the coast", "The long tail of old software", "Making good coffee at home",
                            "Small houses, big ideas", "Weather and memory", "On walking"};
    for (int i = 0; i < 12; ++i) {
        const QString url = QString::fromLatin1(sites[i % 3]) + QStringLiteral("story-%1").arg(i);
        const QString id = finish(links.create(out.reading, QString::fromLatin1(titles[i]), url,
                                               i % 4 == 0 ? std::optional<QString>(QStringLiteral("Saved for the weekend"))
                                                          : std::nullopt)).id;
        if (i == 0)
            out.firstLink = id;
    }
    return out;
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: quillbox-gallery OUT_DIR [screen-filter]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString filter = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(out);

    QQuickStyle::setStyle(QStringLiteral("Basic"));
    AppFonts::registerAll();
    QTemporaryDir data;
    DataDirectory::setOverride(data.path());

    AppHost host(nullptr);
    AppHost::setInstance(&host);
    host.setSystemDark(false);
    host.theme()->setReducedMotion(true);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    host.setEngine(&engine);
    host.bootstrap();
    QDeadlineTimer boot(20000);
    while (host.state() != AppHost::Running && !boot.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    if (host.state() != AppHost::Running) {
        std::fprintf(stderr, "the library did not open: %s\n", qPrintable(host.errorText()));
        return 1;
    }
    engine.load(QUrl::fromLocalFile(QStringLiteral(QUILLBOX_GALLERY_DIR "/GalleryWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    Router *router = host.router();
    QDeadlineTimer start(10000);
    while (router->location() != QLatin1String("/home") && !start.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);

    struct Width {
        const char *name;
        int width;
    };
    const Width widths[] = {{"compact", 400}, {"medium", 720}, {"expanded", 1200}};
    int saved = 0;
    auto shoot = [&](const QString &screen, const Width &w, const QString &theme, const QString &lang,
                     const std::function<void()> &prepare, const std::function<void()> &after = {}) {
        if (!filter.isEmpty() && !screen.contains(filter))
            return;
        prepare();
        settle(250);
        const QString file = QStringLiteral("%1/%2_%3_%4_%5.png")
                                 .arg(out, screen, QString::fromLatin1(w.name), theme, lang);
        window->grabWindow().save(file);
        ++saved;
        if (after)
            after();
        closePopups(window);
        settle(50);
    };

    // The empty home first, while the library is still empty (the welcome
    // counts as dismissed, so the empty state shows).
    finish([&]() -> QCoro::Task<bool> {
        auto dismissing = host.services()->firstRun().dismiss();
        co_await dismissing;
        co_return true;
    }());
    for (const QString lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
        host.localeController()->setLocale(lang);
        for (const QString theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
            host.themeModeController()->setThemeMode(theme);
            for (const Width &w : widths) {
                window->resize(w.width, 860);
                settle(100);
                shoot(QStringLiteral("home-empty"), w, theme, lang, [&] {
                    window->setProperty("page", QStringLiteral("shell"));
                    router->selectBranch(0);
                    router->selectBranch(0);
                });
            }
        }
    }
    const SampleLibrary sample = fillLibrary(*host.services());
    SelectionController *readingSelection =
        host.services()->selections().forScope(QStringLiteral("category:") + sample.reading);
    const auto openReading = [&] {
        router->selectBranch(0);
        router->selectBranch(0);
        settle(50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        router->pushNamed(QStringLiteral("category"), {{QStringLiteral("id"), sample.reading}});
    };
    // Screens that left the stack are deleted later; without a running event
    // loop that needs asking for, or they would linger under the next picture.
    const auto backHome = [&] {
        readingSelection->clear();
        router->go(QStringLiteral("/home"));
        settle(50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    for (const QString lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
        host.localeController()->setLocale(lang);
        for (const QString theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
            host.themeModeController()->setThemeMode(theme);
            for (const Width &w : widths) {
                window->resize(w.width, 860);
                settle(100);
                shoot(QStringLiteral("shell-home"), w, theme, lang, [&] {
                    window->setProperty("page", QStringLiteral("shell"));
                    router->selectBranch(0);
                    router->selectBranch(0);
                });
                shoot(QStringLiteral("home-data"), w, theme, lang, [&] {
                    router->selectBranch(0);
                    router->selectBranch(0);
                });
                shoot(QStringLiteral("category-screen"), w, theme, lang, openReading, backHome);
                shoot(QStringLiteral("category-collapsed"), w, theme, lang, [&] {
                    openReading();
                    settle(150);
                    if (QQuickItem *list = findItem(window->contentItem(), QStringLiteral("categoryContents"))) {
                        list->setProperty("followStart", false);
                        list->setProperty("contentY", list->property("contentY").toDouble() + 400);
                    }
                }, backHome);
                shoot(QStringLiteral("category-filter"), w, theme, lang, [&] {
                    openReading();
                    settle(150);
                    if (QQuickItem *list = findItem(window->contentItem(), QStringLiteral("categoryContents")))
                        list->setProperty("query", QStringLiteral("pa"));
                }, backHome);
                shoot(QStringLiteral("category-noresults"), w, theme, lang, [&] {
                    openReading();
                    settle(150);
                    if (QQuickItem *list = findItem(window->contentItem(), QStringLiteral("categoryContents")))
                        list->setProperty("query", QStringLiteral("zzz"));
                }, backHome);
                // Tile states: a selected subcategory; subcategories blocked
                // while a link is selected.
                shoot(QStringLiteral("tiles-selected"), w, theme, lang, [&] {
                    openReading();
                    readingSelection->toggleCategory(sample.articles);
                }, backHome);
                shoot(QStringLiteral("tiles-blocked"), w, theme, lang, [&] {
                    openReading();
                    readingSelection->toggleLink(sample.firstLink);
                }, backHome);
                shoot(QStringLiteral("shell-settings"), w, theme, lang, [&] { router->selectBranch(2); });
                shoot(QStringLiteral("shell-category"), w, theme, lang, [&] {
                    router->selectBranch(0);
                    router->pushNamed(QStringLiteral("category"), {{QStringLiteral("id"), QStringLiteral("abc")}});
                });
                shoot(QStringLiteral("notfound"), w, theme, lang, [&] { router->go(QStringLiteral("/missing")); },
                      [&] { router->go(QStringLiteral("/home")); });
                shoot(QStringLiteral("controls"), w, theme, lang,
                      [&] { window->setProperty("page", QStringLiteral("controls")); });
                shoot(QStringLiteral("controls-bottom"), w, theme, lang, [&] {
                    if (QQuickItem *flick = findItem(window->contentItem(), QStringLiteral("galleryFlick")))
                        flick->setProperty("contentY", std::max(0.0, flick->property("contentHeight").toDouble()
                                                                         - flick->height()));
                }, [&] {
                    if (QQuickItem *flick = findItem(window->contentItem(), QStringLiteral("galleryFlick")))
                        flick->setProperty("contentY", 0);
                });
                shoot(QStringLiteral("snackbar"), w, theme, lang, [&] {
                    const bool ar = lang == QLatin1String("ar");
                    host.messages()->show(ar ? QStringLiteral("نُقل الرابط إلى سلة المهملات") : QStringLiteral("Link moved to Trash"),
                                          AppMessageTone::success, ar ? QStringLiteral("تراجع") : QStringLiteral("Undo"),
                                          [] {});
                }, [&] { host.messages()->hideSnackbar(); });
                shoot(QStringLiteral("snackbar-warning"), w, theme, lang, [&] {
                    const bool ar = lang == QLatin1String("ar");
                    host.messages()->show(ar ? QStringLiteral("تعذّرت المزامنة. سنحاول لاحقًا.")
                                             : QStringLiteral("Couldn't sync. We'll try again later."),
                                          AppMessageTone::warning);
                }, [&] { host.messages()->hideSnackbar(); });
                shoot(QStringLiteral("confirm"), w, theme, lang, [&] {
                    const bool ar = lang == QLatin1String("ar");
                    host.messages()->confirm(ar ? QStringLiteral("حذف التصنيف؟") : QStringLiteral("Delete category?"),
                                             ar ? QStringLiteral("سيتم نقل \"العمل\" وكل ما فيه إلى سلة المهملات.")
                                                : QStringLiteral("\"Work\" and everything in it will move to Trash."),
                                             ar ? QStringLiteral("حذف") : QStringLiteral("Delete"), [](bool) {});
                }, [&] {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(window, &press);
                    QCoreApplication::sendEvent(window, &release);
                });
                shoot(QStringLiteral("viewoptions"), w, theme, lang, [&] {
                    if (QQuickItem *b = findItem(window->contentItem(), QStringLiteral("galleryViewOptions")))
                        QMetaObject::invokeMethod(b, "clicked");
                }, [&] {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(window, &press);
                    QCoreApplication::sendEvent(window, &release);
                });
            }
        }
    }
    std::printf("%d pictures in %s\n", saved, qPrintable(out));
    return 0;
}

// Draws the application's shell and the gallery of shared controls in every
// width class, theme and language and saves each picture as
// <screen>_<width class>_<theme>_<language>.png in the given folder.

#include "app/app_fonts.h"
#include "app/app_host.h"
#include "core/platform/file_dialogs.h"

#include <QTemporaryDir>
#include "app/router.h"
#include "core/controls/app_messages.h"
#include "core/database/sqlite_connection.h"
#include "core/storage/data_directory.h"
#include "core/theme/theme.h"
#include "features/categories/application/category_service.h"
#include "features/links/presentation/link_actions.h"
#include "features/links/presentation/link_variant_map.h"
#include "features/bulk_actions/application/selection_controllers.h"
#include "features/first_run/application/first_run_controller.h"
#include "features/search/application/recent_searches_controller.h"
#include "features/links/application/link_service.h"
#include "core/context/engine_context.h"
#include "core/utils/instant.h"
#include "core/utils/clock.h"
#include "features/app_lock/application/app_lock_controller.h"
#include "features/app_lock/application/app_visibility_listener.h"
#include "features/app_lock/data/device_authenticator.h"
#include "features/app_lock/domain/app_lock_texts.h"
#include "features/app_lock/presentation/app_lock_context.h"
#include "support/pam_test_config.h"
#include "features/link_check/data/link_check_store.h"

#include <QClipboard>
#include <QCoroTask>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QPointer>
#include <QQuickItem>
#include <QKeyEvent>
#include <functional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWindow>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {
// Keeps handing out pending events until the given time is used up, even when nothing is left to
// do, because the program never enters the application's own event loop. It waits for no
// condition, so the milliseconds passed are the time that bindings, layouts, timers and posted
// work get before the next step. With 0 the deadline has already passed and no event is handled.
void settle(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Depth-first search over the visual tree, in which the root itself can be the match. A null root
// gives null, so a caller can pass a lookup result without testing it first. When two items share
// a name the first one in child order wins, and visibility plays no part.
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
// Every object of that name: the window's own children and, since screens
// made by a model have no QObject parent, the children of every item.
QList<QObject *> findObjects(QQuickWindow *window, const QString &name)
{
    // The two searches overlap, because an item can be both a QObject descendant of the window and
    // a visual child of another item. The add helper keeps one entry for an object, in the order
    // of discovery, so a caller that invokes a method on every result calls it once per object.
    QList<QObject *> out;
    auto add = [&](QObject *o) {
        if (!out.contains(o))
            out.append(o);
    };
    for (QObject *o : window->findChildren<QObject *>(name))
        add(o);
    // Held in a std::function because a lambda has no name of its own to call itself by; it
    // captures itself by reference and is used while it is still in scope. The walk follows
    // childItems, which is the visual parent relation and can differ from QObject ownership.
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (item->objectName() == name)
            add(item);
        // Controllers, models and popups are not visual items, so they never appear in childItems.
        // They are reached here as QObject descendants of the item that owns them.
        for (QObject *o : item->findChildren<QObject *>(name))
            add(o);
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(window->contentItem());
    return out;
}
// Gives the first match or null. The order follows findObjects, so a screen still waiting to be
// deleted can come before a new one with the same object name. That is why the steps that open a
// screen first flush the deferred deletions of the one before it.
QObject *findObject(QQuickWindow *window, const QString &name)
{
    const QList<QObject *> all = findObjects(window, name);
    return all.isEmpty() ? nullptr : all.front();
}
// Closes every popup the previous picture opened.
void closePopups(QQuickWindow *window)
{
    // The names here are the popups closed after each picture. A popup with another name, such as
    // the lock timeout sheet or the merge dialog, has to be closed by the after step of its own
    // picture, or it would still be open on the next one.
    for (const char *name : {"viewOptionsSheet", "viewOptionsPopover", "confirmDialog", "emojiDialog",
                             "iconPickerSheet", "categoryPicker"})
        for (QObject *o : findObjects(window, QString::fromLatin1(name)))
            QMetaObject::invokeMethod(o, "close");
}

// Runs a task of the services to its end.

template <class T>
T finish(QCoro::Task<T> task);

// A small library in the language of the pictures: the category form edits
// "Recipes", the picker walks Work / Projects.
struct SampleLibrary {
    // These three hold category ids, not names. The ids are new each time fillLibrary runs, so the
    // pictures of one language must use the struct returned for that language.
    QString recipes;
    QString work;
    QString projects;
};
// Called once per language. The ids made by one call are remembered in a static list and deleted
// at the start of the next, so the sample names change language without touching the categories
// that other code created.
SampleLibrary fillLibrary(AppHost &host, bool arabic)
{
    // Only the previous language's sample goes: other pictures keep theirs.
    static QStringList previous;
    // The ids are copied into the lambda at this point. The shared list is cleared a few lines
    // below, before the write is started, so a reference to it would leave nothing to delete. On
    // the first call the copy is empty and the loop body does not run.
    auto wipe = [ids = previous](SqliteConnection &sql) {
        for (const QString &id : ids) {
            auto &st = sql.prepare("DELETE FROM categories WHERE id = ?1");
            st.bind(1, id);
            st.exec();
        }
    };
    previous.clear();
    // A lambda that is a coroutine reads its captures through the lambda object, so that object
    // has to outlive the coroutine. Keeping it in a named variable until finish has returned
    // guarantees this.
    auto wiping = [&]() -> QCoro::Task<bool> {
        co_await host.services()->database().write(tables(DbTable::Categories), wipe);
        co_return true;
    };
    finish(wiping());
    CategoryService &service = host.services()->categoryService();
    // Creates one category, waits for it, and records its id for the next call's clean-up. The
    // name is chosen by language, and the returned id can serve as the parent of a later call.
    auto make = [&](const char *en, const char *ar, std::optional<QString> parent, const char *icon,
                    const char *color) {
        const QString name = QString::fromUtf8(arabic ? ar : en);
        // A null pointer has to become an empty optional. Passing it straight to fromUtf8 would
        // give an optional that holds a null string, which is a different value from having no
        // icon. The colour below is treated the same way.
        std::optional<QString> iconKey = icon ? std::optional<QString>(QString::fromUtf8(icon)) : std::nullopt;
        std::optional<QString> colorHex = color ? std::optional<QString>(QString::fromUtf8(color)) : std::nullopt;
        auto task = service.create(name, parent, iconKey, colorHex);
        const QString id = finish(std::move(task)).id;
        previous.append(id);
        return id;
    };
    SampleLibrary lib;
    // Parents are created before their children because a child needs the parent's id. The result
    // is Work with Projects and Meeting notes under it, two more categories under Projects,
    // Recipes under Home, and two further top-level entries.
    lib.work = make("Work", "العمل", std::nullopt, "work", "#FF3B5BDB");
    lib.projects = make("Projects", "المشاريع", lib.work, "code", "#FF1098AD");
    make("Quarterly reports with a rather long name", "تقارير ربع سنوية باسم طويل نوعًا ما", lib.projects,
         "chart", nullptr);
    make("Clients", "العملاء", lib.projects, "group", "#FF6741D9");
    make("Meeting notes", "ملاحظات الاجتماعات", lib.work, "documents", nullptr);
    const QString home = make("Home", "المنزل", std::nullopt, "home", "#FF2F9E44");
    lib.recipes = make("Recipes", "الوصفات", home, "food", "#FFE8590C");
    make("Holiday", "العطلة", std::nullopt, "emoji:\U0001F3D6\uFE0F", "#FF0CA678");
    make("Reading list", "قائمة القراءة", std::nullopt, "book", nullptr);
    return lib;
}
// Runs a task to its end on this thread's event loop.
template <class T>
T finish(QCoro::Task<T> task)
{
    // The result is carried out of the coroutine through this optional, which is also the signal
    // that ends the loop. QCoro tasks start running when they are called, so a task that never has
    // to wait has filled it before the loop is reached, and then no events are handled at all.
    std::optional<T> result;
    auto run = [&]() -> QCoro::Task<> { result = co_await task; };
    auto running = run();
    // Ten seconds is the longest time a task gets here. The loop keeps events flowing because a
    // task that waits for another thread or a timer is resumed through this thread's event queue.
    QDeadlineTimer deadline(10000);
    while (!result && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return std::move(*result);
}

// A small library for the browsing screens: top-level categories in several
// colours (one pinned, one with an emoji), and one category with
// subcategories and links on three websites.
struct BrowseLibrary {
    // All of these are ids. The first link is the same as the first entry of the link list, and
    // the articles category is a child of the reading category, which lets one picture select a
    // link and another a subcategory of the same screen.
    QString reading;
    QString articles;
    QString firstLink;
    QStringList readingLinks;
    QString work;
};

// Runs once, not per language, so these names look the same in the English and the Arabic
// pictures; one top-level category has an Arabic name for that reason or not, but it is drawn in
// both. The ids in the result stay usable until wipeLibrary empties the tables.
BrowseLibrary fillBrowseLibrary(AppServices &services)
{
    CategoryService &categories = services.categoryService();
    LinkService &links = services.linkService();
    BrowseLibrary out;
    // The second argument of create is the parent. An empty one makes a top-level category, while
    // the two subcategories further down pass this id, so this category has to exist before them.
    out.reading = finish(categories.create(QStringLiteral("Reading list"), std::nullopt, QStringLiteral("book"),
                                           QStringLiteral("#FF3B5BDB"))).id;
    finish(categories.setPinned(out.reading, true));
    finish(categories.create(QStringLiteral("Recipes"), std::nullopt, QStringLiteral("food"), QStringLiteral("#FFE8590C")));
    finish(categories.create(QStringLiteral("Travel"), std::nullopt, QStringLiteral("travel"), QStringLiteral("#FF0CA678")));
    const QString work = finish(categories.create(QStringLiteral("Work"), std::nullopt, QStringLiteral("work"),
                                                  QStringLiteral("#FF1D78C9"))).id;
    out.work = work;
    finish(categories.create(QStringLiteral("Holiday"), std::nullopt, QStringLiteral("emoji:\U0001F3D6\uFE0F"),
                             QStringLiteral("#FFC2255C")));
    finish(categories.create(QStringLiteral("قراءات مختارة"), std::nullopt, QStringLiteral("library")));
    finish(links.create(work, QStringLiteral("Team handbook"), QStringLiteral("https://handbook.example")));
    out.articles = finish(categories.create(QStringLiteral("Long articles"), out.reading, QStringLiteral("documents"),
                                            QStringLiteral("#FF6741D9"))).id;
    finish(categories.create(QStringLiteral("Papers"), out.reading, QStringLiteral("science")));
    // The links go round the three sites by i % 3. For i = 4 the site is the second one and the
    // address ends in story-4, so each site receives four of the twelve links and no two addresses
    // are equal.
    const char *sites[] = {"https://www.example.org/", "https://news.example.com/", "https://blog.example.net/"};
    const char *titles[] = {"How gardens grow in winter", "A short history of paper maps", "Reading slowly",
                            "The quiet art of bread", "Notes on typography", "Why rivers meander",
                            "Letters from the coast", "The long tail of old software", "Making good coffee at home",
                            "Small houses, big ideas", "Weather and memory", "On walking"};
    // The bound is written out and equals the number of titles above. Adding or removing a title
    // means changing it too, since the index runs straight into that array.
    for (int i = 0; i < 12; ++i) {
        const QString url = QString::fromLatin1(sites[i % 3]) + QStringLiteral("story-%1").arg(i);
        // The note goes to every fourth link, that is to i = 0, 4 and 8. The list therefore shows
        // rows with and without a note next to each other.
        const QString id = finish(links.create(out.reading, QString::fromLatin1(titles[i]), url,
                                               i % 4 == 0 ? std::optional<QString>(QStringLiteral("Saved for the weekend"))
                                                          : std::nullopt)).id;
        if (i == 0)
            out.firstLink = id;
        out.readingLinks.append(id);
    }
    return out;
}
// Empties the library (categories and links) for pictures that need a
// library of their own.
void wipeLibrary(AppServices &services)
{
    // Both deletes have no condition, so trashed rows go as well as live ones. Ids gathered
    // earlier, such as those of the browsing library and of the categories made at start-up, point
    // to nothing afterwards; sections that still need them have to run before the first call.
    auto wipe = [](SqliteConnection &sql) {
        sql.exec("DELETE FROM links");
        sql.exec("DELETE FROM categories");
    };
    auto wiping = [&]() -> QCoro::Task<bool> {
        auto writing = services.database().write(DbTable::Categories | DbTable::Links, wipe);
        co_await writing;
        co_return true;
    };
    finish(wiping());
}
} // namespace

// Opens the real application over a temporary data folder, then works through the sections in a
// fixed order, each made of loops over language, theme and width that end in calls of shoot. The
// order matters because sections share one library, and the later ones empty it. Returns 2 for
// wrong usage, 1 when the library or the window does not open, and 0 otherwise.
int main(int argc, char *argv[])
{
    // Qt Quick reads this variable when it chooses how to render, so it has to be set before a
    // window exists. The software backend draws without a graphics card.
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    // Counted after the application object is built because QGuiApplication takes its own options,
    // such as -platform, out of argc and argv. What remains is the folder and, if given, the
    // filter.
    if (argc < 2) {
        std::fprintf(stderr, "usage: quillbox-gallery OUT_DIR [screen-filter]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString filter = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(out);

    QQuickStyle::setStyle(QStringLiteral("Basic"));
    AppFonts::registerAll();
    // Declared before the host and the engine, so it is destroyed after them and the folder is
    // removed only when nothing of the application uses it any more. The override must come before
    // bootstrap, which opens the library; that way the user's own data directory is not the one
    // opened.
    QTemporaryDir data;
    DataDirectory::setOverride(data.path());

    AppHost host(nullptr);
    AppHost::setInstance(&host);
    // The desktop's dark setting and its animation setting are replaced by fixed values, so the
    // pictures do not depend on the machine that draws them.
    host.setSystemDark(false);
    host.theme()->setReducedMotion(true);
    // Large text: QUILLBOX_TEXT_SCALE (1.0 to 2.0) renders every picture at
    // that text size, named with an "_x<scale>" suffix.
    const double textScale = qEnvironmentVariable("QUILLBOX_TEXT_SCALE").toDouble();
    // An unset variable or one that is not a number converts to 0, and then the theme keeps its
    // own text size.
    if (textScale > 0)
        host.theme()->setTextScale(textScale);
    // At a scale of 1.0 the names stay as they are without the variable. A scale of 1.5 adds
    // _x1.5, and 2.0 adds _x2, because the number is written in its shortest form.
    const QString scaleSuffix = textScale > 0 && textScale != 1.0 ? QStringLiteral("_x%1").arg(textScale) : QString();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    host.setEngine(&engine);
    host.bootstrap();
    // The library opens asynchronously and no event loop is running, so events are handled here
    // until the state changes or twenty seconds have gone. The state is tested again after the
    // loop to tell success from a timeout.
    QDeadlineTimer boot(20000);
    while (host.state() != AppHost::Running && !boot.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    if (host.state() != AppHost::Running) {
        std::fprintf(stderr, "the library did not open: %s\n", qPrintable(host.errorText()));
        return 1;
    }
    // The macro has to expand to a quoted string, which the compiler joins with the file name next
    // to it. A local file is loaded before load returns, so the list of root objects can be tested
    // at once; it is empty when the QML has an error.
    engine.load(QUrl::fromLocalFile(QStringLiteral(QUILLBOX_GALLERY_DIR "/GalleryWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    Router *router = host.router();
    // Gives the router up to ten seconds to arrive at the home route before any picture is
    // prepared. Running out of time is not treated as an error here.
    QDeadlineTimer start(10000);
    while (router->location() != QLatin1String("/home") && !start.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);

    // Sample data for the link screens: two categories, a link, and an icon
    // file as the favicon cache would hold one.
    const QString faviconDir = QDir(data.path()).filePath(QStringLiteral("favicons"));
    QDir().mkpath(faviconDir);
    const QString sampleFavicon = QDir(faviconDir).filePath(QStringLiteral("qt.io.img"));
    {
        // The memory of a new QImage is not initialised, so it is filled first. Transparent pixels
        // then remain in the four corners outside the rounded square.
        QImage icon(64, 64, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0x41, 0xCD, 0x52));
        // The square is filled without an outline, and the pen is set again before the text,
        // because text is drawn with the pen and would not appear without one.
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(0, 0, 64, 64), 14, 14);
        p.setPen(Qt::white);
        QFont font;
        font.setPixelSize(40);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 64, 64), Qt::AlignCenter, QStringLiteral("Q"));
        // Painting has to be finished before the image is saved. The format is named in the save
        // call because the .img ending says nothing about it and Qt would otherwise guess from the
        // file name.
        p.end();
        icon.save(sampleFavicon, "PNG");
    }
    window->setProperty("sampleFavicon", sampleFavicon);
    // This category's id is used far below by the link form, the capture screen and the trash, so
    // it has to stay in the library until those sections are done.
    const Category reading = QCoro::waitFor(host.services()->categoryService().create(
        QStringLiteral("Reading"), std::nullopt, std::nullopt, std::nullopt));
    QCoro::waitFor(host.services()->categoryService().create(QStringLiteral("Work"), std::nullopt, std::nullopt,
                                                             std::nullopt));
    // The address of this link is used again by the duplicate capture picture, which works because
    // a link with it is already stored in the same category.
    Link sample = QCoro::waitFor(host.services()->linkService().create(
        reading.id, QStringLiteral("Qt documentation"), QStringLiteral("https://www.qt.io/docs/"),
        QStringLiteral("Manuals, guides and examples for every module."), QStringLiteral("Qt Documentation"),
        QStringLiteral("https://www.qt.io/favicon.ico"), sampleFavicon));
    // Changes this local copy alone; nothing is written to the library. The copy is what the edit
    // form and the quick edit sheet are given, so they show a favourite.
    sample.isFavorite = true;
    LinkActions *linkActions = engine.singletonInstance<LinkActions *>(qmlTypeId("Quillbox", 1, 0, "LinkActions"));
    // Looked up again on each call, since every push of the form creates a new screen with a new
    // controller. Gives null while no form is showing.
    auto linkForm = [&]() -> QObject * {
        QQuickItem *screen = findItem(window->contentItem(), QStringLiteral("linkFormScreen"));
        return screen ? screen->property("controller").value<QObject *>() : nullptr;
    };
    // Opens the link form; stops its page lookups so no picture waits on the network.
    auto openLinkForm = [&](const QVariantMap &extra, const std::function<void(QObject *)> &fill) {
        // The order is fixed: show the shell, push the form, give it time to be created, fill it
        // in, then close its controller. The fill step needs the controller to exist, and closing
        // comes last so that the form's own work can still react to what was filled in.
        window->setProperty("page", QStringLiteral("shell"));
        router->selectBranch(0);
        router->pushNamed(QStringLiteral("linkForm"), {}, extra);
        settle(100);
        if (QObject *form = linkForm()) {
            fill(form);
            QMetaObject::invokeMethod(form, "close");
        }
    };

    struct Width {
        // The name becomes part of the file name, and the width is in pixels. The height is not
        // kept here; the loops resize the window to 860 for each of the three.
        const char *name;
        int width;
    };
    const Width widths[] = {{"compact", 400}, {"medium", 720}, {"expanded", 1200}};
    int saved = 0;
    // Takes one picture: prepare brings the screen up, a pause lets it finish drawing, the window
    // is grabbed, then the after step undoes what prepare did and known popups are closed. The
    // after step runs while those popups are still open, so it can act on them.
    auto shoot = [&](const QString &screen, const Width &w, const QString &theme, const QString &lang,
                     const std::function<void()> &prepare, const std::function<void()> &after = {}) {
        // A plain, case-sensitive substring test: the filter lock takes applock-sheet as well as
        // lock-prompt. A picture that is left out runs neither its prepare nor its after step,
        // while the language, theme, size and sample data set by the loops around it are still
        // applied.
        if (!filter.isEmpty() && !screen.contains(filter))
            return;
        prepare();
        settle(250);
        // All parts are filled in by one call, so a percent sign in the output folder is not taken
        // for a marker. A typical name is shell-home_compact_light_en.png.
        const QString file = QStringLiteral("%1/%2_%3_%4_%5%6.png")
                                 .arg(out, screen, QString::fromLatin1(w.name), theme, lang, scaleSuffix);
        window->grabWindow().save(file);
        ++saved;
        if (after)
            after();
        closePopups(window);
        settle(50);
    };

    // ---- App lock and first-run welcome ----
    // The welcome while the library is empty and the flag not set. The lock
    // screen, its password prompt and the Security section need a device
    // that verifies its owner: scripts/screenshots runs the gallery under
    // pam_wrapper with the test service (password "secret"); without it those
    // pictures are left out.
    {
        // The sample categories step aside (marked deleted long ago) while
        // the welcome is drawn, and come back afterwards.
        const QString parked = Instant::fromUtc(2000, 1, 1).toIsoString();
        // With true it hides the live categories, with false it brings the same ones back, so the
        // two calls must come as a pair around the welcome pictures. The pause at the end gives
        // views that follow the library time to catch up.
        auto park = [&](bool away) {
            auto mark = [parked, away](SqliteConnection &sql) {
                auto &st = sql.prepare(away ? "UPDATE categories SET deleted_at = ?1 WHERE deleted_at IS NULL"
                                            : "UPDATE categories SET deleted_at = NULL WHERE deleted_at = ?1");
                // Both statements have ?1 as their single parameter, once as the new value and
                // once as the value to look for, so one bind serves either of them.
                st.bind(1, parked);
                st.exec();
            };
            auto marking = [&]() -> QCoro::Task<bool> {
                co_await host.services()->database().write(tables(DbTable::Categories), mark);
                co_return true;
            };
            finish(marking());
            settle(100);
        };
        park(true);
        for (const QString lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
            host.localeController()->setLocale(lang);
            for (const QString theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
                host.themeModeController()->setThemeMode(theme);
                for (const Width &w : widths) {
                    window->resize(w.width, 860);
                    settle(100);
                    shoot(QStringLiteral("welcome"), w, theme, lang, [&] {
                        window->setProperty("page", QStringLiteral("shell"));
                        router->selectBranch(0);
                        router->selectBranch(0);
                    });
                }
            }
        }
        park(false);

        // Without the wrapper the password helpers below are still defined but not used: each loop
        // and step that needs them tests this flag first.
        const bool pam = qEnvironmentVariable("PAM_WRAPPER") == QStringLiteral("1");
        if (!pam)
            std::fprintf(stderr, "no pam_wrapper: the app lock pictures are left out\n");
        AppServices &services = *host.services();
        AppLockController &appLock = services.appLock();
        PasswordPromptBroker *broker = EngineContext::obtain<AppLockContext>(&engine)->prompt();
        if (pam) {
            const QString passdb = qEnvironmentVariable("QUILLBOX_TEST_PASSDB");
            // The file holds one line of user, password and service separated by colons, for the
            // account running the gallery. It is written afresh in each run and closed before the
            // authenticator is given its configuration, so that the line is on disk when the first
            // prompt is answered.
            QDir().mkpath(QFileInfo(passdb).absolutePath());
            QFile f(passdb);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(QStringLiteral("%1:secret:quillbox-test\n").arg(DeviceAuthenticator::currentUserName()).toUtf8());
            f.close();
            services.authenticator().setServiceConfig(pamServiceConfigFromTestEnvironment());
        }
        // Handles events until the condition holds or the time is up, five seconds unless told
        // otherwise. It does not report which of the two happened, so a caller that depends on the
        // outcome has to look again, as answer does with the field.
        auto waitFor = [&](const std::function<bool()> &done, int ms = 5000) {
            QDeadlineTimer deadline(ms);
            while (!done() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
        };
        // Answers the open prompt: the password, or a cancel for an empty text.
        auto answer = [&](const QString &text) {
            // The prompt appears some time after the action that asks for it, so the answer first
            // waits for it. If no password field can be found then, the prompt is left as it is.
            waitFor([&] { return broker->isActive(); });
            QObject *field = findObject(window, QStringLiteral("passwordField"));
            if (!field)
                return;
            if (text.isEmpty()) {
                broker->cancel(field);
                return;
            }
            // The text goes into the field before submit is called with that same field. An empty
            // text never gets here, because it stands for cancelling.
            field->setProperty("text", text);
            broker->submit(field);
        };
        // Null means that no lock screen is showing, and lockNow relies on this to know when the
        // screen has appeared.
        auto lockScreenController = [&]() -> QObject * {
            QObject *screen = findObject(window, QStringLiteral("lockScreen"));
            return screen ? screen->property("controller").value<QObject *>() : nullptr;
        };
        auto lockNow = [&] {
            window->setProperty("page", QStringLiteral("shell"));
            // When the app is already locked there is nothing to do, and a second round would only
            // disturb the prompt of the screen that is up.
            if (appLock.isLocked())
                return;
            // The listener is told that the window was minimized and came back, which is the path
            // on which the app locks itself. The window itself is not minimized, so it can still
            // be grabbed.
            services.visibilityListener().windowVisibilityChanged(QWindow::Minimized);
            services.visibilityListener().windowVisibilityChanged(QWindow::Windowed);
            waitFor([&] { return lockScreenController() != nullptr; });
        };
        // Does nothing when the app is not locked, which allows it to be called both as the after
        // step of a picture and once more at the end of each width.
        auto unlockNow = [&] {
            if (!appLock.isLocked())
                return;
            // After a cancelled prompt the lock screen no longer asks by itself. The code waits
            // until the earlier attempt is over, asks for a new prompt, and only then types the
            // password.
            if (!broker->isActive()) {
                if (QObject *lock = lockScreenController()) {
                    waitFor([&] { return !lock->property("prompting").toBool(); });
                    QMetaObject::invokeMethod(lock, "prompt");
                }
            }
            answer(QStringLiteral("secret"));
            waitFor([&] { return !appLock.isLocked(); }, 10000);
            settle(100);
        };
        if (pam) {
            // Turning the lock on asks for the password, so the task is started but not waited
            // for. The prompt is answered in between; waiting first would block on an answer that
            // comes from this very function.
            auto enabling = appLock.setEnabled(true, AppLockTexts::turnOnReason());
            answer(QStringLiteral("secret"));
            finish(std::move(enabling));
        }
        for (const QString lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
            if (!pam)
                break;
            host.localeController()->setLocale(lang);
            for (const QString theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
                host.themeModeController()->setThemeMode(theme);
                for (const Width &w : widths) {
                    window->resize(w.width, 860);
                    settle(100);
                    shoot(QStringLiteral("applock-section"), w, theme, lang, [&] {
                        window->setProperty("page", QStringLiteral("shell"));
                        // Branch 2 is the settings part of the shell; branch 0, used by most other
                        // pictures, is home.
                        router->selectBranch(2);
                    });
                    shoot(QStringLiteral("applock-sheet"), w, theme, lang, [&] {
                        window->setProperty("page", QStringLiteral("shell"));
                        router->selectBranch(2);
                        settle(50);
                        if (QObject *row = findObject(window, QStringLiteral("appLockTimeout")))
                            QMetaObject::invokeMethod(row, "clicked");
                    }, [&] {
                        // This sheet is not among the names that closePopups knows, so the picture
                        // closes it itself.
                        if (QObject *sheet = findObject(window, QStringLiteral("appLockTimeoutSheet")))
                            QMetaObject::invokeMethod(sheet, "close");
                    });
                    // The lock screen asks on its own after its first frame.
                    shoot(QStringLiteral("lock-prompt"), w, theme, lang, [&] {
                        // The after step cancels the prompt but leaves the app locked. The next
                        // picture, of the failed state, then finds it locked and goes on from
                        // there.
                        lockNow();
                        waitFor([&] { return broker->isActive(); });
                        settle(150);
                    }, [&] { answer(QString()); });
                    shoot(QStringLiteral("lock-failed"), w, theme, lang, [&] {
                        // After the picture before it the app is still locked and its prompt is
                        // cancelled, so this mostly waits for the attempt to end. When the filter
                        // leaves that picture out, lockNow locks first and a prompt that is
                        // already open is cancelled here.
                        lockNow();
                        if (broker->isActive())
                            answer(QString());
                        QObject *lock = lockScreenController();
                        waitFor([&] { return lock && !lock->property("prompting").toBool(); }, 10000);
                    }, unlockNow);
                    // Needed when the filter leaves out the failed picture, whose after step would
                    // have unlocked. Without it the lock screen would stay over the settings
                    // pictures of the next width.
                    unlockNow();
                }
            }
        }
        if (pam) {
            // The same pattern as turning it on: start, answer, then wait. The lock has to be off
            // before the following sections, which would otherwise be drawn behind it.
            auto disabling = appLock.setEnabled(false, AppLockTexts::turnOffReason());
            answer(QStringLiteral("secret"));
            finish(std::move(disabling));
        }
    }

    // The empty home first, while the library is still empty (the welcome
    // counts as dismissed, so the empty state shows).
    finish([&]() -> QCoro::Task<bool> {
        // The lambda is called on the spot and is a temporary, which lives until the end of the
        // whole statement. Since finish is part of that statement, the captures stay valid until
        // the coroutine has ended.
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
    // Filled once here and kept through the browsing pictures of both languages. The recorded
    // searches are likewise made once, one of them in Arabic, and are what the recent search
    // picture has to show.
    const BrowseLibrary browse = fillBrowseLibrary(*host.services());
    for (const QString text : {QStringLiteral("quarterly reports"), QStringLiteral("خرائط"), QStringLiteral("paper maps")})
        host.services()->recentSearches().record(text);
    // A selection is found by its scope text. The category's scope is the word category, a colon
    // and its id, so the pictures can select things without clicking on rows.
    SelectionController *readingSelection =
        host.services()->selections().forScope(QStringLiteral("category:") + browse.reading);
    SelectionController *homeSelection = host.services()->selections().forScope(QStringLiteral("home"));
    // Goes back to the home branch, has the screens that were left deleted, and then pushes the
    // category. The deletion comes before the push so that a lookup by name finds the new screen
    // and not the old one.
    const auto openReading = [&] {
        router->selectBranch(0);
        router->selectBranch(0);
        settle(50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        router->pushNamed(QStringLiteral("category"), {{QStringLiteral("id"), browse.reading}});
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
        // Made again for each language because category names are stored data and are not
        // translated by the locale. This happens before the theme and width loops, so all pictures
        // of one language share the same ids.
        const SampleLibrary library = fillLibrary(host, lang == QLatin1String("ar"));
        auto formScreen = [&]() -> QObject * { return findItem(window->contentItem(), QStringLiteral("categoryFormScreen")); };
        // Popups first: without a running event loop, a closed screen is
        // never deleted, and its open popups would stay on the pictures.
        auto backHome = [&] {
            closePopups(window);
            settle(50);
            // The stack is emptied before going home, so a picture that pushed more than one
            // screen is undone in the same way as one that pushed a single screen.
            while (router->canPop())
                router->pop();
            router->go(QStringLiteral("/home"));
        };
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
                // The window's own save dialog over a folder of a few files.
                shoot(QStringLiteral("file-dialog"), w, theme, lang, [&] {
                    // Static, so the folder is made when this picture is first taken and then kept
                    // for all later ones. Each time the same names are written again, which leaves
                    // the folder's contents unchanged.
                    static QTemporaryDir files;
                    for (const char *name : {"Documents", "Pictures", "quillbox_backup_20261216_091500.json",
                                             "reading-list.json"}) {
                        // Names ending in .json become small files, the other two become folders,
                        // so the dialog has both kinds to list.
                        if (QString(QLatin1String(name)).endsWith(QLatin1String(".json"))) {
                            QFile f(files.filePath(QLatin1String(name)));
                            if (f.open(QIODevice::WriteOnly))
                                f.write("{}");
                        } else {
                            QDir(files.path()).mkpath(QLatin1String(name));
                        }
                    }
                    // The folder is set before the dialog is asked for, because that is where it
                    // opens. The result of the dialog is not used: it is only drawn.
                    host.fileDialogs()->setLastFolder(files.path());
                    host.fileDialogs()->saveFile(lang == QLatin1String("ar") ? QStringLiteral("تصدير البيانات")
                                                                              : QStringLiteral("Export data"),
                                                 QStringLiteral("quillbox_backup_20261216_091500.json"),
                                                 QStringLiteral("json"));
                    settle(300);
                });
                shoot(QStringLiteral("privacy-screen"), w, theme, lang,
                      [&] { router->pushNamed(QStringLiteral("privacy")); }, backHome);
                shoot(QStringLiteral("home-data"), w, theme, lang, [&] {
                    router->selectBranch(0);
                    router->selectBranch(0);
                });
                shoot(QStringLiteral("category-screen"), w, theme, lang, openReading, backHome);
                // The one-line rows of the "Compact" density.
                shoot(QStringLiteral("category-dense"), w, theme, lang, [&] {
                    // Switched on before the screen is opened and switched off again in the after
                    // step. The theme is shared by the whole program, so it would otherwise carry
                    // over into the pictures that follow.
                    host.theme()->setCompactRows(true);
                    openReading();
                }, [&] {
                    host.theme()->setCompactRows(false);
                    backHome();
                });
                shoot(QStringLiteral("category-collapsed"), w, theme, lang, [&] {
                    openReading();
                    settle(150);
                    if (QQuickItem *list = findItem(window->contentItem(), QStringLiteral("categoryContents"))) {
                        // The list is taken off its start position before it is moved. The new
                        // position is relative to the present one because a list with a header can
                        // begin at a value below zero.
                        list->setProperty("followStart", false);
                        list->setProperty("contentY", list->property("contentY").toDouble() + 400);
                    }
                }, backHome);
                shoot(QStringLiteral("category-filter"), w, theme, lang, [&] {
                    openReading();
                    settle(150);
                    // The text pa occurs in a link title, A short history of paper maps, and in
                    // the subcategory Papers. The next picture uses zzz, which occurs in none of
                    // the sample names.
                    if (QQuickItem *list = findItem(window->contentItem(), QStringLiteral("categoryContents")))
                        list->setProperty("query", QStringLiteral("pa"));
                }, backHome);
                shoot(QStringLiteral("category-noresults"), w, theme, lang, [&] {
                    openReading();
                    settle(150);
                    if (QQuickItem *list = findItem(window->contentItem(), QStringLiteral("categoryContents")))
                        list->setProperty("query", QStringLiteral("zzz"));
                }, backHome);
                // Search: the recent list, then results for "re" with and
                // without a refine text.
                const auto openSearch = [&](const QString &query, const QString &refine) {
                    // Opens a new search screen and, for a non-empty query, runs the search. The
                    // pause after the push is needed because both the field and the controller are
                    // looked up by name and exist only once the screen has been created.
                    router->selectBranch(0);
                    router->selectBranch(0);
                    settle(50);
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    router->pushNamed(QStringLiteral("search"));
                    settle(100);
                    QQuickItem *field = findItem(window->contentItem(), QStringLiteral("searchQuery"));
                    QObject *controller = findObject(window, QStringLiteral("searchController"));
                    // An empty query ends here, which leaves the screen as it opens, with the
                    // recent searches.
                    if (!field || !controller || query.isEmpty())
                        return;
                    field->setProperty("text", query);
                    // The search is committed and given time to produce its rows before the refine
                    // text is set, since refining works on results that are already there. For
                    // example, re finds Reading slowly, and read narrows the list further.
                    QMetaObject::invokeMethod(controller, "commit");
                    settle(150);
                    controller->setProperty("refineText", refine);
                };
                shoot(QStringLiteral("search-recent"), w, theme, lang, [&] { openSearch({}, {}); }, backHome);
                shoot(QStringLiteral("search-results"), w, theme, lang, [&] { openSearch(QStringLiteral("re"), {}); },
                      backHome);
                shoot(QStringLiteral("search-refined"), w, theme, lang,
                      [&] { openSearch(QStringLiteral("re"), QStringLiteral("read")); }, backHome);
                // Every link found selected: the selection's bar over the query bar.
                shoot(QStringLiteral("search-selected"), w, theme, lang, [&] {
                    openSearch(QStringLiteral("re"), {});
                    // The ids are read from the rows on screen, not from the sample library, so
                    // exactly the links found are selected. If the controller or its rows cannot
                    // be found, nothing is selected.
                    QObject *controller = findObject(window, QStringLiteral("searchController"));
                    QObject *rows = controller ? controller->property("rows").value<QObject *>() : nullptr;
                    if (rows)
                        host.services()->selections().forScope(QStringLiteral("search"))->selectAllLinks(
                            rows->property("linkIds").toStringList());
                    settle(100);
                }, backHome);
                // Tile states: a selected subcategory; subcategories blocked
                // while a link is selected.
                shoot(QStringLiteral("tiles-selected"), w, theme, lang, [&] {
                    openReading();
                    // The selection is changed after the screen has been opened, and directly in
                    // the controller that belongs to the category's scope.
                    readingSelection->toggleCategory(browse.articles);
                }, backHome);
                shoot(QStringLiteral("tiles-blocked"), w, theme, lang, [&] {
                    openReading();
                    readingSelection->toggleLink(browse.firstLink);
                }, backHome);
                // The selection bars: three links of a category, the move
                // picker they open, and top-level categories on home.
                shoot(QStringLiteral("selection-links"), w, theme, lang, [&] {
                    openReading();
                    // The first three ids in the order in which the links were created, which need
                    // not be the order on screen.
                    readingSelection->selectAll(SelectionKind::link, browse.readingLinks.mid(0, 3));
                }, backHome);
                shoot(QStringLiteral("selection-move"), w, theme, lang, [&] {
                    openReading();
                    readingSelection->selectAll(SelectionKind::link, browse.readingLinks.mid(0, 3));
                    settle(150);
                    // The category screen's button; home keeps a hidden one.
                    for (QObject *move : findObjects(window, QStringLiteral("selectionMove"))) {
                        // Buttons of the same name exist in more than one screen, so all of them
                        // are visited and only a visible one is clicked.
                        auto *item = qobject_cast<QQuickItem *>(move);
                        if (item && item->isVisible())
                            QMetaObject::invokeMethod(move, "clicked");
                    }
                }, backHome);
                // The "+" menu of a category, with nothing to paste and with
                // a link copied.
                for (const bool copied : {false, true}) {
                    shoot(copied ? QStringLiteral("add-menu-link") : QStringLiteral("add-menu"), w, theme, lang, [&] {
                        // The clipboard is set before the screen is opened and before the menu, so
                        // the menu finds its final contents. Ordinary words stand for having
                        // nothing to paste, and a web address stands for a copied link.
                        QGuiApplication::clipboard()->setText(copied ? QStringLiteral("https://example.com/copied")
                                                                     : QStringLiteral("some words"));
                        openReading();
                        settle(150);
                        for (QObject *add : findObjects(window, QStringLiteral("categoryAdd"))) {
                            auto *item = qobject_cast<QQuickItem *>(add);
                            if (item && item->isVisible())
                                QMetaObject::invokeMethod(add, "openMenu");
                        }
                    }, backHome);
                }
                shoot(QStringLiteral("selection-categories"), w, theme, lang, [&] {
                    router->selectBranch(0);
                    router->selectBranch(0);
                    // The first call selects one category and the toggle adds a second that was
                    // not selected yet, so the bar shows two.
                    homeSelection->selectAll(SelectionKind::category, {browse.reading});
                    homeSelection->toggle(SelectionKind::category, browse.work);
                }, [&] {
                    // Home has a selection scope of its own, apart from that of the category
                    // screen, so it is cleared by name.
                    homeSelection->clear();
                    backHome();
                });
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
                    // Scrolls the controls page left showing by the picture before it to its end.
                    // A content height of 2000 in a view of 860 gives 1140; content shorter than
                    // the view would give a negative number, which the maximum turns into 0.
                    if (QQuickItem *flick = findItem(window->contentItem(), QStringLiteral("galleryFlick")))
                        flick->setProperty("contentY", std::max(0.0, flick->property("contentHeight").toDouble()
                                                                         - flick->height()));
                }, [&] {
                    if (QQuickItem *flick = findItem(window->contentItem(), QStringLiteral("galleryFlick")))
                        flick->setProperty("contentY", 0);
                });
                shoot(QStringLiteral("snackbar"), w, theme, lang, [&] {
                    const bool ar = lang == QLatin1String("ar");
                    // The undo action is given so that its button is drawn; the empty callback
                    // means that pressing it would do nothing. A snackbar is not one of the popups
                    // closed after each picture, so it is hidden by the after step.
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
                    // The dialog is dismissed with the Escape key, press and release, as a user
                    // would do it. The events live on the stack, which sendEvent allows because it
                    // delivers them before it returns; posted events would have to be allocated
                    // instead.
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(window, &press);
                    QCoreApplication::sendEvent(window, &release);
                });
                shoot(QStringLiteral("categoryform-new"), w, theme, lang, [&] {
                    window->setProperty("page", QStringLiteral("shell"));
                    router->pushNamed(QStringLiteral("categoryForm"), {}, QVariantMap{});
                }, backHome);
                shoot(QStringLiteral("categoryform-edit"), w, theme, lang, [&] {
                    window->setProperty("page", QStringLiteral("shell"));
                    router->pushNamed(QStringLiteral("categoryForm"), {},
                                      QVariantMap{{QStringLiteral("categoryId"), library.recipes}});
                    settle(150);
                    // The name rule's error under the field.
                    if (QObject *screen = formScreen()) {
                        QObject *controller = screen->property("controller").value<QObject *>();
                        // An empty name is saved on purpose, so that the form refuses it and shows
                        // the message. Waiting before this step matters, since the form is still
                        // loading the category at first and could put the name back.
                        controller->setProperty("name", QString());
                        QMetaObject::invokeMethod(controller, "save");
                    }
                }, backHome);
                shoot(QStringLiteral("categorypicker"), w, theme, lang, [&] {
                    window->setProperty("page", QStringLiteral("shell"));
                    router->pushNamed(QStringLiteral("categoryForm"), {},
                                      QVariantMap{{QStringLiteral("categoryId"), library.recipes}});
                    settle(150);
                    if (QObject *screen = formScreen())
                        QMetaObject::invokeMethod(screen, "chooseParent");
                    settle(150);
                    if (QObject *model = findObject(window, QStringLiteral("categoryPickerModel"))) {
                        // Opens Work and then Projects, one level at a time. Projects is a child
                        // of Work, so the calls cannot be swapped without showing a path that
                        // skips a level.
                        QMetaObject::invokeMethod(model, "open", Q_ARG(QString, library.work));
                        QMetaObject::invokeMethod(model, "open", Q_ARG(QString, library.projects));
                    }
                }, backHome);
                shoot(QStringLiteral("categorypicker-top"), w, theme, lang, [&] {
                    window->setProperty("page", QStringLiteral("shell"));
                    const bool ar = lang == QLatin1String("ar");
                    const QVariantMap options{
                        {QStringLiteral("title"), ar ? QStringLiteral("نقل الرابط إلى…") : QStringLiteral("Move link to…")},
                        {QStringLiteral("confirmLabel"), ar ? QStringLiteral("نقل إلى هنا") : QStringLiteral("Move here")},
                        {QStringLiteral("allowTopLevel"), false}};
                    // A function written in QML takes its untyped parameters as QVariant, so both
                    // arguments have to be wrapped in that type for the call to be matched. The
                    // second one is an empty value.
                    if (QObject *picker = findObject(window, QStringLiteral("categoryPickerHost")))
                        QMetaObject::invokeMethod(picker, "show", Q_ARG(QVariant, QVariant(options)),
                                                  Q_ARG(QVariant, QVariant()));
                }, backHome);
                shoot(QStringLiteral("iconpicker"), w, theme, lang, [&] {
                    window->setProperty("page", QStringLiteral("shell"));
                    router->pushNamed(QStringLiteral("categoryForm"), {},
                                      QVariantMap{{QStringLiteral("categoryId"), library.recipes}});
                    settle(150);
                    if (QObject *screen = formScreen())
                        QMetaObject::invokeMethod(screen, "chooseIcon");
                }, backHome);
                // A new category's form with its icon sheet open.
                auto openIconPicker = [&] {
                    // Shared by the two icon search pictures and the emoji picture. The form needs
                    // a pause before its sheet can be opened, and the sheet needs another before
                    // its fields can be found.
                    window->setProperty("page", QStringLiteral("shell"));
                    router->pushNamed(QStringLiteral("categoryForm"), {}, QVariantMap{});
                    settle(150);
                    if (QObject *screen = formScreen())
                        QMetaObject::invokeMethod(screen, "chooseIcon");
                    settle(100);
                };
                shoot(QStringLiteral("iconpicker-search"), w, theme, lang, [&] {
                    openIconPicker();
                    if (QObject *search = findObject(window, QStringLiteral("iconSearch")))
                        search->setProperty("text", QStringLiteral("car"));
                }, backHome);
                shoot(QStringLiteral("iconpicker-noresults"), w, theme, lang, [&] {
                    openIconPicker();
                    if (QObject *search = findObject(window, QStringLiteral("iconSearch")))
                        search->setProperty("text", QStringLiteral("zebra"));
                }, backHome);
                shoot(QStringLiteral("emojidialog"), w, theme, lang, [&] {
                    openIconPicker();
                    // Tapping this tile opens the emoji dialog, so the pause has to come before
                    // its field is looked up. The text saved is the digit 1, which is not an
                    // emoji, so the picture shows how the dialog takes such an entry.
                    if (QObject *tile = findObject(window, QStringLiteral("iconTileEmoji")))
                        QMetaObject::invokeMethod(tile, "clicked");
                    settle(100);
                    if (QObject *field = findObject(window, QStringLiteral("emojiField")))
                        field->setProperty("text", QStringLiteral("1"));
                    if (QObject *save = findObject(window, QStringLiteral("emojiSave")))
                        QMetaObject::invokeMethod(save, "clicked");
                }, backHome);
                shoot(QStringLiteral("viewoptions"), w, theme, lang, [&] {
                    if (QQuickItem *b = findItem(window->contentItem(), QStringLiteral("galleryViewOptions")))
                        QMetaObject::invokeMethod(b, "clicked");
                }, [&] {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(window, &press);
                    QCoreApplication::sendEvent(window, &release);
                });
                // Sends the key straight to the window, so it arrives at once and does not depend
                // on the desktop giving the window the keyboard focus.
                auto escape = [&] {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(window, &press);
                    QCoreApplication::sendEvent(window, &release);
                };
                shoot(QStringLiteral("links"), w, theme, lang,
                      [&] { window->setProperty("page", QStringLiteral("links")); });
                shoot(QStringLiteral("linkform-new"), w, theme, lang, [&] {
                    openLinkForm({{QStringLiteral("categoryId"), reading.id}}, [](QObject *form) {
                        // The address has no scheme and no title is typed before save is called,
                        // so the picture shows the form after such an attempt.
                        form->setProperty("url", QStringLiteral("example.org/page"));
                        QMetaObject::invokeMethod(form, "save");
                    });
                }, [&] { router->pop(); });
                shoot(QStringLiteral("linkform-edit"), w, theme, lang, [&] {
                    openLinkForm({{QStringLiteral("link"), LinkVariantMap::fromLink(sample)}}, [](QObject *) {});
                }, [&] { router->pop(); });
                shoot(QStringLiteral("linkform-duplicate"), w, theme, lang, [&] {
                    openLinkForm({{QStringLiteral("categoryId"), reading.id}}, [](QObject *form) {
                        // Written without www and without the final slash, unlike the stored
                        // sample. The signal is raised by hand, because the form's controller is
                        // closed straight afterwards.
                        form->setProperty("url", QStringLiteral("https://qt.io/docs"));
                        QMetaObject::invokeMethod(form, "editTitle", Q_ARG(QString, QStringLiteral("Qt docs")));
                        // As the duplicate check answers for this address.
                        QMetaObject::invokeMethod(form, "duplicateFound");
                    });
                }, [&] {
                    // Escape first closes the warning on top of the form; only then is the form
                    // itself popped. The pause between them lets the warning finish closing.
                    escape();
                    settle(50);
                    router->pop();
                });
                // The capture screen over a link from the clipboard: proposed
                // category, typed title; then the same address again, which
                // the category already holds (the duplicate warning).
                const auto openCapture = [&](const QString &url) {
                    window->setProperty("page", QStringLiteral("shell"));
                    router->selectBranch(0);
                    // The capture screen is not pushed by a route here. Setting a pending address
                    // with a proposed category is what brings it up, and the title is typed once
                    // the screen exists.
                    host.services()->pendingCapture().set(url, reading.id);
                    settle(200);
                    if (QQuickItem *screen = findItem(window->contentItem(), QStringLiteral("captureScreen"))) {
                        QObject *capture = screen->property("controller").value<QObject *>();
                        QMetaObject::invokeMethod(capture, "editTitle", Q_ARG(QString, QStringLiteral("Qt docs")));
                    }
                };
                const auto leaveCapture = [&] {
                    // The screen is left through its own finish function and then deleted at once,
                    // so the next capture picture cannot find this one by name and type into it.
                    if (QQuickItem *screen = findItem(window->contentItem(), QStringLiteral("captureScreen")))
                        QMetaObject::invokeMethod(screen, "finish");
                    settle(50);
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                };
                shoot(QStringLiteral("capture"), w, theme, lang,
                      [&] { openCapture(QStringLiteral("https://doc.qt.io/qt-6/qtquick-index.html")); }, leaveCapture);
                shoot(QStringLiteral("capture-duplicate"), w, theme, lang,
                      [&] { openCapture(QStringLiteral("https://www.qt.io/docs/")); }, leaveCapture);
                shoot(QStringLiteral("quickedit"), w, theme, lang, [&] {
                    window->setProperty("page", QStringLiteral("links"));
                    settle(50);
                    if (linkActions)
                        linkActions->showQuickEditSheet(window->contentItem(), LinkVariantMap::fromLink(sample));
                }, escape);
            }
        }
    }
    // ---- Trash ----
    // The empty trash, then trashed categories and links (one of them due
    // today, one with a long title), in both languages.
    {
        // Runs one job on the database and waits for it. The job is held by this call's parameter,
        // and the call does not return before the write is over, so the reference taken by the
        // coroutine stays valid.
        auto write = [&](std::function<void(SqliteConnection &)> job) {
            finish([&]() -> QCoro::Task<bool> {
                co_await host.services()->database().write(DbTable::Categories | DbTable::Links, job);
                co_return true;
            }());
        };
        const auto clearTrash = [&] {
            write([](SqliteConnection &sql) {
                sql.exec("DELETE FROM links WHERE deleted_at IS NOT NULL");
                sql.exec("DELETE FROM categories WHERE deleted_at IS NOT NULL");
            });
        };
        // Marks a record trashed `hours` ago.
        const auto trashAgo = [&](bool category, const QString &id, double hours) {
            // The time is counted back from now because the screen shows how long is left. Two
            // hours are 7,200,000,000 microseconds, more than a 32-bit integer can hold, hence the
            // 64-bit cast. Fractions of an hour work too.
            const QString at = systemUtcNow().plusMicros(-static_cast<std::int64_t>(hours * 3600e6)).toIsoString();
            write([category, id, at](SqliteConnection &sql) {
                // Both statements use ?1 for the time and ?2 for the id, so the two binds below
                // fit whichever table was chosen.
                auto &st = sql.prepare(category ? "UPDATE categories SET deleted_at = ?1 WHERE id = ?2"
                                                : "UPDATE links SET deleted_at = ?1 WHERE id = ?2");
                st.bind(1, at);
                st.bind(2, id);
                st.exec();
            });
        };
        const auto fillTrash = [&](bool ar) {
            // Starting from an empty trash means that repeated calls do not pile up copies of the
            // same rows.
            clearTrash();
            CategoryService &categories = host.services()->categoryService();
            LinkService &links = host.services()->linkService();
            const auto text = [ar](const char *en, const char *arabic) { return QString::fromUtf8(ar ? arabic : en); };
            // Drafts is made inside Old projects and both are trashed with the same age, so a
            // trashed category with a trashed child is among the samples.
            const QString old = finish(categories.create(text("Old projects", "مشاريع قديمة"), std::nullopt,
                                                         QStringLiteral("work"), QStringLiteral("#FF1D78C9"))).id;
            const QString drafts = finish(categories.create(text("Drafts", "مسودات"), old, QStringLiteral("documents"),
                                                            QStringLiteral("#FFE8590C"))).id;
            const QString docs = finish(links.create(reading.id, QStringLiteral("Qt documentation"),
                                                     QStringLiteral("https://www.qt.io/docs/"), std::nullopt,
                                                     std::nullopt, std::nullopt, sampleFavicon)).id;
            const QString weekend = finish(links.create(reading.id, text("Weekend reading", "قراءات نهاية الأسبوع"),
                                                        QStringLiteral("https://weekend.example/"), std::nullopt)).id;
            const QString longTitle = finish(links.create(
                reading.id,
                text("A very long link title that has to be cut short on a narrow window because it goes on",
                     "عنوان رابط طويل جدًا يجب اختصاره في النوافذ الضيقة لأنه يستمر طويلًا دون توقف"),
                QStringLiteral("https://long.example/"), std::nullopt)).id;
            trashAgo(true, old, 30);
            trashAgo(true, drafts, 30);
            trashAgo(false, docs, 2);
            // This is 653 hours, or 27 days and 5 hours. The next one is 719 hours, one hour less
            // than 30 days, which makes it the entry that is due today.
            trashAgo(false, longTitle, 27 * 24 + 5);
            trashAgo(false, weekend, 29 * 24 + 23);
        };
        const auto openTrash = [&] {
            window->setProperty("page", QStringLiteral("shell"));
            router->selectBranch(2);
            router->pushNamed(QStringLiteral("trash"));
            settle(150);
        };
        const auto leaveTrash = [&] {
            router->pop();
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
                    // Avoids rewriting the samples for every width when the filter is about
                    // something else. The filters ash and trash-empty both pass this test, while
                    // form skips the section.
                    if (!filter.isEmpty() && !QStringLiteral("trash").contains(filter) && !filter.contains(QStringLiteral("trash")))
                        continue;
                    // Emptied and filled again for each width, which also keeps the ages measured
                    // from a moment shortly before the picture.
                    clearTrash();
                    shoot(QStringLiteral("trash-empty"), w, theme, lang, openTrash, leaveTrash);
                    fillTrash(lang == QLatin1String("ar"));
                    shoot(QStringLiteral("trash"), w, theme, lang, openTrash, leaveTrash);
                }
            }
        }
        clearTrash();
    }
    // The duplicates screen on a library of its own (the pictures above are
    // done with theirs): three copies of one address in two categories, one
    // of them a favourite; two copies in one category; a copy whose category
    // is gone; then the empty states over a library without copies.
    {
        AppServices &services = *host.services();
        const auto wipeAll = [&] { wipeLibrary(services); };
        const auto fillDuplicates = [&](bool ar) {
            wipeAll();
            CategoryService &categories = services.categoryService();
            LinkService &links = services.linkService();
            const auto category = [&](const char *en, const char *arName, const char *icon, const char *color) {
                return finish(categories.create(QString::fromUtf8(ar ? arName : en), std::nullopt,
                                                QString::fromUtf8(icon), QString::fromUtf8(color)))
                    .id;
            };
            // The ids made here are used by the table of copies below, so the categories must come
            // first. They shadow the start-up category of the same name, which wipeAll has just
            // removed.
            const QString reading = category("Reading list", "قائمة القراءة", "book", "#FF3B5BDB");
            const QString work = category("Work", "العمل", "work", "#FF1D78C9");
            const QString gone = category("Old stuff", "أشياء قديمة", "folder", "#FF868E96");
            struct Copy {
                QString category;
                const char *en;
                const char *ar;
                const char *url;
                // Counted in days after 1 January 2025, so 40 means 10 February 2025. Different
                // days give the copies an order by age.
                int day;
                bool favorite;
            };
            // The copies are not spelled alike: one address ends in #top, another has its host in
            // capitals, and the second calendar entry has a final slash. Reading holds two
            // spellings of the first address and Work holds both calendar entries, which gives the
            // view within categories something to show.
            const Copy copies[] = {
                {reading, "Qt Quick documentation", "توثيق Qt Quick", "https://doc.qt.io/qt-6/qtquick-index.html", 3,
                 false},
                {work, "Qt Quick docs for the new screen", "توثيق Qt Quick للشاشة الجديدة",
                 "https://doc.qt.io/qt-6/qtquick-index.html#top", 40, false},
                {reading, "Qt Quick (read later)", "Qt Quick (للقراءة لاحقًا)", "https://DOC.qt.io/qt-6/qtquick-index.html",
                 95, true},
                {work, "Release calendar", "تقويم الإصدارات", "https://wiki.example.org/releases", 12, false},
                {work, "Release calendar (copy)", "تقويم الإصدارات (نسخة)", "https://wiki.example.org/releases/", 60,
                 false},
                {reading, "Weekend recipes", "وصفات نهاية الأسبوع", "https://cooking.example.com/weekend", 20, false},
                {gone, "Weekend recipes", "وصفات نهاية الأسبوع", "https://cooking.example.com/weekend", 70, false},
                {reading, "A page of its own", "صفحة وحيدة", "https://unique.example.net", 5, false},
            };
            for (const Copy &c : copies) {
                const Link made = finish(links.create(c.category, QString::fromUtf8(ar ? c.ar : c.en),
                                                      QString::fromUtf8(c.url), std::nullopt));
                if (c.favorite)
                    finish(links.setFavorite(made.id, true));
                // The service sets the creation time itself, so the wanted date is written over it
                // in the database afterwards. The day is widened before the multiplication, so the
                // product is computed in 64 bits.
                const QString created = Instant::fromUtc(2025, 1, 1).plusSeconds(std::int64_t(c.day) * 86400).toIsoString();
                auto date = [id = made.id, created](SqliteConnection &sql) {
                    auto &st = sql.prepare("UPDATE links SET created_at = ?1 WHERE id = ?2");
                    st.bind(1, created);
                    st.bind(2, id);
                    st.exec();
                };
                auto dating = [&]() -> QCoro::Task<bool> {
                    co_await services.database().write(tables(DbTable::Links), date);
                    co_return true;
                };
                finish(dating());
            }
            // The category of one copy is gone without its links.
            auto drop = [gone](SqliteConnection &sql) {
                // Done last, because a link has to be created in a category that exists. Only the
                // category row is named, so the copy that was put into it is left for the screen
                // to deal with.
                auto &st = sql.prepare("DELETE FROM categories WHERE id = ?1");
                st.bind(1, gone);
                st.exec();
            };
            auto dropping = [&]() -> QCoro::Task<bool> {
                co_await services.database().write(tables(DbTable::Categories), drop);
                co_return true;
            };
            finish(dropping());
        };
        const auto openDuplicates = [&](bool within) {
            window->setProperty("page", QStringLiteral("shell"));
            // Everything pushed before is popped and deleted first. The controller is then found
            // by its name, and one left over from the picture before could be found in place of
            // the new one and receive the setting.
            while (router->canPop())
                router->pop();
            settle(50);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            router->pushNamed(QStringLiteral("duplicates"));
            settle(300);
            if (QObject *controller = findObject(window, QStringLiteral("duplicatesController")))
                controller->setProperty("withinCategories", within);
        };
        const auto leaveDuplicates = [&] {
            while (router->canPop())
                router->pop();
            settle(50);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        for (const QString lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
            host.localeController()->setLocale(lang);
            // Once per language is enough: the pictures open the merge dialog but never confirm
            // it, so the library is the same for all themes and widths.
            fillDuplicates(lang == QLatin1String("ar"));
            for (const QString theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
                host.themeModeController()->setThemeMode(theme);
                for (const Width &w : widths) {
                    window->resize(w.width, 860);
                    settle(100);
                    shoot(QStringLiteral("duplicates-groups"), w, theme, lang, [&] { openDuplicates(false); },
                          leaveDuplicates);
                    shoot(QStringLiteral("duplicates-within"), w, theme, lang, [&] { openDuplicates(true); },
                          leaveDuplicates);
                    // The merge dialog of the first group, with its defaults.
                    shoot(
                        QStringLiteral("duplicates-merge"), w, theme, lang,
                        [&] {
                            openDuplicates(false);
                            // The cards are numbered from 0 in their object names, so this is the
                            // first group shown.
                            if (QObject *card = findObject(window, QStringLiteral("duplicateCard_0")))
                                QMetaObject::invokeMethod(card, "openMerge");
                            settle(300);
                        },
                        [&] {
                            // The dialog goes before the screen it belongs to. It has its own step
                            // because closePopups does not know its name.
                            for (QObject *dialog : findObjects(window, QStringLiteral("duplicateMergeDialog")))
                                QMetaObject::invokeMethod(dialog, "close");
                            settle(100);
                            leaveDuplicates();
                        });
                }
            }
        }
        wipeAll();
        for (const QString lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
            host.localeController()->setLocale(lang);
            for (const QString theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
                host.themeModeController()->setThemeMode(theme);
                for (const Width &w : widths) {
                    window->resize(w.width, 860);
                    settle(100);
                    shoot(QStringLiteral("duplicates-empty"), w, theme, lang, [&] { openDuplicates(false); },
                          leaveDuplicates);
                    shoot(QStringLiteral("duplicates-empty-within"), w, theme, lang, [&] { openDuplicates(true); },
                          leaveDuplicates);
                }
            }
        }
    }
    // The link check screen over a stored report (no network): broken,
    // moved and unreachable links of one library, and the screen before any
    // check.
    {
        AppServices &services = *host.services();
        // The same folder and file name that the application uses for its report, so the screen
        // finds what is written here as if a check had stored it.
        const QString reportFile = QDir(DataDirectory::pathOrEmpty()).filePath(LinkCheckStore::fileName);
        const auto fillChecked = [&](bool ar) {
            wipeLibrary(services);
            const QString reading = finish(services.categoryService().create(
                ar ? QStringLiteral("قائمة القراءة") : QStringLiteral("Reading list"), std::nullopt,
                QStringLiteral("book"), QStringLiteral("#FF3B5BDB"))).id;
            struct Item {
                const char *en;
                const char *ar;
                const char *url;
                LinkCheckGroup group;
                LinkCheckReason reason;
                // The HTTP status, or 0 when no answer came, as with an unknown host or a timeout.
                // The new address is filled in only for the link that moved.
                int status;
                const char *newUrl;
            };
            const Item items[] = {
                {"Old project wiki", "ويكي المشروع القديم", "https://wiki.example.org/project/start", LinkCheckGroup::broken,
                 LinkCheckReason::httpStatus, 404, ""},
                {"Conference schedule 2019", "جدول المؤتمر 2019", "https://conf.example.net/2019/schedule",
                 LinkCheckGroup::broken, LinkCheckReason::hostNotFound, 0, ""},
                {"Team dashboard", "لوحة الفريق", "http://dash.example.com/", LinkCheckGroup::moved,
                 LinkCheckReason::httpStatus, 301, "https://dash.example.com/"},
                {"Recipe archive", "أرشيف الوصفات", "https://cooking.example.com/archive", LinkCheckGroup::unreachable,
                 LinkCheckReason::timeout, 0, ""},
            };
            LinkCheckReport report;
            report.checkedAt = Instant::fromUtc(2025, 6, 2, 9, 30);
            for (const Item &item : items) {
                const Link made = finish(services.linkService().create(reading, QString::fromUtf8(ar ? item.ar : item.en),
                                                                       QString::fromUtf8(item.url), std::nullopt));
                // The id, title and address are taken from the link just stored, so each problem
                // in the report belongs to a link that exists in the library.
                report.problems.append({made.id, made.title, made.url,
                                        {item.group, item.reason, item.status, QString::fromUtf8(item.newUrl)}});
            }
            // The three totals are written by hand and have to agree with the table: 36 links in
            // order and 4 problems make 40. A fifth problem would need 35 here. The library itself
            // holds just the four links.
            report.total = 40;
            report.checked = 40;
            report.fine = 36;
            LinkCheckStore(reportFile).save(report);
        };
        const auto openCheck = [&] {
            window->setProperty("page", QStringLiteral("shell"));
            while (router->canPop())
                router->pop();
            settle(50);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            router->pushNamed(QStringLiteral("linkCheck"));
            settle(300);
        };
        const auto leaveCheck = [&] {
            while (router->canPop())
                router->pop();
            settle(50);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        for (const QString lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
            host.localeController()->setLocale(lang);
            // The report contains the titles, so it is written again for each language, before any
            // screen of that language opens.
            fillChecked(lang == QLatin1String("ar"));
            for (const QString theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
                host.themeModeController()->setThemeMode(theme);
                for (const Width &w : widths) {
                    window->resize(w.width, 860);
                    settle(100);
                    shoot(QStringLiteral("link-check-results"), w, theme, lang, openCheck, leaveCheck);
                }
            }
        }
        // With the file gone the screen has no earlier result to show, which is the state before
        // the first check.
        QFile::remove(reportFile);
        wipeLibrary(services);
        for (const QString lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
            host.localeController()->setLocale(lang);
            for (const QString theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
                host.themeModeController()->setThemeMode(theme);
                for (const Width &w : widths) {
                    window->resize(w.width, 860);
                    settle(100);
                    shoot(QStringLiteral("link-check-idle"), w, theme, lang, openCheck, leaveCheck);
                }
            }
        }
    }
    // Favourites, the usage lists and the home screen's sync button, on a
    // library of their own: links on three websites, some of them
    // favourites, opened a known number of times at known moments, and
    // categories opened one after another.
    {
        AppServices &services = *host.services();
        const auto wipeAll = [&] { wipeLibrary(services); };
        // Kept outside the fill function because the selection picture reads it later. It is
        // emptied on every fill, as the ids of the previous language no longer exist.
        QStringList favoriteIds;
        const auto fillUsage = [&](bool ar) {
            wipeAll();
            favoriteIds.clear();
            CategoryService &categories = services.categoryService();
            LinkService &links = services.linkService();
            const auto category = [&](const char *en, const char *arName, const char *icon, const char *color) {
                return finish(categories.create(QString::fromUtf8(ar ? arName : en), std::nullopt,
                                                QString::fromUtf8(icon), QString::fromUtf8(color)))
                    .id;
            };
            const QString reading = category("Reading list", "قائمة القراءة", "book", "#FF3B5BDB");
            const QString recipes = category("Recipes", "الوصفات", "food", "#FFE8590C");
            const QString work = category("Work", "العمل", "work", "#FF1D78C9");
            category("Holiday", "العطلة", "travel", "#FF0CA678");
            struct Sample {
                QString category;
                const char *en;
                const char *ar;
                const char *url;
                bool favorite;
                int opens;
            };
            const Sample samples[] = {
                {reading, "How gardens grow in winter", "كيف تنمو الحدائق في الشتاء", "https://www.example.org/gardens",
                 true, 7},
                {reading, "A short history of paper maps", "تاريخ موجز للخرائط الورقية", "https://news.example.com/maps",
                 true, 2},
                {recipes, "The quiet art of bread", "فن الخبز الهادئ", "https://blog.example.net/bread", true, 12},
                {recipes, "Making good coffee at home", "تحضير قهوة جيدة في المنزل", "https://blog.example.net/coffee",
                 true, 1},
                {work, "Team handbook", "دليل الفريق", "https://handbook.example/", true, 0},
                {work, "A very long link title that has to be cut short on a narrow window because it goes on",
                 "عنوان رابط طويل جدًا يجب اختصاره في النوافذ الضيقة لأنه يستمر طويلًا دون توقف",
                 "https://news.example.com/long", true, 3},
                {reading, "Why rivers meander", "لماذا تتعرج الأنهار", "https://www.example.org/rivers", false, 5},
                {work, "Release calendar", "تقويم الإصدارات", "https://wiki.example.org/releases", false, 0},
            };
            // Moves back by 37 minutes for each link that was opened: 5, 42, 79 and so on. Links
            // with no opens do not advance it.
            int minutesAgo = 5;
            for (const Sample &sample : samples) {
                const Link made = finish(links.create(sample.category, QString::fromUtf8(ar ? sample.ar : sample.en),
                                                      QString::fromUtf8(sample.url), std::nullopt));
                if (sample.favorite) {
                    finish(links.setFavorite(made.id, true));
                    favoriteIds << made.id;
                }
                // A link never opened keeps the values it was created with, so it carries no
                // opening time.
                if (sample.opens == 0)
                    continue;
                const QString opened = systemUtcNow().plusSeconds(-60LL * minutesAgo).toIsoString();
                minutesAgo += 37;
                auto open = [id = made.id, opened, count = sample.opens](SqliteConnection &sql) {
                    // The count and the time are set directly, which gives known moments in the
                    // past. The link opened most often, with 12, is only the third most recent, so
                    // the two usage lists come out in a different order.
                    auto &st = sql.prepare("UPDATE links SET open_count = ?1, last_opened_at = ?2 WHERE id = ?3");
                    st.bind(1, count);
                    st.bind(2, opened);
                    st.bind(3, id);
                    st.exec();
                };
                auto opening = [&]() -> QCoro::Task<bool> {
                    co_await services.database().write(tables(DbTable::Links), open);
                    co_return true;
                };
                finish(opening());
            }
            // The last one registered is the most recent, so Recipes comes first, then Reading
            // list, then Work. Holiday is not opened at all.
            for (const QString &id : {work, reading, recipes})
                finish(categories.registerOpen(id));
        };
        const auto leaveAll = [&] {
            // The selection is kept by the services and not by the screen, so closing the screen
            // would not clear it.
            services.selections().forScope(QStringLiteral("favorites"))->clear();
            while (router->canPop())
                router->pop();
            settle(50);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        const auto openRoute = [&](const QString &name, const QVariantMap &params) {
            window->setProperty("page", QStringLiteral("shell"));
            // Leaves whatever was open before pushing, so the lookup by name that follows meets a
            // single screen.
            leaveAll();
            router->pushNamed(name, params);
            settle(300);
        };
        const auto openFavorites = [&] { openRoute(QStringLiteral("favorites"), {}); };
        const auto openSelected = [&] {
            openFavorites();
            // Has to come after the screen is opened, because opening it goes through leaveAll,
            // which clears this same selection. The two ids are those of the first two favourites
            // in the table.
            services.selections().forScope(QStringLiteral("favorites"))->selectAllLinks(favoriteIds.mid(0, 2));
        };
        const auto openSearched = [&](const QString &text) {
            openFavorites();
            if (QObject *list = findObject(window, QStringLiteral("favoritesList")))
                list->setProperty("query", text);
        };
        const auto openUsage = [&](const char *slug) {
            openRoute(QStringLiteral("usageList"), {{QStringLiteral("list"), QString::fromLatin1(slug)}});
        };
        for (const QString lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
            host.localeController()->setLocale(lang);
            const bool ar = lang == QLatin1String("ar");
            fillUsage(ar);
            for (const QString theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
                host.themeModeController()->setThemeMode(theme);
                for (const Width &w : widths) {
                    window->resize(w.width, 860);
                    settle(100);
                    shoot(QStringLiteral("favorites-list"), w, theme, lang, openFavorites, leaveAll);
                    shoot(QStringLiteral("favorites-selection"), w, theme, lang, openSelected, leaveAll);
                    // The word is chosen to match the title stored in each language, the one about
                    // bread.
                    shoot(QStringLiteral("favorites-search"), w, theme, lang,
                          [&] { openSearched(ar ? QStringLiteral("الخبز") : QStringLiteral("bread")); }, leaveAll);
                    shoot(QStringLiteral("favorites-no-results"), w, theme, lang,
                          [&] { openSearched(QStringLiteral("zzz")); }, leaveAll);
                    shoot(QStringLiteral("usage-recently-opened"), w, theme, lang, [&] { openUsage("recently-opened"); },
                          leaveAll);
                    shoot(QStringLiteral("usage-most-used"), w, theme, lang, [&] { openUsage("most-used"); }, leaveAll);
                    shoot(QStringLiteral("usage-recent-categories"), w, theme, lang,
                          [&] { openUsage("recent-categories"); }, leaveAll);
                    // These two pages belong to the gallery window and not to the shell, so the
                    // after step switches back to the shell for the pictures that follow.
                    shoot(QStringLiteral("sync-button-states"), w, theme, lang,
                          [&] { window->setProperty("page", QStringLiteral("syncButtons")); },
                          [&] { window->setProperty("page", QStringLiteral("shell")); });
                    shoot(QStringLiteral("sync-card-states"), w, theme, lang,
                          [&] { window->setProperty("page", QStringLiteral("syncCards")); },
                          [&] { window->setProperty("page", QStringLiteral("shell")); });
                }
            }
        }
        wipeAll();
        for (const QString lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
            host.localeController()->setLocale(lang);
            for (const QString theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
                host.themeModeController()->setThemeMode(theme);
                for (const Width &w : widths) {
                    window->resize(w.width, 860);
                    settle(100);
                    shoot(QStringLiteral("favorites-empty"), w, theme, lang, openFavorites, leaveAll);
                    shoot(QStringLiteral("usage-empty"), w, theme, lang, [&] { openUsage("most-used"); }, leaveAll);
                }
            }
        }
    }
    // ---- Dashboard ----
    // An empty library, then a small one in the pictures' language: a few
    // links opened (one of them often, one with a long title), favourites,
    // recently opened categories.
    if (filter.isEmpty() || QStringLiteral("dashboard").contains(filter) || filter.contains(QStringLiteral("dashboard"))) {
        // The condition above guards the whole section, so a filter about other screens saves the
        // time of filling the library. It accepts part of the word dashboard as well as a longer
        // name such as dashboard-end.
        AppServices &services = *host.services();
        const auto wipeAll = [&] { wipeLibrary(services); };
        const auto fillDashboard = [&](bool ar) {
            wipeAll();
            CategoryService &categories = services.categoryService();
            LinkService &links = services.linkService();
            const auto text = [ar](const char *en, const char *arabic) { return QString::fromUtf8(ar ? arabic : en); };
            const auto category = [&](const char *en, const char *arName, const char *icon, const char *color) {
                return finish(categories.create(text(en, arName), std::nullopt, QString::fromUtf8(icon),
                                                QString::fromUtf8(color))).id;
            };
            const QString reading = category("Reading list", "قائمة القراءة", "book", "#FF3B5BDB");
            const QString work = category("Work", "العمل", "work", "#FF1D78C9");
            const QString recipes = category("Recipes", "الوصفات", "food", "#FFE8590C");
            const QString trips = category("Holiday", "العطلة", "emoji:\U0001F3D6\uFE0F", "#FF0CA678");
            struct Sample {
                QString category;
                const char *en;
                const char *ar;
                const char *url;
                int opens;
                bool favorite;
                bool icon;
            };
            const Sample samples[] = {
                {work, "Qt documentation", "توثيق Qt", "https://www.qt.io/docs/", 9, true, true},
                {reading, "A very long article title that has to be cut short on a small tile because it goes on",
                 "عنوان مقال طويل جدًا يجب اختصاره في البطاقة الصغيرة لأنه يستمر طويلًا دون توقف",
                 "https://longreads.example.com/story", 3, false, false},
                {recipes, "Weekend bread", "خبز نهاية الأسبوع", "https://cooking.example.com/bread", 5, true, false},
                {work, "Release calendar", "تقويم الإصدارات", "https://wiki.example.org/releases", 2, false, false},
                {reading, "Notes on typography", "ملاحظات عن الطباعة", "https://type.example.net/notes", 1, true, false},
                {trips, "Train timetables", "مواعيد القطارات", "https://rail.example.eu/", 4, false, false},
                {reading, "Saved for later", "محفوظ لوقت لاحق", "https://later.example/", 0, true, false},
            };
            for (const Sample &sample : samples) {
                // The icon flag decides whether the sample icon file is passed or no icon at all,
                // so tiles with and without one are drawn.
                const Link made = finish(links.create(sample.category, text(sample.en, sample.ar),
                                                      QString::fromUtf8(sample.url), std::nullopt, std::nullopt,
                                                      std::nullopt,
                                                      sample.icon ? std::optional<QString>(sampleFavicon) : std::nullopt));
                if (sample.favorite)
                    finish(links.setFavorite(made.id, true));
                // Opens are registered one at a time through the service, so the first link takes
                // nine calls and one with 0 takes none. The times are those of this run, and the
                // last link opened in the table is the most recent.
                for (int i = 0; i < sample.opens; ++i)
                    finish(links.registerOpen(made.id));
            }
            // Reading list is registered last and is therefore the category opened most recently.
            for (const QString &id : {trips, recipes, work, reading})
                finish(categories.registerOpen(id));
        };
        const auto openDashboard = [&] {
            window->setProperty("page", QStringLiteral("shell"));
            // Branch 1 is the dashboard. Nothing is pushed on it, so there is no screen to leave
            // afterwards.
            router->selectBranch(1);
            settle(300);
        };
        for (const bool empty : {true, false}) {
            for (const QString lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
                host.localeController()->setLocale(lang);
                // The empty pictures come first. They need one wipe per language, the others a
                // library filled with names in that language.
                if (empty)
                    wipeAll();
                else
                    fillDashboard(lang == QLatin1String("ar"));
                for (const QString theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
                    host.themeModeController()->setThemeMode(theme);
                    for (const Width &w : widths) {
                        window->resize(w.width, 860);
                        settle(100);
                        shoot(empty ? QStringLiteral("dashboard-empty") : QStringLiteral("dashboard"), w, theme, lang,
                              openDashboard);
                        // The cards further down: the list scrolled to its end.
                        if (!empty)
                            shoot(QStringLiteral("dashboard-end"), w, theme, lang, [&] {
                                openDashboard();
                                if (QObject *list = findObject(window, QStringLiteral("dashboardList"))) {
                                    // The furthest scroll position is the content height less the
                                    // height of the list. If everything fits, that is below zero
                                    // and 0 is used.
                                    const qreal end = list->property("contentHeight").toReal() - list->property("height").toReal();
                                    list->setProperty("contentY", qMax<qreal>(0, end));
                                }
                            }, [&] {
                                // The dashboard is not popped between pictures, so its scroll
                                // position is put back by hand for the next one, which should
                                // begin at the top.
                                if (QObject *list = findObject(window, QStringLiteral("dashboardList")))
                                    list->setProperty("contentY", 0);
                            });
                    }
                }
            }
        }
        wipeAll();
    }
    // ---- The app icon at the launcher's sizes, on light and dark ----
    // QUILLBOX_ICON_DIR: the hicolor folder the build draws the PNGs into.
    if (const QString iconDir = qEnvironmentVariable("QUILLBOX_ICON_DIR");
        !iconDir.isEmpty() && (filter.isEmpty() || QStringLiteral("app-icon").contains(filter))) {
        const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
        // The width is 40 for both margins, 24 for each of the seven gaps and the sum of the icon
        // sizes, 776 in all. A new size has to be added here too. The height is two rows of 300,
        // light above dark.
        QImage sheet(40 + 7 * 24 + 16 + 24 + 32 + 48 + 64 + 128 + 256, 2 * 300, QImage::Format_ARGB32);
        sheet.fill(QColor(0xF5, 0xF5, 0xF7));
        QPainter p(&sheet);
        p.fillRect(QRect(0, 300, sheet.width(), 300), QColor(0x1E, 0x1E, 0x24));
        for (int row = 0; row < 2; ++row) {
            int x = 20;
            for (int size : sizes) {
                // The size appears twice in the folder name, for example 48x48. If a file cannot
                // be read the image is null, and drawing it leaves the place empty.
                const QImage icon(QStringLiteral("%1/%2x%2/apps/io.github.quillbox.Quillbox.png").arg(iconDir).arg(size));
                // Aligns the lower edges: in the first row an icon of 16 starts at 260 and one of
                // 256 at 20, and both end at 276. The label below begins at 280.
                const int y = row * 300 + 20 + (256 - size);
                p.drawImage(QPoint(x, y), icon);
                p.setPen(row ? Qt::white : Qt::black);
                // The box is 10 pixels wider than the icon on both sides, so the number has room
                // under the smallest icons.
                p.drawText(QRect(x - 10, row * 300 + 280, size + 20, 16), Qt::AlignHCenter, QString::number(size));
                x += size + 24;
            }
        }
        // The painter has to let go of the image before it is saved.
        p.end();
        sheet.save(QStringLiteral("%1/app-icon_sizes.png").arg(out));
        ++saved;
    }
    std::printf("%d pictures in %s\n", saved, qPrintable(out));
    // Output to a pipe is buffered, so the line is pushed out before the objects are torn down.
    std::fflush(stdout);
    // Screens the pictures left behind can end up owned by the application
    // object; they must go while the platform (and its fonts) still exists.
    QList<QPointer<QObject>> leftovers;
    // Copied into a list of its own because deleting a child changes the list held by the
    // application. The pointers are guarded: if deleting one object takes another with it, that
    // entry turns null and is skipped.
    for (QObject *child : app.children())
        leftovers.append(child);
    // Only items and popups are deleted here; other children of the application object are left to
    // it. The popup is tested by class name because its class is not part of Qt's public headers.
    for (const QPointer<QObject> &child : leftovers)
        if (child && (qobject_cast<QQuickItem *>(child.data()) || child->inherits("QQuickPopup")))
            delete child.data();
    return 0;
}

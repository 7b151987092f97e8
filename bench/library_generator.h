/*
 * Builds a whole library in memory from one random engine and stores it in a SQLite file for
 * benchmarks to open. LibraryFile calls generate(), hands the rows to AppDatabase as a single
 * write job and keeps them in memory too, so that ids can be picked from them. The waiting helpers
 * and that constructor start a coroutine and run spinUntil until it flags its end, so they block
 * their caller and need a QCoreApplication.
 */
#pragma once

// A seeded generator of a large library for the query benchmarks: 2,000
// categories nested up to 6 levels deep and 100,000 links, one category
// holding exactly 5,000 active links, a few per cent of the rest trashed.
// The same seed gives the same library on every run.

#include "core/database/app_database.h"
#include "features/categories/data/category_rows.h"
#include "features/links/data/link_rows.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QEventLoop>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <random>
#include <stdexcept>

namespace BenchLibrary {

// generate() relies on categories being above topLevel, topLevel and vocabulary being at least 1
// and maxDepth at least 2. Outside these it would index past a list or take a remainder by zero.
struct Shape {
    int categories = 2000;
    int links = 100000;
    int maxDepth = 6;
    int bigCategoryLinks = 5000;
    int topLevel = 25;
    // One title in a hundred contains the search word.
    double searchWordShare = 0.01;
    // Distinct words the titles are made of.
    int vocabulary = 400;
};

inline const QString searchWord = QStringLiteral("garden");

struct Generated {
    QList<Category> categories;
    QList<Link> links;
    QString bigCategoryId;
};

inline QString uuidFrom(std::mt19937_64 &rng)
{
    // The first draw fills three groups and the second the other two, with the digits 4 and 8
    // fixed as version and variant. Zero padding keeps each group at full width: when a & 0xfff is
    // 0x2a, the third group reads 402a.
    const quint64 a = rng();
    const quint64 b = rng();
    return QStringLiteral("%1-%2-4%3-8%4-%5")
        .arg(a >> 32, 8, 16, QChar(u'0'))
        .arg((a >> 16) & 0xffff, 4, 16, QChar(u'0'))
        .arg(a & 0xfff, 3, 16, QChar(u'0'))
        .arg((b >> 48) & 0xfff, 3, 16, QChar(u'0'))
        .arg(b & 0xffffffffffffULL, 12, 16, QChar(u'0'));
}

inline Generated generate(const Shape &shape = Shape(), quint64 seed = 20240611)
{
    std::mt19937_64 rng(seed);
    // Gives 0 to n - 1, and n must not be zero. Each draw moves the shared engine on, so adding or
    // reordering one changes the values that come after it.
    const auto uniform = [&rng](int n) { return static_cast<int>(rng() % static_cast<quint64>(n)); };
    const auto chance = [&rng](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };

    // Words made of syllables, so titles look like text and LIKE has work.
    static const char *syllables[] = {"ka", "lo", "mi", "ne", "ru", "sa", "te", "vo", "pri", "dan",
                                      "sel", "mor", "tin", "bra", "qui", "zen", "fol", "har", "wes", "cal"};
    QStringList words;
    for (int i = 0; i < shape.vocabulary; ++i) {
        QString w;
        const int n = 2 + uniform(3);
        for (int s = 0; s < n; ++s)
            w += QLatin1String(syllables[uniform(20)]);
        if (i % 7 == 0)
            w[0] = w[0].toUpper();
        words << w;
    }
    QStringList hosts;
    for (int i = 0; i < 3000; ++i)
        hosts << (i % 3 == 0 ? QStringLiteral("www.") : QString()) + words[uniform(words.size())].toLower()
                     + QStringLiteral(".example") + (i % 2 ? QStringLiteral(".com") : QStringLiteral(".org"));

    const Instant base = Instant::fromUtc(2023, 1, 1);
    Generated g;
    QList<int> depth;
    QList<int> parentable; // indexes of categories that may take children
    for (int i = 0; i < shape.categories; ++i) {
        Category c;
        c.id = uuidFrom(rng);
        int d = 1;
        // A parent is drawn from the categories already made, so it stands earlier in the list and
        // no cycle can form. With maxDepth 6, a category at depth 5 may still get children, one at
        // depth 6 may not.
        if (i >= shape.topLevel) {
            const int parent = parentable[uniform(parentable.size())];
            c.parentId = g.categories[parent].id;
            d = depth[parent] + 1;
        }
        c.name = words[uniform(words.size())] + u' ' + words[uniform(words.size())];
        c.iconKey = QStringLiteral("folder");
        c.createdAt = base.plusSeconds(uniform(60 * 86400));
        c.updatedAt = c.createdAt.plusMicros(uniform(1000000));
        if (chance(0.2)) {
            c.lastOpenedAt = c.updatedAt.plusSeconds(uniform(86400));
            c.openCount = 1 + uniform(40);
        }
        g.categories.append(c);
        depth.append(d);
        if (d < shape.maxDepth)
            parentable.append(i);
    }
    // The big category sits a few levels down, like a real "Reading" folder.
    int big = shape.topLevel;
    // Starts at the first nested category, which has depth 2, and stops at the first one of depth
    // 3 or more; if there is none, the last category is taken.
    while (depth[big] < 3 && big + 1 < shape.categories)
        ++big;
    g.bigCategoryId = g.categories[big].id;

    g.links.reserve(shape.links);
    for (int i = 0; i < shape.links; ++i) {
        Link l;
        l.id = uuidFrom(rng);
        const bool inBig = i < shape.bigCategoryLinks;
        int category = big;
        // Drawing again until another category comes up keeps the big one at exactly its first
        // bigCategoryLinks links.
        while (!inBig && category == big)
            category = uniform(shape.categories);
        l.categoryId = g.categories[category].id;
        const int titleWords = 3 + uniform(5);
        for (int w = 0; w < titleWords; ++w) {
            if (w)
                l.title += u' ';
            l.title += words[uniform(words.size())];
        }
        // No syllable contains a g, so the word cannot arise by chance and about 1,000 of 100,000
        // titles match.
        if (chance(shape.searchWordShare))
            l.title += u' ' + searchWord;
        const QString &host = hosts[uniform(hosts.size())];
        l.url = QStringLiteral("https://") + host + QStringLiteral("/") + words[uniform(words.size())].toLower()
                + QStringLiteral("/") + QString::number(i);
        if (chance(0.3))
            l.description = QStringLiteral("Notes: ") + words[uniform(words.size())] + u' '
                            + words[uniform(words.size())] + u' ' + words[uniform(words.size())];
        if (chance(0.7)) {
            l.websiteName = host;
            l.faviconUrl = QStringLiteral("https://") + host + QStringLiteral("/favicon.ico");
            l.faviconPath = QStringLiteral("/home/user/.local/share/Quillbox/favicons/") + host + QStringLiteral(".png");
        }
        l.isFavorite = chance(0.05);
        l.createdAt = base.plusSeconds(uniform(365 * 86400)).plusMicros(uniform(1000000));
        l.updatedAt = l.createdAt.plusSeconds(uniform(86400));
        if (chance(0.25)) {
            l.lastOpenedAt = l.updatedAt.plusSeconds(uniform(86400));
            l.openCount = 1 + uniform(100);
        }
        // Links of the big category are never trashed, which keeps its active count exact; of the
        // other 95,000 about 2,850 are.
        if (!inBig && chance(0.03))
            l.deletedAt = l.updatedAt.plusSeconds(3600);
        g.links.append(l);
    }
    return g;
}

// Runs the event loop until `done` holds.
template <class Pred>
void spinUntil(Pred done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Runs the event loop until `task` finished and answers its result.
template <class T>
T awaitTask(QCoro::Task<T> task)
{
    std::optional<T> result;
    bool done = false;
    auto run = [&]() -> QCoro::Task<> {
        result = co_await task;
        done = true;
    };
    // The closure and the task both stay named locals because the suspended coroutine still reads
    // its captures through the closure.
    auto running = run();
    spinUntil([&] { return done; });
    return std::move(*result);
}

// Runs the event loop until `task` finished.
inline void awaitVoid(QCoro::Task<> task)
{
    bool done = false;
    auto run = [&]() -> QCoro::Task<> {
        co_await task;
        done = true;
    };
    auto running = run();
    spinUntil([&] { return done; });
}

// The generated library written once into a file in a temporary folder.
struct LibraryFile {
    // Deletes the folder with the database when this object is destroyed, so path is of use only
    // while it lives.
    QTemporaryDir dir;
    QString path;
    Generated data;

    explicit LibraryFile(const Shape &shape = Shape())
    {
        if (!dir.isValid())
            throw std::runtime_error("no temporary folder");
        path = dir.filePath(QStringLiteral("quill_keeper.sqlite"));
        data = generate(shape);
        const QString file = path;
        AppDatabase db([file] { return file; });
        // The job takes a pointer rather than a copy of the rows; data stays put because the
        // constructor waits for the job below.
        const Generated *d = &data;
        bool done = false;
        std::exception_ptr error;
        auto job = [d](SqliteConnection &c) {
            // Categories go first, parents before children, so that a link's category is already
            // stored when the link is.
            for (const Category &cat : d->categories)
                CategoryRows::upsert(c, cat);
            for (const Link &link : d->links)
                LinkRows::upsert(c, link);
        };
        auto awaiter = db.write(DbTable::Links | DbTable::Categories, std::move(job));
        auto run = [&]() -> QCoro::Task<> {
            // An exception must not skip setting done, or the loop below would wait forever; it is
            // kept and thrown again from the constructor.
            try {
                co_await awaiter;
            } catch (...) {
                error = std::current_exception();
            }
            done = true;
        };
        auto task = run();
        spinUntil([&] { return done; });
        if (error)
            std::rethrow_exception(error);
    }
};

} // namespace BenchLibrary

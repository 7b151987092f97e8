// The trash screen's model over a real library: the two sections in order
// of deletion, the days left at their boundaries and when they are computed
// again, rows changed in place rather than reset, the deletion date text,
// restore through the services' rules, deleting for good (with the favicon
// sweep after it), emptying the trash, and a list that fails to load.
#include "core/controls/app_messages.h"
#include "features/categories/application/category_service.h"
#include "features/links/application/link_service.h"
#include "features/trash/application/trash_service.h"
#include "features/trash/domain/trash_dates.h"
#include "features/trash/presentation/trash_screen_model.h"
#include "features/view_preferences/data/view_preference_repository.h"
#include "support/service_library.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using TestAsync::await;

namespace {
const Instant start = Instant::fromUtc(2025, 3, 10, 9, 30, 0, 123456);
constexpr std::int64_t second = 1000000;
constexpr std::int64_t day = 86400 * second;

// A library with the services the screen uses and a clock the test drives.
struct TrashFixture {
    ServiceLibrary library{start};
    ViewPreferenceRepositorySqlite prefs{*library.lib.db};
    CategoryService categoryService{*library.lib.db, library.categories, library.links, library.clock(),
                                    library.ids()};
    LinkService linkService{*library.lib.db, library.links, library.categories, library.clock(), library.ids()};
    TrashService trash{*library.lib.db, library.categories, library.links, prefs};
    int sweeps = 0;

    TrashServices services()
    {
        TrashServices s;
        s.trash = &trash;
        s.categories = &categoryService;
        s.links = &linkService;
        s.categoryStore = &library.categories;
        s.linkStore = &library.links;
        s.clock = library.clock();
        s.faviconSweep = [this]() -> QCoro::Task<int> {
            ++sweeps;
            co_return 0;
        };
        return s;
    }
    Instant ago(std::int64_t micros) const { return library.now.plusMicros(-micros); }
};

// The model's rows as "kind:id:position" (headers as their kind).
QStringList rowsOf(const TrashRowsModel &rows)
{
    QStringList out;
    for (int i = 0; i < rows.count(); ++i) {
        const QModelIndex at = rows.index(i);
        const QString kind = rows.data(at, TrashRowsModel::KindRole).toString();
        if (kind.endsWith(QLatin1String("Header")))
            out << kind;
        else
            out << kind + u':' + rows.data(at, TrashRowsModel::RecordIdRole).toString() + u':'
                       + rows.data(at, TrashRowsModel::PositionRole).toString();
    }
    return out;
}

bool settled(TrashScreenModel &model, const QString &state)
{
    return TestAsync::waitUntil([&] { return model.state() == state; });
}
} // namespace

class TstTrashScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_messages = new AppMessages(this);
        AppMessages::setInstance(m_messages);
    }
    void cleanupTestCase() { AppMessages::setInstance(nullptr); }

    void sectionsInOrderOfDeletion();
    void daysLeftAtTheBoundaries_data();
    void daysLeftAtTheBoundaries();
    void daysLeftComputedAgainOnlyOnDelivery();
    void rowsChangeInPlace();
    void deletionDateText_data();
    void deletionDateText();
    void restoreFollowsTheServicesRules();
    void deletingForGoodSweepsFavicons();
    void emptyTrash();
    void listThatFailsToLoad();

private:
    AppMessages *m_messages = nullptr;
};

void TstTrashScreen::sectionsInOrderOfDeletion()
{
    TrashFixture f;
    f.library.addCategories({Fixtures::category("live", std::nullopt, "Live"),
                             Fixtures::category("c-old", std::nullopt, "Old").withDeletedAt(f.ago(3 * day)),
                             Fixtures::category("c-new", std::nullopt, "New").withDeletedAt(f.ago(day))});
    // Two links a fraction of a millisecond apart: the later one first,
    // though its stored text sorts before the earlier one's.
    const Instant ms = Instant::fromUtc(2025, 3, 9, 8, 0, 0, 500000);
    f.library.addLinks({Fixtures::link("l-old", "live", "Old").withDeletedAt(f.ago(5 * day)),
                        Fixtures::link("l-ms", "live", "Whole ms").withDeletedAt(ms),
                        Fixtures::link("l-us", "live", "Later by 1 us").withDeletedAt(ms.plusMicros(1)),
                        Fixtures::link("l-live", "live", "Live")});

    TrashScreenModel model(f.services());
    QAbstractItemModelTester tester(model.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.state(), QString("loading"));
    QVERIFY(!model.canEmpty());
    QVERIFY(settled(model, "list"));
    QVERIFY(model.canEmpty());
    QCOMPARE(rowsOf(*model.rows()),
             QStringList({"categoriesHeader", "category:c-new:first", "category:c-old:last", "linksHeader",
                          "link:l-us:first", "link:l-ms:middle", "link:l-old:last"}));
    QCOMPARE(model.categoryCount(), 2);
    QCOMPARE(model.linkCount(), 3);
    const QModelIndex first = model.rows()->index(1);
    QCOMPARE(model.rows()->data(first, TrashRowsModel::NameRole).toString(), QString("New"));
}

void TstTrashScreen::daysLeftAtTheBoundaries_data()
{
    QTest::addColumn<qint64>("trashedAgo");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.1 day ago: 29.9 left") << qint64(day / 10) << 29 << "29 days left";
    QTest::newRow("28 days ago") << qint64(28 * day) << 2 << "2 days left";
    QTest::newRow("29 days ago: 24 h left") << qint64(29 * day) << 1 << "1 day left";
    QTest::newRow("29 days and 1 s ago") << qint64(29 * day + second) << 0 << "Deletes today";
    QTest::newRow("exactly 30 days ago") << qint64(30 * day) << 0 << "Deletes today";
    QTest::newRow("40 days ago, not yet purged") << qint64(40 * day) << 0 << "Deletes today";
}

void TstTrashScreen::daysLeftAtTheBoundaries()
{
    QFETCH(qint64, trashedAgo);
    QFETCH(int, days);
    QFETCH(QString, text);
    TrashFixture f;
    f.library.addLinks({Fixtures::link("l", "c", "L").withDeletedAt(f.ago(trashedAgo))});
    TrashScreenModel model(f.services());
    QVERIFY(settled(model, "list"));
    // Past its 30 days the item stays listed until a start-up purges it.
    QCOMPARE(model.rows()->count(), 2);
    const int shown = model.rows()->data(model.rows()->index(1), TrashRowsModel::DaysLeftRole).toInt();
    QCOMPARE(shown, days);
    QCOMPARE(TrashScreenModel::daysLeftText(shown), text);
    const double deletesOn = model.rows()->data(model.rows()->index(1), TrashRowsModel::DeletesOnRole).toDouble();
    QCOMPARE(qint64(deletesOn), f.ago(trashedAgo).plusDays(30).millis());
}

// No timer: the days left change when a list is delivered again, not when
// the clock moves on.
void TstTrashScreen::daysLeftComputedAgainOnlyOnDelivery()
{
    TrashFixture f;
    f.library.addCategories({Fixtures::category("c", std::nullopt, "C")});
    f.library.addLinks({Fixtures::link("l", "c", "L").withDeletedAt(f.ago(day / 2)),
                        Fixtures::link("other", "c", "Other")});
    TrashScreenModel model(f.services());
    QVERIFY(settled(model, "list"));
    const auto daysOf = [&](const QString &id) {
        return model.rows()->data(model.rows()->index(model.rows()->indexOfId(id)), TrashRowsModel::DaysLeftRole).toInt();
    };
    QCOMPARE(daysOf("l"), 29);
    f.library.advance(3 * 86400);
    QTest::qWait(100);
    QCOMPARE(daysOf("l"), 29);

    QSignalSpy changed(model.rows(), &QAbstractItemModel::dataChanged);
    await(f.linkService.deleteToTrash("other"));
    QVERIFY(TestAsync::waitUntil([&] { return model.rows()->indexOfId("other") >= 0; }));
    QCOMPARE(daysOf("l"), 26);
    QCOMPARE(daysOf("other"), 30);
    QVERIFY(!changed.isEmpty());
}

// Items coming and going are rows inserted and removed; the view keeps its
// place. Headers come and go with their sections.
void TstTrashScreen::rowsChangeInPlace()
{
    TrashFixture f;
    f.library.tickOnRead = true;
    const QString top = await(f.categoryService.create("Top", std::nullopt, std::nullopt, std::nullopt)).id;
    QStringList links;
    for (int i = 0; i < 5; ++i) {
        links << await(f.linkService.create(top, QStringLiteral("Link %1").arg(i), QStringLiteral("https://e.org/%1").arg(i),
                                            std::nullopt)).id;
        await(f.linkService.deleteToTrash(links.last()));
    }
    TrashScreenModel model(f.services());
    QAbstractItemModelTester tester(model.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(settled(model, "list"));
    QCOMPARE(model.rows()->count(), 6);
    QSignalSpy resets(model.rows(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model.rows(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model.rows(), &QAbstractItemModel::rowsRemoved);

    // A newly trashed link goes in at the top of its section.
    const QString fresh = await(f.linkService.create(top, "Fresh", "https://e.org/fresh", std::nullopt)).id;
    await(f.linkService.deleteToTrash(fresh));
    QVERIFY(TestAsync::waitUntil([&] { return model.rows()->count() == 7; }));
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 1);
    QCOMPARE(inserted.first().at(2).toInt(), 1);

    // A restored link leaves; so does one deleted for good.
    await(f.linkService.restore(links.at(2)));
    QVERIFY(TestAsync::waitUntil([&] { return model.rows()->count() == 6; }));
    QVERIFY(await(model.deleteItem("link", links.at(0))));
    QVERIFY(TestAsync::waitUntil([&] { return model.rows()->count() == 5; }));
    QCOMPARE(removed.size(), 2);

    // A trashed category brings its section and header above the links.
    await(f.categoryService.deleteToTrash(top));
    QVERIFY(TestAsync::waitUntil([&] { return model.categoryCount() == 1; }));
    QCOMPARE(rowsOf(*model.rows()).mid(0, 3),
             QStringList({"categoriesHeader", "category:" + top + ":only", "linksHeader"}));
    QCOMPARE(resets.size(), 0);
    QCOMPARE(model.rows()->resets(), 0);
}

void TstTrashScreen::deletionDateText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("date");
    QTest::newRow("English") << QLocale(QLocale::English) << "Apr 9, 2025";
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic) << QString();
}

void TstTrashScreen::deletionDateText()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, date);
    // 30 days after 10 March 2025 09:30 UTC; the suite runs in UTC.
    const Instant deletesOn = start.plusDays(30);
    const QString text = TrashDates::mediumDate(deletesOn, locale);
    if (!date.isEmpty()) {
        QCOMPARE(text, date);
    } else {
        // The Arabic locale's medium date: day, month and year in the
        // ASCII digits that counts use too, no Arabic-Indic digits and no
        // Latin letters.
        QVERIFY2(text.contains(QStringLiteral("09")) && text.contains(QStringLiteral("04"))
                     && text.contains(QStringLiteral("2025")),
                 qPrintable(text));
        QVERIFY(!text.contains(QRegularExpression("[A-Za-z\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}]")));
    }
    QLocale::setDefault(locale);
    QCOMPARE(TrashScreenModel::deletesOnText(double(deletesOn.millis())), QStringLiteral("Deletes on ") + text);
    QLocale::setDefault(QLocale(QLocale::English));
}

// Restore follows the services: a subcategory whose parent is trashed goes
// under the nearest live ancestor, one with no live ancestor to the top
// level, and a link whose category is trashed to its nearest live ancestor.
void TstTrashScreen::restoreFollowsTheServicesRules()
{
    TrashFixture f;
    f.library.tickOnRead = true;
    const QString a = await(f.categoryService.create("A", std::nullopt, std::nullopt, std::nullopt)).id;
    const QString b = await(f.categoryService.create("B", a, std::nullopt, std::nullopt)).id;
    const QString c = await(f.categoryService.create("C", b, std::nullopt, std::nullopt)).id;
    const QString lone = await(f.categoryService.create("Lone", std::nullopt, std::nullopt, std::nullopt)).id;
    const QString child = await(f.categoryService.create("Child", lone, std::nullopt, std::nullopt)).id;
    const QString link = await(f.linkService.create(c, "In C", "https://e.org/c", std::nullopt)).id;
    await(f.categoryService.deleteToTrash(b)); // B, C and the link
    await(f.categoryService.deleteToTrash(lone)); // Lone and Child

    TrashScreenModel model(f.services());
    QVERIFY(settled(model, "list"));
    QSignalSpy finished(&model, &TrashScreenModel::actionFinished);

    QVERIFY(await(model.restoreItem("category", c)));
    QCOMPARE(m_messages->snackbarText(), QString("Restored"));
    QCOMPARE(m_messages->snackbarTone(), QString("success"));
    QCOMPARE(f.library.storedCategory(c)->parentId, std::optional<QString>(a));
    QVERIFY(!f.library.storedCategory(c)->deletedAt);

    QVERIFY(await(model.restoreItem("category", child)));
    QCOMPARE(f.library.storedCategory(child)->parentId, std::optional<QString>());

    // With C in the trash again, the link goes to A, its nearest live
    // ancestor; B stays in the trash.
    await(f.categoryService.deleteToTrash(c));
    QVERIFY(await(model.restoreItem("link", link)));
    QCOMPARE(f.library.storedLink(link)->categoryId, a);
    QVERIFY(!f.library.storedLink(link)->deletedAt);
    QVERIFY(f.library.storedCategory(b)->deletedAt.has_value());
    QCOMPARE(finished.size(), 3);
    QCOMPARE(f.sweeps, 0);

    // A record that is gone meanwhile: the service's message, no "Restored".
    m_messages->hideSnackbar();
    QVERIFY(!await(model.restoreItem("link", "missing")));
    QVERIFY(m_messages->snackbarVisible());
    QVERIFY(m_messages->snackbarText() != QString("Restored"));
}

void TstTrashScreen::deletingForGoodSweepsFavicons()
{
    TrashFixture f;
    const Instant trashedAt = f.ago(day);
    f.library.addCategories({Fixtures::category("cat", std::nullopt, "Cat").withDeletedAt(trashedAt)});
    f.library.addLinks({Fixtures::link("in-cat", "cat", "In cat").withDeletedAt(trashedAt),
                        Fixtures::link("other", "cat", "Other").withDeletedAt(f.ago(2 * day))});
    await(f.prefs.set("category:cat", "sort", "name:desc"));
    await(f.prefs.set("home", "sort", "name:asc"));
    TrashScreenModel model(f.services());
    QVERIFY(settled(model, "list"));

    QVERIFY(await(model.deleteItem("category", "cat")));
    QCOMPARE(f.sweeps, 1);
    QVERIFY(!f.library.storedCategory("cat"));
    QCOMPARE(f.library.lib.rawScalar("SELECT group_concat(view_key) FROM view_preferences"), QString("home"));
    // Its links stay in the Links section with their own dates.
    QVERIFY(TestAsync::waitUntil([&] { return model.categoryCount() == 0; }));
    QCOMPARE(rowsOf(*model.rows()), QStringList({"linksHeader", "link:in-cat:first", "link:other:last"}));

    QVERIFY(await(model.deleteItem("link", "other")));
    QCOMPARE(f.sweeps, 2);
    QVERIFY(!f.library.storedLink("other"));
}

void TstTrashScreen::emptyTrash()
{
    TrashFixture f;
    f.library.addCategories({Fixtures::category("live", std::nullopt, "Live")});
    f.library.addLinks({Fixtures::link("t1", "live", "T1").withDeletedAt(f.ago(day)),
                        Fixtures::link("t2", "live", "T2").withDeletedAt(f.ago(40 * day)),
                        Fixtures::link("keep", "live", "Keep")});
    TrashScreenModel model(f.services());
    QVERIFY(settled(model, "list"));
    QVERIFY(model.canEmpty());
    QVERIFY(await(model.emptyAll()));
    QCOMPARE(f.sweeps, 1);
    QVERIFY(settled(model, "empty"));
    QVERIFY(!model.canEmpty());
    QCOMPARE(model.rows()->count(), 0);
    QCOMPARE(f.library.lib.rawScalar("SELECT group_concat(id) FROM links"), QString("keep"));
}

// A trashed row whose deletion time cannot be read makes the list fail;
// once it is readable again the list comes back.
void TstTrashScreen::listThatFailsToLoad()
{
    TrashFixture f;
    f.library.addLinks({Fixtures::link("t", "c", "T").withDeletedAt(f.ago(day))});
    f.library.lib.rawExec("UPDATE links SET deleted_at = 'not a time'");
    TrashScreenModel model(f.services());
    QVERIFY(settled(model, "failed"));
    QVERIFY(!model.canEmpty());
    QCOMPARE(model.rows()->count(), 0);
    await(f.library.lib.db->write(tables(DbTable::Links), [](SqliteConnection &c) {
        c.exec("UPDATE links SET deleted_at = '2025-03-09T09:30:00.000Z'");
    }));
    QVERIFY(settled(model, "list"));
    QCOMPARE(model.linkCount(), 1);
}

QTEST_GUILESS_MAIN(TstTrashScreen)
#include "tst_trash_screen.moc"

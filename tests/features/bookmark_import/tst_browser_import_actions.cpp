// Settings → "Import from a browser" over a real library file: the profiles
// found are offered with their counts (a damaged one cannot be chosen), the
// chosen one goes through the destination, the confirmation and the write;
// dismissing the list changes nothing.
#include "core/controls/app_messages.h"
#include "core/platform/file_dialogs.h"
#include "features/backup/application/backup_service.h"
#include "features/backup/presentation/backup_actions.h"
#include "features/backup/presentation/backup_context.h"
#include "features/bookmark_import/application/bookmark_import_service.h"
#include "support/service_library.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the browser import of BackupActions against a real library, with signal handlers in place
// of a screen. Fixture fills a browser folder with one good and one damaged profile, hands the
// services to a BackupContext, and answers what the import asks: the profile with pick, the
// destination with the top level, the confirmation with yes. The handlers also record the offered
// list and the messages shown. A test sets pick first, awaits runBrowserImport(), then compares
// those records and the row counts.
struct NoDialogs : OpenFileDialog, SaveFileDialog {
    QCoro::Task<std::optional<QByteArray>> openFile(QString, QStringList, QString) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> saveFile(QString, QString, QString) override { co_return std::nullopt; }
};

struct Fixture {
    // Members are built in this order and destroyed in reverse, so library must stay above the
    // services that take its database, and context above actions.
    ServiceLibrary library{Instant::fromUtc(2025, 3, 1, 8, 0, 0)};
    BackupService backup{*library.lib.db};
    BookmarkImportService bookmarks{*library.lib.db, library.categories, library.links};
    NoDialogs dialogs;
    AppMessages messages{nullptr};
    BackupContext context{nullptr};
    BackupActions actions{context};
    QTemporaryDir home;
    QVariantList offered;
    // An invalid QVariant stands for a dismissed list; an int is an index into offered.
    QVariant pick; // what the screen answers
    QStringList shown;

    Fixture()
    {
        AppMessages::setInstance(&messages);
        const QDir h(home.path());
        h.mkpath(QStringLiteral("chromium/Default"));
        h.mkpath(QStringLiteral("chromium/Profile 2"));
        QFile::copy(QStringLiteral(QUILLBOX_TEST_DATA "/features/bookmark_import/data/chromium_profile_bookmarks.json"),
                    h.filePath(QStringLiteral("chromium/Default/Bookmarks")));
        // The bytes may stay buffered until this QFile is destroyed at the end of the constructor,
        // which is still before a test can start the import.
        QFile broken(h.filePath(QStringLiteral("chromium/Profile 2/Bookmarks")));
        if (broken.open(QIODevice::WriteOnly))
            broken.write("not json");
        const QString folder = h.filePath(QStringLiteral("chromium"));
        // The function is called after the constructor has returned, so it captures folder by
        // value.
        bookmarks.setBrowserRoots([folder] {
            return QList<BrowserRoot>{{QStringLiteral("Chromium"), BrowserProfile::Kind::Chromium, folder}};
        });
        BackupContext::Services services;
        services.backup = &backup;
        services.bookmarks = &bookmarks;
        services.openDialog = &dialogs;
        services.saveDialog = &dialogs;
        context.setServices(services);
        // Sender and receiver live in one thread, so these connections are direct and each answer
        // is given before the emit returns.
        QObject::connect(&messages, &AppMessages::confirmRequested, &messages,
                         [this](int id) { messages.answerConfirm(id, true); });
        QObject::connect(&actions, &BackupActions::destinationWanted, &actions,
                         [this] { actions.answerDestination(QVariantMap{{QStringLiteral("topLevel"), true}}); });
        QObject::connect(&actions, &BackupActions::browserProfilesFound, &actions, [this](const QVariantList &list) {
            offered = list;
            actions.answerBrowserProfile(pick);
        });
        // Hidden states are ignored and a repeat of the last text is not added, so several change
        // signals for one message leave one entry.
        QObject::connect(&messages, &AppMessages::snackbarChanged, &messages, [this] {
            if (messages.snackbarVisible() && (shown.isEmpty() || shown.last() != messages.snackbarText()))
                shown.append(messages.snackbarText());
        });
    }
    // This body runs before the members are destroyed, so the global pointer is cleared while
    // messages still exists.
    ~Fixture() { AppMessages::setInstance(nullptr); }

    // SQL cannot bind a table name as a parameter, so it is pasted into the text; pass only
    // literals.
    int rows(const char *table) const
    {
        return library.lib.rawScalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }
};

} // namespace

class TstBrowserImportActions : public QObject {
    Q_OBJECT
private slots:
    void offersProfilesAndImportsTheChosenOne()
    {
        Fixture f;
        f.pick = 0;
        TestAsync::await(f.actions.runBrowserImport(), 60000);
        QCOMPARE(f.offered.size(), 2);
        const QVariantMap good = f.offered[0].toMap();
        QCOMPARE(good[u"label"_qs].toString(), QStringLiteral("Chromium · Default"));
        QVERIFY(good[u"enabled"_qs].toBool());
        QVERIFY2(good[u"reason"_qs].toString().contains(u'3'), qPrintable(good[u"reason"_qs].toString()));
        const QVariantMap broken = f.offered[1].toMap();
        QVERIFY(!broken[u"enabled"_qs].toBool());
        QCOMPARE(broken[u"reason"_qs].toString(), QStringLiteral("That file isn't a browser's bookmarks."));
        // Three bookmarks lie in three folders: the bar, the folder inside it and the other
        // bookmarks.
        QCOMPARE(f.rows("links"), 3);
        QCOMPARE(f.rows("categories"), 3);
        QCOMPARE(f.actions.running(), QString());
    }

    void dismissingOrADisabledEntryChangesNothing_data()
    {
        QTest::addColumn<QVariant>("pick");
        QTest::newRow("dismissed") << QVariant();
        QTest::newRow("the damaged profile") << QVariant(1);
        // Two profiles are offered, so only 0 and 1 are valid indexes.
        QTest::newRow("out of range") << QVariant(7);
    }
    void dismissingOrADisabledEntryChangesNothing()
    {
        QFETCH(QVariant, pick);
        Fixture f;
        f.pick = pick;
        TestAsync::await(f.actions.runBrowserImport(), 60000);
        // The list did reach the handler, so the unchanged library below comes from the answer and
        // not from an import that ended early.
        QCOMPARE(f.offered.size(), 2);
        QCOMPARE(f.rows("links"), 0);
        QCOMPARE(f.shown, QStringList());
        QCOMPARE(f.actions.running(), QString());
    }

    void noProfilesSaysSo()
    {
        Fixture f;
        // Replaces the roots set by the fixture, so its two profiles are no longer found.
        f.bookmarks.setBrowserRoots([] { return QList<BrowserRoot>{}; });
        TestAsync::await(f.actions.runBrowserImport(), 60000);
        QCOMPARE(f.offered.size(), 0);
        QCOMPARE(f.shown, QStringList{QStringLiteral("No browser profile with bookmarks was found on this computer.")});
    }
};

QTEST_GUILESS_MAIN(TstBrowserImportActions)
#include "tst_browser_import_actions.moc"

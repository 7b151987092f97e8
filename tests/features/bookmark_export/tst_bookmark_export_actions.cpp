// Settings → "Export bookmarks" over a real library file, with the save
// dialog answered by the test: the file it writes imports back, a path that
// cannot be written leaves nothing and says why, a large export shows its
// progress and can be cancelled before any file is made.
#include "core/controls/app_messages.h"
#include "core/platform/file_dialogs.h"
#include "features/backup/application/backup_service.h"
#include "features/backup/presentation/backup_actions.h"
#include "features/backup/presentation/backup_context.h"
#include "features/bookmark_export/application/bookmark_export_service.h"
#include "features/bookmark_import/application/bookmark_import_service.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"
#include "support/service_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Both dialogs answered in code, so an export runs to its end with no window and no user. Asking
// for a file to open yields nullopt, as if dismissed, and the save side returns whatever the test
// put in saveAnswer.
struct SaveTo : OpenFileDialog, SaveFileDialog {
    // Left unset it means the user dismissed the dialog. When set, that path is returned whatever
    // name was suggested.
    std::optional<QString> saveAnswer;
    // The file name the action proposed, kept so a test can check it after the run; empty if the
    // dialog was not asked.
    QString suggested;
    QCoro::Task<std::optional<QByteArray>> openFile(QString, QStringList, QString) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> saveFile(QString, QString name, QString) override
    {
        suggested = name;
        // The answer is copied out, so saveAnswer keeps its value and a second export would be
        // given the same path.
        std::optional<QString> answer = saveAnswer;
        co_return answer;
    }
};

// The declaration order matters. The services take library.lib.db by reference and actions takes
// context, so each must come after what it refers to. Destruction runs in reverse, which takes
// actions down before context and the services before the library.
struct Fixture {
    ServiceLibrary library{Instant::fromUtc(2025, 3, 1, 8, 0, 0)};
    BackupService backup{*library.lib.db};
    BookmarkImportService bookmarks{*library.lib.db, library.categories, library.links};
    BookmarkExportService bookmarkExport{*library.lib.db};
    SaveTo dialogs;
    // No parent here or for context: both are members, and a QObject parent would try to delete
    // them a second time.
    AppMessages messages{nullptr};
    BackupContext context{nullptr};
    BackupActions actions{context};
    // Snackbar texts in the order they appeared. Calling last() needs a non-empty list, so tests
    // that use it rely on the run having reported something.
    QStringList shown;
    QTemporaryDir dir;

    Fixture()
    {
        // The instance is shared by the whole process, so the newest Fixture receives the
        // messages. The destructor sets it back to null so that it cannot point at a destroyed
        // member.
        AppMessages::setInstance(&messages);
        BackupContext::Services services;
        services.backup = &backup;
        services.bookmarks = &bookmarks;
        // One object plays both dialogs; the two pointers reach different bases of it.
        services.openDialog = &dialogs;
        services.saveDialog = &dialogs;
        services.bookmarkExport = &bookmarkExport;
        context.setServices(services);
        QObject::connect(&messages, &AppMessages::snackbarChanged, &messages, [this] {
            // The signal can come without a new text to record, so hidden states are skipped and a
            // text equal to the last one is kept once. Texts A, A, B, A are recorded as A, B, A.
            if (messages.snackbarVisible() && (shown.isEmpty() || shown.last() != messages.snackbarText()))
                shown.append(messages.snackbarText());
        });
    }
    ~Fixture() { AppMessages::setInstance(nullptr); }

    void addLinks(int count)
    {
        library.addCategories({Fixtures::category(QStringLiteral("c1"), std::nullopt, QStringLiteral("Reading & more"))});
        QList<Link> links;
        for (int i = 0; i < count; ++i)
            links.append(Fixtures::link(QStringLiteral("l%1").arg(i), QStringLiteral("c1"),
                                        QStringLiteral("Site <%1>").arg(i),
                                        QStringLiteral("https://site%1.example/").arg(i)));
        library.addLinks(links);
    }
    // Folders are listed along with files, so a folder created by mistake shows up as well.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }
};

} // namespace

// Each test builds its own Fixture, with a fresh library and temporary folder, then waits for
// runBookmarkExport to finish and judges it by the messages shown, the files on disk and the state
// of the actions.
class TstBookmarkExportActions : public QObject {
    Q_OBJECT
private slots:
    void writesAFileBrowsersAndTheAppImport()
    {
        Fixture f;
        f.addLinks(3);
        const QString path = f.dir.filePath(QStringLiteral("bookmarks.html"));
        f.dialogs.saveAnswer = path;
        TestAsync::await(f.actions.runBookmarkExport());
        QVERIFY2(f.shown.last().startsWith(QStringLiteral("Bookmarks exported")), qPrintable(f.shown.last()));
        QVERIFY(f.dialogs.suggested.startsWith(QStringLiteral("quillbox_bookmarks_")));
        QVERIFY(f.dialogs.suggested.endsWith(QStringLiteral(".html")));
        // Masking leaves just the read bits of group and others, and the empty set means neither
        // may read the file.
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Reading the file with the import's parser proves the escaping undoes itself. Each size
        // is compared before the list is indexed, and a failed comparison leaves the test there,
        // so an empty list is not indexed.
        const BookmarkFolder root = parseNetscapeBookmarksUtf8(file.readAll());
        QCOMPARE(root.folders.size(), 1);
        QCOMPARE(root.folders[0].name, QStringLiteral("Reading & more"));
        QCOMPARE(root.folders[0].bookmarks.size(), 3);
        QCOMPARE(root.folders[0].bookmarks[0].title, QStringLiteral("Site <0>"));
        // An empty name means no action is running, so the screen is free for the next one.
        QCOMPARE(f.actions.running(), QString());
    }

    void aPathThatCannotBeWrittenLeavesNothing()
    {
        Fixture f;
        f.addLinks(2);
        // A folder already stands where the file would go.
        const QString path = f.dir.filePath(QStringLiteral("taken"));
        // A folder cannot be replaced by a file, so the write fails even though its parent is
        // writable.
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("taken")));
        f.dialogs.saveAnswer = path;
        TestAsync::await(f.actions.runBookmarkExport());
        QVERIFY2(f.shown.last().startsWith(QStringLiteral("Couldn't save the bookmarks: ")), qPrintable(f.shown.last()));
        // The prefix alone would pass the check above; a longer text shows that a reason follows
        // it.
        QVERIFY(f.shown.last().size() > QStringLiteral("Couldn't save the bookmarks: ").size());
        // The blocking folder is the sole entry and is still empty, so no partial file was left
        // beside it or inside it.
        QCOMPARE(f.files(), QStringList{QStringLiteral("taken")});
        QVERIFY(QDir(path).isEmpty());
    }

    // saveAnswer stays unset, so the dialog answers nullopt. That counts as a choice and not as an
    // error: no message, no file, and the running state is cleared.
    void dismissedDialogDoesNothing()
    {
        Fixture f;
        f.addLinks(1);
        TestAsync::await(f.actions.runBookmarkExport());
        QCOMPARE(f.shown, QStringList());
        QCOMPARE(f.files(), QStringList());
        QCOMPARE(f.actions.running(), QString());
    }

    // The count the window shows progress against is the export's own:
    // trashed links, and links under a trashed category, are not in either.
    void countMatchesTheExport()
    {
        Fixture f;
        f.addLinks(4);
        Category sub = Fixtures::category(QStringLiteral("c2"), QStringLiteral("c1"), QStringLiteral("Sub"));
        Category gone = Fixtures::category(QStringLiteral("c3"), std::nullopt, QStringLiteral("Gone"));
        // c3 alone is marked deleted. c4 carries no mark of its own, so leaving out its link "u"
        // depends on looking at the category above it.
        gone.deletedAt = Instant::fromUtc(2025, 2, 1);
        Category underGone = Fixtures::category(QStringLiteral("c4"), QStringLiteral("c3"), QStringLiteral("Under"));
        f.library.addCategories({sub, gone, underGone});
        Link trashed = Fixtures::link(QStringLiteral("t"), QStringLiteral("c1"), QStringLiteral("T"),
                                      QStringLiteral("https://t.example/"));
        trashed.deletedAt = Instant::fromUtc(2025, 2, 1);
        f.library.addLinks({Fixtures::link(QStringLiteral("s"), QStringLiteral("c2"), QStringLiteral("S"),
                                           QStringLiteral("https://s.example/")),
                            Fixtures::link(QStringLiteral("u"), QStringLiteral("c4"), QStringLiteral("U"),
                                           QStringLiteral("https://u.example/")),
                            trashed});
        const BookmarkExport all = TestAsync::await(f.bookmarkExport.exportHtml());
        // Four links from addLinks in c1 plus "s" in c2 make 5; "t" is trashed itself and "u" lies
        // under the trashed c3.
        QCOMPARE(all.links, 5);
        QCOMPARE(TestAsync::await(f.bookmarkExport.linkCount()), all.links);
        const BookmarkExport sub2 = TestAsync::await(f.bookmarkExport.exportHtml(QStringLiteral("c2")));
        QCOMPARE(sub2.links, 1);
        QCOMPARE(TestAsync::await(f.bookmarkExport.linkCount(QStringLiteral("c2"))), 1);
        // Naming the trashed category directly does not bring back the link beneath it.
        QCOMPARE(TestAsync::await(f.bookmarkExport.linkCount(QStringLiteral("c3"))), 0);
    }

    void largeExportShowsProgressAndCancels()
    {
        Fixture f;
        f.addLinks(30000);
        const QString path = f.dir.filePath(QStringLiteral("big.html"));
        f.dialogs.saveAnswer = path;
        int largestTotal = 0;
        // The total is back at 0 when the run ends, so the largest value seen on the way is kept.
        // The connection has to be made before the run starts.
        QObject::connect(&f.actions, &BackupActions::progressChanged, &f.actions,
                         [&] { largestTotal = std::max(largestTotal, f.actions.progressTotal()); });
        TestAsync::await(f.actions.runBookmarkExport(), 60000);
        QCOMPARE(largestTotal, 30000);
        QVERIFY(QFile::exists(path));
        QCOMPARE(f.actions.progressTotal(), 0);

        // From here g's messages are the shared instance, so the cancel text arrives in g.shown
        // and not in f.shown.
        Fixture g;
        g.addLinks(30000);
        g.dialogs.saveAnswer = g.dir.filePath(QStringLiteral("big.html"));
        // Cancelled as soon as the screen learns that a large export runs.
        QObject::connect(&g.actions, &BackupActions::progressChanged, &g.actions, [&g] {
            // A change can also report a total of 0, and cancelling waits for a real total.
            // cancelImport stops the export too.
            if (g.actions.progressTotal() > 0)
                g.actions.cancelImport();
        });
        bool sawRunning = false;
        // The name is gone again by the time the run returns, so the flag remembers that it was
        // seen at least once.
        QObject::connect(&g.actions, &BackupActions::runningChanged, &g.actions,
                         [&] { sawRunning = sawRunning || g.actions.running() == QLatin1String("bookmarksExport"); });
        TestAsync::await(g.actions.runBookmarkExport(), 60000);
        QVERIFY(sawRunning);
        QCOMPARE(g.shown.last(), QStringLiteral("Export cancelled. Nothing was saved."));
        QCOMPARE(g.files(), QStringList());
    }
};

// A core application without a GUI is enough, since the dialogs are answered in code.
QTEST_GUILESS_MAIN(TstBookmarkExportActions)
#include "tst_bookmark_export_actions.moc"

// The capture screen's state against a real library file and a real page
// server on 127.0.0.1: answers that arrive after the screen closed, or for an
// earlier capture, change nothing; the waiting capture is let go only when it
// is still the one shown; the quick category's errors; a capture from the
// browser keeps its tab title and gets exactly one answer for how it ended.
#include "features/capture/application/pending_capture_controller.h"
#include "features/capture/data/http_metadata_service.h"
#include "features/capture/presentation/capture_controller.h"
#include "features/categories/application/category_service.h"
#include "features/links/application/link_service.h"
#include "support/service_library.h"
#include "support/test_http_server.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Drives the capture controller with a real library, a metadata service and a local page server,
// and checks the state and signals that come out. A typical case puts a link into the pending
// holder, calls start to show it, then saves, releases or closes, before or after the page has
// answered. Cases and controller share that holder, and the answer to a browser capture comes back
// as its signal. Declaration order matters: the controller is built from pending, metadata, links
// and categories, so it comes last and is destroyed first.
struct Fixture {
    ServiceLibrary library{Instant::fromUtc(2025, 3, 1, 8, 0, 0)};
    LinkService links{*library.lib.db, library.links, library.categories, library.clock(), library.ids()};
    CategoryService categories{*library.lib.db, library.categories, library.links, library.clock(), library.ids()};
    // Declared before the metadata service, which is given a path inside this directory, so the
    // directory is removed after the service is gone.
    QTemporaryDir favicons;
    HttpMetadataService metadata{favicons.filePath(QStringLiteral("favicons"))};
    PendingCaptureController pending;
    TestHttpServer server;
    CaptureController capture{pending, metadata, links, categories};

    Fixture()
    {
        library.addCategories({Fixtures::category(QStringLiteral("c1"), std::nullopt, QStringLiteral("Reading"))});
        if (!server.start())
            qFatal("page server did not start");
        server.page(QStringLiteral("/titled"), "<html><head><title>Page Title</title></head></html>");
        TestHttpServer::Response slow;
        slow.headers = {{"Content-Type", "text/html; charset=utf-8"}};
        slow.body = "<title>Slow Page</title>";
        // Leaves time to close the screen or start another capture before the page answers. The
        // cases then settle for 1500 ms, long enough for the late answer to arrive.
        slow.delayMs = 900;
        server.route(QStringLiteral("/slow"), slow);
    }
    QString url(const QString &path) const { return server.url(path).toString(); }
    // The condition is never true, so the wait ends only when the time is up. It serves cases that
    // prove nothing happens and so have no signal to wait for.
    void settle(int ms) { TestAsync::waitUntil([] { return false; }, ms); }
};

} // namespace

class TstCaptureController : public QObject {
    Q_OBJECT

private slots:
    void nothingWaitingStartsEmpty();
    void lateAnswerAfterCloseIsDropped();
    void answerForAnEarlierCaptureIsDropped();
    void releaseLetsGoOnlyOfTheShownCapture();
    void quickCategoryNameRules();
    void browserTitleIsKeptAndSelectionSaved();
    void browserCaptureAnswersOnce_data();
    void browserCaptureAnswersOnce();
    void replacedBrowserCaptureIsCancelled();
};

void TstCaptureController::nothingWaitingStartsEmpty()
{
    Fixture f;
    QVERIFY(!f.capture.start());
    QVERIFY(!f.capture.hasUrl());
    QVERIFY(!f.capture.loading());
    // Nothing to save without a link, even with a category.
    f.capture.selectCategory(QStringLiteral("c1"));
    f.capture.editTitle(QStringLiteral("x"));
    QSignalSpy saved(&f.capture, &CaptureController::saved);
    f.capture.save();
    // Saving finishes after the call returns, so a wrong signal could come late. The pause gives
    // it a chance to show before the count is read.
    f.settle(100);
    QCOMPARE(saved.count(), 0);
}

void TstCaptureController::lateAnswerAfterCloseIsDropped()
{
    Fixture f;
    f.pending.set(f.url(QStringLiteral("/slow")), QStringLiteral("c1"));
    QVERIFY(f.capture.start());
    QVERIFY(f.capture.loading());
    // Attached after start, so changes made while the capture is being shown are not counted, just
    // those from the close onwards.
    QSignalSpy metadata(&f.capture, &CaptureController::metadataChanged);
    f.capture.close();
    f.settle(1500);
    // The page was really asked for, so the empty title means its answer was dropped and not that
    // no request was made.
    QCOMPARE(f.server.requestsFor(QStringLiteral("/slow")).size(), 1);
    QCOMPARE(f.capture.title(), QString());
    QCOMPARE(metadata.count(), 0);
}

void TstCaptureController::answerForAnEarlierCaptureIsDropped()
{
    Fixture f;
    f.pending.set(f.url(QStringLiteral("/slow")));
    QVERIFY(f.capture.start());
    // The next capture takes the screen before the first page answered.
    f.pending.set(f.url(QStringLiteral("/titled")));
    QVERIFY(f.capture.start());
    // This wait ends with the answer for the second page, as the title shows, while the first one
    // is held back for 900 ms.
    QVERIFY(TestAsync::waitUntil([&] { return !f.capture.loading(); }, 5000));
    QCOMPARE(f.capture.title(), QStringLiteral("Page Title"));
    // Gives the slow page time to answer, so the checks below would see it overwrite the newer
    // capture.
    f.settle(1500);
    QCOMPARE(f.server.requestsFor(QStringLiteral("/slow")).size(), 1);
    QCOMPARE(f.capture.title(), QStringLiteral("Page Title"));
    QCOMPARE(f.capture.metadata().websiteName, std::optional<QString>(QStringLiteral("Page Title")));
}

void TstCaptureController::releaseLetsGoOnlyOfTheShownCapture()
{
    Fixture f;
    f.pending.set(QStringLiteral("https://first.example/"));
    QVERIFY(f.capture.start());
    f.pending.set(QStringLiteral("https://second.example/"));
    // The screen still shows the first link while the second one waits. Releasing compares the two
    // and keeps the second, which would otherwise be lost before it was ever shown.
    f.capture.releasePending();
    QVERIFY(f.pending.hasPending());
    QVERIFY(f.capture.hasNextCapture());
    QCOMPARE(f.pending.value()->url, QStringLiteral("https://second.example/"));

    QVERIFY(f.capture.start());
    QCOMPARE(f.capture.url(), QStringLiteral("https://second.example/"));
    // After the second start the shown and the waiting capture are the same, so this time the
    // holder is emptied.
    f.capture.releasePending();
    QVERIFY(!f.pending.hasPending());
    QVERIFY(!f.capture.hasNextCapture());
}

void TstCaptureController::quickCategoryNameRules()
{
    Fixture f;
    f.pending.set(QStringLiteral("https://new.example/"));
    QVERIFY(f.capture.start());
    // A name of spaces trims to nothing and is refused at once: the error is set when the call
    // returns, and no creation is under way.
    f.capture.createCategory(QStringLiteral("   "));
    QCOMPARE(f.capture.categoryError(), QStringLiteral("Name can't be empty"));
    QVERIFY(!f.capture.creatingCategory());

    QSignalSpy created(&f.capture, &CaptureController::categoryCreated);
    f.capture.createCategory(QStringLiteral("  Fresh "));
    // Creation goes on after the call returns, so the flag is read before waiting for the signal.
    QVERIFY(f.capture.creatingCategory());
    QVERIFY(created.wait(5000));
    // The error left by the blank name is gone after a successful attempt.
    QCOMPARE(f.capture.categoryError(), QString());
    const QString id = created.at(0).at(0).toString();
    // The new category becomes the chosen one without a separate selection. Its id is the first
    // argument of the signal.
    QCOMPARE(f.capture.categoryId(), id);
    QVERIFY(f.capture.categoryChosen());
    const std::optional<Category> stored = f.library.storedCategory(id);
    QVERIFY(stored);
    // The surrounding spaces are cut before storing, and the category goes to the top level.
    QCOMPARE(stored->name, QStringLiteral("Fresh"));
    QCOMPARE(stored->parentId, std::nullopt);
}


void TstCaptureController::browserTitleIsKeptAndSelectionSaved()
{
    Fixture f;
    const QString url = f.url(QStringLiteral("/titled"));
    // The values are the address, the category, the tab title, the text picked on the page and the
    // request id.
    f.pending.set(PendingCapture{url, QStringLiteral("c1"), QStringLiteral("Tab Title"), QStringLiteral("picked text"), 7});
    QVERIFY(f.capture.start());
    QCOMPARE(f.capture.title(), QStringLiteral("Tab Title"));
    // The page is still read for its icon, but its own title does not win.
    QVERIFY(TestAsync::waitUntil([&] { return !f.capture.loading(); }, 5000));
    // One request proves that the page was read, so the tab title was kept in spite of an answer
    // and not for lack of one.
    QCOMPARE(f.server.requestsFor(QStringLiteral("/titled")).size(), 1);
    QCOMPARE(f.capture.title(), QStringLiteral("Tab Title"));

    QSignalSpy saved(&f.capture, &CaptureController::saved);
    // The category came with the capture, so nothing has to be selected before saving.
    f.capture.save();
    QVERIFY(saved.wait(5000));
    const auto stored = TestAsync::await(f.links.findDuplicateInCategory(QStringLiteral("c1"), url));
    QVERIFY(stored);
    QCOMPARE(stored->title, QStringLiteral("Tab Title"));
    QCOMPARE(stored->description, std::optional<QString>(QStringLiteral("picked text")));
}

void TstCaptureController::browserCaptureAnswersOnce_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("category");
    // s: save, d: decline the duplicate question, a: add anyway, c: close,
    // r: start again (the next capture takes the screen), x: the screen is destroyed
    QTest::newRow("saved") << "sc" << "saved" << "";
    QTest::newRow("closed unsaved") << "c" << "cancelled" << "";
    QTest::newRow("screen destroyed") << "x" << "cancelled" << "";
    QTest::newRow("next capture takes the screen") << "r" << "cancelled" << "";
    // Of all the outcomes, a declined duplicate is the one whose answer names the category; the
    // name is the one given through setCategoryName.
    QTest::newRow("duplicate declined") << "dc" << "duplicate" << "Reading";
    QTest::newRow("duplicate added anyway") << "ac" << "saved" << "";
}

void TstCaptureController::browserCaptureAnswersOnce()
{
    QFETCH(QString, steps);
    QFETCH(QString, status);
    QFETCH(QString, category);
    Fixture f;
    const QString url = QStringLiteral("http://127.0.0.1:9/kept");
    if (steps.contains(u'd') || steps.contains(u'a')) {
        // The same address has to be in the same category before the capture starts, or no
        // duplicate question would come up.
        f.library.addLinks({Fixtures::link(QStringLiteral("l1"), QStringLiteral("c1"), QStringLiteral("Old"), url)});
    }
    // A separate controller on the heap, so that step x can destroy it while the holder and its
    // signal live on in the fixture.
    auto capture = std::make_unique<CaptureController>(f.pending, f.metadata, f.links, f.categories);
    QSignalSpy answered(&f.pending, &PendingCaptureController::answered);
    f.pending.set(PendingCapture{url, QStringLiteral("c1"), QStringLiteral("Kept"), {}, 42});
    QVERIFY(capture->start());
    capture->setCategoryName(QStringLiteral("Reading"));
    // Empties the holder before any step runs, so the answer has to carry the request id 42 that
    // the controller took over from the capture.
    capture->releasePending();
    for (QChar step : steps) {
        switch (step.unicode()) {
        case u's': {
            QSignalSpy saved(capture.get(), &CaptureController::saved);
            capture->save();
            QVERIFY(saved.wait(5000));
            break;
        }
        case u'd':
        case u'a': {
            // The duplicate may be found only after start has returned, so the step waits for it
            // before saving.
            QVERIFY(TestAsync::waitUntil([&] { return capture->duplicate(); }, 5000));
            QSignalSpy asked(capture.get(), &CaptureController::duplicateQuestion);
            // With a duplicate known, save asks instead of storing. The question is raised before
            // the call returns, so the count needs no wait.
            capture->save();
            QCOMPARE(asked.count(), 1);
            QSignalSpy saved(capture.get(), &CaptureController::saved);
            capture->answerDuplicate(step == u'a');
            // Adding anyway stores the link and is waited for; declining stores nothing, so no
            // saved signal is expected.
            if (step == u'a')
                QVERIFY(saved.wait(5000));
            break;
        }
        case u'c':
            capture->close();
            break;
        case u'r':
            f.pending.set(QStringLiteral("https://next.example/"));
            QVERIFY(capture->start());
            break;
        case u'x':
            // Leaves the pointer null, so x has to be the last step. The closing lines below allow
            // for that.
            capture.reset();
            break;
        }
    }
    QCOMPARE(answered.count(), 1);
    // The first argument ties the answer to its request, the second says how the capture ended.
    QCOMPARE(answered.at(0).at(0).value<quint64>(), quint64(42));
    const auto answer = answered.at(0).at(1).value<CaptureAnswer>();
    QCOMPARE(BrowserCaptureLine::statusName(answer.status), status);
    QCOMPARE(answer.category, category);
    // Closing again, or the controller going, answers nothing more.
    if (capture)
        capture->close();
    // Harmless after step x, since resetting an empty unique_ptr does nothing.
    capture.reset();
    QCOMPARE(answered.count(), 1);
}

void TstCaptureController::replacedBrowserCaptureIsCancelled()
{
    Fixture f;
    QSignalSpy answered(&f.pending, &PendingCaptureController::answered);
    // The screen is never started in this case, so replacing the waiting capture is enough to get
    // its request answered.
    f.pending.set(PendingCapture{QStringLiteral("https://a.example/"), {}, {}, {}, 1});
    // A second page arrives before the screen showed the first.
    f.pending.set(PendingCapture{QStringLiteral("https://b.example/"), {}, {}, {}, 2});
    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered.at(0).at(0).value<quint64>(), quint64(1));
    QCOMPARE(answered.at(0).at(1).value<CaptureAnswer>().status, CaptureAnswer::Status::Cancelled);
    // The second request is now the waiting one and has no answer yet, as the single signal above
    // shows.
    QCOMPARE(f.pending.value()->requestId, quint64(2));
}

QTEST_MAIN(TstCaptureController)
#include "tst_capture_controller.moc"

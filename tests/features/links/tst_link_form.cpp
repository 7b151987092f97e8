// The link form and the quick edit sheet against a real library file and a
// real page server on 127.0.0.1: when a typed address is looked up and what
// the answer may change, what a save writes, and the duplicate question.
#include "core/utils/url_helpers.h"
#include "features/capture/data/http_metadata_service.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/application/link_service.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/links/presentation/link_form_controller.h"
#include "features/links/presentation/link_quick_edit_controller.h"
#include "features/links/presentation/link_variant_map.h"
#include "support/async_test.h"
#include "support/temp_library.h"
#include "support/test_http_server.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

// Test data columns pass through QMetaType, so the type has to be declared before addColumn and
// QFETCH below can carry a std::optional<QString>.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// 72 bytes: the eight-byte PNG signature and 64 bytes of filler. It is no decodable image, so a
// test can expect it to be stored but not drawn.
const QByteArray kIcon = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, 'x');

// A library with a category "c1" (and "c2"), its services, and a page server
// with a titled page, a page that is slow to answer, and a missing page.
struct Fixture {
    // Members are built in this order and destroyed in reverse. The library comes first because
    // both repositories and the service are constructed from lib.db.
    TempLibrary lib;
    LinkRepositorySqlite links{*lib.db};
    CategoryRepositorySqlite categories{*lib.db};
    // Has to stand before the service, whose id lambda increments it through the captured this.
    // That capture also ties the fixture to its place in memory, so it must not be copied or
    // moved.
    int nextId = 0;
    // Fixed time and predictable ids make stored links repeatable. The counter is padded to twelve
    // decimal digits, so the first generated id ends in 000000000001.
    LinkService service{*lib.db, links, categories, [] { return Instant::fromUtc(2025, 1, 1); },
                        [this] { return QStringLiteral("00000000-0000-4000-8000-%1").arg(++nextId, 12, 10, QChar(u'0')); }};
    QTemporaryDir favicons;
    HttpMetadataService metadata{favicons.filePath(QStringLiteral("favicons"))};
    TestHttpServer server;

    Fixture()
    {
        TestAsync::await(categories.upsertAll({Fixtures::category(QStringLiteral("c1"), std::nullopt, QStringLiteral("Reading")),
                                               Fixtures::category(QStringLiteral("c2"), std::nullopt, QStringLiteral("Work"))}));
        // qFatal ends the run. A QVERIFY here would merely return from the constructor, and the
        // test would go on without a server.
        if (!server.start())
            qFatal("page server did not start");
        // The icon address is relative to the page, so a lookup has to resolve it against the
        // server's address before it can be fetched or stored.
        server.page(QStringLiteral("/titled"),
                    "<html><head><title>Page Title</title><link rel=\"icon\" href=\"/icon.png\"></head></html>");
        server.page(QStringLiteral("/other"), "<title>Other Page</title><link rel=\"icon\" href=\"/icon.png\">");
        TestHttpServer::Response icon;
        icon.headers = {{"Content-Type", "image/png"}};
        icon.body = kIcon;
        server.route(QStringLiteral("/icon.png"), icon);
        TestHttpServer::Response slow;
        slow.headers = {{"Content-Type", "text/html; charset=utf-8"}};
        slow.body = "<title>Slow Page</title>";
        // Leaves a window in which a test can save, close the form or change the address while the
        // answer is still outstanding. The wait in lateResultsAreDropped has to stay longer than
        // this delay.
        slow.delayMs = 1200;
        server.route(QStringLiteral("/slow"), slow);
        TestHttpServer::Response missing;
        missing.status = 404;
        // The error page carries a title on purpose: a lookup that ignored the 404 status would
        // store "Not Found" as the website name, and the "page missing" row would fail.
        missing.body = "<title>Not Found</title>";
        server.route(QStringLiteral("/missing"), missing);
    }

    QString url(const QString &path) const { return server.url(path).toString(); }
    int pageRequests(const QString &path) const { return int(server.requestsFor(path).size()); }
    std::optional<Link> stored(const QString &id) { return TestAsync::await(links.findById(id)); }
    LinkList inCategory(const QString &id) { return TestAsync::await(links.inCategory(id)); }
    Link add(const Link &link)
    {
        TestAsync::await(links.upsert(link));
        return link;
    }
};

// Waits for the lookup that the last URL change starts and for its answer.
bool waitForLookup(LinkFormController &form, int timeoutMs = 6000)
{
    if (!TestAsync::waitUntil([&] { return form.fetching(); }, 2000))
        return false;
    return TestAsync::waitUntil([&] { return !form.fetching(); }, timeoutMs);
}

// Processes events for `ms` milliseconds.
void pass(int ms)
{
    TestAsync::waitUntil([] { return false; }, ms);
}

} // namespace

// Each test slot builds its own Fixture, so no library, server or request count carries over
// between tests or data rows. A slot with a matching _data function runs once per row.
class TstLinkForm : public QObject {
    Q_OBJECT

private slots:
    void autofillAfterAPause_data();
    void autofillAfterAPause();
    void lookupWaitsForTheLastChange();
    void clearedOrUnlaunchableUrl();
    void lateResultsAreDropped_data();
    void lateResultsAreDropped();
    void editKeepsTitleAndStoresWhatTheLookupFound_data();
    void editKeepsTitleAndStoresWhatTheLookupFound();
    void description_data();
    void description();
    void emptyFieldsStopTheSave();
    void duplicateAsksFirst();
    void domainErrorKeepsTheFormOpen();
    void quickEditUpdatesThenMovesOnlyWhenChanged_data();
    void quickEditUpdatesThenMovesOnlyWhenChanged();
};

void TstLinkForm::autofillAfterAPause_data()
{
    QTest::addColumn<QString>("typedTitle");
    QTest::addColumn<QString>("expectedTitle");
    // A null typedTitle means that the test leaves the title alone. The last row passes an empty
    // but non-null string instead, and the test tells the two apart with isNull().
    QTest::newRow("untouched title takes the page title") << QString() << QStringLiteral("Page Title");
    QTest::newRow("typed title is kept") << QStringLiteral("My own") << QStringLiteral("My own");
    // Typing and then emptying the field still counts as the user's choice.
    QTest::newRow("title typed and cleared stays empty") << QStringLiteral("") << QString();
}

void TstLinkForm::autofillAfterAPause()
{
    QFETCH(QString, typedTitle);
    QFETCH(QString, expectedTitle);
    Fixture f;
    LinkFormController form(f.service, f.metadata);
    form.load(QVariantMap{{QStringLiteral("categoryId"), QStringLiteral("c1")}});
    if (!typedTitle.isNull()) {
        // Going through "x" makes the empty row a real edit, from "x" to "", rather than setting
        // an empty title to the value it already has.
        form.editTitle(QStringLiteral("x"));
        form.editTitle(typedTitle);
    }

    // The surrounding spaces must not reach the library: the stored address is compared below with
    // the bare one.
    form.setUrl(QStringLiteral("  ") + f.url(QStringLiteral("/titled")) + QStringLiteral(" "));
    // Half a second after the change the server must not have been asked yet. A pause shortened to
    // less than this fails here.
    pass(500);
    QCOMPARE(f.pageRequests(QStringLiteral("/titled")), 0);
    QVERIFY(!form.fetching());
    QVERIFY(waitForLookup(form));

    QCOMPARE(f.pageRequests(QStringLiteral("/titled")), 1);
    QCOMPARE(form.title(), expectedTitle);
    // The website name takes the page title in every row, including those where the form's own
    // title is the user's.
    QCOMPARE(form.websiteName(), QStringLiteral("Page Title"));
    QVERIFY(!form.faviconPath().isEmpty());
    QCOMPARE(form.metadata().faviconUrl, std::optional<QString>(f.url(QStringLiteral("/icon.png"))));

    // Saving writes the fields and what the lookup found.
    if (expectedTitle.isEmpty())
        form.editTitle(QStringLiteral("Named later"));
    QSignalSpy saved(&form, &LinkFormController::saved);
    form.save();
    // wait() counts signals emitted after it is called, so this also relies on save() returning
    // before the signal is sent.
    QVERIFY(saved.wait(5000));
    const LinkList list = f.inCategory(QStringLiteral("c1"));
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].url, f.url(QStringLiteral("/titled")));
    // The row whose title stayed empty was given a name before saving, since the form refuses to
    // save without a title.
    QCOMPARE(list[0].title, expectedTitle.isEmpty() ? QStringLiteral("Named later") : expectedTitle);
    QCOMPARE(list[0].websiteName, std::optional<QString>(QStringLiteral("Page Title")));
    QCOMPARE(list[0].faviconPath, std::optional<QString>(form.faviconPath()));
    QCOMPARE(list[0].faviconUrl, form.metadata().faviconUrl);
}

void TstLinkForm::lookupWaitsForTheLastChange()
{
    Fixture f;
    LinkFormController form(f.service, f.metadata);
    form.load(QVariantMap{{QStringLiteral("categoryId"), QStringLiteral("c1")}});
    // Keystrokes closer together than the pause restart it: one lookup, for
    // the final text.
    const QString target = f.url(QStringLiteral("/titled"));
    // Seven changes, 200 ms apart: the first text ends in the slash of "/titled", the next in
    // "/t", and so on up to the whole address. A lookup for one of the shorter texts would show up
    // in the total request count below.
    for (int i = target.size() - 6; i <= target.size(); ++i) {
        form.setUrl(target.left(i));
        pass(200);
    }
    QVERIFY(waitForLookup(form));
    QCOMPARE(f.server.requests().size(), 2); // the page and its icon
    QCOMPARE(f.pageRequests(QStringLiteral("/titled")), 1);

    // The same address again, with metadata in hand, is not looked up again.
    form.setUrl(target + QStringLiteral(" "));
    // The new text differs by its trailing space, so the form has to compare trimmed addresses for
    // this to cause no request.
    pass(1000);
    QCOMPARE(f.pageRequests(QStringLiteral("/titled")), 1);
    QCOMPARE(form.websiteName(), QStringLiteral("Page Title"));
}

void TstLinkForm::clearedOrUnlaunchableUrl()
{
    Fixture f;
    LinkFormController form(f.service, f.metadata);
    form.load(QVariantMap{{QStringLiteral("categoryId"), QStringLiteral("c1")}});
    form.setUrl(f.url(QStringLiteral("/titled")));
    QVERIFY(waitForLookup(form));
    // A copy taken now, to compare with after the form's metadata may have changed.
    const LinkMetadata found = form.metadata();
    QVERIFY(found.websiteName);

    // Text that cannot be opened keeps what was found and asks nobody.
    const QString unlaunchable = QStringLiteral("/only/a/path");
    // Checks the premise of this step: if the helper accepted this text, the checks below would be
    // testing something else.
    QVERIFY(!toLaunchUri(unlaunchable));
    // Counts requests for all paths, so that a lookup of an unexpected address would be noticed
    // too.
    const auto requestsBefore = f.server.requests().size();
    form.setUrl(unlaunchable);
    pass(1000);
    QCOMPARE(form.metadata(), found);
    QVERIFY(!form.fetching());
    QCOMPARE(f.server.requests().size(), requestsBefore);

    // An emptied field empties the metadata after the pause, not before.
    form.setUrl(QStringLiteral("   "));
    // Whitespace counts as an emptied field, and 400 ms is still within the pause, so the old
    // metadata has to be there. The wait that follows then allows two seconds for it to go.
    pass(400);
    QCOMPARE(form.metadata(), found);
    QVERIFY(TestAsync::waitUntil([&] { return form.metadata().isEmpty(); }, 2000));
    QCOMPARE(f.server.requests().size(), requestsBefore);
    // The title the lookup filled stays; only the metadata goes.
    QCOMPARE(form.title(), QStringLiteral("Page Title"));
}

void TstLinkForm::lateResultsAreDropped_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("saved while the lookup runs") << QStringLiteral("save");
    QTest::newRow("form closed") << QStringLiteral("close");
    QTest::newRow("address changed meanwhile") << QStringLiteral("change");
}

// Each row interrupts a running lookup in a different way, then waits past the slow answer and
// checks that neither the title nor the metadata took anything from it.
void TstLinkForm::lateResultsAreDropped()
{
    QFETCH(QString, how);
    Fixture f;
    LinkFormController form(f.service, f.metadata);
    form.load(QVariantMap{{QStringLiteral("categoryId"), QStringLiteral("c1")}});
    form.setUrl(f.url(QStringLiteral("/slow")));
    QVERIFY(TestAsync::waitUntil([&] { return form.fetching(); }, 2000));
    // fetching() alone does not show that the request has left. Once the server has seen it, an
    // answer is certain to be on its way when the form is interrupted.
    QVERIFY(TestAsync::waitUntil([&] { return f.pageRequests(QStringLiteral("/slow")) == 1; }, 2000));

    if (how == QLatin1String("save")) {
        // The form closes as soon as the link is written, as the screen does.
        connect(&form, &LinkFormController::saved, &form, &LinkFormController::close);
        // The lookup has not filled a title yet, and a save without one would be refused.
        form.editTitle(QStringLiteral("Typed"));
        QSignalSpy saved(&form, &LinkFormController::saved);
        form.save();
        QVERIFY(saved.wait(3000));
    } else if (how == QLatin1String("close")) {
        form.close();
    } else {
        // This address cannot be opened and so starts no lookup of its own. A website name or
        // title that turned up later could therefore have come from the slow page alone.
        form.setUrl(QStringLiteral("/only/a/path"));
    }
    // Long enough for the slow page to answer.
    pass(1800);

    QVERIFY(!form.metadata().websiteName);
    // An answer that was let through would show as "Slow Page" in the rows where no title was
    // typed.
    QCOMPARE(form.title(), how == QLatin1String("save") ? QStringLiteral("Typed") : QString());
    if (how == QLatin1String("save")) {
        // The empty metadata that the lookup's start left is what was saved.
        const LinkList list = f.inCategory(QStringLiteral("c1"));
        // Checked in the library as well as in the form, because a late answer could also have
        // been written to the saved link.
        QCOMPARE(list.size(), 1);
        QVERIFY(!list[0].websiteName);
        QVERIFY(!list[0].faviconPath);
        QVERIFY(!list[0].faviconUrl);
    }
}

void TstLinkForm::editKeepsTitleAndStoresWhatTheLookupFound_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<std::optional<QString>>("websiteName");
    QTest::addColumn<bool>("hasIcon");
    QTest::newRow("page found") << QStringLiteral("/other") << std::optional<QString>(QStringLiteral("Other Page")) << true;
    // A failed lookup is expected to leave the link without a website name or icon, not with those
    // of the previous address.
    QTest::newRow("page missing") << QStringLiteral("/missing") << std::optional<QString>() << false;
}

void TstLinkForm::editKeepsTitleAndStoresWhatTheLookupFound()
{
    QFETCH(QString, path);
    QFETCH(std::optional<QString>, websiteName);
    QFETCH(bool, hasIcon);
    Fixture f;
    Link old = Fixtures::link(QStringLiteral("l1"), QStringLiteral("c1"), QStringLiteral("My title"),
                              f.url(QStringLiteral("/titled")));
    // These old values differ from what either page yields, so any that survive the save can be
    // recognised.
    old.websiteName = QStringLiteral("Old site");
    old.faviconUrl = QStringLiteral("https://old.example/favicon.ico");
    old.faviconPath = QStringLiteral("/somewhere/old.example.img");
    old.isFavorite = true;
    f.add(old);

    LinkFormController form(f.service, f.metadata);
    // The "link" key opens the form for editing an existing link, while "categoryId" alone, as in
    // the tests above, opens it for a new one.
    form.load(QVariantMap{{QStringLiteral("link"), LinkVariantMap::fromLink(old)}});
    QVERIFY(form.editing());
    QCOMPARE(form.websiteName(), QStringLiteral("Old site"));
    QVERIFY(form.favorite());

    form.setUrl(f.url(path));
    QVERIFY(waitForLookup(form));
    // The title was not edited in this form, yet the lookup must leave it alone: a title loaded
    // with the link counts as chosen, unlike the blank title of a new link.
    QCOMPARE(form.title(), QStringLiteral("My title"));

    // The stored link is a favorite, so the change to false shows that an edit writes the flag in
    // that direction as well.
    form.setFavorite(false);
    QSignalSpy saved(&form, &LinkFormController::saved);
    form.save();
    QVERIFY(saved.wait(5000));
    const std::optional<Link> stored = f.stored(QStringLiteral("l1"));
    QVERIFY(stored);
    QCOMPARE(stored->title, QStringLiteral("My title"));
    QCOMPARE(stored->url, f.url(path));
    QCOMPARE(stored->isFavorite, false);
    QCOMPARE(stored->websiteName, websiteName);
    QCOMPARE(stored->faviconPath.has_value(), hasIcon);
    QCOMPARE(stored->faviconUrl.has_value(), hasIcon);
    // Covers what has_value() cannot: in the "page found" row a stale path would also count as
    // present.
    QVERIFY(stored->faviconPath != old.faviconPath);
}

void TstLinkForm::description_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<QString>>("expected");
    QTest::newRow("create, blank") << false << QStringLiteral("  \n ") << std::optional<QString>();
    QTest::newRow("create, text trimmed") << false << QStringLiteral(" Notes ") << std::optional<QString>(QStringLiteral("Notes"));
    // An empty optional and one holding an empty string are unequal, so blank text has two
    // different results: no description for a new link, an empty one for an edited link.
    QTest::newRow("edit, blank kept empty") << true << QStringLiteral("   ") << std::optional<QString>(QString(""));
    QTest::newRow("edit, text trimmed") << true << QStringLiteral(" Notes\n") << std::optional<QString>(QStringLiteral("Notes"));
}

void TstLinkForm::description()
{
    QFETCH(bool, edit);
    QFETCH(QString, typed);
    QFETCH(std::optional<QString>, expected);
    Fixture f;
    LinkFormController form(f.service, f.metadata);
    if (edit) {
        Link old = Fixtures::link(QStringLiteral("l1"), QStringLiteral("c1"), QStringLiteral("Kept"));
        old.description = QStringLiteral("Before");
        f.add(old);
        form.load(QVariantMap{{QStringLiteral("link"), LinkVariantMap::fromLink(old)}});
        QCOMPARE(form.description(), QStringLiteral("Before"));
    } else {
        form.load(QVariantMap{{QStringLiteral("categoryId"), QStringLiteral("c1")}});
        // Avoids a lookup during the test. It also shows that saving asks for a non-empty address,
        // not for one that can be opened.
        form.setUrl(QStringLiteral("/only/a/path"));
        form.editTitle(QStringLiteral("Created"));
    }
    form.setDescription(typed);
    QSignalSpy saved(&form, &LinkFormController::saved);
    form.save();
    QVERIFY(saved.wait(3000));
    const LinkList list = f.inCategory(QStringLiteral("c1"));
    // Holds for both kinds of row: creating adds the one link, and editing must replace "l1"
    // rather than add a second.
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].description, expected);
    QCOMPARE(list[0].description.has_value(), expected.has_value());
}

void TstLinkForm::emptyFieldsStopTheSave()
{
    Fixture f;
    LinkFormController form(f.service, f.metadata);
    form.load(QVariantMap{{QStringLiteral("categoryId"), QStringLiteral("c1")}});
    QSignalSpy saved(&form, &LinkFormController::saved);

    // Spaces alone count as an empty title. The URL is never set in this test, so its error is
    // expected on both attempts.
    form.editTitle(QStringLiteral("   "));
    form.save();
    // Read straight after save(), without processing events: the fields are checked before
    // anything asynchronous begins.
    QCOMPARE(form.titleError(), QStringLiteral("Title can't be empty"));
    QCOMPARE(form.urlError(), QStringLiteral("URL can't be empty"));

    // Each error stays until the next attempt, which re-checks both fields.
    form.editTitle(QStringLiteral("Has a title"));
    QCOMPARE(form.titleError(), QStringLiteral("Title can't be empty"));
    form.save();
    QCOMPARE(form.titleError(), QString());
    QCOMPARE(form.urlError(), QStringLiteral("URL can't be empty"));
    // Gives a wrongly started save time to finish, so the checks for no signal and no stored link
    // mean something.
    pass(100);
    QVERIFY(!form.saving());
    QCOMPARE(saved.count(), 0);
    QCOMPARE(f.inCategory(QStringLiteral("c1")).size(), 0);
}

void TstLinkForm::duplicateAsksFirst()
{
    Fixture f;
    // Stored with an upper-case scheme and a trailing slash: the same address.
    const QString address = f.url(QStringLiteral("/titled"));
    const QString stored = QStringLiteral("HTTP") + address.mid(4) + QStringLiteral("/");
    f.add(Fixtures::link(QStringLiteral("l1"), QStringLiteral("c1"), QStringLiteral("First"), stored));
    LinkFormController form(f.service, f.metadata);
    form.load(QVariantMap{{QStringLiteral("categoryId"), QStringLiteral("c1")}});
    QSignalSpy asked(&form, &LinkFormController::duplicateFound);
    QSignalSpy saved(&form, &LinkFormController::saved);
    form.setUrl(address);
    // With a title in place the save passes the field checks and reaches the duplicate question
    // without waiting for a lookup.
    form.editTitle(QStringLiteral("Second"));

    form.save();
    QVERIFY(asked.wait(3000));
    QVERIFY(form.awaitingDuplicateAnswer());
    // While the question is open the form is not counted as saving. awaitingDuplicateAnswer() is
    // the separate state that tells a second save to do nothing.
    QVERIFY(!form.saving());
    // Saving again while the question is open asks nothing more.
    form.save();
    pass(100);
    QCOMPARE(asked.count(), 1);

    // "Cancel": nothing written, the form stays usable.
    form.answerDuplicate(false);
    pass(100);
    QVERIFY(!form.saving());
    QCOMPARE(saved.count(), 0);
    QCOMPARE(f.inCategory(QStringLiteral("c1")).size(), 1);

    // Asked again; "Add anyway" adds the second copy.
    form.save();
    // The spy already holds the first question, but wait() needs a new signal, so this proves that
    // cancelling did not silence later questions.
    QVERIFY(asked.wait(3000));
    form.answerDuplicate(true);
    QVERIFY(saved.wait(3000));
    const LinkList list = f.inCategory(QStringLiteral("c1"));
    // Both links are in the same category with the same address, so the answer overrides the
    // duplicate check instead of replacing the stored link.
    QCOMPARE(list.size(), 2);

    // The same address from another category is no duplicate there.
    LinkFormController other(f.service, f.metadata);
    other.load(QVariantMap{{QStringLiteral("categoryId"), QStringLiteral("c2")}});
    QSignalSpy otherAsked(&other, &LinkFormController::duplicateFound);
    QSignalSpy otherSaved(&other, &LinkFormController::saved);
    other.setUrl(address);
    other.editTitle(QStringLiteral("Third"));
    other.save();
    QVERIFY(otherSaved.wait(3000));
    // By now "c1" holds two links with this address, and saving to "c2" still raises no question:
    // the check looks at the target category alone.
    QCOMPARE(otherAsked.count(), 0);
}

void TstLinkForm::domainErrorKeepsTheFormOpen()
{
    Fixture f;
    LinkFormController form(f.service, f.metadata);
    // The fixture has no category "gone". The form loads it without complaint, and the error comes
    // from the save.
    form.load(QVariantMap{{QStringLiteral("categoryId"), QStringLiteral("gone")}});
    form.setUrl(QStringLiteral("/only/a/path"));
    form.editTitle(QStringLiteral("Title"));
    QSignalSpy failed(&form, &LinkFormController::failed);
    QSignalSpy saved(&form, &LinkFormController::saved);
    form.save();
    QVERIFY(failed.wait(3000));
    // The first argument of the first failed signal is the message text.
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Target category not found."));
    // The form has to leave its saving state after an error and keep what was typed, so that the
    // user can try again.
    QVERIFY(!form.saving());
    QCOMPARE(saved.count(), 0);
    QCOMPARE(form.title(), QStringLiteral("Title"));

    // An edit of a link that went away reports the missing link.
    LinkFormController edit(f.service, f.metadata);
    // This link is built in memory and never added to the library, so the form opens normally and
    // the save is what finds it missing.
    edit.load(QVariantMap{{QStringLiteral("link"), LinkVariantMap::fromLink(Fixtures::link(
                                                       QStringLiteral("nope"), QStringLiteral("c1"), QStringLiteral("T")))}});
    QSignalSpy editFailed(&edit, &LinkFormController::failed);
    edit.save();
    QVERIFY(editFailed.wait(3000));
    QCOMPARE(editFailed.at(0).at(0).toString(), QStringLiteral("Link \"nope\" not found."));
    QVERIFY(!edit.saving());
}

void TstLinkForm::quickEditUpdatesThenMovesOnlyWhenChanged_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::newRow("same category") << QStringLiteral("c1");
    QTest::newRow("other category") << QStringLiteral("c2");
    QTest::newRow("category gone") << QStringLiteral("gone");
}

void TstLinkForm::quickEditUpdatesThenMovesOnlyWhenChanged()
{
    QFETCH(QString, chosen);
    Fixture f;
    Link old = Fixtures::link(QStringLiteral("l1"), QStringLiteral("c1"), QStringLiteral("Old"));
    old.description = QStringLiteral("Keep me");
    f.add(old);
    // Declared before the service because the clock lambda keeps a reference to it. The setup
    // above writes through the repository, not this service, so it does not advance the count.
    int step = 0;
    // The clock counts calls, so the stored time shows how many writes ran.
    LinkService counting{*f.lib.db, f.links, f.categories,
                         [&step] { return Instant::fromUtc(2025, 1, 1).plusSeconds(++step); }, [] { return QString(); }};
    LinkQuickEditController sheet(counting, f.categories);
    sheet.load(LinkVariantMap::fromLink(old));
    // The category name arrives some time after load() returns, so it has to be waited for rather
    // than read at once.
    QVERIFY(TestAsync::waitUntil([&] { return sheet.categoryName() == QLatin1String("Reading"); }));

    // An empty title is refused before anything is written; typing clears it.
    sheet.setTitle(QStringLiteral("  "));
    sheet.save();
    QCOMPARE(sheet.titleError(), QStringLiteral("Title can't be empty"));
    QVERIFY(!sheet.saving());
    sheet.setTitle(QStringLiteral(" New "));
    QCOMPARE(sheet.titleError(), QString());

    sheet.setFavorite(true);
    // Choosing a category writes nothing yet. Even the missing one is accepted here and refused
    // during the save.
    sheet.chooseCategory(chosen);
    QSignalSpy saved(&sheet, &LinkQuickEditController::saved);
    QSignalSpy failed(&sheet, &LinkQuickEditController::failed);
    sheet.save();
    // Waits for either outcome, so the failing row ends promptly. Comparing counts also works if
    // the signal came before this line, which wait() would miss.
    QVERIFY(TestAsync::waitUntil([&] { return saved.count() + failed.count() > 0; }));

    const std::optional<Link> stored = f.stored(QStringLiteral("l1"));
    // The update came first and is kept even when the move fails.
    QCOMPARE(stored->title, QStringLiteral("New"));
    QCOMPARE(stored->isFavorite, true);
    // The address and the description were not changed in the sheet, so the update has to carry
    // them over from the loaded link.
    QCOMPARE(stored->url, old.url);
    QCOMPARE(stored->description, old.description);
    if (chosen == QLatin1String("gone")) {
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Target category not found."));
        QVERIFY(!sheet.saving());
        // A failed move leaves the link where it was, although its new title and favorite flag are
        // already stored.
        QCOMPARE(stored->categoryId, QStringLiteral("c1"));
        return;
    }
    QCOMPARE(saved.count(), 1);
    QCOMPARE(stored->categoryId, chosen);
    // One write without a move, two with one.
    QCOMPARE(step, chosen == QLatin1String("c1") ? 1 : 2);
    // The clock advances before it answers, so the first write is stamped one second after the
    // start and a following move two. With "c2" the stored time is thus the move's, not the
    // update's.
    QCOMPARE(stored->updatedAt, Instant::fromUtc(2025, 1, 1).plusSeconds(step));
}

// Supplies main() with an application object, whose event loop the timers and network replies
// need. The moc include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstLinkForm)
#include "tst_link_form.moc"

// Navigation: the redirect rules as a table, then the router that applies them
// to its stacks as the watched states change.

#include "app/app_lock_status.h"
#include "app/pending_capture_status.h"
#include "app/redirect_rules.h"
#include "app/route_table.h"
#include "app/router.h"
#include "app/startup_task.h"
#include "support/async_test.h"

#include <QSignalSpy>
#include <QTest>

class TstRouter : public QObject {
    Q_OBJECT

private slots:
    void redirect_data();
    void redirect();
    void resolveFollowsChains_data();
    void resolveFollowsChains();
    void routeMatching_data();
    void routeMatching();
    void namedLocations();

    void startsOnSplashAndMovesHomeWhenStartupEnds();
    void navigationDuringStartupLandsOnSplash();
    void lockRoundTripKeepsTheLocation();
    void pendingCaptureWinsOverFromAfterUnlock();
    void captureHoldsUntilCleared();
    void branchStacksAndReselection();
    void pushOverShellAndPop();
    void unknownLocationShowsNotFound();

private:
    // One router with its three sources. The router is declared last and so destroyed first, while
    // the states it watches still exist.
    struct Harness {
        StartupTask startup{nullptr};
        AppLockStatus lock;
        PendingCaptureStatus capture;
        Router router;
        Harness()
        {
            // Takes away the minimum time for start-up, so the tests do not wait for it.
            startup.setMinimumDurationMs(0);
            // The sources are connected before start-up runs, so the router stands on the splash
            // page until finishStartup() is called.
            router.setSources(&startup, &lock, &capture);
        }
        void finishStartup()
        {
            startup.start();
            // Start-up ends through the event loop, so this waits for running() to turn false. By
            // then the router has already applied its rules.
            QVERIFY(TestAsync::waitUntil([this] { return !startup.running(); }));
        }
    };
};

// The rows fix the order of the rules: starting comes before locked, locked before a pending
// capture, and only then do the root and a lock page that is no longer needed send the user on.
void TstRouter::redirect_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("starting");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<QString>("expected"); // empty: stay

    QTest::newRow("starting: root stays") << "/" << true << false << false << "";
    QTest::newRow("starting: home goes to root") << "/home" << true << false << false << "/";
    // All three states are set at once and the root still wins. The lock and the capture get their
    // turn when start-up is over.
    QTest::newRow("starting beats lock and capture") << "/lock" << true << true << true << "/";
    // The root is no place worth coming back to, so the lock page gets no "from"; after unlocking,
    // the default is /home.
    QTest::newRow("locked: root goes to lock without from") << "/" << false << true << false << "/lock";
    // Already on the lock page, with its "from" kept as it is. A redirect here would wrap the lock
    // page's own address in another "from".
    QTest::newRow("locked: lock stays") << "/lock?from=%2Fhome" << false << true << false << "";
    QTest::newRow("locked: category encodes from")
        << "/home/category/abc" << false << true << false << "/lock?from=%2Fhome%2Fcategory%2Fabc";
    // The characters ?, = and & are encoded as %3F, %3D and %26. Left bare, "&y=2" would be read
    // as a second parameter of /lock and be lost from the saved place.
    QTest::newRow("locked: query is part of from")
        << "/usage/most-used?x=1&y=2" << false << true << false << "/lock?from=%2Fusage%2Fmost-used%3Fx%3D1%26y%3D2";
    QTest::newRow("locked: spaces and unicode encoded")
        << "/home/category/a b\u00e9" << false << true << false << "/lock?from=%2Fhome%2Fcategory%2Fa%20b%C3%A9";
    // While locked, even the capture page gives way, and it is remembered in "from" like other
    // places.
    QTest::newRow("locked: capture waits behind lock") << "/capture" << false << true << true << "/lock?from=%2Fcapture";
    QTest::newRow("unlocked on lock: from decoded")
        << "/lock?from=%2Fhome%2Fcategory%2Fabc" << false << false << false << "/home/category/abc";
    QTest::newRow("unlocked on lock: empty from ignored") << "/lock?from=" << false << false << false << "/home";
    QTest::newRow("unlocked on lock: no from") << "/lock" << false << false << false << "/home";
    // The saved place is given up here: the capture goes first and /settings is not returned to
    // afterwards.
    QTest::newRow("unlocked on lock: capture before from")
        << "/lock?from=%2Fsettings" << false << false << true << "/capture";
    QTest::newRow("capture pulls from anywhere") << "/settings" << false << false << true << "/capture";
    // The stopping point of the capture rule. Without it the page would redirect to itself.
    QTest::newRow("capture stays on capture") << "/capture" << false << false << true << "";
    QTest::newRow("root goes home") << "/" << false << false << false << "/home";
    QTest::newRow("root with query is still root") << "/?a=1" << false << false << false << "/home";
    QTest::newRow("other locations stay") << "/dashboard" << false << false << false << "";
    // The redirect rules do not judge whether a place exists. That is left to the route table,
    // which answers "notFound".
    QTest::newRow("unknown locations stay") << "/nowhere" << false << false << false << "";
}

void TstRouter::redirect()
{
    QFETCH(QString, location);
    QFETCH(bool, starting);
    QFETCH(bool, locked);
    QFETCH(bool, pending);
    QFETCH(QString, expected);
    const auto result = RedirectRules::redirect(location, RedirectState{starting, locked, pending});
    // No redirect comes back as an empty optional and is turned into the empty string that the
    // table uses for "stay".
    QCOMPARE(result.value_or(QString()), expected);
}

// redirect() gives a single step; resolve() goes on until no rule applies. These rows need the
// final place, not the first step.
void TstRouter::resolveFollowsChains_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<QString>("expected");
    QTest::newRow("root to home") << "/" << false << false << "/home";
    // Two steps: the lock page hands back "/", and the root then goes to /home.
    QTest::newRow("lock from root back to home") << "/lock?from=%2F" << false << false << "/home";
    // The saved place is the lock page itself. The first step gives /lock without a "from", the
    // second gives /home, so the chain ends.
    QTest::newRow("lock from lock") << "/lock?from=%2Flock" << false << false << "/home";
    QTest::newRow("locked root") << "/" << true << false << "/lock";
    QTest::newRow("from with pending capture") << "/lock?from=%2Fdashboard" << false << true << "/capture";
}

void TstRouter::resolveFollowsChains()
{
    QFETCH(QString, location);
    QFETCH(bool, locked);
    QFETCH(bool, pending);
    QFETCH(QString, expected);
    QCOMPARE(RedirectRules::resolve(location, RedirectState{false, locked, pending}), expected);
}

// Branches 0, 1 and 2 are Home, Dashboard and Settings. A branch of -1 marks a page outside them,
// and an unknown place as well.
void TstRouter::routeMatching_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("branch");
    QTest::addColumn<QString>("param");
    QTest::newRow("splash") << "/" << "splash" << -1 << "";
    QTest::newRow("home") << "/home" << "home" << 0 << "";
    QTest::newRow("category") << "/home/category/abc" << "category" << 0 << "abc";
    // Parameters are decoded after matching, so the caller gets the text and not its encoded form.
    QTest::newRow("category decoded") << "/home/category/a%20b" << "category" << 0 << "a b";
    // An empty id does not match the category route, nor does the address fall back to Home.
    QTest::newRow("category without id") << "/home/category/" << "notFound" << -1 << "";
    QTest::newRow("dashboard") << "/dashboard" << "dashboard" << 1 << "";
    QTest::newRow("settings") << "/settings" << "settings" << 2 << "";
    // The query plays no part in choosing the route.
    QTest::newRow("lock with query") << "/lock?from=%2Fhome" << "lock" << -1 << "";
    QTest::newRow("usage list") << "/usage/most-used" << "usageList" << -1 << "most-used";
    QTest::newRow("category form") << "/category-form" << "categoryForm" << -1 << "";
    // Matching is exact: /home/ is a different place from /home.
    QTest::newRow("trailing slash") << "/home/" << "notFound" << -1 << "";
    QTest::newRow("unknown") << "/nowhere" << "notFound" << -1 << "";
}

void TstRouter::routeMatching()
{
    QFETCH(QString, location);
    QFETCH(QString, name);
    QFETCH(int, branch);
    QFETCH(QString, param);
    const RouteMatch m = RouteTable::match(location);
    QCOMPARE(m.name, name);
    QCOMPARE(m.branch, branch);
    // A category carries its parameter as "id", a usage list as "list". The nested default takes
    // whichever is there and gives an empty string when neither is.
    const QString value = m.params.value(QStringLiteral("id"), m.params.value(QStringLiteral("list"))).toString();
    QCOMPARE(value, param);
}

void TstRouter::namedLocations()
{
    // The slash inside the id is encoded, so the id stays one segment of the path and can be
    // matched again as a whole.
    QCOMPARE(RouteTable::locationFor(QStringLiteral("category"), {{QStringLiteral("id"), QStringLiteral("a/b")}}),
             QStringLiteral("/home/category/a%2Fb"));
    QCOMPARE(RouteTable::locationFor(QStringLiteral("category")), QString()); // id is required
    QCOMPARE(RouteTable::locationFor(QStringLiteral("search")), QStringLiteral("/search"));
    QCOMPARE(RouteTable::locationFor(QStringLiteral("usageList"), {{QStringLiteral("list"), QStringLiteral("most-used")}}),
             QStringLiteral("/usage/most-used"));
    QStringList names;
    for (const auto &r : RouteTable::routes())
        names << r.name;
    // Pins the names and their order, so adding, renaming or moving a route means changing this
    // list too. "notFound" is not among them, although match() returns it.
    QCOMPARE(names, QStringList({"splash", "capture", "lock", "home", "category", "dashboard", "settings",
                                 "categoryForm", "linkForm", "search", "favorites", "trash", "duplicates",
                                 "usageList", "linkCheck", "privacy"}));
}

void TstRouter::startsOnSplashAndMovesHomeWhenStartupEnds()
{
    Harness h;
    QCOMPARE(h.router.location(), QStringLiteral("/"));
    QCOMPARE(h.router.pages()->nameAt(0), QStringLiteral("splash"));
    // Attached after the router was built, so only the changes caused by the end of start-up are
    // counted.
    QSignalSpy changes(&h.router, &Router::changeCountChanged);
    h.finishStartup();
    QCOMPARE(h.router.location(), QStringLiteral("/home"));
    QVERIFY(h.router.shellOnTop());
    // Home takes the place of the splash page and is not pushed on top of it, so there is nothing
    // to go back to.
    QCOMPARE(h.router.pages()->count(), 1);
    // The move from splash to home must be announced once, with no stop in between.
    QCOMPARE(changes.count(), 1);
}

void TstRouter::navigationDuringStartupLandsOnSplash()
{
    Harness h;
    h.router.go(QStringLiteral("/dashboard"));
    QCOMPARE(h.router.location(), QStringLiteral("/"));
    // A push goes through the same rules as go(). It ends on the root, and the page count below
    // shows that no second splash page is stacked up.
    h.router.pushNamed(QStringLiteral("search"));
    QCOMPARE(h.router.location(), QStringLiteral("/"));
    QCOMPARE(h.router.pages()->count(), 1);
}

void TstRouter::lockRoundTripKeepsTheLocation()
{
    Harness h;
    h.finishStartup();
    h.router.pushNamed(QStringLiteral("category"), {{QStringLiteral("id"), QStringLiteral("abc")}});
    QCOMPARE(h.router.location(), QStringLiteral("/home/category/abc"));
    // The checks follow without an event loop in between, so the router must react within the
    // setLocked() call itself.
    h.lock.setLocked(true);
    QCOMPARE(h.router.location(), QStringLiteral("/lock?from=%2Fhome%2Fcategory%2Fabc"));
    QVERIFY(!h.router.shellOnTop());
    h.lock.setLocked(false);
    QCOMPARE(h.router.location(), QStringLiteral("/home/category/abc"));
    // The Home branch still holds its root and the category: locking covered the stack and did not
    // rebuild it.
    QCOMPARE(h.router.branch(0)->count(), 2);

    // While locked every navigation lands on the lock screen, remembering
    // where it was headed.
    h.lock.setLocked(true);
    h.router.goNamed(QStringLiteral("settings"));
    QCOMPARE(h.router.location(), QStringLiteral("/lock?from=%2Fsettings"));
    h.lock.setLocked(false);
    QCOMPARE(h.router.location(), QStringLiteral("/settings"));

    // Locked at start-up: lock without "from", then home.
    Harness fresh;
    fresh.lock.setLocked(true);
    fresh.finishStartup();
    // The lock arrived while the router was still on the root, so there is no place to remember.
    QCOMPARE(fresh.router.location(), QStringLiteral("/lock"));
    fresh.lock.setLocked(false);
    QCOMPARE(fresh.router.location(), QStringLiteral("/home"));
}

void TstRouter::pendingCaptureWinsOverFromAfterUnlock()
{
    Harness h;
    h.finishStartup();
    h.router.goNamed(QStringLiteral("dashboard"));
    h.lock.setLocked(true);
    // A capture that arrives while locked does not move the router; only unlocking lets it
    // through.
    h.capture.setPending(true);
    QCOMPARE(h.router.location(), QStringLiteral("/lock?from=%2Fdashboard"));
    h.lock.setLocked(false);
    // The remembered /dashboard loses to the capture, as in the rule table.
    QCOMPARE(h.router.location(), QStringLiteral("/capture"));
}

void TstRouter::captureHoldsUntilCleared()
{
    Harness h;
    h.finishStartup();
    h.capture.setPending(true);
    QCOMPARE(h.router.location(), QStringLiteral("/capture"));
    h.router.goNamed(QStringLiteral("settings"));
    // The navigation is pulled back as long as the capture is pending.
    QCOMPARE(h.router.location(), QStringLiteral("/capture"));
    h.capture.setPending(false);
    // Clearing the state does not navigate by itself. It only lifts the rule, and the page stays
    // until someone moves on.
    QCOMPARE(h.router.location(), QStringLiteral("/capture"));
    h.router.goNamed(QStringLiteral("home"));
    QCOMPARE(h.router.location(), QStringLiteral("/home"));
}

void TstRouter::branchStacksAndReselection()
{
    Harness h;
    h.finishStartup();
    h.router.pushNamed(QStringLiteral("category"), {{QStringLiteral("id"), QStringLiteral("a")}});
    h.router.pushNamed(QStringLiteral("category"), {{QStringLiteral("id"), QStringLiteral("b")}});
    // The stack is now root, a, b, so index 1 is category a. Its key identifies the entry itself,
    // which a location could not do.
    const quint64 keyOfA = h.router.branch(0)->entries().at(1).key;
    QCOMPARE(h.router.branch(0)->count(), 3);

    h.router.selectBranch(1);
    QCOMPARE(h.router.location(), QStringLiteral("/dashboard"));
    h.router.selectBranch(0);
    // Coming back to a branch shows the top of its stack, which was kept while another branch was
    // current.
    QCOMPARE(h.router.location(), QStringLiteral("/home/category/b"));
    QCOMPARE(h.router.branch(0)->entries().at(1).key, keyOfA); // the same screens, not new ones

    // Selecting the current destination drops what was pushed on it.
    h.router.selectBranch(0);
    QCOMPARE(h.router.location(), QStringLiteral("/home"));
    QCOMPARE(h.router.branch(0)->count(), 1);

    // "go" to a category replaces the Home stack by root + category.
    h.router.selectBranch(2);
    // Called from Settings, so it also has to switch the current branch to Home. The categories
    // pushed earlier are gone by now; the root is put under the new one so that there is a way
    // back.
    h.router.goNamed(QStringLiteral("category"), {{QStringLiteral("id"), QStringLiteral("z")}});
    QCOMPARE(h.router.currentBranch(), 0);
    QCOMPARE(h.router.branch(0)->locationAt(0), QStringLiteral("/home"));
    QCOMPARE(h.router.branch(0)->locationAt(1), QStringLiteral("/home/category/z"));
}

void TstRouter::pushOverShellAndPop()
{
    Harness h;
    h.finishStartup();
    h.router.selectBranch(1);
    // Search belongs to no branch, so it lies over the shell as a page of its own and the
    // Dashboard branch below is left alone.
    h.router.pushNamed(QStringLiteral("search"));
    QCOMPARE(h.router.location(), QStringLiteral("/search"));
    QVERIFY(!h.router.shellOnTop());
    QVERIFY(h.router.canPop());
    QVERIFY(h.router.pop());
    QCOMPARE(h.router.location(), QStringLiteral("/dashboard"));
    // Only the shell and the root of its branch are left. pop() then returns false and changes
    // nothing.
    QVERIFY(!h.router.pop());

    const QVariantMap args{{QStringLiteral("categoryId"), QStringLiteral("c1")}};
    h.router.pushNamed(QStringLiteral("linkForm"), {}, args);
    // The arguments travel with the entry as "extra" and do not appear in its location. The empty
    // map in the call above stands for the route's own parameters.
    QCOMPARE(h.router.pages()->entries().last().extra.toMap(), args);
    h.router.pop();
    // Going to a full-window route replaces the pages; the branches keep their stacks.
    h.router.selectBranch(0);
    h.router.pushNamed(QStringLiteral("category"), {{QStringLiteral("id"), QStringLiteral("x")}});
    h.router.goNamed(QStringLiteral("trash"));
    // The trash page has replaced the shell in the page stack instead of covering it, hence a
    // single entry.
    QCOMPARE(h.router.pages()->count(), 1);
    h.router.goNamed(QStringLiteral("dashboard"));
    // The current branch is Dashboard at this point, so this returns to Home's kept stack.
    // Selecting Home while it was current would have cut the stack back to its root.
    h.router.selectBranch(0);
    QCOMPARE(h.router.location(), QStringLiteral("/home/category/x"));
}

void TstRouter::unknownLocationShowsNotFound()
{
    Harness h;
    h.finishStartup();
    h.router.go(QStringLiteral("/no/such/place"));
    // The place keeps its address through the redirect rules and gets its name from the route
    // table.
    QCOMPARE(h.router.currentName(), QStringLiteral("notFound"));
    // The router can leave the unknown page: with start-up over, the root leads on to /home.
    h.router.go(QStringLiteral("/"));
    QCOMPARE(h.router.location(), QStringLiteral("/home"));
}

// The router and its stacks are tested without any window, so no GUI application is needed.
QTEST_GUILESS_MAIN(TstRouter)
#include "tst_router.moc"

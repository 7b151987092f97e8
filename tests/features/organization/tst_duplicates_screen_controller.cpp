// The duplicates screen's controller over a real library: the report is
// worked out off the interface thread and only the newest one is applied;
// a new report changes only the cards whose groups changed; a library that
// cannot be read shows the failure and changes nothing.
#include "features/bulk_actions/application/bulk_action_service.h"
#include "features/organization/presentation/duplicates_screen_controller.h"
#include "support/service_library.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {
Link made(const QString &id, const QString &category, const QString &url, int day)
{
    return Fixtures::link(id, category, id, url).withCreatedAt(Instant::fromUtc(2024, 1, day));
}

// Runs the event loop until the controller has no report in the works.
bool settle(DuplicatesScreenController &controller)
{
    QDeadlineTimer deadline(10000);
    while (controller.busy() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return !controller.busy();
}

QStringList identities(const DuplicateGroupsModel &model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.data(model.index(i), DuplicateGroupsModel::KeyRole).toString() + "/"
                   + QString::number(model.data(model.index(i), DuplicateGroupsModel::CountRole).toInt());
    return out;
}
} // namespace

class TstDuplicatesScreenController : public QObject {
    Q_OBJECT

private slots:
    void onlyTheNewestReportIsApplied();
    void aNewReportChangesOnlyChangedCards();
    void anUnreadableLibraryShowsTheFailure();
};

void TstDuplicatesScreenController::onlyTheNewestReportIsApplied()
{
    ServiceLibrary library(Instant::fromUtc(2025, 1, 1));
    library.addCategories({Fixtures::category("c", std::nullopt, "C")});
    library.addLinks({made("a1", "c", "https://a.example", 1), made("a2", "c", "https://a.example/", 2)});
    BulkActionService bulk(*library.lib.db);
    DuplicatesScreenController controller({&library.links, &library.categories, &bulk});
    QCOMPARE(controller.state(), QStringLiteral("loading"));

    // Three starts before any answer: two are dropped unseen.
    QSignalSpy states(&controller, &DuplicatesScreenController::stateChanged);
    controller.refresh();
    controller.refresh();
    controller.refresh();
    QVERIFY(controller.busy());
    QVERIFY(settle(controller));
    QCOMPARE(controller.revision(), 1);
    QCOMPARE(states.count(), 1);
    QCOMPARE(controller.state(), QStringLiteral("groups"));
    QCOMPARE(controller.groupCount(), 1);
    QCOMPARE(controller.summaryText(), QStringLiteral("1 duplicate · 1 extra copy"));
}

void TstDuplicatesScreenController::aNewReportChangesOnlyChangedCards()
{
    ServiceLibrary library(Instant::fromUtc(2025, 1, 1));
    library.addCategories({Fixtures::category("c", std::nullopt, "C"), Fixtures::category("d", std::nullopt, "D")});
    library.addLinks({
        made("a1", "c", "https://a.example", 1), made("a2", "c", "https://a.example/", 2),
        made("a3", "d", "https://a.example/#x", 3),
        made("b1", "c", "https://b.example", 1), made("b2", "d", "https://b.example", 2),
        made("e1", "c", "https://e.example", 1), made("e2", "c", "https://e.example", 5),
    });
    BulkActionService bulk(*library.lib.db);
    DuplicatesScreenController controller({&library.links, &library.categories, &bulk});
    DuplicateGroupsModel *model = controller.groups();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    controller.refresh();
    QVERIFY(settle(controller));
    QCOMPARE(identities(*model), QStringList({"https://a.example/3", "https://b.example/2", "https://e.example/2"}));

    // A chosen keeper is one changed row, nothing else.
    const QString bIdentity = model->data(model->index(1), DuplicateGroupsModel::IdentityRole).toString();
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    controller.chooseKeeper(bIdentity, "b2");
    controller.chooseKeeper(bIdentity, "a1"); // not a copy of this group: ignored
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model->data(model->index(1), DuplicateGroupsModel::KeeperIdRole).toString(), QStringLiteral("b2"));

    // One copy of a.example goes: that card is replaced; b keeps its row and
    // its choice; e's row is untouched.
    changed.clear();
    controller.deleteCopy("a2");
    QVERIFY(settle(controller));
    QTRY_COMPARE(controller.revision(), 2);
    QVERIFY(settle(controller));
    QCOMPARE(identities(*model), QStringList({"https://a.example/2", "https://b.example/2", "https://e.example/2"}));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model->data(model->index(1), DuplicateGroupsModel::KeeperIdRole).toString(), QStringLiteral("b2"));

    // Within categories: a (c: a1 only now) drops out, e stays; b is split.
    controller.setWithinCategories(true);
    QCOMPARE(identities(*model), QStringList({"https://e.example/2"}));
    QCOMPARE(controller.extraCopies(), 1);
    controller.setWithinCategories(false);
    QCOMPARE(model->data(model->index(1), DuplicateGroupsModel::KeeperIdRole).toString(), QStringLiteral("b2"));
}

void TstDuplicatesScreenController::anUnreadableLibraryShowsTheFailure()
{
    ServiceLibrary library(Instant::fromUtc(2025, 1, 1));
    library.addCategories({Fixtures::category("c", std::nullopt, "C")});
    library.addLinks({made("a1", "c", "https://a.example", 1), made("a2", "c", "https://a.example/", 2)});
    BulkActionService bulk(*library.lib.db);
    DuplicatesScreenController controller({&library.links, &library.categories, &bulk});
    controller.refresh();
    QVERIFY(settle(controller));
    QCOMPARE(controller.state(), QStringLiteral("groups"));
    // The links table is gone behind the store's back.
    library.lib.rawExec("DROP TABLE links");
    controller.refresh();
    QVERIFY(settle(controller));
    QCOMPARE(controller.state(), QStringLiteral("failed"));
}

QTEST_MAIN(TstDuplicatesScreenController)
#include "tst_duplicates_screen_controller.moc"

/*
 * Checks the rules that steer a sync as plain functions and values, with no network involved:
 * which way data moves, which remote file is taken, how a session becomes text and back, and which
 * connection state is shown. In the table-driven cases a slot ending in _data fills the rows, and
 * Qt Test then runs the slot of the same name once per row, where QFETCH reads the columns by
 * name. Remote files and instants come from two small helpers, so a row shows just the values that
 * matter. The cases share no state and do not depend on one another's order.
 */
#include "features/sync/domain/remote_snapshot.h"
#include "features/sync/domain/stored_drive_session.h"
#include "features/sync/domain/sync_direction.h"
#include "features/sync/domain/sync_view_state.h"

#include <QtTest>

// Lets the enum travel through the test table as a QVariant, for the expected column. The macro
// has to stay outside the namespace below.
Q_DECLARE_METATYPE(SyncDirection)

namespace {
// Fixes the day, so rows differ by hour and minute alone. The ISO texts further down use the same
// day, which lets them be compared with at(10, 0).
Instant at(int hour, int minute)
{
    return Instant::fromUtc(2025, 3, 1, hour, minute);
}

// The same name goes on every file, so a choice between files can rest only on their ids and
// instants.
DriveFile file(const QString &id, const QString &exportedAt, const QString &modifiedTime = QString())
{
    DriveFile f;
    // Null and empty differ here: a null argument leaves the field unset, while an empty one is
    // stored. file(QString(), ...) has no id at all and file("", ...) has an empty id, and the
    // selection must drop both.
    if (!id.isNull())
        f.id = id;
    f.name = QStringLiteral("quill_keeper_backup.json");
    if (!exportedAt.isNull())
        f.appProperties.insert(QStringLiteral("exportedAt"), exportedAt);
    if (!modifiedTime.isNull())
        f.modifiedTime = modifiedTime;
    return f;
}
} // namespace

class TestSyncRules : public QObject {
    Q_OBJECT
private slots:
    void direction_data();
    void direction();
    void snapshotSelection_data();
    void snapshotSelection();
    void remoteInstantFallsBack();
    void sessionEncodesInOrder();
    void sessionDecode_data();
    void sessionDecode();
    void sessionCovers();
    void connectionStatus();
};

void TestSyncRules::direction_data()
{
    QTest::addColumn<Instant>("lastSynced");
    QTest::addColumn<Instant>("local");
    QTest::addColumn<Instant>("remote");
    QTest::addColumn<SyncDirection>("expected");
    // Each side is measured against this instant. With 10:00 as the last sync, 9:30 is unchanged
    // and 10:05 is a change.
    const Instant s = at(10, 0);
    QTest::newRow("neither changed") << s << at(9, 0) << at(9, 30) << SyncDirection::upToDate;
    QTest::newRow("only local changed") << s << at(10, 5) << at(9, 30) << SyncDirection::push;
    QTest::newRow("only remote changed") << s << at(9, 0) << at(10, 5) << SyncDirection::pull;
    QTest::newRow("both, remote later") << s << at(10, 5) << at(10, 6) << SyncDirection::pull;
    // On a tie the local side wins: 10:05 on both sides gives push, and pull needs a strictly
    // later remote.
    QTest::newRow("both, equal instants push") << s << at(10, 5) << at(10, 5) << SyncDirection::push;
    QTest::newRow("both, local later") << s << at(10, 7) << at(10, 6) << SyncDirection::push;
    // A change must be strictly later than the last sync; otherwise every sync would be followed
    // by another.
    QTest::newRow("equal to last sync is no change") << s << s << s << SyncDirection::upToDate;
    // A default Instant means there is no sync yet, so neither side can be called unchanged and
    // the later one decides, 9:01 over 9:00.
    QTest::newRow("never synced, remote later") << Instant() << at(9, 0) << at(9, 1) << SyncDirection::pull;
    QTest::newRow("never synced, local later") << Instant() << at(9, 2) << at(9, 1) << SyncDirection::push;
    // With no instant on either side there is nothing to move, even though no sync has taken
    // place.
    QTest::newRow("never synced, empty library, remote without instant") << Instant() << Instant() << Instant()
                                                                         << SyncDirection::upToDate;
}

void TestSyncRules::direction()
{
    QFETCH(Instant, lastSynced);
    QFETCH(Instant, local);
    QFETCH(Instant, remote);
    QFETCH(SyncDirection, expected);
    QCOMPARE(resolveSyncDirection(lastSynced, local, remote), expected);
}

void TestSyncRules::snapshotSelection_data()
{
    QTest::addColumn<QList<DriveFile>>("files");
    QTest::addColumn<QString>("chosen"); // null: none
    QTest::newRow("none") << QList<DriveFile>{} << QString();
    QTest::newRow("later exportedAt wins") << QList<DriveFile>{file("a", "2025-03-01T10:00:00.000Z"),
                                                               file("b", "2025-03-01T11:00:00.000Z")}
                                           << QString("b");
    // Ids compare by character code, so the capital in B1 sorts before b1. The winner sits in the
    // middle, so taking the first or last of the tied files would fail.
    QTest::newRow("equal instants: smaller id") << QList<DriveFile>{file("b2", "2025-03-01T10:00:00.000Z"),
                                                                    file("B1", "2025-03-01T10:00:00.000Z"),
                                                                    file("b1", "2025-03-01T10:00:00.000Z")}
                                                << QString("B1");
    QTest::newRow("microseconds count") << QList<DriveFile>{file("a", "2025-03-01T10:00:00.000002Z"),
                                                            file("b", "2025-03-01T10:00:00.000001Z")}
                                        << QString("a");
    // Both sources are weighed on one scale: the modifiedTime 12:00 of one file beats the
    // exportedAt 11:00 of the other.
    QTest::newRow("no exportedAt uses modifiedTime")
        << QList<DriveFile>{file("a", QString(), "2025-03-01T12:00:00.000Z"), file("b", "2025-03-01T11:00:00.000Z")}
        << QString("a");
    // The files without a usable id carry the later instant, so they would win if they were
    // dropped only after the choice.
    QTest::newRow("files without id are dropped")
        << QList<DriveFile>{file(QString(), "2025-03-02T00:00:00.000Z"), file("", "2025-03-02T00:00:00.000Z"),
                            file("z", "2025-03-01T00:00:00.000Z")}
        << QString("z");
    QTest::newRow("only files without id") << QList<DriveFile>{file(QString(), "2025-03-02T00:00:00.000Z")}
                                           << QString();
}

void TestSyncRules::snapshotSelection()
{
    QFETCH(QList<DriveFile>, files);
    QFETCH(QString, chosen);
    const auto selected = selectRemoteSnapshot(files);
    // QCOMPARE leaves the function on a mismatch, so the id is read below only when a file was
    // both expected and found.
    QCOMPARE(selected.has_value(), !chosen.isNull());
    if (selected)
        QCOMPARE(*selected->id, chosen);
}

void TestSyncRules::remoteInstantFallsBack()
{
    // A readable exportedAt goes first; modifiedTime is not consulted, though it is two months
    // off.
    QCOMPARE(remoteModifiedInstant(file("a", "2025-03-01T10:00:00.000Z", "2025-01-01T00:00:00.000Z")), at(10, 0));
    // An offset is taken to UTC.
    QCOMPARE(remoteModifiedInstant(file("a", "2025-03-01T12:00:00+02:00")), at(10, 0));
    // An unreadable exportedAt counts as a missing one, and modifiedTime takes over.
    QCOMPARE(remoteModifiedInstant(file("a", "not a date", "2025-03-01T10:00:00.000Z")), at(10, 0));
    // With neither text readable the result is the default Instant, the same value the direction
    // table uses for a remote without an instant.
    QCOMPARE(remoteModifiedInstant(file("a", QString(), "yesterday")), Instant());
    QCOMPARE(remoteModifiedInstant(file("a", QString())), Instant());
}

void TestSyncRules::sessionEncodesInOrder()
{
    // The quote in the token has to come out escaped, while the slashes stay as they are.
    const StoredDriveSession session{QStringLiteral("1//tok\"en"), {QStringLiteral("s1"), QStringLiteral("s2")}};
    // The exact text is compared, so member order is fixed. Writing a QJsonObject would sort the
    // keys and put v last.
    QCOMPARE(session.encode(), QStringLiteral("{\"v\":1,\"refreshToken\":\"1//tok\\\"en\",\"scopes\":[\"s1\",\"s2\"]}"));
    QCOMPARE(StoredDriveSession::decode(session.encode()), std::optional<StoredDriveSession>(session));
}

void TestSyncRules::sessionDecode_data()
{
    // Every valid row must hold token t and the single scope a, since sessionDecode() compares
    // against those fixed values.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("valid") << "{\"v\":1,\"refreshToken\":\"t\",\"scopes\":[\"a\"]}" << true;
    QTest::newRow("other member order, extra member") << "{\"scopes\":[\"a\"],\"x\":0,\"refreshToken\":\"t\",\"v\":1}" << true;
    // JSON has one number type, so 1.0 equals 1. Text and true are not converted to a number, as
    // later rows show.
    QTest::newRow("v as 1.0") << "{\"v\":1.0,\"refreshToken\":\"t\",\"scopes\":[\"a\"]}" << true;
    QTest::newRow("empty string") << "" << false;
    QTest::newRow("invalid json") << "{\"v\":1" << false;
    QTest::newRow("not an object") << "[1,\"t\",[\"a\"]]" << false;
    QTest::newRow("v is 2") << "{\"v\":2,\"refreshToken\":\"t\",\"scopes\":[\"a\"]}" << false;
    QTest::newRow("v is text") << "{\"v\":\"1\",\"refreshToken\":\"t\",\"scopes\":[\"a\"]}" << false;
    QTest::newRow("v is true") << "{\"v\":true,\"refreshToken\":\"t\",\"scopes\":[\"a\"]}" << false;
    QTest::newRow("v missing") << "{\"refreshToken\":\"t\",\"scopes\":[\"a\"]}" << false;
    QTest::newRow("token empty") << "{\"v\":1,\"refreshToken\":\"\",\"scopes\":[\"a\"]}" << false;
    QTest::newRow("token not text") << "{\"v\":1,\"refreshToken\":5,\"scopes\":[\"a\"]}" << false;
    QTest::newRow("scopes empty") << "{\"v\":1,\"refreshToken\":\"t\",\"scopes\":[]}" << false;
    // One wrong element refuses the whole session; it is not filtered out to leave a usable scope.
    QTest::newRow("scopes hold a number") << "{\"v\":1,\"refreshToken\":\"t\",\"scopes\":[\"a\",1]}" << false;
    QTest::newRow("scopes not an array") << "{\"v\":1,\"refreshToken\":\"t\",\"scopes\":\"a\"}" << false;
}

void TestSyncRules::sessionDecode()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const auto decoded = StoredDriveSession::decode(text);
    QCOMPARE(decoded.has_value(), valid);
    if (decoded) {
        QCOMPARE(decoded->refreshToken, QStringLiteral("t"));
        QCOMPARE(decoded->scopes, QStringList{QStringLiteral("a")});
    }
}

void TestSyncRules::sessionCovers()
{
    const StoredDriveSession session{QStringLiteral("t"), {QStringLiteral("a"), QStringLiteral("b")}};
    // Covering means that each requested scope is held. Order does not matter, and further held
    // scopes do no harm.
    QVERIFY(session.covers({QStringLiteral("a")}));
    QVERIFY(session.covers({QStringLiteral("b"), QStringLiteral("a")}));
    QVERIFY(!session.covers({QStringLiteral("a"), QStringLiteral("c")}));
    // Scopes are compared with case.
    QVERIFY(!session.covers({QStringLiteral("A")}));
}

void TestSyncRules::connectionStatus()
{
    // One state is changed step by step, so each check builds on the assignments above it and
    // their order matters.
    SyncViewState s;
    QCOMPARE(s.connectionStatus(), SyncConnectionStatus::disconnected);
    s.isBusy = true; // signing in
    QCOMPARE(s.connectionStatus(), SyncConnectionStatus::disconnected);
    // Busy shows as syncing only once signed in; the same flag before that still gave
    // disconnected.
    s.isSignedIn = true;
    QCOMPARE(s.connectionStatus(), SyncConnectionStatus::syncing);
    s.isBusy = false;
    s.lastOutcome = SyncOutcome::failed;
    QCOMPARE(s.connectionStatus(), SyncConnectionStatus::failed);
    // An outcome other than failed, here a local change, leaves the connection shown as connected.
    s.lastOutcome = SyncOutcome::localChanged;
    QCOMPARE(s.connectionStatus(), SyncConnectionStatus::connected);
}

QTEST_APPLESS_MAIN(TestSyncRules)
#include "tst_sync_rules.moc"

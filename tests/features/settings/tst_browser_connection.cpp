// "Connect browsers" against a scratch home folder: a host manifest goes to
// each browser that has a profile folder, names the host by its absolute
// path and lets in only the Quillbox extension; a missing host writes
// nothing.
#include "features/settings/data/browser_connection.h"
#include "features/settings/domain/browser_host_manifest.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kManifestName = QStringLiteral("io.github.quillbox.native_host.json");

// An unopenable file or text that is not a JSON object gives an empty object, so the value
// comparisons in the tests fail instead of crashing.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A stand-in for quillbox-native-host: an executable file.
QString makeHost(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("bin/quillbox-native-host"));
    QDir().mkpath(dir.filePath(QStringLiteral("bin")));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n");
    file.close();
    // A file newly created through QFile has no execute bit, so the owner's is set here. The
    // permissions are replaced as a whole, which is why read and write are listed too.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}
} // namespace

class TstBrowserConnection : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this table first, then calls the slot of the same name without _data once for
    // each row.
    void connectsTheBrowsersThatHaveAProfile_data();
    void connectsTheBrowsersThatHaveAProfile();
    void staleManifestIsReplaced();
    void missingHostWritesNothing();
};

void TstBrowserConnection::connectsTheBrowsersThatHaveAProfile_data()
{
    // Profiles are folders relative to the scratch home. The second column is the exact list
    // connectAll must report, order included.
    QTest::addColumn<QStringList>("profiles");
    QTest::addColumn<QStringList>("connected");
    QTest::newRow("none") << QStringList{} << QStringList{};
    QTest::newRow("chromium") << QStringList{".config/chromium"} << QStringList{"Chromium"};
    QTest::newRow("chrome and firefox") << QStringList{".config/google-chrome", ".mozilla"}
                                        << QStringList{"Google Chrome", "Firefox"};
    // The profiles are listed with Firefox first, yet the expected names start with Chromium: the
    // result follows a fixed browser order, not the order in which folders were made.
    QTest::newRow("all three") << QStringList{".mozilla", ".config/chromium", ".config/google-chrome"}
                               << QStringList{"Chromium", "Google Chrome", "Firefox"};
    // A file where the profile folder would be is no browser.
    QTest::newRow("only a file named like a profile") << QStringList{} << QStringList{};
}

void TstBrowserConnection::connectsTheBrowsersThatHaveAProfile()
{
    QFETCH(QStringList, profiles);
    QFETCH(QStringList, connected);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    for (const QString &p : profiles)
        QVERIFY(QDir(home.path()).mkpath(p));
    // The row is picked out by its tag. It puts an empty file at .config/chromium, so the path
    // exists but is no folder. Without this step the row would repeat "none".
    if (QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("only a file"))) {
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".config")));
        QFile f(home.filePath(QStringLiteral(".config/chromium")));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QTemporaryDir install;
    const QString host = makeHost(install);

    const auto result = BrowserConnection(home.path(), host).connectAll();
    // Finding no browser is not a failure: the "none" row also expects an empty failure text along
    // with an empty list.
    QCOMPARE(result.failure, QString());
    QCOMPARE(result.connected, connected);

    // Each entry holds the reported name, the manifest folder below home and whether the Firefox
    // form of the manifest applies. The folders end in a slash because the file name is appended
    // directly.
    const QList<std::tuple<QString, QString, bool>> places = {
        {QStringLiteral("Chromium"), QStringLiteral(".config/chromium/NativeMessagingHosts/"), false},
        {QStringLiteral("Google Chrome"), QStringLiteral(".config/google-chrome/NativeMessagingHosts/"), false},
        {QStringLiteral("Firefox"), QStringLiteral(".mozilla/native-messaging-hosts/"), true},
    };
    for (const auto &[browser, folder, firefox] : places) {
        const QString path = home.filePath(folder + kManifestName);
        // Checked in both directions: in the "chromium" row the Chromium manifest must exist, and
        // the other two paths must not.
        QCOMPARE(QFile::exists(path), connected.contains(browser));
        if (!connected.contains(browser))
            continue;
        const QJsonObject manifest = readJson(path);
        QCOMPARE(manifest.value("name").toString(), QStringLiteral("io.github.quillbox.native_host"));
        QCOMPARE(manifest.value("path").toString(), host);
        QCOMPARE(manifest.value("type").toString(), QStringLiteral("stdio"));
        // Exactly one caller is let in, and only under the key its browser reads.
        if (firefox) {
            QCOMPARE(manifest.value("allowed_extensions").toArray(), QJsonArray{"save@quillbox.github.io"});
            QVERIFY(!manifest.contains("allowed_origins"));
        } else {
            QCOMPARE(manifest.value("allowed_origins").toArray(),
                     QJsonArray{"chrome-extension://jpbjollpbpiaglilecofiikbpphogmlm/"});
            QVERIFY(!manifest.contains("allowed_extensions"));
        }
        // The mask keeps only the read and write bits of group and others, and none may be left.
        // Mode 0600 gives nothing, while 0644 would leave ReadGroup and ReadOther. Owner and
        // execute bits are not looked at.
        QCOMPARE(QFile(path).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
    }
}

void TstBrowserConnection::staleManifestIsReplaced()
{
    // A manifest left by an earlier install elsewhere points at a program
    // that is gone; connecting again points it here.
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral(".config/chromium/NativeMessagingHosts"));
    // Making the manifest folder also makes .config/chromium above it, which is what counts as the
    // browser's profile.
    QVERIFY(QDir().mkpath(folder));
    QFile old(folder + u'/' + kManifestName);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(R"({"name":"io.github.quillbox.native_host","path":"/opt/old/quillbox-native-host"})");
    // Closed before connecting, so the old text is on disk and no open handle is left on the file
    // being replaced.
    old.close();
    QTemporaryDir install;
    const QString host = makeHost(install);
    QCOMPARE(BrowserConnection(home.path(), host).connectAll().connected, QStringList{"Chromium"});
    QCOMPARE(readJson(folder + u'/' + kManifestName).value("path").toString(), host);
}

void TstBrowserConnection::missingHostWritesNothing()
{
    QTemporaryDir home;
    // A profile is present, so the host path is the only reason left for writing nothing.
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".mozilla")));
    QTemporaryDir install;
    // The path is absolute, but the install folder is empty, so it names no file.
    const auto result = BrowserConnection(home.path(), install.filePath(QStringLiteral("quillbox-native-host"))).connectAll();
    QCOMPARE(result.failure, QStringLiteral("no-host"));
    QVERIFY(result.connected.isEmpty());
    // Even the manifest folder must not appear, which shows that the host is checked before any
    // folder is made.
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral(".mozilla/native-messaging-hosts"))));
    // A relative path would depend on where the browser starts the host.
    const auto relative = BrowserConnection(home.path(), QStringLiteral("quillbox-native-host")).connectAll();
    // A relative host gets the same failure text as an absent one, so callers have one case to
    // handle.
    QCOMPARE(relative.failure, QStringLiteral("no-host"));
}

QTEST_GUILESS_MAIN(TstBrowserConnection)
#include "tst_browser_connection.moc"

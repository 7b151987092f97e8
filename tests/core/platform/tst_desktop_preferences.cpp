// The desktop's motion and text-size wishes: the rules over the settings
// files and portal values, the environment's override, and the real D-Bus
// path against a settings portal served on a private session bus.

#include "core/platform/desktop_preferences.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The test tables carry these optionals as column types, which requires them to be known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {
void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The file is closed, and its buffer flushed, when f goes out of scope, so the text is on disk
    // before the caller goes on to read it.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}
} // namespace

// A settings portal with fixed answers, as a desktop serves it.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // Keyed by namespace and key joined with a slash, as Read() builds its lookup text. A key
    // absent here is answered with a D-Bus error, not with an empty value.
    QMap<QString, QVariant> values;
public slots:
    // The trailing message parameter is not part of the D-Bus signature: Qt fills it with the
    // incoming call, which the error reply has to be built from.
    QDBusVariant Read(const QString &ns, const QString &key, const QDBusMessage &message)
    {
        const QString k = ns + QLatin1Char('/') + key;
        if (!values.contains(k)) {
            // Marking the reply as delayed stops Qt from sending the return value as a normal
            // answer; the error sent next is then the only reply to the call.
            message.setDelayedReply(true);
            QDBusConnection::sessionBus().send(
                message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), k));
            // Nobody receives this value, as the reply has already been sent by hand.
            return {};
        }
        // Read wraps the value once more, as the portal does.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(values.value(k))));
    }
};

class TstDesktopPreferences : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void flags_data();
    void flags();
    void scales_data();
    void scales();
    void configFiles_data();
    void configFiles();
    void portalValues_data();
    void portalValues();
    void environmentOverrides();
    void portalOverDbus();

private:
    // Runs from initTestCase() to cleanupTestCase(), so the bus is there for all the tests in
    // between.
    QProcess m_bus;
};

void TstDesktopPreferences::initTestCase()
{
    // Overrides left in the caller's environment would win over the files and portal values that
    // the tests set up.
    qunsetenv("QUILLBOX_REDUCED_MOTION");
    qunsetenv("QUILLBOX_TEXT_SCALE");
    // A private session bus, so the portal test never meets the desktop's.
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    // The daemon prints its address once it is listening, so the first output also tells that the
    // bus can be used. Without output in five seconds the variable is left untouched.
    if (m_bus.waitForReadyRead(5000)) {
        const QByteArray address = m_bus.readLine().trimmed();
        // This has to come before the first use of QDBusConnection::sessionBus(), because Qt reads
        // the address when it opens that shared connection and then keeps the connection.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    }
}

void TstDesktopPreferences::cleanupTestCase()
{
    // With --nofork the daemon is this very child process, so killing it ends the bus; the wait
    // lets the process finish before its QProcess is destroyed.
    m_bus.kill();
    m_bus.waitForFinished(2000);
}

void TstDesktopPreferences::flags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<bool>>("expected");
    QTest::newRow("1") << "1" << std::optional<bool>(true);
    // Surrounding spaces and letter case are ignored.
    QTest::newRow("true, padded and capitalised") << " True " << std::optional<bool>(true);
    QTest::newRow("0") << "0" << std::optional<bool>(false);
    QTest::newRow("off") << "off" << std::optional<bool>(false);
    // An empty optional means no answer, which is not the same as false: it leaves the question
    // open for another source.
    QTest::newRow("empty") << "" << std::optional<bool>();
    // Only known words and digits count, so a number other than 0 or 1 is not taken as true.
    QTest::newRow("2") << "2" << std::optional<bool>();
}

void TstDesktopPreferences::flags()
{
    QFETCH(QString, text);
    QFETCH(std::optional<bool>, expected);
    QCOMPARE(DesktopPreferences::parseFlag(text), expected);
}

void TstDesktopPreferences::scales_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("expected");
    QTest::newRow("1.5") << "1.5" << std::optional<double>(1.5);
    QTest::newRow("2") << " 2 " << std::optional<double>(2.0);
    // A scale must be above zero; zero and negative numbers are treated as no answer and are not
    // clamped.
    QTest::newRow("zero") << "0" << std::optional<double>();
    QTest::newRow("negative") << "-1" << std::optional<double>();
    // Qt's text-to-double conversion accepts "nan" as a number, so a successful conversion alone
    // does not make a usable scale.
    QTest::newRow("not a number") << "nan" << std::optional<double>();
    QTest::newRow("word") << "large" << std::optional<double>();
}

void TstDesktopPreferences::scales()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, expected);
    QCOMPARE(DesktopPreferences::parseScale(text), expected);
}

void TstDesktopPreferences::configFiles_data()
{
    QTest::addColumn<QByteArray>("gtk4");
    QTest::addColumn<QByteArray>("gtk3");
    QTest::addColumn<QByteArray>("kde");
    QTest::addColumn<std::optional<bool>>("reduced");
    // A null array, unlike an empty one, tells configFiles() not to create the file at all.
    const QByteArray none;
    QTest::newRow("nothing") << none << none << none << std::optional<bool>();
    // The answer is the inverse of the setting: animations disabled means reduced motion wanted.
    QTest::newRow("GTK 3 animations off")
        << none << QByteArray("[Settings]\ngtk-enable-animations=false\n") << none << std::optional<bool>(true);
    QTest::newRow("GTK 3 animations on")
        << none << QByteArray("[Settings]\ngtk-enable-animations=1\n") << none << std::optional<bool>(false);
    // The two files disagree; the GTK 4 file says animations are on, so the result is false
    // although the GTK 3 file alone would give true.
    QTest::newRow("GTK 4 before GTK 3")
        << QByteArray("[Settings]\ngtk-enable-animations=true\n")
        << QByteArray("[Settings]\ngtk-enable-animations=false\n") << none << std::optional<bool>(false);
    // A file that exists but lacks the key does not end the search, so KDE's factor of 0 decides
    // and gives true.
    QTest::newRow("GTK file without the key falls through to KDE")
        << none << QByteArray("[Settings]\ngtk-theme-name=Adwaita\n")
        << QByteArray("[KDE]\nAnimationDurationFactor=0\n") << std::optional<bool>(true);
    // A factor of 0.5 still leaves animations running, so it counts as a clear "not reduced".
    QTest::newRow("KDE slower animations") << none << none << QByteArray("[KDE]\nAnimationDurationFactor=0.5\n")
                                            << std::optional<bool>(false);
    // A value that is not a number yields no answer; reading it as 0 would wrongly turn reduced
    // motion on.
    QTest::newRow("KDE unreadable factor") << none << none << QByteArray("[KDE]\nAnimationDurationFactor=fast\n")
                                            << std::optional<bool>();
}

void TstDesktopPreferences::configFiles()
{
    QFETCH(QByteArray, gtk4);
    QFETCH(QByteArray, gtk3);
    QFETCH(QByteArray, kde);
    QFETCH(std::optional<bool>, reduced);
    // Each table row gets its own directory, so files from an earlier row cannot influence the
    // result.
    QTemporaryDir dir;
    if (!gtk4.isNull())
        writeFile(dir.filePath(QStringLiteral("gtk-4.0/settings.ini")), gtk4);
    if (!gtk3.isNull())
        writeFile(dir.filePath(QStringLiteral("gtk-3.0/settings.ini")), gtk3);
    if (!kde.isNull())
        writeFile(dir.filePath(QStringLiteral("kdeglobals")), kde);
    QCOMPARE(DesktopPreferences::reducedMotionFromConfigDir(dir.path()), reduced);
}

void TstDesktopPreferences::portalValues_data()
{
    QTest::addColumn<QString>("ns");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<std::optional<bool>>("reduced");
    QTest::addColumn<std::optional<double>>("scale");
    const QString appearance = QStringLiteral("org.freedesktop.appearance");
    const QString gnome = QStringLiteral("org.gnome.desktop.interface");
    // The shared key is read directly, 1 meaning reduced and 0 not, while GNOME's
    // enable-animations below has the opposite sense.
    QTest::newRow("shared key: reduce") << appearance << "reduced-motion" << QVariant(1u) << std::optional<bool>(true)
                                        << std::optional<double>();
    QTest::newRow("shared key: no preference")
        << appearance << "reduced-motion" << QVariant(0u) << std::optional<bool>(false) << std::optional<double>();
    // The value may arrive inside another QDBusVariant and has to be unwrapped before its type is
    // looked at.
    QTest::newRow("GNOME animations off, wrapped")
        << gnome << "enable-animations" << QVariant::fromValue(QDBusVariant(false)) << std::optional<bool>(true)
        << std::optional<double>();
    // QVariant would convert the text "false" to a boolean false, which would read as reduced
    // motion; the type must therefore be checked before converting.
    QTest::newRow("GNOME animations as text is no answer")
        << gnome << "enable-animations" << QVariant(QStringLiteral("false")) << std::optional<bool>()
        << std::optional<double>();
    // Each setting answers one question only: this one gives a scale of 1.25 and says nothing
    // about motion.
    QTest::newRow("GNOME large text") << gnome << "text-scaling-factor" << QVariant(1.25) << std::optional<bool>()
                                      << std::optional<double>(1.25);
    QTest::newRow("zero scale is no answer") << gnome << "text-scaling-factor" << QVariant(0.0)
                                             << std::optional<bool>() << std::optional<double>();
    // The value equals the one that means "reduce" under the shared key, so this row proves that
    // the key is checked as well as the value.
    QTest::newRow("another key") << gnome << "color-scheme" << QVariant(1u) << std::optional<bool>()
                                 << std::optional<double>();
}

void TstDesktopPreferences::portalValues()
{
    QFETCH(QString, ns);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(std::optional<bool>, reduced);
    QFETCH(std::optional<double>, scale);
    // Both readers get the same namespace, key and value, and the one not concerned must return an
    // empty optional.
    QCOMPARE(DesktopPreferences::reducedMotionFromPortal(ns, key, value), reduced);
    QCOMPARE(DesktopPreferences::textScaleFromPortal(ns, key, value), scale);
}

void TstDesktopPreferences::environmentOverrides()
{
    QTemporaryDir config;
    writeFile(config.filePath(QStringLiteral("gtk-3.0/settings.ini")), "[Settings]\ngtk-enable-animations=false\n");
    // Set before start(), so that the lookup finds the temporary settings file and not the user's
    // own.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    {
        // The desktop's file alone: reduced.
        DesktopPreferences prefs;
        // The spy is connected before start(), because the count is checked right after that call
        // without running an event loop.
        QSignalSpy motion(&prefs, &DesktopPreferences::reducedMotionChanged);
        prefs.start();
        QCOMPARE(prefs.reducedMotion(), std::optional<bool>(true));
        QCOMPARE(motion.count(), 1);
        QCOMPARE(motion.at(0).at(0).toBool(), true);
    }
    // The file still says reduced, so the false expected below can only come from the variable.
    qputenv("QUILLBOX_REDUCED_MOTION", "0");
    qputenv("QUILLBOX_TEXT_SCALE", "1.75");
    {
        // A new object is used because the previous one was started before the variables were set.
        DesktopPreferences prefs;
        QSignalSpy scale(&prefs, &DesktopPreferences::textScaleChanged);
        prefs.start();
        QCOMPARE(prefs.reducedMotion(), std::optional<bool>(false));
        QCOMPARE(prefs.textScale(), std::optional<double>(1.75));
        QCOMPARE(scale.count(), 1);
    }
    // Qt Test runs the slots in declaration order, so overrides left here would hide the portal's
    // answers in the next test.
    qunsetenv("QUILLBOX_REDUCED_MOTION");
    qunsetenv("QUILLBOX_TEXT_SCALE");
    qunsetenv("XDG_CONFIG_HOME");
}

void TstDesktopPreferences::portalOverDbus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // A machine without dbus-daemon skips this test; the ones before it need no bus.
    if (!bus.isConnected())
        QSKIP("dbus-daemon could not start a session bus here");
    // Declared before the preferences object, so it is destroyed after it and can answer for as
    // long as requests may come.
    FakePortal portal;
    portal.values.insert(QStringLiteral("org.gnome.desktop.interface/enable-animations"), false);
    portal.values.insert(QStringLiteral("org.gnome.desktop.interface/text-scaling-factor"), 1.5);
    // The name and the object are registered before start(), so the first read finds a portal to
    // answer it.
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                               QDBusConnection::ExportAllSlots));
    // An empty configuration directory leaves the portal as the source of the values expected
    // below.
    QTemporaryDir emptyConfig;
    qputenv("XDG_CONFIG_HOME", emptyConfig.path().toUtf8());

    DesktopPreferences prefs;
    QSignalSpy motion(&prefs, &DesktopPreferences::reducedMotionChanged);
    QSignalSpy scale(&prefs, &DesktopPreferences::textScaleChanged);
    prefs.start();
    // The reply comes through the event loop, so the check is repeated for up to five seconds. The
    // stored false for enable-animations has to turn into true here, after both variant layers
    // from Read() are removed.
    QTRY_COMPARE_WITH_TIMEOUT(prefs.reducedMotion(), std::optional<bool>(true), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(prefs.textScale(), std::optional<double>(1.5), 5000);

    // The desktop turns animations back on and makes text larger still.
    QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                      QStringLiteral("org.freedesktop.portal.Settings"),
                                                      QStringLiteral("SettingChanged"));
    // The signal carries namespace, key and new value, with the value in a single variant where
    // Read() uses two.
    changed << QStringLiteral("org.gnome.desktop.interface") << QStringLiteral("enable-animations")
            << QVariant::fromValue(QDBusVariant(true));
    QVERIFY(bus.send(changed));
    // FakePortal's stored values are unchanged and still say animations are off, so the new result
    // must come from the signal's own value.
    QTRY_COMPARE_WITH_TIMEOUT(prefs.reducedMotion(), std::optional<bool>(false), 5000);
    // The newest emission is looked at, since an earlier one reported true.
    QCOMPARE(motion.last().at(0).toBool(), false);
    QDBusMessage larger = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                     QStringLiteral("org.freedesktop.portal.Settings"),
                                                     QStringLiteral("SettingChanged"));
    larger << QStringLiteral("org.gnome.desktop.interface") << QStringLiteral("text-scaling-factor")
           << QVariant::fromValue(QDBusVariant(2.0));
    QVERIFY(bus.send(larger));
    // The scale goes from 1.5 to 2.0, which shows that a later change replaces the value read at
    // start.
    QTRY_COMPARE_WITH_TIMEOUT(prefs.textScale(), std::optional<double>(2.0), 5000);
    QCOMPARE(scale.last().at(0).toDouble(), 2.0);
    qunsetenv("XDG_CONFIG_HOME");
}

QTEST_GUILESS_MAIN(TstDesktopPreferences)
#include "tst_desktop_preferences.moc"

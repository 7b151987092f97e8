/*
 * Works out whether the desktop asks for reduced motion and what text scale it sets, and signals
 * the changes. start takes the environment's overrides first, then settings files for motion, then
 * asks the desktop portal over D-Bus. Portal replies and later change signals both end in
 * applyPortal, which replaces a value taken from the files but leaves an overridden one alone. An
 * empty optional means no answer. The first signals are sent inside start, so listeners must
 * connect before calling it.
 */
#include "core/platform/desktop_preferences.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalInterface = QStringLiteral("org.freedesktop.portal.Settings");

// One value of an ini-style settings file, or nothing when the file or the key is missing.
std::optional<QString> iniValue(const QString &path, const QString &key)
{
    if (!QFile::exists(path))
        return std::nullopt;
    const QVariant v = QSettings(path, QSettings::IniFormat).value(key);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString gnomeInterface = QStringLiteral("org.gnome.desktop.interface");

// Values from the portal arrive wrapped once or twice in variants.
QVariant unwrap(QVariant v)
{
    // Each turn takes off one layer until the plain value is left; a value that was never wrapped
    // passes through.
    while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    return v;
}
} // namespace

DesktopPreferences::DesktopPreferences(QObject *parent) : QObject(parent) {}

std::optional<bool> DesktopPreferences::reducedMotionFromGtkSettings(const QString &path)
{
    const std::optional<QString> v = iniValue(path, QStringLiteral("Settings/gtk-enable-animations"));
    if (!v)
        return std::nullopt;
    const std::optional<bool> enabled = parseFlag(*v);
    if (!enabled)
        return std::nullopt;
    // The key says animations are on, so the answer is turned round: "0" or "false" gives true.
    return !*enabled;
}

std::optional<bool> DesktopPreferences::reducedMotionFromKdeGlobals(const QString &path)
{
    const std::optional<QString> v = iniValue(path, QStringLiteral("KDE/AnimationDurationFactor"));
    if (!v)
        return std::nullopt;
    bool ok = false;
    const double factor = v->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(factor) || factor < 0)
        return std::nullopt;
    // Only a factor of 0 counts as reduced; 0.5 is an answer too, but false.
    return factor == 0.0;
}

std::optional<bool> DesktopPreferences::reducedMotionFromConfigDir(const QString &configDir)
{
    const QDir dir(configDir);
    for (const char *file : {"gtk-4.0/settings.ini", "gtk-3.0/settings.ini"}) {
        // The test is whether the file gave an answer, not what it was: a gtk-4.0 file with
        // animations on returns false here, and the later files are not read.
        if (auto r = reducedMotionFromGtkSettings(dir.filePath(QString::fromLatin1(file))))
            return r;
    }
    return reducedMotionFromKdeGlobals(dir.filePath(QStringLiteral("kdeglobals")));
}

std::optional<bool> DesktopPreferences::reducedMotionFromPortal(const QString &ns, const QString &key,
                                                                const QVariant &value)
{
    const QVariant v = unwrap(value);
    if (ns == appearance && key == u"reduced-motion") {
        // 0: no preference, 1: reduce.
        bool ok = false;
        const uint n = v.toUInt(&ok);
        if (!ok)
            return std::nullopt;
        return n == 1;
    }
    if (ns == gnomeInterface && key == u"enable-animations") {
        // Checked before toBool, because a value of another type may convert to false, which the
        // inversion would report as a request for less motion.
        if (v.userType() != QMetaType::Bool)
            return std::nullopt;
        return !v.toBool();
    }
    return std::nullopt;
}

std::optional<double> DesktopPreferences::textScaleFromPortal(const QString &ns, const QString &key,
                                                              const QVariant &value)
{
    if (ns != gnomeInterface || key != u"text-scaling-factor")
        return std::nullopt;
    const QVariant v = unwrap(value);
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d) || d <= 0)
        return std::nullopt;
    return d;
}

void DesktopPreferences::start()
{
    readOverrides();
    // An override that could not be parsed leaves this flag unset, and the desktop's settings are
    // used.
    if (!m_motionFromEnv) {
        m_reducedMotion =
            reducedMotionFromConfigDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    if (m_reducedMotion)
        emit reducedMotionChanged(*m_reducedMotion);
    if (m_textScale)
        emit textScaleChanged(*m_textScale);

    if (m_motionFromEnv && m_scaleFromEnv)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Subscribed before the reads, so a change made while they are under way is not lost. The slot
    // is looked up by its text at run time, so the signature here must stay in step with
    // portalSettingChanged.
    bus.connect(portalService, portalPath, portalInterface, QStringLiteral("SettingChanged"), this,
                SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
    readPortal(appearance, QStringLiteral("reduced-motion"));
    readPortal(gnomeInterface, QStringLiteral("enable-animations"));
    readPortal(gnomeInterface, QStringLiteral("text-scaling-factor"));
}

void DesktopPreferences::readPortal(const QString &ns, const QString &key)
{
    // ReadOne is the current method; older portals only have Read, which
    // wraps the value once more.
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface,
                                                       QStringLiteral("Read"));
    call << ns << key;
    // Does not block: a call that fails or gets no reply within 2000 ms leaves the values as they
    // are.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, ns, key] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return;
        applyPortal(ns, key, reply.arguments().constFirst());
    });
}

void DesktopPreferences::portalSettingChanged(const QString &ns, const QString &key, const QDBusVariant &value)
{
    applyPortal(ns, key, value.variant());
}

void DesktopPreferences::applyPortal(const QString &ns, const QString &key, const QVariant &value)
{
    if (!m_motionFromEnv) {
        // The two keys are remembered apart, so one answer does not wipe out the other: 0 on the
        // shared key and enable-animations false are kept as false and true, and the result is
        // true.
        if (const auto reduced = reducedMotionFromPortal(ns, key, value)) {
            (ns == appearance ? m_sharedKey : m_gnomeKey) = *reduced;
            // Either key asking for less motion is enough: a desktop may
            // answer "no preference" on the shared key while its own says off.
            const bool on = m_sharedKey.value_or(false) || m_gnomeKey.value_or(false);
            // An unset m_reducedMotion differs from both true and false, so the first answer is
            // signalled even when it is false.
            if (m_reducedMotion != on) {
                m_reducedMotion = on;
                emit reducedMotionChanged(on);
            }
        }
    }
    if (!m_scaleFromEnv) {
        if (const auto scale = textScaleFromPortal(ns, key, value)) {
            if (m_textScale != scale) {
                m_textScale = scale;
                emit textScaleChanged(*scale);
            }
        }
    }
}

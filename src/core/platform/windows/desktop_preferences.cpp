// Windows: motion, text size and light or dark mode from the system
// settings, followed live through WM_SETTINGCHANGE.
#include "core/platform/desktop_preferences.h"

#include "core/platform/windows/windows_settings.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QVariant>
#include <cmath>

#include <windows.h>

namespace {
// Reads the settings again whenever Windows says one of them changed.
class SettingChangeFilter : public QObject, public QAbstractNativeEventFilter {
public:
    // The owner is the QObject parent, so the filter is deleted along with the DesktopPreferences
    // object that m_reread works on.
    SettingChangeFilter(DesktopPreferences *owner, std::function<void()> reread)
        : QObject(owner), m_reread(std::move(reread))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    // The application object may be gone before the owner is; then there is nothing left to
    // unregister from.
    ~SettingChangeFilter() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        // Only under this type name does message point to a MSG, so the cast below depends on the
        // check.
        if (type != "windows_generic_MSG" || !message)
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        // Every top-level window gets the broadcast: answer it once.
        if (msg->message == WM_SETTINGCHANGE && msg->time != m_lastTime) {
            // Copies of one broadcast are told by their time stamp: of three messages stamped
            // 5000, the first rereads and the other two are skipped.
            m_lastTime = msg->time;
            m_reread();
        }
        // False lets Qt and the windows go on handling the message.
        return false;
    }

private:
    std::function<void()> m_reread;
    DWORD m_lastTime = 0;
};

// Windows stores whether animations are on, so the answer is inverted. A failed call gives
// nullopt, which makes the caller keep its last value.
std::optional<bool> reducedMotionFromSystem()
{
    BOOL animations = TRUE;
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0))
        return std::nullopt;
    return !animations;
}
} // namespace

DesktopPreferences::DesktopPreferences(QObject *parent) : QObject(parent) {}

// Linux desktops' files and portal: Windows has neither.
std::optional<bool> DesktopPreferences::reducedMotionFromGtkSettings(const QString &) { return std::nullopt; }
std::optional<bool> DesktopPreferences::reducedMotionFromKdeGlobals(const QString &) { return std::nullopt; }
std::optional<bool> DesktopPreferences::reducedMotionFromConfigDir(const QString &) { return std::nullopt; }
std::optional<bool> DesktopPreferences::reducedMotionFromPortal(const QString &, const QString &, const QVariant &)
{
    return std::nullopt;
}
std::optional<double> DesktopPreferences::textScaleFromPortal(const QString &, const QString &, const QVariant &)
{
    return std::nullopt;
}
void DesktopPreferences::portalSettingChanged(const QString &, const QString &, const QDBusVariant &) {}
void DesktopPreferences::readPortal(const QString &, const QString &) {}
void DesktopPreferences::applyPortal(const QString &, const QString &, const QVariant &) {}

// The first values are emitted from inside this call, so receivers must be connected before it.
void DesktopPreferences::start()
{
    readOverrides();
    // Shared because the lambda is copied into the filter and outlives this call: the first
    // reading made here is what later ones are compared with.
    auto dark = std::make_shared<std::optional<bool>>();
    // With first set, a value is announced even if it equals the stored one; later only a change
    // is, so an unrelated system setting causes no signal.
    auto reread = [this, dark](bool first) {
        if (!m_motionFromEnv) {
            const auto reduced = reducedMotionFromSystem();
            if (reduced && (first || m_reducedMotion != reduced)) {
                m_reducedMotion = reduced;
                emit reducedMotionChanged(*reduced);
            }
        }
        if (!m_scaleFromEnv) {
            const auto scale = WindowsSettings::textScale();
            if (scale && (first || m_textScale != scale)) {
                m_textScale = scale;
                emit textScaleChanged(*scale);
            }
        }
        const auto nowDark = WindowsSettings::systemDark();
        if (nowDark && (first || *dark != nowDark)) {
            *dark = nowDark;
            emit systemDarkChanged(*nowDark);
        }
    };
    // reread skips a setting whose FromEnv flag is set, so its value is announced here, once.
    if (m_motionFromEnv && m_reducedMotion)
        emit reducedMotionChanged(*m_reducedMotion);
    if (m_scaleFromEnv && m_textScale)
        emit textScaleChanged(*m_textScale);
    reread(true);
    new SettingChangeFilter(this, [reread] { reread(false); });
}

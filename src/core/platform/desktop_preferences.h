#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QDBusVariant;

// The desktop's wishes for motion and text size, as the app follows them.
//
// Sources, first one that answers wins:
// - the environment: QUILLBOX_REDUCED_MOTION=1|0 and QUILLBOX_TEXT_SCALE=<factor>,
//   for a user who wants to override the desktop and for tests and screenshots;
// - the desktop settings portal (org.freedesktop.portal.Settings on the session
//   bus), which every current Linux desktop serves: the shared key
//   org.freedesktop.appearance "reduced-motion" where the portal has it, else
//   GNOME's org.gnome.desktop.interface "enable-animations" (off = reduced) and
//   "text-scaling-factor" (what the desktop's "Large text" switch and font
//   scaling set); the portal also tells of later changes;
// - GTK's own settings file (gtk-3.0 or gtk-4.0 settings.ini in the user's
//   config folder, "gtk-enable-animations"), which desktops without the portal
//   key write for their GTK programs;
// - KDE's kdeglobals, where "AnimationDurationFactor=0" in [KDE] turns
//   animations off.
// QT_SCALE_FACTOR needs nothing from here: it scales the whole window.
//
// On Windows (desktop_preferences.cpp in windows/): client-area animations
// off means reduced motion, the Accessibility "Text size" setting is the text
// scale, and Personalize's AppsUseLightTheme is the system's light or dark
// mode; changes arrive with WM_SETTINGCHANGE. Linux desktops tell dark mode
// through the palette, so systemDarkChanged is Windows' only.
class DesktopPreferences : public QObject {
    Q_OBJECT
public:
    explicit DesktopPreferences(QObject *parent = nullptr);

    // Reads the environment and the files at once, then asks the portal
    // without waiting; later answers and changes arrive as signals.
    void start();

    std::optional<bool> reducedMotion() const { return m_reducedMotion; }
    std::optional<double> textScale() const { return m_textScale; }

    // The rules, separate so they can be checked against files and values.
    // "1"/"true"/"on" and "0"/"false"/"off"; anything else is no answer.
    static std::optional<bool> parseFlag(const QString &text);
    // A positive finite factor; anything else is no answer.
    static std::optional<double> parseScale(const QString &text);
    // gtk-enable-animations in [Settings]; reduced motion when it is false.
    static std::optional<bool> reducedMotionFromGtkSettings(const QString &path);
    // AnimationDurationFactor in [KDE]; reduced motion when it is 0.
    static std::optional<bool> reducedMotionFromKdeGlobals(const QString &path);
    // The files above under a config folder, GTK 4 before GTK 3 before KDE.
    static std::optional<bool> reducedMotionFromConfigDir(const QString &configDir);
    // A portal value for (namespace, key) turned into what the app follows:
    // reduced motion, or a text scale.
    static std::optional<bool> reducedMotionFromPortal(const QString &ns, const QString &key, const QVariant &value);
    static std::optional<double> textScaleFromPortal(const QString &ns, const QString &key, const QVariant &value);

signals:
    void reducedMotionChanged(bool on);
    void textScaleChanged(double factor);
    void systemDarkChanged(bool dark);

private slots:
    void portalSettingChanged(const QString &ns, const QString &key, const QDBusVariant &value);

private:
    void readOverrides();
    void readPortal(const QString &ns, const QString &key);
    void applyPortal(const QString &ns, const QString &key, const QVariant &value);

    std::optional<bool> m_reducedMotion;
    std::optional<double> m_textScale;
    bool m_motionFromEnv = false;
    bool m_scaleFromEnv = false;
    std::optional<bool> m_sharedKey;
    std::optional<bool> m_gnomeKey;
};

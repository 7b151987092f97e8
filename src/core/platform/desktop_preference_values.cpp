// The values a desktop setting or an override is written as, read the same
// way on every platform.
#include "core/platform/desktop_preferences.h"

#include <QtGlobal>

#include <cmath>

std::optional<bool> DesktopPreferences::parseFlag(const QString &text)
{
    const QString t = text.trimmed().toLower();
    if (t == u"1" || t == u"true" || t == u"on" || t == u"yes")
        return true;
    if (t == u"0" || t == u"false" || t == u"off" || t == u"no")
        return false;
    return std::nullopt;
}

std::optional<double> DesktopPreferences::parseScale(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || v <= 0)
        return std::nullopt;
    return v;
}

// The environment's overrides win over the desktop's own settings.
void DesktopPreferences::readOverrides()
{
    if (qEnvironmentVariableIsSet("QUILLBOX_REDUCED_MOTION")) {
        m_reducedMotion = parseFlag(qEnvironmentVariable("QUILLBOX_REDUCED_MOTION"));
        m_motionFromEnv = m_reducedMotion.has_value();
    }
    if (qEnvironmentVariableIsSet("QUILLBOX_TEXT_SCALE")) {
        m_textScale = parseScale(qEnvironmentVariable("QUILLBOX_TEXT_SCALE"));
        m_scaleFromEnv = m_textScale.has_value();
    }
}

/*
 * Supplies the about section's texts from build-time constants and opens outside addresses.
 * openAddress and writeTo each check their input, then hand a URL to open, which finds the
 * launcher through the engine's settings context.
 */
#include "features/settings/presentation/about_info.h"

#include "build_config.h"
#include "core/context/engine_context.h"
#include "core/platform/app_version.h"
#include "core/platform/url_launcher.h"
#include "features/settings/presentation/settings_context.h"

AboutInfo::AboutInfo(QObject *parent) : QObject(parent) { }

QString AboutInfo::versionText()
{
    return AppVersion::current().display();
}

QString AboutInfo::privacyUrl()
{
    return QStringLiteral(QUILLBOX_ABOUT_PRIVACY_URL);
}

QString AboutInfo::websiteUrl()
{
    return QStringLiteral(QUILLBOX_ABOUT_WEBSITE);
}

QString AboutInfo::contactEmail()
{
    return QStringLiteral(QUILLBOX_ABOUT_SUPPORT_EMAIL);
}

QString AboutInfo::updatesUrlFor(const QString &languageCode)
{
    return languageCode == QLatin1String("ar") ? QStringLiteral(QUILLBOX_ABOUT_UPDATES_URL_AR)
                                               : QStringLiteral(QUILLBOX_ABOUT_UPDATES_URL);
}

QUrl AboutInfo::mailTo(const QString &address)
{
    QUrl url;
    // Built from parts, so the address is set as the path and not parsed as part of a whole URL.
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    return url;
}

void AboutInfo::openAddress(const QString &address) const
{
    // An empty address is invalid, and one without a scheme, such as "example.org", fails the
    // scheme test; both are ignored.
    const QUrl url(address, QUrl::StrictMode);
    // Only web pages: the addresses come from the build, but a typo there
    // must not start some other program.
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return;
    open(url);
}

void AboutInfo::writeTo(const QString &email) const
{
    // A blank address does nothing; otherwise the surrounding spaces are dropped.
    if (!email.trimmed().isEmpty())
        open(mailTo(email.trimmed()));
}

void AboutInfo::open(const QUrl &url) const
{
    const SettingsContext *context = EngineContext::of<SettingsContext>(this);
    // Either the context or its launcher can be absent, and then the request is dropped.
    UrlLauncher *launcher = context ? context->urlLauncher() : nullptr;
    if (!launcher)
        return;
    try {
        launcher->openExternally(url);
    } catch (...) {
        // Opening an outside page never reports a failure.
    }
}

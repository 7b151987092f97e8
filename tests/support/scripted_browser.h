#pragma once

#include "core/platform/url_launcher.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QUrl>

// The system browser, scripted: opens the consent page and follows its
// redirect back to the application's loopback listener, as a user who
// consents (or whom the page turns away) would.
class ScriptedBrowser final : public UrlLauncher {
public:
    enum class Mode { follow, ignore, postToRedirect };
    Mode mode = Mode::follow;

    QList<QUrl> opened;
    // The loopback listener's answer to the followed redirect.
    int finalStatus = 0;
    QByteArray finalBody;
    bool finished = false;

    bool openExternally(const QUrl &uri) override;

private:
    void follow(const QUrl &uri);
    QNetworkAccessManager m_nam;
};

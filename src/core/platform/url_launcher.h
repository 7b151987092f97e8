#pragma once

#include <QUrl>

// Opens an absolute URI with the system (browser, mail program).
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // True when the system accepted the URI.
    virtual bool openExternally(const QUrl &uri) = 0;
};

class DesktopUrlLauncher final : public UrlLauncher {
public:
    bool openExternally(const QUrl &uri) override;
};

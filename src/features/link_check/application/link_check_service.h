#pragma once

#include "core/network/web_fetch.h"
#include "features/link_check/domain/link_check_report.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class CategoryRepository;
class LinkRepository;

struct LinkToCheck {
    QString linkId;
    QString title;
    QString url;
    QString categoryId;
};

struct LinkCheckLimits {
    std::chrono::milliseconds timeout = WebFetch::defaultTimeout;
    // Requests at the same time, in all ...
    int maxConcurrent = 8;
    // ... and to one host, so no site sees more than a trickle from us.
    int maxPerHost = 2;
};

// Asks a running check to stop: nothing new starts, and the requests under
// way are aborted. Shared between whoever may cancel and the check.
class LinkCheckCancel : public QObject {
    Q_OBJECT
public:
    void cancel()
    {
        if (m_requested)
            return;
        m_requested = true;
        emit requested();
    }
    bool isRequested() const { return m_requested; }

signals:
    void requested();

private:
    bool m_requested = false;
};

// Checks whether saved addresses still answer. Only web addresses are
// fetched, each with HttpLinkProbe, at most maxConcurrent at a time and
// maxPerHost to one host. Nothing is written: the caller keeps the report.
class LinkCheckService {
public:
    using Progress = std::function<void(int checked, int total)>;

    explicit LinkCheckService(LinkCheckLimits limits = {}) : m_limits(limits) { }

    const LinkCheckLimits &limits() const { return m_limits; }

    // The report over `links` (in their order); progress after each link.
    // A cancelled check answers what it had, marked incomplete.
    QCoro::Task<LinkCheckReport> check(QList<LinkToCheck> links, Progress progress = {},
                                       std::shared_ptr<LinkCheckCancel> cancel = {});

    // The live links to check, by title: all of them, or those of one live
    // category and the live categories below it. None when that category
    // does not exist or is in the trash.
    static QCoro::Task<std::optional<QList<LinkToCheck>>> linksToCheck(LinkRepository &links,
                                                                       CategoryRepository &categories,
                                                                       std::optional<QString> categoryId);

    // The web address a check asks for a saved address text: http and
    // https addresses as they are, a text without a scheme
    // ("example.com/page") over https as the link would open; none for any
    // other scheme (mailto:, file:, ...), which is never fetched.
    static std::optional<QUrl> checkableAddress(const QString &text);

    // The time limit for tests and the benchmark: QUILLBOX_LINK_CHECK_TIMEOUT_MS
    // when set to a number between 50 and the default, else the default.
    static std::chrono::milliseconds timeoutFromEnvironment();

private:
    LinkCheckLimits m_limits;
};

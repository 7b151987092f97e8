#pragma once

#include "features/capture/domain/browser_capture.h"
#include "features/capture/domain/pending_capture.h"

#include <QObject>
#include <optional>

// The application-wide link waiting for the capture screen, or none.
class PendingCaptureController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasPending READ hasPending NOTIFY changed)
public:
    explicit PendingCaptureController(QObject *parent = nullptr);

    const std::optional<PendingCapture> &value() const { return m_value; }
    bool hasPending() const { return m_value.has_value(); }

    // Replaces the waiting capture, if any. One that someone waits for and
    // that was never shown is answered "cancelled".
    void set(const QString &url, const std::optional<QString> &preferredCategoryId = std::nullopt);
    void set(const PendingCapture &capture);
    Q_INVOKABLE void clear();
    // Clears the waiting capture only while it is still `capture`: a newer
    // one that arrived meanwhile keeps waiting for its own screen.
    void clearIf(const PendingCapture &capture);
    // For QML: a link with no preferred category.
    Q_INVOKABLE void setLink(const QString &url) { set(url); }
    Q_INVOKABLE QString pendingUrl() const { return m_value ? m_value->url : QString(); }

    // The user's answer to `capture`, for whoever waits for it.
    void answer(const PendingCapture &capture, const CaptureAnswer &answer);

signals:
    void changed();
    void answered(quint64 requestId, const CaptureAnswer &answer);

private:
    std::optional<PendingCapture> m_value;
};

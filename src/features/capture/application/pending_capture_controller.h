#pragma once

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

    // Replaces the waiting capture, if any.
    void set(const QString &url, const std::optional<QString> &preferredCategoryId = std::nullopt);
    Q_INVOKABLE void clear();
    // Clears the waiting capture only while it is still `capture`: a newer
    // one that arrived meanwhile keeps waiting for its own screen.
    void clearIf(const PendingCapture &capture);
    // For QML: a link with no preferred category.
    Q_INVOKABLE void setLink(const QString &url) { set(url); }
    Q_INVOKABLE QString pendingUrl() const { return m_value ? m_value->url : QString(); }

signals:
    void changed();

private:
    std::optional<PendingCapture> m_value;
};

/*
 * Keeps at most one waiting capture; set() signals even for an equal value, clear() only when
 * something was waiting.
 */
#include "features/capture/application/pending_capture_controller.h"

PendingCaptureController::PendingCaptureController(QObject *parent) : QObject(parent) {}

void PendingCaptureController::set(const QString &url, const std::optional<QString> &preferredCategoryId)
{
    m_value = PendingCapture{url, preferredCategoryId};
    emit changed();
}

void PendingCaptureController::clearIf(const PendingCapture &capture)
{
    // An empty m_value equals no capture, so nothing happens then.
    if (m_value == capture)
        clear();
}

void PendingCaptureController::clear()
{
    if (!m_value)
        return;
    m_value.reset();
    emit changed();
}

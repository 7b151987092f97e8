/*
 * Holds at most one waiting capture and announces its changes, while answers to whoever requested
 * a capture travel separately by request id.
 */
#include "features/capture/application/pending_capture_controller.h"

PendingCaptureController::PendingCaptureController(QObject *parent) : QObject(parent) {}

void PendingCaptureController::set(const QString &url, const std::optional<QString> &preferredCategoryId)
{
    set(PendingCapture{url, preferredCategoryId});
}

void PendingCaptureController::set(const PendingCapture &capture)
{
    // The new capture is stored before the old one is answered, so a slot reacting to answered()
    // already sees the new value.
    const std::optional<PendingCapture> replaced = std::exchange(m_value, capture);
    if (replaced)
        answer(*replaced, CaptureAnswer{CaptureAnswer::Status::Cancelled});
    emit changed();
}

void PendingCaptureController::clearIf(const PendingCapture &capture)
{
    if (m_value == capture)
        clear();
}

// Sends no answer; that takes a separate answer() call.
void PendingCaptureController::clear()
{
    if (!m_value)
        return;
    m_value.reset();
    emit changed();
}

void PendingCaptureController::answer(const PendingCapture &capture, const CaptureAnswer &answer)
{
    // Id 0 means nobody is waiting.
    if (capture.requestId != 0)
        emit answered(capture.requestId, answer);
}

/*
 * Runs the registration and turns its result into the outcome, names and detail that QML shows,
 * with one signal once all three are set.
 */
#include "features/settings/presentation/browser_connection_status.h"

#include "features/settings/data/browser_connection.h"

#include <QDir>

BrowserConnectionStatus::BrowserConnectionStatus(QObject *parent) : QObject(parent) { }

void BrowserConnectionStatus::connectBrowsers()
{
    // A few small files: written at once, on this thread.
    const auto result = BrowserConnection(QDir::homePath(), BrowserConnection::installedHostPath()).connectAll();
    // Taken on failure too: browsers registered before the failing one stay listed beside the
    // "failed" outcome.
    m_connected = result.connected;
    m_detail.clear();
    if (result.failure == QLatin1String("no-host")) {
        m_outcome = QStringLiteral("no-host");
    } else if (!result.failure.isEmpty()) {
        m_outcome = QStringLiteral("failed");
        m_detail = result.failure;
    } else {
        m_outcome = result.connected.isEmpty() ? QStringLiteral("none") : QStringLiteral("connected");
    }
    emit changed();
}

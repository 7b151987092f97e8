#include "features/first_run/application/first_run_controller.h"

#include "features/settings/domain/settings_keys.h"

QCoro::Task<> FirstRunController::load()
{
    const QString key = SettingsKeys::firstRunDismissed;
    const std::optional<QString> stored = co_await m_settings.get(key);
    // A dismiss that happened while reading wins over the older stored value.
    if (m_state == true)
        co_return;
    m_state = stored == QStringLiteral("true");
    emit changed();
}

QCoro::Task<> FirstRunController::dismiss()
{
    if (m_state != true) {
        m_state = true;
        emit changed();
    }
    const QString key = SettingsKeys::firstRunDismissed;
    const QString value = QStringLiteral("true");
    try {
        co_await m_settings.set(key, value);
    } catch (...) {
        // The welcome stays hidden for the rest of the run.
    }
}

#include "features/settings/application/list_density_controller.h"

#include "core/theme/theme.h"
#include "features/settings/domain/settings_keys.h"

#include <QPointer>

namespace {
// Anything but "compact" (no value, an unknown word) is the default.
bool isCompact(const std::optional<QString> &stored)
{
    return stored && stored->trimmed() == QLatin1String("compact");
}
} // namespace

ListDensityController::ListDensityController(SettingsRepository &settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
    apply(false);
    load();
}

void ListDensityController::apply(bool compact)
{
    if (Theme *theme = Theme::instance())
        theme->setCompactRows(compact);
    if (compact == m_compact)
        return;
    m_compact = compact;
    emit densityChanged();
}

QCoro::Task<> ListDensityController::reload()
{
    m_chosen = false;
    auto loading = load();
    co_await loading;
}

QCoro::Task<> ListDensityController::load()
{
    QPointer<ListDensityController> self(this);
    std::optional<QString> stored;
    try {
        const QString key = SettingsKeys::listDensity;
        auto read = m_settings.get(key);
        stored = co_await read;
    } catch (...) {
        // Unreadable: the rows stay as they are.
        if (self) {
            m_loaded = true;
            emit loadedChanged();
        }
        co_return;
    }
    if (!self)
        co_return;
    // A choice made while the read was under way wins over the older value.
    if (!m_chosen)
        apply(isCompact(stored));
    m_loaded = true;
    emit loadedChanged();
}

void ListDensityController::setDensity(const QString &density)
{
    const bool compact = density == QLatin1String("compact");
    m_chosen = true;
    apply(compact);
    store(compact);
}

QCoro::Task<> ListDensityController::store(bool compact)
{
    try {
        const QString key = SettingsKeys::listDensity;
        const QString value = compact ? QStringLiteral("compact") : QStringLiteral("comfortable");
        auto write = m_settings.set(key, value);
        co_await write;
    } catch (...) {
        // The rows keep the chosen density for the rest of the run.
    }
}

/*
 * Holds the choice between compact and comfortable rows, passing it to the theme and to the stored
 * setting. Stored values and new choices both go through apply().
 */
#include "features/settings/application/list_density_controller.h"

#include "core/theme/theme.h"
#include "features/settings/domain/settings_keys.h"


namespace {
// Anything but "compact" (no value, an unknown word) is the default.
bool isCompact(const std::optional<QString> &stored)
{
    // Spaces around the word are ignored, but case counts: "Compact" gives the default.
    return stored && stored->trimmed() == QLatin1String("compact");
}
} // namespace

ListDensityController::ListDensityController(SettingsRepository &settings, QObject *parent)
    : QObject(parent), m_choice(settings, SettingsKeys::listDensity)
{
    // Gives the theme a defined value until the stored one has been read; load() is not awaited
    // here.
    apply(false);
    load();
}

void ListDensityController::apply(bool compact)
{
    // Done before the comparison, so the theme is set even when m_compact already matches.
    if (Theme *theme = Theme::instance())
        theme->setCompactRows(compact);
    if (compact == m_compact)
        return;
    m_compact = compact;
    emit densityChanged();
}

QCoro::Task<> ListDensityController::reload()
{
    auto loading = m_choice.reload(this, [this](const std::optional<QString> &stored) { apply(isCompact(stored)); },
                                   [this] { emit loadedChanged(); });
    co_await loading;
}

QCoro::Task<> ListDensityController::load()
{
    auto loading = m_choice.load(this, [this](const std::optional<QString> &stored) { apply(isCompact(stored)); },
                                 [this] { emit loadedChanged(); });
    co_await loading;
}

void ListDensityController::setDensity(const QString &density)
{
    // Any other word is applied and stored as "comfortable".
    const bool compact = density == QLatin1String("compact");
    apply(compact);
    m_choice.choose(compact ? QStringLiteral("compact") : QStringLiteral("comfortable"));
}

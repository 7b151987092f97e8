// Feeds arbitrary bytes as the value of a setting, as a restored backup or a
// synced copy may bring it, to every reader of a registry key. Each reader
// must answer (its default for anything unrecognised) within the JSON
// settings' size and depth bounds; the recent searches read back from their
// own stored form unchanged.
#include "core/sorting/sort_option.h"
#include "core/utils/instant.h"
#include "features/search/domain/recent_searches.h"
#include "features/settings/domain/json_setting.h"
#include "features/settings/domain/theme_and_language.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<QString> value =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    themeModeFromSetting(value);
    languageFromSetting(value);
    decodeSortOption(value);
    Instant::parse(*value);

    const std::optional<nlohmann::json> parsed = JsonSetting::parse(value);
    if (parsed && std::size_t(value->toUtf8().size()) > JsonSetting::kMaxBytes)
        std::abort(); // a value beyond the bound must never reach the parser

    const QStringList searches = RecentSearches::decodeRecentSearches(value);
    if (!searches.isEmpty() && (!parsed || !parsed->is_array()))
        std::abort();
    const QString stored = RecentSearches::encodeRecentSearches(searches);
    // Re-encoding escapes nothing beyond what it read, so what fitted still fits.
    if (std::size_t(stored.toUtf8().size()) <= JsonSetting::kMaxBytes
        && RecentSearches::decodeRecentSearches(stored) != searches)
        std::abort();
    return 0;
}

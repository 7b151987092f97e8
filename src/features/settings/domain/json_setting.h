#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>

// Settings whose values are JSON (the recent searches) arrive with restored
// backups and synced copies like every other setting, so a value may be
// anything. It is parsed only within these bounds; a value outside them
// reads as the setting's default.
namespace JsonSetting {

// The UTF-8 size of one value: ten searches of any sensible length fit many
// times over.
inline constexpr std::size_t kMaxBytes = 64 * 1024;
// How deep arrays and objects may nest.
inline constexpr int kMaxDepth = 16;

// The parsed value, or none for nothing stored, text that is not JSON, or a
// value beyond the bounds (refused before the parser builds anything).
std::optional<nlohmann::json> parse(const std::optional<QString> &stored);

} // namespace JsonSetting

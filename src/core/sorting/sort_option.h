#pragma once

#include <QString>
#include <optional>

enum class SortField { name, dateCreated, dateModified, dateOpened };
enum class SortDirection { ascending, descending };

// How a list is ordered. The default is by name, ascending.
struct SortOption {
    SortField field = SortField::name;
    SortDirection direction = SortDirection::ascending;

    SortOption withField(SortField f) const { return SortOption{f, direction}; }
    SortOption withDirection(SortDirection d) const { return SortOption{field, d}; }

    friend bool operator==(const SortOption &, const SortOption &) = default;
};

// Stored text form "<field>:<direction>", such as "name:asc" or "opened:desc".
QString encodeSortOption(const SortOption &option);

// The option a stored text names; name ascending for none and for any text
// that is not exactly one known field, ":" and one known direction (case
// matters).
SortOption decodeSortOption(const std::optional<QString> &text);

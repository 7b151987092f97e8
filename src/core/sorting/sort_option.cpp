/*
 * Converts a sort option to and from text, with one word per field and per direction. Encoding an
 * option and decoding the result gives the same option, so a new field must be added to both
 * fieldText() and fieldFromText().
 */
#include "core/sorting/sort_option.h"

namespace {

QString fieldText(SortField field)
{
    switch (field) {
    case SortField::name:
        return QStringLiteral("name");
    case SortField::dateCreated:
        return QStringLiteral("created");
    case SortField::dateModified:
        return QStringLiteral("modified");
    case SortField::dateOpened:
        return QStringLiteral("opened");
    }
    // Reached only for a value outside the enum's named ones.
    return QStringLiteral("name");
}

std::optional<SortField> fieldFromText(QStringView text)
{
    if (text == u"name")
        return SortField::name;
    if (text == u"created")
        return SortField::dateCreated;
    if (text == u"modified")
        return SortField::dateModified;
    if (text == u"opened")
        return SortField::dateOpened;
    return std::nullopt;
}

std::optional<SortDirection> directionFromText(QStringView text)
{
    if (text == u"asc")
        return SortDirection::ascending;
    if (text == u"desc")
        return SortDirection::descending;
    return std::nullopt;
}

} // namespace

QString encodeSortOption(const SortOption &option)
{
    return fieldText(option.field) + u':'
        + (option.direction == SortDirection::ascending ? QStringLiteral("asc") : QStringLiteral("desc"));
}

SortOption decodeSortOption(const std::optional<QString> &text)
{
    if (!text)
        return SortOption{};
    const qsizetype colon = text->indexOf(u':');
    // Exactly one colon is accepted: "name:asc:x" has a second one at index 8 and gives the
    // default.
    if (colon < 0 || text->indexOf(u':', colon + 1) >= 0)
        return SortOption{};
    const auto field = fieldFromText(QStringView(*text).left(colon));
    const auto direction = directionFromText(QStringView(*text).sliced(colon + 1));
    // One bad half discards the other too: "opened:up" gives name ascending, not opened ascending.
    if (!field || !direction)
        return SortOption{};
    return SortOption{*field, *direction};
}

#pragma once

#include "core/sorting/sort_option.h"
#include "core/sorting/text_order.h"
#include "core/utils/lower_case.h"

#include <QList>
#include <QStringView>
#include <string>
#include <utility>
#include <vector>

// The machinery behind every sorted list of records: each item is decorated
// once with its lower-cased key and the value of the sort field, so a
// comparison neither lower-cases nor looks into the record. Items need a
// text `id`, which breaks every tie.
namespace KeyedSort {

template <typename Item>
struct Decorated {
    QStringView key; // into the item's own text or into the key buffer
    // The key's first eight code units, packed four to a number so that
    // comparing the numbers gives the order of the texts; only equal prefixes
    // need the full comparison. Missing units count as 0, the smallest unit,
    // so a shorter text still comes first.
    quint64 keyPrefix[2] = {0, 0};
    qint64 fieldValue = 0;
    bool fieldMissing = false; // categories only: never opened
    bool pinned = false;       // categories only
    const Item *item = nullptr;
};

inline quint64 packedUnits(QStringView key, qsizetype from)
{
    quint64 packed = 0;
    for (qsizetype i = from; i < from + 4; ++i)
        packed = (packed << 16) | (i < key.size() ? key[i].unicode() : 0u);
    return packed;
}

// Decorates every item with its lower-cased key. Keys that differ from the
// text are written one after another into one buffer rather than each into
// its own string: sorting a large list then costs no allocation per item.
template <typename Item, typename TextOf>
void setKeys(std::vector<Decorated<Item>> &entries, std::u16string &buffer, TextOf textOf)
{
    constexpr qsizetype kOwnText = -1;
    std::vector<std::pair<qsizetype, qsizetype>> spans(entries.size()); // offset in buffer, length
    for (size_t i = 0; i < entries.size(); ++i) {
        const QStringView text = textOf(*entries[i].item);
        if (isLowerCaseAscii(text)) {
            spans[i] = {kOwnText, 0};
            entries[i].key = text;
            continue;
        }
        const size_t start = buffer.size();
        appendFullLowerCase(text, buffer);
        spans[i] = {qsizetype(start), qsizetype(buffer.size() - start)};
    }
    // The buffer no longer grows: views into it stay valid.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (spans[i].first != kOwnText)
            entries[i].key = QStringView(buffer.data() + spans[i].first, spans[i].second);
        entries[i].keyPrefix[0] = packedUnits(entries[i].key, 0);
        entries[i].keyPrefix[1] = packedUnits(entries[i].key, 4);
    }
}

template <typename Item>
int compareKeyId(const Decorated<Item> &a, const Decorated<Item> &b)
{
    if (a.keyPrefix[0] != b.keyPrefix[0])
        return a.keyPrefix[0] < b.keyPrefix[0] ? -1 : 1;
    if (a.keyPrefix[1] != b.keyPrefix[1])
        return a.keyPrefix[1] < b.keyPrefix[1] ? -1 : 1;
    if (const int r = compareText(a.key, b.key))
        return r;
    return compareText(a.item->id, b.item->id);
}

template <typename Item>
int compareFieldKeyId(const Decorated<Item> &a, const Decorated<Item> &b, SortField field)
{
    if (field != SortField::name) {
        if (a.fieldMissing != b.fieldMissing)
            return a.fieldMissing ? -1 : 1;
        if (a.fieldValue != b.fieldValue)
            return a.fieldValue < b.fieldValue ? -1 : 1;
    }
    return compareKeyId(a, b);
}

template <typename Item>
QList<Item> undecorate(const std::vector<Decorated<Item>> &entries)
{
    QList<Item> out;
    out.reserve(qsizetype(entries.size()));
    for (const auto &e : entries)
        out.push_back(*e.item);
    return out;
}

} // namespace KeyedSort

#pragma once

#include "core/sorting/grouping_option.h"
#include "core/sorting/sort_option.h"

#include <QHash>
#include <QString>
#include <optional>

// The remembered sort and grouping of every view: the library's default sort
// and, per view key, the stored texts by preference key. An immutable value;
// the with* helpers return changed copies.
class ViewPreferences {
public:
    using PreferenceMap = QHash<QString, QString>;     // preference key -> stored text
    using ViewMaps = QHash<QString, PreferenceMap>;    // view key -> its preferences

    ViewPreferences() = default;
    ViewPreferences(SortOption defaultSort, ViewMaps views);

    // Groups stored entries by view key. Entries is any range of records with
    // viewKey, prefKey and value texts.
    template <typename Entries>
    static ViewPreferences fromEntries(SortOption defaultSort, const Entries &entries)
    {
        ViewMaps views;
        for (const auto &entry : entries)
            views[entry.viewKey].insert(entry.prefKey, entry.value);
        return ViewPreferences(defaultSort, std::move(views));
    }

    const SortOption &defaultSort() const { return m_defaultSort; }
    const ViewMaps &views() const { return m_views; }

    // The view's own sort when it has one (a stored text that does not decode
    // gives name ascending, not the default sort); the default sort otherwise.
    SortOption sortFor(const QString &viewKey) const;
    GroupingOption groupingFor(const QString &viewKey) const;
    std::optional<QString> raw(const QString &viewKey, const QString &prefKey) const;

    // What choosing a sort option for a view stores: nothing (the entry is
    // removed) when it equals the default sort, else its text form.
    std::optional<QString> storedSortText(const SortOption &option) const;

    // A copy with one entry set to a text, or removed for none; a view left
    // without entries disappears from the maps.
    ViewPreferences withEntry(const QString &viewKey, const QString &prefKey,
                              const std::optional<QString> &value) const;

    friend bool operator==(const ViewPreferences &, const ViewPreferences &) = default;

private:
    SortOption m_defaultSort;
    ViewMaps m_views;
};

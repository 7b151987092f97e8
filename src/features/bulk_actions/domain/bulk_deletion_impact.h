#pragma once

// What deleting some categories drags along: the subcategories below them
// (trashed ones not counted) and the live links in all of those categories.
struct BulkDeletionImpact {
    int subcategories = 0;
    int links = 0;

    bool isEmpty() const { return subcategories == 0 && links == 0; }
    friend bool operator==(const BulkDeletionImpact &, const BulkDeletionImpact &) = default;
};

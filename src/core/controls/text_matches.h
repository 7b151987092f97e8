#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// A run of a text and whether it is part of a match. Joined in order, the
// runs give back the whole text; neighbouring runs differ in their flag.
struct TextMatchSegment {
    QString text;
    bool matched = false;
    friend bool operator==(const TextMatchSegment &, const TextMatchSegment &) = default;
};

// Splits a text into matched and unmatched runs for the given terms: blank
// terms are dropped; every occurrence of every term (case-insensitive, by
// full lower-casing) is marked, overlapping or touching ones included. An
// empty text or no term left gives one unmatched run holding the whole text.
QList<TextMatchSegment> findMatches(const QString &text, const QStringList &terms);

// The same as a list of { text, matched } objects for QML.
QVariantList findMatchesForQml(const QString &text, const QStringList &terms);

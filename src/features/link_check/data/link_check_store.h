#pragma once

#include "features/link_check/domain/link_check_report.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The last check's report in a small JSON file beside the library (never in
// the library itself), so the results outlast a restart until the next
// check replaces them.
class LinkCheckStore {
public:
    static inline const QString fileName = QStringLiteral("link_check.json");
    // Far more than the report of any real library needs.
    static constexpr qint64 maxFileBytes = 16 * 1024 * 1024;

    // path: the file; empty keeps nothing.
    explicit LinkCheckStore(QString path) : m_path(std::move(path)) { }

    const QString &path() const { return m_path; }

    // The stored report; none when there is no file, or it is too large,
    // unreadable or damaged.
    std::optional<LinkCheckReport> load() const;
    // Writes the whole file anew, atomically: a failed write keeps the old one.
    bool save(const LinkCheckReport &report) const;

    static QByteArray toJson(const LinkCheckReport &report);
    static std::optional<LinkCheckReport> fromJson(const QByteArray &bytes);

private:
    QString m_path;
};

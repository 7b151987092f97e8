/*
 * Turns a link check report into compact JSON and back, and keeps that JSON in a single file.
 * Saving passes the report through toJson to a private file; loading reads a bounded number of
 * bytes and hands them to fromJson, which gives a whole report or nothing. Groups and reasons are
 * stored by name through LinkCheckNames, so old files stay readable only while those names do. The
 * offline flag is not written, so a loaded report has it false.
 */
#include "features/link_check/data/link_check_store.h"
#include "core/storage/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// Written by toJson and compared for equality by fromJson: a new number makes files stored under
// the former one read as no report.
constexpr int formatVersion = 1;

std::optional<int> nonNegativeInt(const QJsonValue &value)
{
    // A missing key gives an undefined value, which is refused here too, so an absent count is not
    // taken for 0.
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // The range is tested before the cast, and 1e9 still fits an int. 404.0 passes as 404; 2.5
    // turns into 2, differs from the original and is refused.
    if (d < 0 || d > 1e9 || d != double(qint64(d)))
        return std::nullopt;
    return int(d);
}

} // namespace

QByteArray LinkCheckStore::toJson(const LinkCheckReport &report)
{
    QJsonObject root;
    root.insert(QStringLiteral("version"), formatVersion);
    root.insert(QStringLiteral("checkedAt"), report.checkedAt.toIsoString());
    root.insert(QStringLiteral("categoryId"),
                report.categoryId ? QJsonValue(*report.categoryId) : QJsonValue(QJsonValue::Null));
    root.insert(QStringLiteral("total"), report.total);
    root.insert(QStringLiteral("checked"), report.checked);
    root.insert(QStringLiteral("fine"), report.fine);
    root.insert(QStringLiteral("skipped"), report.skipped);
    root.insert(QStringLiteral("complete"), report.complete);
    QJsonArray problems;
    for (const CheckedLink &link : report.problems) {
        QJsonObject item;
        item.insert(QStringLiteral("id"), link.linkId);
        item.insert(QStringLiteral("title"), link.title);
        item.insert(QStringLiteral("url"), link.url);
        item.insert(QStringLiteral("group"), LinkCheckNames::groupName(link.outcome.group));
        item.insert(QStringLiteral("reason"), LinkCheckNames::reasonName(link.outcome.reason));
        item.insert(QStringLiteral("status"), link.outcome.httpStatus);
        // Left out when empty; fromJson reads the absent key as an empty string, so the outcome
        // comes back equal.
        if (!link.outcome.newUrl.isEmpty())
            item.insert(QStringLiteral("newUrl"), link.outcome.newUrl);
        problems.append(item);
    }
    root.insert(QStringLiteral("problems"), problems);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<LinkCheckReport> LinkCheckStore::fromJson(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    // A version that is missing or not a whole number becomes -1, which does not match either.
    if (root.value(QStringLiteral("version")).toInt(-1) != formatVersion)
        return std::nullopt;
    LinkCheckReport report;
    const std::optional<Instant> checkedAt = Instant::parse(root.value(QStringLiteral("checkedAt")).toString());
    if (!checkedAt)
        return std::nullopt;
    report.checkedAt = *checkedAt;
    // Null means every link was covered. A file without the key is refused, since an undefined
    // value is neither a string nor null.
    const QJsonValue category = root.value(QStringLiteral("categoryId"));
    if (category.isString())
        report.categoryId = category.toString();
    else if (!category.isNull())
        return std::nullopt;
    const auto total = nonNegativeInt(root.value(QStringLiteral("total")));
    const auto checked = nonNegativeInt(root.value(QStringLiteral("checked")));
    const auto fine = nonNegativeInt(root.value(QStringLiteral("fine")));
    const auto skipped = nonNegativeInt(root.value(QStringLiteral("skipped")));
    const QJsonValue complete = root.value(QStringLiteral("complete"));
    const QJsonValue problems = root.value(QStringLiteral("problems"));
    // One bad field refuses the whole file, so the counts shown never mix stored values with
    // defaults.
    if (!total || !checked || !fine || !skipped || !complete.isBool() || !problems.isArray())
        return std::nullopt;
    report.total = *total;
    report.checked = *checked;
    report.fine = *fine;
    report.skipped = *skipped;
    report.complete = complete.toBool();
    for (const QJsonValue &value : problems.toArray()) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject item = value.toObject();
        CheckedLink link;
        const QJsonValue id = item.value(QStringLiteral("id"));
        const QJsonValue url = item.value(QStringLiteral("url"));
        const std::optional<LinkCheckGroup> group = LinkCheckNames::groupFromName(item.value(QStringLiteral("group")).toString());
        const auto status = nonNegativeInt(item.value(QStringLiteral("status")));
        // The list holds only links that are not fine, so an entry of the fine group marks the
        // file as damaged.
        if (!id.isString() || id.toString().isEmpty() || !url.isString() || !group || *group == LinkCheckGroup::fine
            || !status)
            return std::nullopt;
        link.linkId = id.toString();
        link.url = url.toString();
        // A missing title is tolerated and reads as empty, unlike the id, address, group and
        // status.
        link.title = item.value(QStringLiteral("title")).toString();
        link.outcome.group = *group;
        link.outcome.reason = LinkCheckNames::reasonFromName(item.value(QStringLiteral("reason")).toString());
        link.outcome.httpStatus = *status;
        link.outcome.newUrl = item.value(QStringLiteral("newUrl")).toString();
        // A moved link without its new address is of no use.
        if (*group == LinkCheckGroup::moved && link.outcome.newUrl.isEmpty())
            return std::nullopt;
        report.problems.append(std::move(link));
    }
    return report;
}

std::optional<LinkCheckReport> LinkCheckStore::load() const
{
    if (m_path.isEmpty())
        return std::nullopt;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read one byte past the bound: a file that grew past it is refused
    // without being read whole.
    const QByteArray bytes = file.read(maxFileBytes + 1);
    // A read that fails part way can still return some bytes, so the error is tested as well as
    // the size.
    if (bytes.size() > maxFileBytes || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return fromJson(bytes);
}

bool LinkCheckStore::save(const LinkCheckReport &report) const
{
    if (m_path.isEmpty())
        return false;
    // The folder has to exist before the file can be written in it. An empty result from the write
    // counts as success.
    PrivateFiles::makeFolder(QFileInfo(m_path).absolutePath());
    return PrivateFiles::write(m_path, toJson(report)).isEmpty();
}

#pragma once

#include "core/l10n/medium_date.h"
#include "features/bulk_actions/domain/bulk_deletion.h"
#include "features/organization/domain/duplicate_report.h"
#include "features/organization/presentation/duplicate_groups_model.h"
#include "features/organization/presentation/duplicates_context.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The state of one open duplicates screen: the report over the live links,
// worked out off the interface thread; which of its two lists is shown; the
// copy chosen to stay in each group; and the actions on the copies. The
// report is worked out when the screen opens and again after every action
// taken here, and does not follow other changes meanwhile. It lives as long
// as the screen.
class DuplicatesScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // "loading" (no report yet), "failed", "empty" or "groups".
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    // Show the groups of one category only (the second list of the report).
    Q_PROPERTY(bool withinCategories READ withinCategories WRITE setWithinCategories NOTIFY withinCategoriesChanged)
    // A newer report is being worked out while the last one stays shown.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(int groupCount READ groupCount NOTIFY stateChanged)
    Q_PROPERTY(int extraCopies READ extraCopies NOTIFY stateChanged)
    // Reports applied so far.
    Q_PROPERTY(int revision READ revision NOTIFY stateChanged)
    Q_PROPERTY(DuplicateGroupsModel *groups READ groups CONSTANT)
public:
    // For QML: the services come from the engine's DuplicatesContext.
    explicit DuplicatesScreenController(QObject *parent = nullptr);
    // For C++: works over the given services.
    DuplicatesScreenController(const DuplicatesServices &services, QObject *parent = nullptr);
    ~DuplicatesScreenController() override;

    void classBegin() override { }
    void componentComplete() override;

    QString state() const;
    bool withinCategories() const { return m_withinCategories; }
    void setWithinCategories(bool within);
    bool busy() const { return m_busy; }
    int groupCount() const { return m_groups.count(); }
    int extraCopies() const;
    int revision() const { return m_revision; }
    DuplicateGroupsModel *groups() { return &m_groups; }
    const DuplicateReport &report() const { return m_report; }

    // Works the report out again; an answer of an earlier start is dropped.
    Q_INVOKABLE void refresh();
    // Makes a copy of the card the one to keep.
    Q_INVOKABLE void chooseKeeper(const QString &identity, const QString &linkId);
    // Asks, then moves the card's other copies to the trash with undo.
    Q_INVOKABLE void keepSelected(const QString &identity);
    // One copy to the trash, with undo.
    Q_INVOKABLE void deleteCopy(const QString &linkId);
    // One copy into another category.
    Q_INVOKABLE void moveCopy(const QString &linkId, const QString &categoryId);
    // The copy a merge keeps unless the user picks another: the one chosen
    // on the card, else the oldest.
    Q_INVOKABLE QString mergeKeeperFor(const QString &identity) const;
    // Folds the card's copies into `keeperId` (empty: the oldest), filed in
    // `categoryId` (empty: where the keeper is), with undo.
    Q_INVOKABLE void merge(const QString &identity, const QString &keeperId = {}, const QString &categoryId = {});
    // A category's name as the report knows it; empty when unknown.
    Q_INVOKABLE QString categoryName(const QString &categoryId) const;

    // Texts in the language in force (bind them to UiLanguage.language).
    Q_INVOKABLE QString summaryText() const;
    Q_INVOKABLE static QString copiesText(int count);
    Q_INVOKABLE static QString keepActionText(int otherCopies);
    Q_INVOKABLE static QString mergedText(int copies);
    Q_INVOKABLE QString addedText(double createdMs);

signals:
    void stateChanged();
    void withinCategoriesChanged();
    void busyChanged();

private:
    DuplicatesServices services() const;
    void applyShown();
    QCoro::Task<> compute(int generation);
    QCoro::Task<> trash(QStringList ids);
    QCoro::Task<> runMerge(QStringList ids, QString keeperId, QString categoryId);
    void showFailure();

    QPointer<DuplicatesContext> m_context;
    std::optional<DuplicatesServices> m_ownServices;
    bool m_withinCategories = false;
    bool m_loaded = false;
    bool m_failed = false;
    bool m_busy = false;
    int m_generation = 0;
    int m_revision = 0;
    // What each card needs besides its group, worked out with the report:
    // per list, the groups' identities and proposed keepers in report order.
    struct CardKeys {
        QStringList identities;
        QStringList suggested;
    };
    DuplicateReport m_report;
    CardKeys m_acrossKeys;
    CardKeys m_withinKeys;
    QHash<QString, QString> m_categoryNames;
    // The user's choices by group identity; only groups still in the report.
    QHash<QString, QString> m_keepers;
    DuplicateGroupsModel m_groups;
    MediumDateFormatter m_dates;
};

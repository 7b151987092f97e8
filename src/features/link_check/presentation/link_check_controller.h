#pragma once

#include "core/l10n/medium_date.h"
#include "features/link_check/application/link_check_service.h"
#include "features/link_check/domain/link_check_report.h"
#include "features/link_check/presentation/link_check_context.h"
#include "features/link_check/presentation/link_check_rows_model.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

struct Link;

// The state of one open link check screen: the last report (read from its
// file when the screen opens), a check under way with its progress, and the
// actions on the links it found. A row is shown while its link is live and
// still has the address that was checked, so a link updated or trashed here
// or elsewhere drops out, and one taken back out of the trash returns.
// Nothing is fetched until start().
class LinkCheckController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // "loading", "idle" (no report yet), "checking", "results", or
    // "offline" (the last check found no host name at all).
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(int checkedCount READ checkedCount NOTIFY progressChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY progressChanged)
    Q_PROPERTY(bool cancelling READ cancelling NOTIFY progressChanged)
    Q_PROPERTY(int fineCount READ fineCount NOTIFY resultsChanged)
    Q_PROPERTY(int brokenCount READ brokenCount NOTIFY resultsChanged)
    Q_PROPERTY(int movedCount READ movedCount NOTIFY resultsChanged)
    Q_PROPERTY(int unreachableCount READ unreachableCount NOTIFY resultsChanged)
    // False when the last check was cancelled part way.
    Q_PROPERTY(bool complete READ complete NOTIFY resultsChanged)
    // Reports applied so far, and row lists shown so far.
    Q_PROPERTY(int revision READ revision NOTIFY resultsChanged)
    // "All links" and then every live category by its path.
    Q_PROPERTY(QStringList scopeNames READ scopeNames NOTIFY scopesChanged)
    Q_PROPERTY(int scopeIndex READ scopeIndex WRITE setScopeIndex NOTIFY scopeIndexChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(int selectedMovedCount READ selectedMovedCount NOTIFY selectionChanged)
    Q_PROPERTY(LinkCheckRowsModel *rows READ rows CONSTANT)
public:
    // For QML: the services come from the engine's LinkCheckContext.
    explicit LinkCheckController(QObject *parent = nullptr);
    // For C++: works over the given services.
    LinkCheckController(const LinkCheckServices &services, QObject *parent = nullptr);
    ~LinkCheckController() override;

    void classBegin() override { }
    void componentComplete() override;

    QString state() const;
    int checkedCount() const { return m_checked; }
    int totalCount() const { return m_total; }
    bool cancelling() const { return m_cancel && m_cancel->isRequested(); }
    int fineCount() const { return m_report ? m_report->fine : 0; }
    int brokenCount() const { return m_counts[int(LinkCheckGroup::broken)]; }
    int movedCount() const { return m_counts[int(LinkCheckGroup::moved)]; }
    int unreachableCount() const { return m_counts[int(LinkCheckGroup::unreachable)]; }
    bool complete() const { return !m_report || m_report->complete; }
    int revision() const { return m_revision; }
    QStringList scopeNames() const;
    int scopeIndex() const { return m_scopeIndex; }
    void setScopeIndex(int index);
    int selectedCount() const;
    int selectedMovedCount() const;
    LinkCheckRowsModel *rows() { return &m_rows; }
    const std::optional<LinkCheckReport> &report() const { return m_report; }

    // Reads the stored report and the live links again.
    Q_INVOKABLE void reload();
    // Checks the links of the chosen scope; the report replaces the last one.
    Q_INVOKABLE void start();
    Q_INVOKABLE void cancel();

    Q_INVOKABLE void setSelected(const QString &linkId, bool selected);
    Q_INVOKABLE void clearSelection();
    // The selected rows as link maps ({id, url, title}) for the link actions.
    Q_INVOKABLE QVariantList selectedLinks() const;

    // Moved links take their new address (the others are left alone).
    Q_INVOKABLE void updateAddress(const QString &linkId);
    Q_INVOKABLE void updateSelected();
    // To the trash, with undo.
    Q_INVOKABLE void trash(const QString &linkId);
    Q_INVOKABLE void trashSelected();

    // Texts in the language in force. The screen passes what each text
    // depends on (the counts, the revision, UiLanguage.language), so its
    // bindings are evaluated again when any of them changes; `language` is
    // not read.
    Q_INVOKABLE QString progressText(int checked = -1, int total = -1, const QString &language = {}) const;
    Q_INVOKABLE QString summaryText(int revision = 0, const QString &language = {});
    Q_INVOKABLE static QString groupTitle(const QString &group, const QString &language = {});
    // Why a row is in its group: "HTTP 404", "Host not found", ...
    Q_INVOKABLE static QString detailText(const QString &group, const QString &reason, int status,
                                          const QString &language = {});

signals:
    void stateChanged();
    void progressChanged();
    void resultsChanged();
    void scopesChanged();
    void scopeIndexChanged();
    void selectionChanged();

private:
    LinkCheckServices services() const;
    QCoro::Task<> loadLive(int generation);
    QCoro::Task<> run();
    QCoro::Task<> changeUrls(QList<LinkCheckRowsModel::Row> rows);
    QCoro::Task<> trashIds(QStringList ids);
    void applyRows(const QList<Link> &live);
    void refreshRows();

    QPointer<LinkCheckContext> m_context;
    std::optional<LinkCheckServices> m_ownServices;
    std::optional<LinkCheckReport> m_report;
    bool m_loaded = false;
    bool m_checking = false;
    bool m_offline = false;
    int m_checked = 0;
    int m_total = 0;
    int m_generation = 0;
    int m_revision = 0;
    int m_counts[4] = {0, 0, 0, 0};
    std::shared_ptr<LinkCheckCancel> m_cancel;
    // Scope choices: "" for every link, then category ids by path.
    QStringList m_scopeIds{QString()};
    QStringList m_scopePaths;
    int m_scopeIndex = 0;
    LinkCheckRowsModel m_rows;
    MediumDateFormatter m_dates;
};

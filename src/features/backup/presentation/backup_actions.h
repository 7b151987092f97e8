#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>
#include <functional>
#include <optional>

class AnswerBox;
struct BackupData;
class BookmarkImportService;
struct ImportPlan;
class QTimer;
class BackupContext;

// The backup tiles of the settings screen: "Export data", "Import data",
// "Import browser bookmarks" and "Export bookmarks", one at a time (the
// running guard). Each action reports its own outcome as a message; the
// screen shows which one runs, and the progress of a large bookmark import or
// export with a way to cancel it before anything is written.
class BackupActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "", "export", "import", "bookmarks", "browser" or "bookmarksExport".
    Q_PROPERTY(QString running READ running NOTIFY runningChanged)
    // Records written so far and in all, while a large bookmark import or
    // export writes (total 0 otherwise).
    Q_PROPERTY(int progressDone READ progressDone NOTIFY progressChanged)
    Q_PROPERTY(int progressTotal READ progressTotal NOTIFY progressChanged)
public:
    // Imports this large show how far they are and can be cancelled.
    static constexpr int progressThreshold = 10000;

    explicit BackupActions(QObject *parent = nullptr);
    // Over a given context (tests); otherwise the engine's.
    explicit BackupActions(BackupContext &context, QObject *parent = nullptr);
    ~BackupActions() override;

    QString running() const { return m_running; }
    int progressDone() const { return m_done; }
    int progressTotal() const { return m_total; }

    // Each starts its action unless one is running; the returned task ends
    // with the action (tests await it; the screen ignores it).
    Q_INVOKABLE void exportData();
    Q_INVOKABLE void importData();
    Q_INVOKABLE void importBookmarks();
    Q_INVOKABLE void exportBookmarks();
    Q_INVOKABLE void importFromBrowser();
    QCoro::Task<> runExport();
    QCoro::Task<> runImport();
    QCoro::Task<> runBookmarkImport();
    QCoro::Task<> runBookmarkExport();
    QCoro::Task<> runBrowserImport();

    // The screen's answer to destinationWanted(): the category picker's
    // result ({ topLevel } or { categoryId }), or undefined when dismissed.
    Q_INVOKABLE void answerDestination(const QVariant &result);
    // The screen's answer to browserProfilesFound(): the chosen entry's id,
    // or undefined when the list was dismissed.
    Q_INVOKABLE void answerBrowserProfile(const QVariant &index);
    // Stops a bookmark import or export that is writing; nothing of it is kept.
    Q_INVOKABLE void cancelImport();

    // "quillbox_backup_20250105_093007.json" for that local time.
    static QString suggestedFileName(const QDateTime &localNow);
    // "Backup from Jan 5, 2025: 3 categories, 12 links".
    static QString restorePreview(const BackupData &data);
    // "quillbox_bookmarks_20250105.html" for that local day.
    static QString suggestedBookmarksFileName(const QDateTime &localNow);

signals:
    void runningChanged();
    void progressChanged();
    // Asks the screen for the bookmark import's destination.
    void destinationWanted();
    // The browser profiles found, as menu entries { id, label, icon,
    // enabled, reason } (reason: the bookmark count, or why it can't be read).
    void browserProfilesFound(const QVariantList &profiles);

private:
    BackupContext *context() const;
    bool begin(const QString &action);
    // Shows `total` as the progress's end when the work is large enough to
    // be watched, and follows `written` until the work ends.
    void followProgress(qsizetype total, const std::shared_ptr<std::atomic<qsizetype>> &written, QTimer &poll);
    void end();
    QCoro::Task<bool> confirm(QString title, QString text, QString confirmLabel);
    // The destination picker's answer: none when dismissed, else the
    // category (none = the top level).
    QCoro::Task<std::optional<std::optional<QString>>> askDestination();
    // Shows the plan's summary for confirmation, then writes it with
    // progress and a way to cancel. Throws ImportAbortedException.
    QCoro::Task<> confirmAndApply(BookmarkImportService *service, ImportPlan plan);
    // Asks where the bookmarks go, plans them with `preview` and, once the
    // user confirms, writes them.
    using Preview = std::function<QCoro::Task<ImportPlan>(std::optional<QString> destination)>;
    QCoro::Task<> importWithPreview(BookmarkImportService *service, Preview preview);

    QPointer<BackupContext> m_context;
    QString m_running;
    int m_done = 0;
    int m_total = 0;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    // The destination the screen was asked for, until it answers.
    std::shared_ptr<AnswerBox> m_destination;
    std::shared_ptr<AnswerBox> m_profile;
};

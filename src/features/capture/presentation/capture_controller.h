#pragma once

#include "features/capture/domain/browser_capture.h"
#include "features/capture/domain/link_metadata.h"
#include "features/capture/domain/pending_capture.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class CategoryService;
class LinkService;
class MetadataService;
class PendingCaptureController;

// The state of the capture screen: the link that came from outside, its
// looked-up title and icon, the chosen category, the duplicate warning and
// saving. Reads the waiting capture once (start), lets the router go once the
// screen has been drawn (releasePending), and drops every answer that arrives
// after the screen was closed.
class CaptureController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url NOTIFY started)
    // The address as shown: an IDNA host in its Unicode form.
    Q_PROPERTY(QString displayUrl READ displayUrl NOTIFY started)
    Q_PROPERTY(bool hasUrl READ hasUrl NOTIFY started)
    // The category whose screen made the capture (its clipboard quick add),
    // or empty: after saving, that screen is shown again.
    Q_PROPERTY(QString originCategoryId READ originCategoryId NOTIFY started)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString categoryId READ categoryId NOTIFY categoryChanged)
    Q_PROPERTY(bool categoryChosen READ categoryChosen NOTIFY categoryChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool duplicate READ duplicate NOTIFY duplicateChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(QString titleError READ titleError NOTIFY titleErrorChanged)
    Q_PROPERTY(QString faviconPath READ faviconPath NOTIFY metadataChanged)
    Q_PROPERTY(bool creatingCategory READ creatingCategory NOTIFY creatingCategoryChanged)
    Q_PROPERTY(QString categoryError READ categoryError NOTIFY categoryErrorChanged)
    // The chosen category's name as the screen shows it: a browser told of
    // a duplicate learns where the address already is.
    Q_PROPERTY(QString categoryName READ categoryName WRITE setCategoryName NOTIFY categoryNameChanged)
public:
    explicit CaptureController(QObject *parent = nullptr);
    // Over given services (tests); otherwise they come from the engine's
    // capture context when start() runs.
    CaptureController(PendingCaptureController &pending, MetadataService &metadata, LinkService &links,
                      CategoryService &categories, QObject *parent = nullptr);
    ~CaptureController() override;

    // Reads the waiting capture and starts the page lookup; with a preferred
    // category, selects it. Answers false when there is nothing to capture.
    Q_INVOKABLE bool start();
    // After the screen's first frame: the capture no longer waits, so the
    // router lets the user leave.
    Q_INVOKABLE void releasePending();
    // Whether another capture arrived while this one was shown.
    Q_INVOKABLE bool hasNextCapture() const;

    Q_INVOKABLE void editTitle(const QString &text);
    // A category picked by the user (picker, chip, new category).
    Q_INVOKABLE void selectCategory(const QString &id);
    // The first suggestion: taken only while the user chose nothing.
    Q_INVOKABLE void proposeCategory(const QString &id);
    Q_INVOKABLE void save();
    // The answer to the duplicate question that save() asked.
    Q_INVOKABLE void answerDuplicate(bool addAnyway);
    // The quick category sheet: a new top-level category with this name.
    Q_INVOKABLE void createCategory(const QString &name);
    Q_INVOKABLE void clearCategoryError();
    // The screen is gone or leaving: late answers are dropped.
    Q_INVOKABLE void close();

    QString url() const { return m_capture ? m_capture->url : QString(); }
    QString displayUrl() const;
    bool hasUrl() const { return m_capture && !m_capture->url.isEmpty(); }
    QString originCategoryId() const
    {
        return m_capture && m_capture->preferredCategoryId ? *m_capture->preferredCategoryId : QString();
    }
    QString title() const { return m_title; }
    QString categoryId() const { return m_categoryId; }
    bool categoryChosen() const { return m_categoryChosen; }
    bool loading() const { return m_loading; }
    bool duplicate() const { return m_duplicate; }
    bool saving() const { return m_saving; }
    QString titleError() const { return m_titleError; }
    QString faviconPath() const { return m_metadata.faviconPath.value_or(QString()); }
    const LinkMetadata &metadata() const { return m_metadata; }
    bool creatingCategory() const { return m_creatingCategory; }
    QString categoryError() const { return m_categoryError; }
    bool closed() const { return m_closed; }
    QString categoryName() const { return m_categoryName; }
    void setCategoryName(const QString &name);

signals:
    void started();
    void titleChanged();
    void categoryChanged();
    void loadingChanged();
    void duplicateChanged();
    void savingChanged();
    void titleErrorChanged();
    void metadataChanged();
    void creatingCategoryChanged();
    void categoryErrorChanged();
    void categoryNameChanged();
    // A link with the same address is in the chosen category: ask, then
    // call answerDuplicate().
    void duplicateQuestion();
    // The link was written.
    void saved();
    // A save failed with this message; the screen keeps its input.
    void failed(const QString &message);
    // The quick sheet's category exists and is now the selection.
    void categoryCreated(const QString &id);

private:
    bool resolveServices();
    void setLoading(bool on);
    void setSaving(bool on);
    void setDuplicate(bool on);
    void setCategoryError(const QString &text);
    void checkDuplicate();
    void createNow();
    void applyResult(const LinkMetadata &result);
    // Tells whoever waits for the current capture how it ended, once.
    void answerOnce(const CaptureAnswer &answer);
    void answerAsLeft();
    bool current(quint64 generation) const { return !m_closed && generation == m_generation; }

    static QCoro::Task<> runFetch(QPointer<CaptureController> self, MetadataService *metadata, QString url,
                                  quint64 generation);
    static QCoro::Task<> runDuplicateCheck(QPointer<CaptureController> self, LinkService *links, QString categoryId,
                                           QString url, quint64 ticket);
    static QCoro::Task<> runCreate(QPointer<CaptureController> self, LinkService *links, QString categoryId,
                                   QString title, QString url, QString description, LinkMetadata metadata,
                                   quint64 generation);
    static QCoro::Task<> runCreateCategory(QPointer<CaptureController> self, CategoryService *categories,
                                           QString name, quint64 generation);

    QPointer<PendingCaptureController> m_pending;
    MetadataService *m_metadataService = nullptr;
    LinkService *m_links = nullptr;
    CategoryService *m_categories = nullptr;

    std::optional<PendingCapture> m_capture;
    QString m_title;
    bool m_titleTouched = false;
    QString m_categoryId;
    bool m_categoryChosen = false;
    LinkMetadata m_metadata;
    bool m_loading = false;
    bool m_duplicate = false;
    bool m_saving = false;
    bool m_askingDuplicate = false;
    QString m_titleError;
    bool m_creatingCategory = false;
    QString m_categoryError;
    bool m_closed = false;
    QString m_categoryName;
    // The capture's waiting party has its answer.
    bool m_answered = false;
    // The user declined to add a duplicate in the chosen category.
    bool m_declinedDuplicate = false;
    // The last save failure, the answer when the screen is left after it.
    QString m_lastFailure;
    // Each duplicate check gets a ticket; only the newest one's answer counts.
    quint64 m_checkTicket = 0;
    // Each start() begins a new capture; answers for an earlier one are dropped.
    quint64 m_generation = 0;
};

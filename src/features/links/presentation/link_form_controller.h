#pragma once

#include "features/capture/domain/link_metadata.h"
#include "features/links/domain/link.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class LinkService;
class MetadataService;

// The state and rules of the full-window link form: a new link in a category,
// or an existing link. While the URL is typed the page is looked up 700 ms
// after the last change; its title fills a title the user has not touched
// and its site name and icon are saved with the link. A result that comes
// back after the URL changed again, or after the form closed, is dropped.
class LinkFormController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editing READ editing NOTIFY loaded)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    // The title field; the user's own changes go through editTitle().
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(bool favorite READ favorite WRITE setFavorite NOTIFY favoriteChanged)
    Q_PROPERTY(bool titleTouched READ titleTouched NOTIFY titleChanged)
    Q_PROPERTY(bool fetching READ fetching NOTIFY fetchingChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(QString titleError READ titleError NOTIFY errorsChanged)
    Q_PROPERTY(QString urlError READ urlError NOTIFY errorsChanged)
    Q_PROPERTY(QString websiteName READ websiteName NOTIFY metadataChanged)
    Q_PROPERTY(QString faviconPath READ faviconPath NOTIFY metadataChanged)
public:
    static constexpr int autofillDelayMs = 700;

    // Uses the running application's services.
    explicit LinkFormController(QObject *parent = nullptr);
    LinkFormController(LinkService &links, MetadataService &metadata, QObject *parent = nullptr);
    ~LinkFormController() override;

    // The route's argument: { categoryId } for a new link, { link } to edit.
    Q_INVOKABLE void load(const QVariant &args);
    void startCreate(const QString &categoryId);
    void startEdit(const Link &link);

    // The user changed the title field.
    Q_INVOKABLE void editTitle(const QString &text);
    Q_INVOKABLE void save();
    // The duplicate dialog's answer: true adds the link anyway.
    Q_INVOKABLE void answerDuplicate(bool addAnyway);
    // The form is gone: no more lookups, late results are dropped.
    Q_INVOKABLE void close();

    bool editing() const { return m_editing; }
    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QString title() const { return m_title; }
    QString description() const { return m_description; }
    void setDescription(const QString &text);
    bool favorite() const { return m_favorite; }
    void setFavorite(bool favorite);
    bool titleTouched() const { return m_titleTouched; }
    bool fetching() const { return m_fetching; }
    bool saving() const { return m_saving; }
    QString titleError() const { return m_titleError; }
    QString urlError() const { return m_urlError; }
    QString websiteName() const { return m_metadata.websiteName.value_or(QString()); }
    QString faviconPath() const { return m_metadata.faviconPath.value_or(QString()); }
    const LinkMetadata &metadata() const { return m_metadata; }
    QString categoryId() const { return m_categoryId; }
    bool closed() const { return m_closed; }
    bool awaitingDuplicateAnswer() const { return m_askingDuplicate; }

signals:
    void loaded();
    void urlChanged();
    void titleChanged();
    void descriptionChanged();
    void favoriteChanged();
    void fetchingChanged();
    void savingChanged();
    void errorsChanged();
    void metadataChanged();
    // The link was written: the form closes.
    void saved();
    // A link with the same address is already in the category: ask, then
    // call answerDuplicate().
    void duplicateFound();
    // A save failed with this message; the form stays open.
    void failed(const QString &message);

private:
    struct Draft {
        QString title;
        QString url;
        QString description;
    };

    LinkService *linkService() const;
    MetadataService *metadataService() const;
    void autofill();
    void setFetching(bool on);
    void setSaving(bool on);
    void setMetadata(const LinkMetadata &metadata);
    void applyResult(const QString &fetchedText, const LinkMetadata &result);
    void createNow(const Draft &draft);

    static QCoro::Task<> runFetch(QPointer<LinkFormController> self, MetadataService *metadata, QString text);
    static QCoro::Task<> runDuplicateCheck(QPointer<LinkFormController> self, LinkService *links, QString categoryId,
                                           Draft draft);
    static QCoro::Task<> runCreate(QPointer<LinkFormController> self, LinkService *links, QString categoryId,
                                   Draft draft, LinkMetadata metadata);
    static QCoro::Task<> runUpdate(QPointer<LinkFormController> self, LinkService *links, QString id, Draft draft,
                                   bool favorite, LinkMetadata metadata);
    void finishWithError(std::exception_ptr error);

    LinkService *m_links = nullptr;
    MetadataService *m_metadataService = nullptr;
    bool m_editing = false;
    QString m_linkId;
    QString m_categoryId;
    QString m_url;
    QString m_title;
    QString m_description;
    bool m_favorite = false;
    bool m_titleTouched = false;
    QString m_lastFetchedUrl;
    LinkMetadata m_metadata;
    bool m_fetching = false;
    bool m_saving = false;
    // A duplicate check or the duplicate question is under way.
    bool m_checking = false;
    bool m_askingDuplicate = false;
    Draft m_pendingDraft;
    QString m_titleError;
    QString m_urlError;
    bool m_closed = false;
    QTimer m_timer;
};

/*
 * Declares the state behind a sheet that edits one link, with properties for QML to bind to and
 * signals for the outcome. load() comes first, the setters and chooseCategory() change the copy,
 * and save() writes it. A save ends in saved() or failed(), unless the object is destroyed before
 * it finishes.
 */
#pragma once

#include "features/links/domain/link.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Only pointers and references to these are used here, so the declarations are enough.
class CategoryRepository;
class LinkService;

// The quick edit sheet's state: title, category and favourite flag of one
// link. Saving updates title and flag first and moves the link only when
// another category was chosen.
class LinkQuickEditController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString categoryId READ categoryId NOTIFY categoryChanged)
    // Empty until the chosen category's record is at hand.
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY categoryChanged)
    Q_PROPERTY(bool favorite READ favorite WRITE setFavorite NOTIFY favoriteChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(QString titleError READ titleError NOTIFY titleErrorChanged)
    // The link as the sheet received it; the picker blocks its stored category.
    Q_PROPERTY(QVariantMap link READ link NOTIFY loaded)
public:
    explicit LinkQuickEditController(QObject *parent = nullptr);
    // Uses the given services instead of the engine's; they are not owned and must outlive this
    // object.
    LinkQuickEditController(LinkService &links, CategoryRepository &categories, QObject *parent = nullptr);

    Q_INVOKABLE void load(const QVariantMap &link);
    // Changes only the sheet's state; the link itself moves in save().
    Q_INVOKABLE void chooseCategory(const QString &categoryId);
    Q_INVOKABLE void save();

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString categoryId() const { return m_categoryId; }
    QString categoryName() const { return m_categoryName; }
    bool favorite() const { return m_favorite; }
    void setFavorite(bool favorite);
    bool saving() const { return m_saving; }
    QString titleError() const { return m_titleError; }
    QVariantMap link() const { return m_link; }

signals:
    void loaded();
    void titleChanged();
    // Sent when the choice changes and again once its name is found, as id and name share this
    // signal.
    void categoryChanged();
    void favoriteChanged();
    void savingChanged();
    void titleErrorChanged();
    void saved();
    // The message is ready to display, and saving is already false when this is sent.
    void failed(const QString &message);

private:
    LinkService *linkService() const;
    CategoryRepository *categoryRepository() const;
    void setSaving(bool on);
    void setTitleError(const QString &text);
    // Static, with arguments by value, so that a running task depends neither on this object nor
    // on the caller's variables.
    static QCoro::Task<> runLoadName(QPointer<LinkQuickEditController> self, CategoryRepository *categories,
                                     QString categoryId);
    static QCoro::Task<> runSave(QPointer<LinkQuickEditController> self, LinkService *links, QString id,
                                 QString title, bool favorite, QString storedCategoryId, QString chosenCategoryId);

    // Null unless injected; the lookup methods then turn to the engine's context.
    LinkService *m_links = nullptr;
    CategoryRepository *m_categories = nullptr;
    QVariantMap m_link;
    QString m_linkId;
    // The category at load time, compared with m_categoryId in a save to decide on a move.
    QString m_storedCategoryId;
    QString m_title;
    QString m_categoryId;
    QString m_categoryName;
    bool m_favorite = false;
    bool m_saving = false;
    QString m_titleError;
};

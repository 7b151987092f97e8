#pragma once

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class LinksContext;
class ClipboardText;
class QQmlEngine;
class QJSEngine;
#include <QQuickItem>
class SelectionController;
class TextSharer;

// What the user can do to one saved link from any list: open, copy, share,
// favour, move, delete with undo, quick edit and edit. Every change goes
// through the link service; the lists redraw from their live queries, so no
// action touches a list itself. Links arrive as the row's link map (id,
// categoryId, title, url, ...).
class LinkActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Whether a library is open: the per-scope selections exist only then.
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
public:
    // Not default-constructible: Qt 6.4 would otherwise build it without the
    // engine, which the category picker and the quick edit sheet need.
    explicit LinkActions(QQmlEngine *engine);
    ~LinkActions() override;
    static LinkActions *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE void openLink(const QVariantMap &link);
    Q_INVOKABLE void copyLink(const QVariantMap &link);
    Q_INVOKABLE void shareLink(const QVariantMap &link);
    Q_INVOKABLE void toggleFavorite(const QVariantMap &link);
    Q_INVOKABLE void deleteLink(const QVariantMap &link);
    // Asks the window's category picker for the link's new place; `answer`
    // gets the picked category id, or undefined when the picker was dismissed.
    Q_INVOKABLE void pickLinkCategory(const QVariantMap &link, const QJSValue &answer);
    Q_INVOKABLE void moveLink(const QVariantMap &link);
    // The move itself, once a category was picked.
    Q_INVOKABLE void moveLinkTo(const QString &linkId, const QString &categoryId);
    // Opens the quick edit sheet over the window that shows `screen`.
    Q_INVOKABLE void showQuickEditSheet(QQuickItem *screen, const QVariantMap &link);
    Q_INVOKABLE void editLink(const QVariantMap &link);

    // The selection of a list scope ("home", "category:{id}", "favorites"),
    // or null without a scope or before the library is open.
    Q_INVOKABLE SelectionController *selectionFor(const QString &scopeKey);
    // A link's stored icon path as an image source; empty unless it names a
    // file of the icon folder (or before the library is open).
    Q_INVOKABLE QUrl faviconSource(const QString &path) const;
    // The host to show under a link's title, always read left to right.
    Q_INVOKABLE static QString displayHost(const QString &url);

    // The picker's answer for request `tag` (called from the picker's
    // callback; not for screens).
    Q_INVOKABLE void pickerAnswered(int tag, const QJSValue &result);

    // Tests and other platforms replace the system clipboard and sharer.
    void setClipboard(std::unique_ptr<ClipboardText> clipboard);
    void setSharer(std::unique_ptr<TextSharer> sharer);

    bool ready() const;

signals:
    void readyChanged();

private:
    // The chosen category's id and name, or none when dismissed.
    using PickAnswer = std::function<void(std::optional<QString>, const QString &name)>;
    void pick(const QVariantMap &link, PickAnswer answer);
    static void showMessage(const QString &text);

    QObject *categoryPicker();

    QPointer<QQmlEngine> m_engine;
    QPointer<LinksContext> m_context;
    QPointer<QObject> m_picker;
    std::unique_ptr<ClipboardText> m_clipboard;
    std::unique_ptr<TextSharer> m_sharer;
    QHash<int, PickAnswer> m_pending;
    int m_nextTag = 1;
};

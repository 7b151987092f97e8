#pragma once

#include "features/bulk_actions/application/selection_controller.h"

#include <QCoroTask>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class BulkActionsContext;
class QJSEngine;
class QQmlEngine;

// Runs the actions of a multiple selection over the running application's
// services: move, mark or unmark as favourites, move to the Trash. Each one
// clears its scope's selection when it succeeds and shows its result with
// "Undo" where one exists; a domain error (the target vanished, a cycle)
// shows its own text and leaves the selection as it was; anything else shows
// "Something went wrong". The result message appears only while the screen
// that started the action is still shown.
//
// kind: "link" or "category".
class BulkActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
public:
    explicit BulkActions(QQmlEngine *engine);
    static BulkActions *create(QQmlEngine *engine, QJSEngine *);

    bool ready() const;
    // The selection of one list scope ("home", "category:{id}", "favorites").
    Q_INVOKABLE SelectionController *selection(const QString &scopeKey) const;

    // The bulk-action flows of the screen `item` lies in: the `flows` of the
    // nearest SelectionShortcuts above it, or null outside one.
    Q_INVOKABLE QObject *flowsFor(QQuickItem *item) const;

    Q_INVOKABLE static QString selectedTitle(int count);
    Q_INVOKABLE static QString moveTitle(const QString &kind, int count);
    Q_INVOKABLE static QString deleteTitle(const QString &kind, int count);
    // The category delete's confirmation text for what it drags along.
    Q_INVOKABLE static QString deleteCategoriesMessage(int subcategories, int links);
    Q_INVOKABLE static QString movedToTrashNotice();
    Q_INVOKABLE static QString moveHereLabel();
    Q_INVOKABLE static QString deleteLabel();
    Q_INVOKABLE static QString cancelLabel();
    Q_INVOKABLE static QString selectAllLabel();
    Q_INVOKABLE static QString addToFavoritesLabel();
    Q_INVOKABLE static QString removeFromFavoritesLabel();
    Q_INVOKABLE static QString moveLabel();

    // targetId "" with topLevel true moves categories to the top level;
    // targetName, when given, is said in the message ("Moved to …").
    Q_INVOKABLE void moveTo(const QString &scopeKey, const QString &kind, const QStringList &ids,
                            const QString &targetId, bool topLevel, QQuickItem *screen,
                            const QString &targetName = QString());
    Q_INVOKABLE void setFavorite(const QString &scopeKey, const QStringList &ids, bool favorite, QQuickItem *screen);
    Q_INVOKABLE void moveToTrash(const QString &scopeKey, const QString &kind, const QStringList &ids,
                                 QQuickItem *screen);
    // done({ subcategories, links }) or done(undefined) after a failure.
    Q_INVOKABLE void deletionImpact(const QStringList &ids, const QJSValue &done);

signals:
    void readyChanged();
    // Every action and every undo ends with this: "move", "favorite",
    // "trash", "undoMove", "undoTrash"; ok is false after a failure.
    void finished(const QString &action, bool ok);

private:
    BulkActionsContext *context() const;
    void clearSelection(const QString &scopeKey);
    // Runs `work`, reporting a failure; true when it succeeded.
    QCoro::Task<bool> reporting(std::function<QCoro::Task<>()> work);
    QCoro::Task<> runMove(QString scopeKey, QString kind, QStringList ids, QString targetId, bool topLevel,
                          QPointer<QQuickItem> screen, QString targetName);
    QCoro::Task<> runFavorite(QString scopeKey, QStringList ids, bool favorite, QPointer<QQuickItem> screen);
    QCoro::Task<> runTrash(QString scopeKey, QString kind, QStringList ids, QPointer<QQuickItem> screen);
    QCoro::Task<> runImpact(QStringList ids, QJSValue done);

    QPointer<QQmlEngine> m_engine;
    QPointer<BulkActionsContext> m_context;
};

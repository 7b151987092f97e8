#pragma once

#include <functional>

#include <QCoroTask>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class CategoriesContext;
class QJSEngine;
class QQmlEngine;
#include "features/bulk_actions/application/selection_controller.h"

// What the home and category screens do to categories, over the running
// application's services. Domain errors come back as a snackbar with the
// error's own message, any other failure as "Something went wrong"; the
// callbacks then receive a false (or undefined) answer.
class CategoryActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Whether the first-run welcome was dismissed; a flag still loading
    // counts as dismissed so the welcome never flashes up.
    Q_PROPERTY(bool welcomeDismissed READ welcomeDismissed NOTIFY welcomeChanged)
    // Whether the clipboard holds a link the quick add would capture; read
    // again whenever the clipboard changes.
    Q_PROPERTY(bool clipboardHasLink READ clipboardHasLink NOTIFY clipboardChanged)
public:
    // Not default-constructible: Qt 6.4 would otherwise build it without the
    // engine whose services it uses.
    explicit CategoryActions(QQmlEngine *engine);
    static CategoryActions *create(QQmlEngine *engine, QJSEngine *);

    bool welcomeDismissed() const;
    bool clipboardHasLink() const;
    // The welcome replaces the home list only over a loaded, empty top level.
    Q_INVOKABLE bool welcomeDue(bool topLevelLoaded, int topLevelCount) const;
    // The welcome's "skip": not shown again on this library.
    Q_INVOKABLE void dismissWelcome();

    // Records the opening for the recent categories; errors are ignored.
    Q_INVOKABLE void registerOpen(const QString &id);
    Q_INVOKABLE void setPinned(const QString &id, bool pinned);
    // targetId empty moves to the top level.
    Q_INVOKABLE void move(const QString &id, const QString &targetId, const QJSValue &done = QJSValue());
    // done({ subs, links }) or done(undefined) after a failure.
    Q_INVOKABLE void deletionImpact(const QString &id, const QJSValue &done);
    Q_INVOKABLE void deleteToTrash(const QString &id, const QJSValue &done = QJSValue());
    Q_INVOKABLE void moveContentsThenDelete(const QString &id, const QString &targetId,
                                            const QJSValue &done = QJSValue());
    Q_INVOKABLE void restore(const QString &id, const QJSValue &done = QJSValue());
    // The clipboard quick add; shows "No link found on the clipboard" and
    // answers false when there is none.
    Q_INVOKABLE bool quickAddFromClipboard(const QString &preferredCategoryId = QString());

    // The selection of one list scope, kept for the whole run.
    Q_INVOKABLE SelectionController *selection(const QString &scopeKey) const;

    // "\"{name}\" contains … What would you like to do?"
    Q_INVOKABLE static QString impactMessage(const QString &name, int subs, int links);

    // The same flows for C++ callers; true when the change was made.
    static QCoro::Task<bool> moveTo(CategoriesContext &context, QString id, QString targetId);
    static QCoro::Task<bool> trash(CategoriesContext &context, QString id);
    static QCoro::Task<bool> trashAfterMovingContents(CategoriesContext &context, QString id, QString targetId);

signals:
    void welcomeChanged();
    void clipboardChanged();

private:
    // The engine's services, or null while no library is open.
    CategoriesContext *context() const;
    void attach();
    void answer(const QJSValue &done, const QJSValue &value);
    QCoro::Task<> runAnswering(std::function<QCoro::Task<bool>(CategoriesContext &)> operation, QJSValue done);
    QCoro::Task<> runImpact(QString id, QJSValue done);

    QPointer<CategoriesContext> m_context;
    QMetaObject::Connection m_firstRunConnection;
};

#pragma once

#include "features/categories/data/category_repository.h"
#include "features/links/data/link_repository.h"
#include "features/trash/presentation/trash_context.h"
#include "features/trash/presentation/trash_rows_model.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The state of one open trash screen: the two observed lists of trashed
// categories and links, turned into rows with the days each item has left
// (computed again whenever either list is delivered, not on a timer), and the
// screen's actions: restore, delete for good and empty the trash.
class TrashScreenModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // "loading", "failed", "empty" or "list".
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    // Both lists are loaded and at least one has an item.
    Q_PROPERTY(bool canEmpty READ canEmpty NOTIFY stateChanged)
    Q_PROPERTY(int categoryCount READ categoryCount NOTIFY stateChanged)
    Q_PROPERTY(int linkCount READ linkCount NOTIFY stateChanged)
    Q_PROPERTY(TrashRowsModel *rows READ rows CONSTANT)
    // An action is running (restore, delete or empty).
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    // For QML: the services come from the engine's TrashContext.
    explicit TrashScreenModel(QObject *parent = nullptr);
    // For C++: works over the given services.
    explicit TrashScreenModel(const TrashServices &services, QObject *parent = nullptr);
    ~TrashScreenModel() override;

    QString state() const;
    bool canEmpty() const;
    int categoryCount() const { return static_cast<int>(m_categoryItems.size()); }
    int linkCount() const { return static_cast<int>(m_linkItems.size()); }
    TrashRowsModel *rows() { return &m_rows; }
    bool busy() const { return m_running > 0; }

    // kind: "category" or "link". Restores through the category or link
    // service; "Restored" follows while this screen still exists.
    Q_INVOKABLE void restore(const QString &kind, const QString &id);
    // Deletes one item for good (a category with its stored view choices),
    // then sweeps the favicons. The caller has asked for confirmation.
    Q_INVOKABLE void deletePermanently(const QString &kind, const QString &id);
    // Deletes every trashed item for good, then sweeps the favicons.
    Q_INVOKABLE void emptyTrash();

    // The row texts, in the language in force.
    Q_INVOKABLE static QString daysLeftText(int days);
    Q_INVOKABLE static QString deletesOnText(double deletesOnMs);

    // The coroutine forms, for C++ callers; true when the change was made.
    QCoro::Task<bool> restoreItem(QString kind, QString id);
    QCoro::Task<bool> deleteItem(QString kind, QString id);
    QCoro::Task<bool> emptyAll();

    void classBegin() override { }
    void componentComplete() override;

signals:
    void stateChanged();
    void busyChanged();
    // An action finished; `ok` tells whether it changed the library.
    void actionFinished(const QString &action, bool ok);

private:
    void attach(const TrashServices &services);
    void attachFromContext();
    void rebuild();
    QCoro::Task<bool> run(QString action, std::function<QCoro::Task<>()> call, bool sweep);
    Instant now() const;

    QPointer<TrashContext> m_context;
    TrashServices m_services;
    LiveCategories m_liveCategories;
    LiveLinks m_liveLinks;
    QMetaObject::Connection m_categoriesConnection;
    QMetaObject::Connection m_linksConnection;
    QList<TrashedItem> m_categoryItems;
    QList<TrashedItem> m_linkItems;
    TrashRowsModel m_rows;
    int m_running = 0;
};

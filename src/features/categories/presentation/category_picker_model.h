#pragma once

#include "features/categories/data/category_repository.h"
#include "features/categories/domain/category_browser.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// What the category picker shows while it is open: the effective tree over
// the candidates (a candidate whose parent is not a candidate sits at the top
// level), the current location (the top level or one category), the rows of
// its children in name order, the trail from the top down, and whether the
// location may be answered. Built once per opening; later changes to the
// library are not shown.
class CategoryPickerModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool allowTopLevel READ allowTopLevel WRITE setAllowTopLevel NOTIFY choosableChanged)
    Q_PROPERTY(QStringList blockedIds READ blockedIds WRITE setBlockedIds NOTIFY choosableChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
    Q_PROPERTY(QString currentId READ currentId NOTIFY locationChanged)
    Q_PROPERTY(bool atTopLevel READ atTopLevel NOTIFY locationChanged)
    Q_PROPERTY(QVariantList trail READ trail NOTIFY locationChanged)
    Q_PROPERTY(bool choosable READ choosable NOTIFY choosableChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY locationChanged)
    Q_PROPERTY(int count READ count NOTIFY locationChanged)
    // Where an opening starts once the candidates are read: a candidate's
    // id (the category the moved item is in now), or "" for the top level.
    Q_PROPERTY(QString startId READ startId WRITE setStartId NOTIFY startIdChanged)
public:
    // ParentIdRole is the stored parent ("" at the top level), UpdatedAtRole
    // the record's last change in microseconds since the epoch.
    enum Role { IdRole = Qt::UserRole + 1, NameRole, IconKeyRole, ColorHexRole, HasChildrenRole, ParentIdRole, UpdatedAtRole };

    explicit CategoryPickerModel(QObject *parent = nullptr);

    // The categories of `all` that are neither one of `roots` nor below one
    // of them through the stored parents (a cycle is followed once).
    static QList<Category> withoutSubtrees(const QList<Category> &all, const QStringList &roots);

    // Offers exactly these categories and goes back to the top level.
    void setCandidates(const QList<Category> &candidates);
    // Reads the live categories and offers those outside `excludeSubtreesOf`.
    QCoro::Task<> loadFrom(CategoryRepository &repository, QStringList excludeSubtreesOf);
    // The same over the running application's library.
    Q_INVOKABLE void load(const QStringList &excludeSubtreesOf = {});

    bool allowTopLevel() const { return m_allowTopLevel; }
    void setAllowTopLevel(bool allow);
    QStringList blockedIds() const { return m_blocked; }
    void setBlockedIds(const QStringList &ids);
    bool isReady() const { return m_ready; }
    QString startId() const { return m_startId; }
    void setStartId(const QString &id);
    QString currentId() const { return m_current.value_or(QString()); }
    bool atTopLevel() const { return !m_current.has_value(); }
    // [{ id, name }] from the top-level ancestor down to the current category.
    QVariantList trail() const;
    bool choosable() const;
    // "No available categories" at the top level, else "No folders inside
    // this one"; empty while there are rows.
    QString emptyText() const;
    int count() const { return static_cast<int>(m_rows.size()); }
    const QList<Category> &rows() const { return m_rows; }

    // Opens a category (a row): it becomes the current location.
    Q_INVOKABLE void open(const QString &id);
    // One level up; nothing at the top level.
    Q_INVOKABLE void up();
    // Jumps to a category of the trail, or to the top level for "".
    Q_INVOKABLE void jumpTo(const QString &id);
    // The row of a category at the current location, or -1.
    Q_INVOKABLE int indexOf(const QString &id) const;
    // The answer for the current location: { topLevel: true } or
    // { topLevel: false, categoryId, name }.
    Q_INVOKABLE QVariantMap result() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void readyChanged();
    void locationChanged();
    void choosableChanged();
    void startIdChanged();

private:
    void moveTo(std::optional<QString> id);

    CategoryBrowser m_browser{QList<Category>{}};
    std::optional<QString> m_current;
    QList<Category> m_rows;
    QStringList m_blocked;
    QString m_startId;
    bool m_allowTopLevel = true;
    bool m_ready = false;
    quint64 m_loadSerial = 0;
};

#pragma once

#include "features/categories/data/category_repository.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class CategoryCountsMap;

// The way down to one category from the top level, for the category
// screen's header: [{ id, name }] from the top-level ancestor to the
// category itself. Broken or circular parent links end the way where the
// category tree shows the category (see CategoryBrowser). Read again when
// the category or anything in the library changes.
class CategoryPath : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString categoryId READ categoryId WRITE setCategoryId NOTIFY categoryIdChanged)
    Q_PROPERTY(QVariantList trail READ trail NOTIFY trailChanged)
public:
    explicit CategoryPath(QObject *parent = nullptr);
    ~CategoryPath() override;

    QString categoryId() const { return m_categoryId; }
    void setCategoryId(const QString &id);
    QVariantList trail() const { return m_trail; }

    // Reads the way from `repository` (the C++ entry; QML uses the
    // application's library).
    QCoro::Task<> loadFrom(CategoryRepository &repository);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void categoryIdChanged();
    void trailChanged();

private:
    void subscribe();
    void reload();

    QPointer<CategoryCountsMap> m_changes;
    CategoryRepository *m_repository = nullptr;
    LiveCategory m_live;
    QMetaObject::Connection m_liveConnection;
    QMetaObject::Connection m_changesConnection;
    QString m_categoryId;
    QVariantList m_trail;
    quint64 m_serial = 0;
    bool m_complete = false;
};

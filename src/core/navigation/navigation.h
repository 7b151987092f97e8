#pragma once

#include "core/navigation/navigator.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The screens' way to the router of their window: a stable object per QML
// engine that forwards to the navigator the composition root hands it (none
// before the library is open, or in a test that shows a single screen; then
// every navigation is ignored).
class Navigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(bool available READ available NOTIFY navigatorChanged)
public:
    explicit Navigation(QObject *parent);
    static Navigation *create(QQmlEngine *engine, QJSEngine *);

    void setNavigator(Navigator *navigator);
    Navigator *navigator() const { return m_navigator; }
    bool available() const { return m_navigator; }
    QString location() const;

    Q_INVOKABLE void pushNamed(const QString &name, const QVariantMap &params = {}, const QVariant &extra = {});
    Q_INVOKABLE void goNamed(const QString &name, const QVariantMap &params = {}, const QVariant &extra = {});
    Q_INVOKABLE bool pop();
    Q_INVOKABLE bool canPop() const;

signals:
    void locationChanged();
    void navigatorChanged();

private:
    QPointer<Navigator> m_navigator;
    QMetaObject::Connection m_connection;
};

#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// Where screens go next, by route name. The application's router is the only
// implementation; screens and their controllers know just this, through the
// Navigation singleton, so they can be shown without the application.
class Navigator : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QString location() const = 0;
    // Puts the named screen on top of the current stack; Back returns.
    virtual void pushNamed(const QString &name, const QVariantMap &params = {}, const QVariant &extra = {}) = 0;
    // Replaces the current stack by the named screen's stack.
    virtual void goNamed(const QString &name, const QVariantMap &params = {}, const QVariant &extra = {}) = 0;
    // Closes the screen on top; false when there is nothing to close.
    virtual bool pop() = 0;
    virtual bool canPop() const = 0;

signals:
    void locationChanged();
};

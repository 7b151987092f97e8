#pragma once

#include "features/view_preferences/application/view_preferences_controller.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The sort and grouping choices of every list, for the view options controls.
// Handed to one QML engine by the composition root (see EngineContext); null
// until a library is open and again after it closed.
class ViewPreferencesContext : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ViewPreferencesController *controller READ controller NOTIFY changed)
public:
    explicit ViewPreferencesContext(QObject *parent);
    static ViewPreferencesContext *create(QQmlEngine *engine, QJSEngine *);

    ViewPreferencesController *controller() const { return m_controller; }
    void setController(ViewPreferencesController *controller);

signals:
    void changed();

private:
    QPointer<ViewPreferencesController> m_controller;
};

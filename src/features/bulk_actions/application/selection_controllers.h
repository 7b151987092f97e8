#pragma once

#include "features/bulk_actions/application/selection_controller.h"

#include <QHash>
#include <QObject>

// The selection state holders of all list scopes: one per scope key,
// created on first use and kept for the run.
class SelectionControllers : public QObject {
    Q_OBJECT
public:
    explicit SelectionControllers(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE SelectionController *forScope(const QString &scopeKey);

private:
    QHash<QString, SelectionController *> m_controllers;
};

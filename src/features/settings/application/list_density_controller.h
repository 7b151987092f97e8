#pragma once

#include "features/settings/application/stored_choice.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// How tall the link rows of every list are: "comfortable" (two or three
// lines, the default) or "compact" (one line of about 36 pixels: icon,
// title and host). Kept in the settings table; the theme carries the
// current choice so every LinkTile follows it at once.
class ListDensityController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application")
    Q_PROPERTY(QString density READ density NOTIFY densityChanged)
public:
    explicit ListDensityController(SettingsRepository &settings, QObject *parent = nullptr);

    QString density() const { return m_compact ? QStringLiteral("compact") : QStringLiteral("comfortable"); }
    Q_INVOKABLE void setDensity(const QString &density);
    bool loaded() const { return m_choice.loaded(); }

    // Takes the stored value again (after a restore replaced the settings).
    QCoro::Task<> reload();

signals:
    void densityChanged();
    void loadedChanged();

private:
    QCoro::Task<> load();
    void apply(bool compact);

    StoredChoice m_choice;
    bool m_compact = false;
};

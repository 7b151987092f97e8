#pragma once

#include "features/settings/domain/theme_and_language.h"
#include "features/settings/application/stored_choice.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The user's theme choice for the run: "system", "light" or "dark". Starts
// from the value start-up read and then takes the stored one; a choice shows
// at once and is stored afterwards (a failed write is not reported).
class ThemeModeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application")
    Q_PROPERTY(QString mode READ modeText NOTIFY modeChanged)
public:
    ThemeModeController(SettingsRepository &settings, ThemeMode initial, QObject *parent = nullptr);

    ThemeMode mode() const { return m_mode; }
    QString modeText() const { return text(m_mode); }

    void setThemeMode(ThemeMode mode);
    Q_INVOKABLE void setThemeMode(const QString &mode);

    static QString text(ThemeMode mode);
    // Resolves to once the stored value has been read (tests).
    bool loaded() const { return m_choice.loaded(); }

    // Takes the stored value again, as at start-up: after a restore or a
    // pull replaced the settings, the restored choice wins over one made
    // earlier in this run.
    QCoro::Task<> reload();

signals:
    void modeChanged();
    void loadedChanged();

private:
    QCoro::Task<> load();
    void apply(ThemeMode mode);

    StoredChoice m_choice;
    ThemeMode m_mode;
};

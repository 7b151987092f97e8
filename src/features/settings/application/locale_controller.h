#pragma once

#include "features/settings/domain/theme_and_language.h"
#include "features/settings/data/settings_repository.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The user's language choice for the run: "system" (follow the device), "en"
// or "ar", and the language in force that results. Starts from the value
// start-up read and then takes the stored one; a choice applies at once and
// is stored afterwards as encodeLocale gives it.
class LocaleController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application")
    Q_PROPERTY(QString choice READ choiceText NOTIFY choiceChanged)
    Q_PROPERTY(QString language READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)
public:
    LocaleController(SettingsRepository &settings, AppLanguage initial, QObject *parent = nullptr);

    AppLanguage choice() const { return m_choice; }
    QString choiceText() const;
    // The language in force: the choice, or the device's.
    AppLanguage language() const;
    QString languageCode() const;
    bool rightToLeft() const { return language() == AppLanguage::Arabic; }

    void setLocale(AppLanguage language);
    // "en", "ar"; anything else (such as "system" or "") follows the device.
    Q_INVOKABLE void setLocale(const QString &code);

    // The device's preferred locales; tests pin them.
    void setPreferredLocales(const QStringList &locales);
    bool loaded() const { return m_loaded; }

    // Takes the stored value again, as at start-up: after a restore or a
    // pull replaced the settings, the restored choice wins over one made
    // earlier in this run.
    QCoro::Task<> reload();

signals:
    void choiceChanged();
    void languageChanged();
    void loadedChanged();

private:
    QCoro::Task<> load();
    QCoro::Task<> store(AppLanguage language);
    void apply(AppLanguage choice);

    SettingsRepository &m_settings;
    AppLanguage m_choice;
    QStringList m_preferred;
    bool m_loaded = false;
    bool m_chosen = false;
};

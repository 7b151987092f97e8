/*
 * Holds the language choice and derives the language in force from it and the device's preferred
 * locales. Changes from the store and from the user both pass through apply, which emits the
 * signals; setLocale also writes the choice to the repository. m_chosen marks a choice made in
 * this run, so that a read finishing later does not overwrite it.
 */
#include "features/settings/application/locale_controller.h"

#include "features/settings/application/locale_codes.h"
#include "features/settings/domain/settings_keys.h"

#include <QPointer>

LocaleController::LocaleController(SettingsRepository &settings, AppLanguage initial, QObject *parent)
    : QObject(parent), m_settings(settings), m_choice(initial), m_preferred(LocaleCodes::systemPreferredLocales())
{
    // The task is not awaited: the initial choice holds until the read finishes.
    load();
}

QString LocaleController::choiceText() const
{
    return encodeLocale(m_choice);
}

AppLanguage LocaleController::language() const
{
    return LocaleCodes::effectiveLanguage(m_choice, m_preferred);
}

QString LocaleController::languageCode() const
{
    return LocaleCodes::codeOf(language());
}

void LocaleController::apply(AppLanguage choice)
{
    if (choice == m_choice)
        return;
    // Taken before the choice changes, because the two signals are independent: going from None to
    // Arabic on an "ar-EG" device changes the choice but not the language in force.
    const AppLanguage before = language();
    m_choice = choice;
    emit choiceChanged();
    if (language() != before)
        emit languageChanged();
}

void LocaleController::setPreferredLocales(const QStringList &locales)
{
    const AppLanguage before = language();
    m_preferred = locales;
    if (language() != before)
        emit languageChanged();
}

QCoro::Task<> LocaleController::reload()
{
    // Lets load apply the stored value again; a choice made while that read runs sets the flag
    // once more and wins.
    m_chosen = false;
    auto loading = load();
    co_await loading;
}

QCoro::Task<> LocaleController::load()
{
    // The controller may be destroyed while the read is suspended, so members are touched
    // afterwards only if this pointer is still set.
    QPointer<LocaleController> self(this);
    std::optional<QString> stored;
    bool ok = true;
    try {
        const QString key = SettingsKeys::language;
        auto read = m_settings.get(key);
        stored = co_await read;
    } catch (...) {
        ok = false;
    }
    if (!self)
        co_return;
    // After a failed read the current choice stays, yet loading still counts as finished below.
    if (ok && !m_chosen)
        apply(languageFromSetting(stored));
    m_loaded = true;
    emit loadedChanged();
}

void LocaleController::setLocale(AppLanguage language)
{
    m_chosen = true;
    apply(language);
    store(language);
}

void LocaleController::setLocale(const QString &code)
{
    setLocale(languageFromSetting(code));
}

QCoro::Task<> LocaleController::store(AppLanguage language)
{
    try {
        const QString key = SettingsKeys::language;
        const QString value = encodeLocale(language);
        auto write = m_settings.set(key, value);
        co_await write;
    } catch (...) {
        // The window keeps the chosen language for the rest of the run.
    }
}

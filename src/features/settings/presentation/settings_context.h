#pragma once

#include "features/settings/application/list_density_controller.h"
#include "features/settings/application/locale_controller.h"
#include "features/settings/application/theme_mode_controller.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class UrlLauncher;

// What the settings screen uses, handed to one QML engine by the composition
// root (see EngineContext): the theme and language holders the whole window
// follows, and the way out to the browser for the about section. Empty until
// a library is open and again after it closed.
class SettingsContext : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ThemeModeController *themeMode READ themeMode NOTIFY changed)
    Q_PROPERTY(LocaleController *locale READ locale NOTIFY changed)
    Q_PROPERTY(ListDensityController *density READ density NOTIFY changed)
public:
    explicit SettingsContext(QObject *parent);
    static SettingsContext *create(QQmlEngine *engine, QJSEngine *);

    ThemeModeController *themeMode() const { return m_themeMode; }
    LocaleController *locale() const { return m_locale; }
    UrlLauncher *urlLauncher() const { return m_urlLauncher; }
    ListDensityController *density() const { return m_density; }
    void setDensity(ListDensityController *density);
    void setServices(ThemeModeController *themeMode, LocaleController *locale, UrlLauncher *urlLauncher);

signals:
    void changed();

private:
    QPointer<ThemeModeController> m_themeMode;
    QPointer<LocaleController> m_locale;
    QPointer<ListDensityController> m_density;
    UrlLauncher *m_urlLauncher = nullptr;
};

#include "app/app_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include <atomic>

void AppFonts::registerAll()
{
    registerFaces();
    applyDefaultFont();
}

void AppFonts::registerFaces()
{
    static std::atomic_bool done = false;
    if (done.exchange(true))
        return;
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/material-icons-outlined.ttf"));
    // The filled face draws the selected navigation destinations.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/material-icons.ttf"));
}

void AppFonts::applyDefaultFont()
{
    QFont base(QStringLiteral("Roboto"));
    // Arabic and emoji come from the Noto faces through font fallback.
    base.setFamilies({QStringLiteral("Roboto"), QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Color Emoji")});
    QGuiApplication::setFont(base);
}

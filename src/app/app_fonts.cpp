#include "app/app_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

void AppFonts::registerAll()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/material-icons-outlined.ttf"));
    QFont base(QStringLiteral("Roboto"));
    // Arabic and emoji come from the Noto faces through font fallback.
    base.setFamilies({QStringLiteral("Roboto"), QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Color Emoji")});
    QGuiApplication::setFont(base);
}

#include "app/app_fonts.h"

#include <QDir>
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
    // The icon faces (the filled one draws the selected navigation
    // destinations), and where the system lacks them (Windows) the text faces.
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

void AppFonts::applyDefaultFont()
{
    QFont base(QStringLiteral("Roboto"));
    // Arabic and emoji come from the Noto faces through font fallback.
    base.setFamilies({QStringLiteral("Roboto"), QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Color Emoji")});
    QGuiApplication::setFont(base);
}

/*
 * Swaps the interface language while the program runs. The installed translators sit in one
 * process-wide list that owns them: each change uninstalls and frees the old ones, loads Qt's
 * catalogs and then the application's, and records the language code for later queries.
 */
#include "app/app_translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {
std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> list;
    return list;
}
QString &currentCode()
{
    static QString code;
    return code;
}
} // namespace

void AppTranslations::apply(const QString &languageCode)
{
    auto &list = installed();
    for (auto &t : list)
        QCoreApplication::removeTranslator(t.get());
    list.clear();

    const QLocale locale(languageCode == QLatin1String("ar") ? QLocale::Arabic : QLocale::English);
    auto load = [&](const QString &file, const QString &dir) {
        auto t = std::make_unique<QTranslator>();
        // A translator is kept only when its file both loads and installs; otherwise it is freed
        // here and the change goes on without it.
        if (t->load(file, dir) && QCoreApplication::installTranslator(t.get()))
            list.push_back(std::move(t));
    };
    // Qt's own texts (dialog buttons, text-field menus) come from Qt's catalogs.
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (languageCode != QLatin1String("en")) {
        load(QStringLiteral("qtbase_") + languageCode, qtDir);
        load(QStringLiteral("qtdeclarative_") + languageCode, qtDir);
    }
    // Loaded last because Qt asks the newest translator first, so the application's wording wins
    // over Qt's.
    load(QStringLiteral("quillbox_") + languageCode, QStringLiteral(":/i18n"));

    QLocale::setDefault(locale);
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(languageCode == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    currentCode() = languageCode;
}

QString AppTranslations::current()
{
    return currentCode();
}

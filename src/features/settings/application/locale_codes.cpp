/*
 * Turns locale names into bare language codes and into the language the application runs in.
 * languageCode does the parsing and ends in mapDeprecated; isSupported and resolveDeviceLanguage
 * compare its result with "ar" and "en", and effectiveLanguage asks the device's list only when no
 * language was chosen. codeOf and encodeLocale go the other way, from the enum back to text, and
 * differ only for None.
 */
#include "features/settings/application/locale_codes.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

namespace {
// The IANA Language Subtag Registry's deprecated language subtags that have a
// preferred value. None of them maps to "ar" or "en".
const QHash<QString, QString> &deprecatedCodes()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const QHash<QString, QString> table = [] {
        const char *pairs[][2] = {
            {"in", "id"},   {"iw", "he"},   {"ji", "yi"},   {"jw", "jv"},   {"mo", "ro"},   {"aam", "aas"},
            {"adp", "dz"},  {"aue", "ktz"}, {"ayx", "nun"}, {"bgm", "bcg"}, {"bjd", "drl"}, {"ccq", "rki"},
            {"cjr", "mom"}, {"cka", "cmr"}, {"cmk", "xch"}, {"coy", "pij"}, {"cqu", "quh"}, {"drh", "khk"},
            {"drw", "prs"}, {"gav", "dev"}, {"gfx", "vaj"}, {"ggn", "gvr"}, {"gti", "nyc"}, {"guv", "duz"},
            {"hrr", "jal"}, {"ibi", "opa"}, {"ilw", "gal"}, {"jeg", "oyb"}, {"kgc", "tdf"}, {"kgh", "kml"},
            {"koj", "kwv"}, {"krm", "bmf"}, {"ktr", "dtp"}, {"kvs", "gdj"}, {"kwq", "yam"}, {"kxe", "tvd"},
            {"kzj", "dtp"}, {"kzt", "dtp"}, {"lii", "raq"}, {"lmm", "rmx"}, {"meg", "cir"}, {"mst", "mry"},
            {"mwj", "vaj"}, {"myt", "mry"}, {"nad", "xny"}, {"ncp", "kdz"}, {"nnx", "ngv"}, {"nts", "pij"},
            {"oun", "vaj"}, {"pcr", "adx"}, {"pmc", "huw"}, {"pmu", "phr"}, {"ppa", "bfy"}, {"ppr", "lcq"},
            {"pry", "prt"}, {"puz", "pub"}, {"sca", "hle"}, {"skk", "oyb"}, {"tdu", "dtp"}, {"thc", "tpo"},
            {"thx", "oyb"}, {"tie", "ras"}, {"tkk", "twm"}, {"tlw", "weo"}, {"tmp", "tyj"}, {"tne", "kak"},
            {"tnf", "prs"}, {"tsf", "taj"}, {"uok", "ema"}, {"xba", "cax"}, {"xia", "acn"}, {"xkh", "waw"},
            {"xsj", "suj"}, {"ybd", "rki"}, {"yma", "lrr"}, {"ymt", "mtm"}, {"yos", "zom"}, {"yuu", "yug"},
        };
        QHash<QString, QString> t;
        for (const auto &p : pairs)
            t.insert(QString::fromLatin1(p[0]), QString::fromLatin1(p[1]));
        return t;
    }();
    return table;
}
} // namespace

QString LocaleCodes::mapDeprecated(const QString &languageCode)
{
    // The code itself is the fallback, so an unlisted one comes back unchanged. The keys are lower
    // case: "iw" gives "he", but "IW" would miss, which is why languageCode lowers its text first.
    return deprecatedCodes().value(languageCode, languageCode);
}

QString LocaleCodes::languageCode(const QString &localeName)
{
    QString code = localeName.trimmed();
    // Cuts at the first separator of either style: "en_US.UTF-8" is cut at index 2 and leaves
    // "en". A name without a separator stays whole, and one that begins with a separator becomes
    // empty.
    const qsizetype cut = code.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    if (cut >= 0)
        code.truncate(cut);
    return mapDeprecated(code.toLower());
}

bool LocaleCodes::isSupported(const QString &localeName)
{
    const QString code = languageCode(localeName);
    return code == QLatin1String("ar") || code == QLatin1String("en");
}

AppLanguage LocaleCodes::resolveDeviceLanguage(const QStringList &preferredLocales)
{
    if (preferredLocales.isEmpty())
        return AppLanguage::English;
    // A later match does not help: "fr-FR" followed by "ar-EG" gives English.
    return languageCode(preferredLocales.constFirst()) == QLatin1String("ar") ? AppLanguage::Arabic
                                                                             : AppLanguage::English;
}

QStringList LocaleCodes::systemPreferredLocales()
{
    return QLocale::system().uiLanguages();
}

AppLanguage LocaleCodes::effectiveLanguage(AppLanguage choice, const QStringList &preferredLocales)
{
    return choice == AppLanguage::None ? resolveDeviceLanguage(preferredLocales) : choice;
}

QString LocaleCodes::codeOf(AppLanguage language)
{
    // None also yields "en" here, so pass a language that effectiveLanguage has already resolved.
    return language == AppLanguage::Arabic ? QStringLiteral("ar") : QStringLiteral("en");
}

QString encodeLocale(AppLanguage language)
{
    switch (language) {
    case AppLanguage::English:
        return QStringLiteral("en");
    case AppLanguage::Arabic:
        return QStringLiteral("ar");
    case AppLanguage::None:
        break;
    }
    // None ends up here. languageFromSetting reads "system" back as None, so a stored choice
    // survives the round trip.
    return QStringLiteral("system");
}

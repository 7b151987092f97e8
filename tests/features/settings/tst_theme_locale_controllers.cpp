// The theme and language state holders over a real library file: their first
// state, the stored value taking over, choices shown at once and stored, and
// the device-language resolution.

#include "features/settings/domain/theme_and_language.h"
#include "features/settings/application/locale_codes.h"
#include "features/settings/application/list_density_controller.h"
#include "features/settings/application/locale_controller.h"
#include "core/theme/theme.h"
#include "features/settings/application/theme_mode_controller.h"
#include "features/settings/domain/settings_keys.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QSignalSpy>
#include <QTest>

// Lets QVariant and the test tables carry AppLanguage, which addColumn and QFETCH below rely on.
// It has to stand at global scope, ahead of those uses.
Q_DECLARE_METATYPE(AppLanguage)

class TstThemeLocaleControllers : public QObject {
    Q_OBJECT

private slots:
    void deviceLanguage_data();
    void deviceLanguage();
    void encodeLocaleForms();
    void themeStartsFromStartupThenStored();
    void themeChoiceShowsAtOnceAndIsStored();
    void themeChoiceBeatsSlowRead();
    void localeFromStoredValue_data();
    void localeFromStoredValue();
    void localeChoiceStored();
    void densityFromStoredValue_data();
    void densityFromStoredValue();
    void densityChoiceShowsAtOnceAndIsStored();
};

void TstThemeLocaleControllers::deviceLanguage_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<AppLanguage>("expected");
    // The region plays no part: "ar-EG" is cut down to "ar" before it is matched.
    QTest::newRow("arabic, any region") << QStringList{"ar-EG", "en-US"} << AppLanguage::Arabic;
    QTest::newRow("arabic with underscore") << QStringList{"ar_SA"} << AppLanguage::Arabic;
    // Language tags are matched without regard to case.
    QTest::newRow("plain arabic") << QStringList{"AR"} << AppLanguage::Arabic;
    QTest::newRow("english") << QStringList{"en-GB"} << AppLanguage::English;
    // The list is not searched for a supported language. "fr-FR" comes first and is not supported,
    // so the answer is English although "ar" follows.
    QTest::newRow("only the first counts") << QStringList{"fr-FR", "ar"} << AppLanguage::English;
    QTest::newRow("empty list") << QStringList{} << AppLanguage::English;
    // "iw" is the old code for Hebrew and becomes "he", which is not supported either, so this
    // ends in English like the French row.
    QTest::newRow("deprecated hebrew") << QStringList{"iw-IL", "ar"} << AppLanguage::English;
}

void TstThemeLocaleControllers::deviceLanguage()
{
    QFETCH(QStringList, preferred);
    QFETCH(AppLanguage, expected);
    QCOMPARE(LocaleCodes::resolveDeviceLanguage(preferred), expected);
}

void TstThemeLocaleControllers::encodeLocaleForms()
{
    // None means that no language was chosen, and it is stored as the word "system" rather than
    // left out.
    QCOMPARE(encodeLocale(AppLanguage::None), QStringLiteral("system"));
    QCOMPARE(encodeLocale(AppLanguage::English), QStringLiteral("en"));
    QCOMPARE(encodeLocale(AppLanguage::Arabic), QStringLiteral("ar"));
    // Three withdrawn codes are turned into their present ones: iw to he, in to id and mo to ro.
    // The region is dropped on the way, whether it follows a hyphen or an underscore.
    QCOMPARE(LocaleCodes::languageCode(QStringLiteral("iw-IL")), QStringLiteral("he"));
    QCOMPARE(LocaleCodes::languageCode(QStringLiteral("in")), QStringLiteral("id"));
    QCOMPARE(LocaleCodes::languageCode(QStringLiteral("mo_MD")), QStringLiteral("ro"));
    // Everything after the first part goes, so a script between language and region does no harm.
    QCOMPARE(LocaleCodes::languageCode(QStringLiteral("ar-Arab-EG")), QStringLiteral("ar"));
    QVERIFY(LocaleCodes::isSupported(QStringLiteral("en-US")));
    QVERIFY(!LocaleCodes::isSupported(QStringLiteral("fr")));
}

void TstThemeLocaleControllers::themeStartsFromStartupThenStored()
{
    TempLibrary lib;
    SettingsRepositorySqlite store(*lib.db);
    // The write is awaited, so the controller's first read is sure to find "dark".
    TestAsync::await(store.set(SettingsKeys::themeMode, QStringLiteral("dark")));
    ThemeModeController controller(store, ThemeMode::Light);
    // Asked before the first wait. The start-up value is Light and the stored one Dark, so the two
    // checks tell the two sources apart.
    QCOMPARE(controller.mode(), ThemeMode::Light); // the start-up value first
    QVERIFY(TestAsync::waitUntil([&] { return controller.loaded(); }));
    QCOMPARE(controller.mode(), ThemeMode::Dark);

    // Only the exact texts count.
    TestAsync::await(store.set(SettingsKeys::themeMode, QStringLiteral("Dark")));
    // Starts from Dark on purpose. Had the unknown text "Dark" been ignored and the start-up value
    // kept, modeText would be "dark"; the expected "system" shows that an unknown text replaces
    // it.
    ThemeModeController other(store, ThemeMode::Dark);
    QVERIFY(TestAsync::waitUntil([&] { return other.loaded(); }));
    QCOMPARE(other.modeText(), QStringLiteral("system"));
}

void TstThemeLocaleControllers::themeChoiceShowsAtOnceAndIsStored()
{
    TempLibrary lib;
    SettingsRepositorySqlite store(*lib.db);
    ThemeModeController controller(store, ThemeMode::System);
    // The first read must be over before the spy is attached, or a change coming from the store
    // could be counted as the choice.
    QVERIFY(TestAsync::waitUntil([&] { return controller.loaded(); }));
    QSignalSpy spy(&controller, &ThemeModeController::modeChanged);
    controller.setThemeMode(QStringLiteral("dark"));
    QCOMPARE(spy.count(), 1); // before anything was written
    QCOMPARE(controller.mode(), ThemeMode::Dark);
    // The write ends some time after setThemeMode returns, so the store is polled instead of read
    // once.
    QVERIFY(TestAsync::waitUntil([&] {
        return TestAsync::await(store.get(SettingsKeys::themeMode)) == QStringLiteral("dark");
    }));
}

void TstThemeLocaleControllers::themeChoiceBeatsSlowRead()
{
    TempLibrary lib;
    SettingsRepositorySqlite store(*lib.db);
    // The stored value differs from the coming choice, so a late read that overwrote the choice
    // would show up as Light.
    TestAsync::await(store.set(SettingsKeys::themeMode, QStringLiteral("light")));
    ThemeModeController controller(store, ThemeMode::System);
    controller.setThemeMode(ThemeMode::Dark); // while the first read is under way
    // Once loaded is true the read has come back, and only then does the next check prove that its
    // result was set aside.
    QVERIFY(TestAsync::waitUntil([&] { return controller.loaded(); }));
    QCOMPARE(controller.mode(), ThemeMode::Dark);
}

void TstThemeLocaleControllers::localeFromStoredValue_data()
{
    // Each row gives the stored text, the system's preferred locales, the choice the settings show
    // and the language in effect.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("device");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("language");
    QTest::newRow("stored ar on an english system") << "ar" << QStringList{"en-US"} << "ar" << "ar";
    QTest::newRow("stored en on an arabic system") << "en" << QStringList{"ar-EG"} << "en" << "en";
    // The choice and the language part ways here: the choice stays "system" while "ar-MA" makes
    // the language "ar".
    QTest::newRow("system on an arabic system") << "system" << QStringList{"ar-MA"} << "system" << "ar";
    // A stored language that is not supported counts as "system", so the device list decides and
    // "en-US" gives "en".
    QTest::newRow("fr shows system") << "fr" << QStringList{"en-US"} << "system" << "en";
    QTest::newRow("nothing stored") << "" << QStringList{"ar"} << "system" << "ar";
}

void TstThemeLocaleControllers::localeFromStoredValue()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, device);
    QFETCH(QString, choice);
    QFETCH(QString, language);
    TempLibrary lib;
    SettingsRepositorySqlite store(*lib.db);
    // The "nothing stored" row skips the write, so the controller meets a library without a
    // language entry.
    if (!stored.isEmpty())
        TestAsync::await(store.set(SettingsKeys::language, stored));
    LocaleController controller(store, AppLanguage::None);
    // The device's locales are handed over before the wait, so a "system" choice is resolved
    // against the row's list and not against the machine running the test.
    controller.setPreferredLocales(device);
    QVERIFY(TestAsync::waitUntil([&] { return controller.loaded(); }));
    QCOMPARE(controller.choiceText(), choice);
    QCOMPARE(controller.languageCode(), language);
    // Direction follows the language in effect, not the choice: "system" on "ar-MA" must be right
    // to left.
    QCOMPARE(controller.rightToLeft(), language == QLatin1String("ar"));
}

void TstThemeLocaleControllers::localeChoiceStored()
{
    TempLibrary lib;
    SettingsRepositorySqlite store(*lib.db);
    TestAsync::await(store.set(SettingsKeys::language, QStringLiteral("ar")));
    LocaleController controller(store, AppLanguage::Arabic);
    // An English device under a stored Arabic choice makes the later switch to "system" a real
    // language change, from "ar" to "en". On an Arabic device there would be no change to signal.
    controller.setPreferredLocales({QStringLiteral("en-US")});
    QVERIFY(TestAsync::waitUntil([&] { return controller.loaded(); }));
    QCOMPARE(controller.languageCode(), QStringLiteral("ar"));
    QSignalSpy language(&controller, &LocaleController::languageChanged);
    controller.setLocale(QStringLiteral("system"));
    // The signal has already been sent when setLocale returns, with no wait in between.
    QCOMPARE(language.count(), 1);
    QCOMPARE(controller.languageCode(), QStringLiteral("en"));
    QVERIFY(TestAsync::waitUntil([&] {
        return TestAsync::await(store.get(SettingsKeys::language)) == QStringLiteral("system");
    }));
    // The overload taking the enum must reach the store just as the text form does.
    controller.setLocale(AppLanguage::Arabic);
    QVERIFY(TestAsync::waitUntil([&] {
        return TestAsync::await(store.get(SettingsKeys::language)) == QStringLiteral("ar");
    }));
}

void TstThemeLocaleControllers::densityFromStoredValue_data()
{
    QTest::addColumn<QString>("stored"); // "-" for none
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing stored") << "-" << "comfortable";
    QTest::newRow("compact") << "compact" << "compact";
    QTest::newRow("comfortable") << "comfortable" << "comfortable";
    // A word that is not known falls back to the same density as an absent entry.
    QTest::newRow("unknown word") << "dense" << "comfortable";
}

// The stored density reaches the controller and the theme the rows read.
void TstThemeLocaleControllers::densityFromStoredValue()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    Theme theme(nullptr);
    // Installed before the controller exists, because the controller passes the density on to the
    // current theme instance.
    Theme::setInstance(&theme);
    TempLibrary lib;
    SettingsRepositorySqlite store(*lib.db);
    if (stored != QLatin1String("-"))
        TestAsync::await(store.set(SettingsKeys::listDensity, stored));
    ListDensityController controller(store);
    QVERIFY(TestAsync::waitUntil([&] { return controller.loaded(); }));
    QCOMPARE(controller.density(), expected);
    // The theme holds the density as a flag, so the text and the flag are checked against the same
    // expected word.
    QCOMPARE(theme.compactRows(), expected == QLatin1String("compact"));
    // The theme is a local object, so the shared pointer to it is cleared before it goes out of
    // scope.
    Theme::setInstance(nullptr);
}

void TstThemeLocaleControllers::densityChoiceShowsAtOnceAndIsStored()
{
    Theme theme(nullptr);
    Theme::setInstance(&theme);
    TempLibrary lib;
    SettingsRepositorySqlite store(*lib.db);
    {
        // Lives in its own block, so this controller is gone before the next one plays the
        // following run.
        ListDensityController controller(store);
        QVERIFY(TestAsync::waitUntil([&] { return controller.loaded(); }));
        controller.setDensity(QStringLiteral("compact"));
        QVERIFY(theme.compactRows()); // before anything was written
        // Waited for inside the block, so the value is in the library before the controller is
        // destroyed.
        QVERIFY(TestAsync::waitUntil([&] {
            return TestAsync::await(store.get(SettingsKeys::listDensity)) == QStringLiteral("compact");
        }));
    }
    // The next run starts compact from the stored value.
    theme.setCompactRows(false);
    ListDensityController next(store);
    QVERIFY(TestAsync::waitUntil([&] { return next.loaded(); }));
    QCOMPARE(next.density(), QStringLiteral("compact"));
    // The flag was set back to false above, so only the new controller's read of the store can
    // have turned it on again.
    QVERIFY(theme.compactRows());
    Theme::setInstance(nullptr);
}

QTEST_GUILESS_MAIN(TstThemeLocaleControllers)
#include "tst_theme_locale_controllers.moc"

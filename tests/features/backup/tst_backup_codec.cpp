#include "features/backup/domain/backup_codec.h"
#include "features/backup/domain/backup_format_exception.h"
#include "features/backup/domain/import_aborted_exception.h"

#include <QtTest>
#include <nlohmann/json.hpp>

#include <ctime>

using Json = nlohmann::ordered_json;

// Readable failure output for instants.
char *toString(const Instant &instant)
{
    return qstrdup(instant.toIsoString().toUtf8().constData());
}

namespace {

QByteArray bytes(const Json &j)
{
    return QByteArray::fromStdString(j.dump());
}

Json category(const char *id = "c1")
{
    return {{"id", id},
            {"parentId", nullptr},
            {"name", "Work"},
            {"iconKey", nullptr},
            {"colorHex", nullptr},
            {"createdAt", "2024-01-02T03:04:05.000Z"},
            {"updatedAt", "2024-01-02T03:04:05.000Z"},
            {"deletedAt", nullptr},
            {"lastOpenedAt", nullptr},
            {"openCount", 0},
            {"pinnedAt", nullptr}};
}

Json link(const char *id = "l1")
{
    return {{"id", id},
            {"categoryId", "c1"},
            {"title", "Example"},
            {"url", "https://example.com"},
            {"description", nullptr},
            {"websiteName", nullptr},
            {"faviconUrl", nullptr},
            {"faviconPath", nullptr},
            {"isFavorite", false},
            {"createdAt", "2024-01-02T03:04:05.000Z"},
            {"updatedAt", "2024-01-02T03:04:05.000Z"},
            {"lastOpenedAt", nullptr},
            {"openCount", 0},
            {"deletedAt", nullptr}};
}

Json document()
{
    return {{"schemaVersion", 3},
            {"exportedAt", "2024-05-06T07:08:09.000Z"},
            {"categories", Json::array({category()})},
            {"links", Json::array({link()})},
            {"settings", Json::object()},
            {"viewPreferences", Json::array()}};
}

// The message of the BackupFormatException that decoding raises, or a marker.
QString decodeError(const QByteArray &text)
{
    try {
        decodeBackupUtf8(text);
    } catch (const BackupFormatException &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QStringLiteral("unexpected exception: ") + QString::fromUtf8(e.what());
    }
    return QStringLiteral("<decoded>");
}

Instant at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int us = 0)
{
    return Instant::fromUtc(y, mo, d, h, mi, s, us);
}

} // namespace

class TestBackupCodec : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A fixed zone five and a half hours east of UTC, without tzdata.
        qputenv("TZ", "XST-05:30");
        tzset();
    }

    void encodesTheDocumentFormExactly()
    {
        BackupData data;
        data.schemaVersion = 3;
        data.exportedAt = at(2025, 1, 5, 9, 30, 7, 250000);
        Category c;
        c.id = QStringLiteral("c1");
        c.name = QStringLiteral("Café \"quotes\"");
        c.colorHex = QStringLiteral("#FF8800");
        c.createdAt = at(2024, 2, 29, 23, 59, 59, 123456);
        c.updatedAt = at(2024, 3, 1);
        c.openCount = 4;
        data.categories = {c};
        Link l;
        l.id = QStringLiteral("l1");
        l.categoryId = QStringLiteral("c1");
        l.title = QString();
        l.url = QStringLiteral("https://example.com/a?b=c");
        l.isFavorite = true;
        l.createdAt = at(2024, 3, 1, 1, 2, 3, 4000);
        l.updatedAt = at(2024, 3, 1, 1, 2, 3, 4001);
        l.deletedAt = at(2024, 4, 1);
        data.links = {l};
        data.settings = {{QStringLiteral("theme_mode"), QStringLiteral("dark")}};
        data.viewPreferences = {{QStringLiteral("home"), QStringLiteral("sort"), QStringLiteral("name:asc")}};

        const QString expected = QStringLiteral(R"({
  "schemaVersion": 3,
  "exportedAt": "2025-01-05T09:30:07.250Z",
  "categories": [
    {
      "id": "c1",
      "parentId": null,
      "name": "Café \"quotes\"",
      "iconKey": null,
      "colorHex": "#FF8800",
      "createdAt": "2024-02-29T23:59:59.123456Z",
      "updatedAt": "2024-03-01T00:00:00.000Z",
      "deletedAt": null,
      "lastOpenedAt": null,
      "openCount": 4,
      "pinnedAt": null
    }
  ],
  "links": [
    {
      "id": "l1",
      "categoryId": "c1",
      "title": "",
      "url": "https://example.com/a?b=c",
      "description": null,
      "websiteName": null,
      "faviconUrl": null,
      "faviconPath": null,
      "isFavorite": true,
      "createdAt": "2024-03-01T01:02:03.004Z",
      "updatedAt": "2024-03-01T01:02:03.004001Z",
      "lastOpenedAt": null,
      "openCount": 0,
      "deletedAt": "2024-04-01T00:00:00.000Z"
    }
  ],
  "settings": {
    "theme_mode": "dark"
  },
  "viewPreferences": [
    {
      "viewKey": "home",
      "prefKey": "sort",
      "value": "name:asc"
    }
  ]
})");
        QCOMPARE(encodeBackup(data), expected);
    }

    void emptyLibraryKeepsEveryMember()
    {
        BackupData data;
        data.exportedAt = at(1970, 1, 1);
        QCOMPARE(encodeBackup(data), QStringLiteral(R"({
  "schemaVersion": 3,
  "exportedAt": "1970-01-01T00:00:00.000Z",
  "categories": [],
  "links": [],
  "settings": {},
  "viewPreferences": []
})"));
    }

    void roundTripKeepsEveryField()
    {
        BackupData data;
        data.exportedAt = at(2025, 6, 7, 8, 9, 10, 999999);
        Category parent;
        parent.id = QStringLiteral("p");
        parent.name = QStringLiteral("  Ünïcødé 📚 ");
        parent.iconKey = QStringLiteral("book");
        parent.colorHex = QStringLiteral("#123456");
        parent.createdAt = at(2020, 1, 1);
        parent.updatedAt = at(2021, 1, 1, 0, 0, 0, 1);
        parent.lastOpenedAt = at(2022, 2, 2);
        parent.openCount = 9007199254740993LL; // beyond a double's exact range
        parent.pinnedAt = at(2023, 3, 3);
        Category child = parent;
        child.id = QStringLiteral("c");
        child.parentId = QStringLiteral("p");
        child.name = QString();
        child.iconKey.reset();
        child.openCount = -2;
        Link l;
        l.id = QStringLiteral("l");
        l.categoryId = QStringLiteral("missing-category");
        l.title = QStringLiteral("Line\nbreak\ttab \\ slash \u0001");
        l.url = QString();
        l.description = QStringLiteral("عربي");
        l.websiteName = QStringLiteral("Site");
        l.faviconUrl = QStringLiteral("https://example.com/favicon.ico");
        l.faviconPath = QStringLiteral("C:\\Users\\me\\favicons\\a.png");
        l.createdAt = at(1999, 12, 31, 23, 59, 59);
        l.updatedAt = at(2000, 1, 1);
        l.lastOpenedAt = at(2001, 1, 1);
        l.openCount = 12;
        data.categories = {parent, child};
        data.links = {l};
        data.settings = {{QStringLiteral("language"), QStringLiteral("ar")},
                         {QStringLiteral("odd\0key"), QStringLiteral("odd\0value")},
                         {QStringLiteral("recent_searches"), QStringLiteral(R"(["a","b"])")}};
        data.viewPreferences = {{QStringLiteral("category:p"), QStringLiteral("grouping"), QStringLiteral("website")},
                                {QStringLiteral("home"), QStringLiteral("sort"), QStringLiteral("createdAt:desc")}};

        const QString encoded = encodeBackup(data);
        QCOMPARE(encodeBackupUtf8(data), encoded.toUtf8());
        QCOMPARE(decodeBackup(encoded), data);
        QCOMPARE(decodeBackupUtf8(encoded.toUtf8()), data);
        // A caller that frees the tree elsewhere gets the same records, and
        // the tree once.
        QList<std::shared_ptr<void>> handed;
        QCOMPARE(decodeBackupUtf8(encoded.toUtf8(), [&handed](std::shared_ptr<void> tree) { handed.append(tree); }),
                 data);
        QCOMPARE(handed.size(), 1);
        QVERIFY(handed.first());
    }

    void rejectsWithTheFirstProblem_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        const QString notJson = QStringLiteral("The file is not valid JSON.");
        const QString badVersion = QStringLiteral("Missing or invalid schemaVersion.");
        const QString newer = QStringLiteral("This backup was created by a newer version of the app.");
        const QString noArrays = QStringLiteral("Missing categories or links.");
        const QString categoryIdName = QStringLiteral("A category is missing its id or name.");
        const QString linkFields = QStringLiteral("A link is missing its id, category, title, or URL.");

        QTest::newRow("empty text") << QByteArray() << notJson;
        QTest::newRow("truncated") << bytes(document()).chopped(1) << notJson;
        QTest::newRow("trailing comma") << QByteArray(R"({"schemaVersion":3,})") << notJson;
        QTest::newRow("two values") << QByteArray("{} {}") << notJson;
        QTest::newRow("NUL byte") << QByteArray("{\"schemaVersion\":3,\0\"x\":1}", 24) << notJson;
        QTest::newRow("NUL inside string") << QByteArray("[\"a\0b\"]", 7) << notJson;
        QTest::newRow("invalid UTF-8 in string") << QByteArray("{\"schemaVersion\":3,\"x\":\"\xC3\x28\"}") << notJson;
        QTest::newRow("lone surrogate escape") << QByteArray(R"({"x":"\uD800"})") << notJson;
        QTest::newRow("array root") << QByteArray("[]") << QStringLiteral("The backup root must be an object.");
        QTest::newRow("number root") << QByteArray("3") << QStringLiteral("The backup root must be an object.");

        Json d = document();
        d.erase("schemaVersion");
        QTest::newRow("version missing") << bytes(d) << badVersion;
        d = document();
        d["schemaVersion"] = "3";
        QTest::newRow("version as text") << bytes(d) << badVersion;
        QTest::newRow("version 3.0") << QByteArray(R"({"schemaVersion":3.0,"categories":[],"links":[]})")
                                     << badVersion;
        d["schemaVersion"] = nullptr;
        QTest::newRow("version null") << bytes(d) << badVersion;
        d["schemaVersion"] = 4;
        QTest::newRow("version 4") << bytes(d) << newer;
        QTest::newRow("version beyond 64 bits is not an integer")
            << QByteArray(R"({"schemaVersion":99999999999999999999,"categories":[],"links":[]})") << badVersion;
        QTest::newRow("version above int64") << QByteArray(R"({"schemaVersion":18446744073709551615})") << newer;
        d["categories"] = "nope";
        QTest::newRow("version checked before arrays") << bytes(d) << newer;

        d = document();
        d.erase("categories");
        QTest::newRow("categories missing") << bytes(d) << noArrays;
        d = document();
        d["links"] = Json::object();
        QTest::newRow("links an object") << bytes(d) << noArrays;

        d = document();
        d["categories"].push_back(42);
        QTest::newRow("category not an object") << bytes(d) << QStringLiteral("Invalid category entry.");
        d = document();
        d["links"] = Json::array({"x"});
        QTest::newRow("link not an object") << bytes(d) << QStringLiteral("Invalid link entry.");

        d = document();
        d["links"] = Json::array({"x"});
        d["categories"][0]["id"] = "";
        QTest::newRow("categories before links") << bytes(d) << categoryIdName;

        const auto categoryWith = [](const char *key, const Json &value) {
            Json doc = document();
            doc["categories"].push_back(category("c2"));
            if (value.is_discarded())
                doc["categories"][1].erase(key);
            else
                doc["categories"][1][key] = value;
            return bytes(doc);
        };
        const Json absent(Json::value_t::discarded);
        QTest::newRow("category id empty") << categoryWith("id", "") << categoryIdName;
        QTest::newRow("category id missing") << categoryWith("id", absent) << categoryIdName;
        QTest::newRow("category id a number") << categoryWith("id", 7) << categoryIdName;
        QTest::newRow("category name null") << categoryWith("name", nullptr) << categoryIdName;
        QTest::newRow("category createdAt missing")
            << categoryWith("createdAt", absent) << QStringLiteral("Missing category.createdAt.");
        QTest::newRow("category createdAt a number")
            << categoryWith("createdAt", 1700000000) << QStringLiteral("Missing category.createdAt.");
        QTest::newRow("category createdAt not a date")
            << categoryWith("createdAt", "yesterday") << QStringLiteral("Invalid category.createdAt.");
        QTest::newRow("category createdAt 30 February")
            << categoryWith("createdAt", "2024-02-30T00:00:00Z") << QStringLiteral("Invalid category.createdAt.");
        QTest::newRow("category updatedAt missing")
            << categoryWith("updatedAt", absent) << QStringLiteral("Missing category.updatedAt.");
        QTest::newRow("category updatedAt invalid")
            << categoryWith("updatedAt", "") << QStringLiteral("Invalid category.updatedAt.");

        const auto linkWith = [](const char *key, const Json &value) {
            Json doc = document();
            if (value.is_discarded())
                doc["links"][0].erase(key);
            else
                doc["links"][0][key] = value;
            return bytes(doc);
        };
        QTest::newRow("link id empty") << linkWith("id", "") << linkFields;
        QTest::newRow("link categoryId missing") << linkWith("categoryId", absent) << linkFields;
        QTest::newRow("link categoryId empty") << linkWith("categoryId", "") << linkFields;
        QTest::newRow("link title null") << linkWith("title", nullptr) << linkFields;
        QTest::newRow("link url a number") << linkWith("url", 1) << linkFields;
        QTest::newRow("link createdAt missing") << linkWith("createdAt", absent)
                                                << QStringLiteral("Missing link.createdAt.");
        QTest::newRow("link createdAt invalid") << linkWith("createdAt", "2024-13-01")
                                                << QStringLiteral("Invalid link.createdAt.");
        QTest::newRow("link updatedAt null") << linkWith("updatedAt", nullptr)
                                             << QStringLiteral("Missing link.updatedAt.");
        QTest::newRow("link updatedAt invalid") << linkWith("updatedAt", "2024-01-01T25:00:00Z")
                                                << QStringLiteral("Invalid link.updatedAt.");
    }

    void rejectsWithTheFirstProblem()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        QCOMPARE(decodeError(text), message);
        // The same when the tree is handed on, which it is at most once.
        int handed = 0;
        try {
            decodeBackupUtf8(text, [&handed](std::shared_ptr<void> tree) { handed += tree ? 1 : 0; });
            QFAIL("decoded");
        } catch (const BackupFormatException &e) {
            QCOMPARE(e.message(), message);
        }
        QVERIFY(handed <= 1);
    }

    void acceptsAndReadsLeniently()
    {
        Json d = document();
        d["schemaVersion"] = 1;
        d.erase("settings");
        d.erase("viewPreferences");
        d.erase("exportedAt");
        d["categories"][0]["name"] = "";
        d["categories"][0]["parentId"] = 12;
        d["categories"][0]["iconKey"] = false;
        d["categories"][0]["pinnedAt"] = "not a date";
        d["categories"][0].erase("deletedAt");
        d["links"][0]["url"] = "";
        d["links"][0]["title"] = "";
        d["links"][0]["description"] = Json::array();
        const BackupData data = decodeBackupUtf8(bytes(d));
        QCOMPARE(data.schemaVersion, 1);
        QCOMPARE(data.exportedAt, at(1970, 1, 1));
        QVERIFY(data.settings.isEmpty());
        QVERIFY(data.viewPreferences.isEmpty());
        QCOMPARE(data.categories.size(), 1);
        const Category &c = data.categories[0];
        QCOMPARE(c.name, QString());
        QCOMPARE(c.parentId, std::nullopt);
        QCOMPARE(c.iconKey, std::nullopt);
        QCOMPARE(c.pinnedAt, std::nullopt);
        QCOMPARE(c.deletedAt, std::nullopt);
        QCOMPARE(c.createdAt, at(2024, 1, 2, 3, 4, 5));
        QCOMPARE(data.links.size(), 1);
        QCOMPARE(data.links[0].url, QString());
        QCOMPARE(data.links[0].title, QString());
        QCOMPARE(data.links[0].description, std::nullopt);
    }

    void acceptsOldAndOddVersions_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("1") << 1;
        QTest::newRow("0") << 0;
        QTest::newRow("negative") << -7;
        QTest::newRow("current") << 3;
    }

    void acceptsOldAndOddVersions()
    {
        QFETCH(int, version);
        Json d = document();
        d["schemaVersion"] = version;
        const BackupData data = decodeBackupUtf8(bytes(d));
        QCOMPARE(data.schemaVersion, version);
        QCOMPARE(data.categories.size(), 1);
        QCOMPARE(data.links.size(), 1);
    }

    void readsOpenCountAndFavoriteStrictly_data()
    {
        QTest::addColumn<QByteArray>("openCount");
        QTest::addColumn<QByteArray>("isFavorite");
        QTest::addColumn<qint64>("expectedCount");
        QTest::addColumn<bool>("expectedFavorite");
        QTest::newRow("integer, true") << QByteArray("7") << QByteArray("true") << qint64(7) << true;
        QTest::newRow("negative integer reads as 0") << QByteArray("-3") << QByteArray("false") << qint64(0) << false;
        QTest::newRow("2.0 reads as 0") << QByteArray("2.0") << QByteArray("false") << qint64(0) << false;
        QTest::newRow("fraction") << QByteArray("2.5") << QByteArray("false") << qint64(0) << false;
        QTest::newRow("exponent") << QByteArray("1e2") << QByteArray("false") << qint64(0) << false;
        QTest::newRow("text count, text favourite") << QByteArray("\"5\"") << QByteArray("\"true\"") << qint64(0)
                                                    << false;
        QTest::newRow("favourite 1") << QByteArray("null") << QByteArray("1") << qint64(0) << false;
        // Counts stay within what a JSON number holds exactly, so the next
        // open can always add one.
        QTest::newRow("2^53 is kept") << QByteArray("9007199254740992") << QByteArray("null")
                                      << qint64(9007199254740992LL) << false;
        QTest::newRow("2^53 + 1 is cut to 2^53") << QByteArray("9007199254740993") << QByteArray("null")
                                                 << qint64(9007199254740992LL) << false;
        QTest::newRow("largest 64-bit integer") << QByteArray("9223372036854775807") << QByteArray("true")
                                                << qint64(9007199254740992LL) << true;
        QTest::newRow("beyond 64 bits") << QByteArray("18446744073709551615") << QByteArray("null")
                                        << qint64(9007199254740992LL) << false;
        QTest::newRow("most negative") << QByteArray("-9223372036854775808") << QByteArray("null") << qint64(0)
                                       << false;
    }

    void readsOpenCountAndFavoriteStrictly()
    {
        QFETCH(QByteArray, openCount);
        QFETCH(QByteArray, isFavorite);
        QFETCH(qint64, expectedCount);
        QFETCH(bool, expectedFavorite);
        const QByteArray text = "{\"schemaVersion\":3,\"categories\":[{\"id\":\"c\",\"name\":\"n\","
                                "\"createdAt\":\"2024-01-01T00:00:00Z\",\"updatedAt\":\"2024-01-01T00:00:00Z\","
                                "\"openCount\":"
            + openCount
            + "}],\"links\":[{\"id\":\"l\",\"categoryId\":\"c\",\"title\":\"t\",\"url\":\"u\","
              "\"createdAt\":\"2024-01-01T00:00:00Z\",\"updatedAt\":\"2024-01-01T00:00:00Z\",\"openCount\":"
            + openCount + ",\"isFavorite\":" + isFavorite + "}]}";
        const BackupData data = decodeBackupUtf8(text);
        QCOMPARE(data.categories[0].openCount, expectedCount);
        QCOMPARE(data.links[0].openCount, expectedCount);
        QCOMPARE(data.links[0].isFavorite, expectedFavorite);
    }

    void cutsOverlongTitlesAndWebsiteNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString ok(2048, u'a');
        QTest::newRow("short") << QStringLiteral("Example") << QStringLiteral("Example");
        QTest::newRow("exactly 2048") << ok << ok;
        QTest::newRow("a megabyte") << QString(1 << 20, u'b') << QString(2048, u'b');
        // A character outside the BMP across the limit goes whole.
        const QString emoji = QStringLiteral("\U0001F600");
        QTest::newRow("surrogate pair at the limit") << QString(2047, u'c') + emoji + QStringLiteral("tail")
                                                      << QString(2047, u'c');
        QTest::newRow("surrogate pair before the limit") << QString(2046, u'c') + emoji + QStringLiteral("tail")
                                                          << QString(2046, u'c') + emoji;
    }

    void cutsOverlongTitlesAndWebsiteNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        Json d = document();
        d["links"][0]["title"] = text.toStdString();
        d["links"][0]["websiteName"] = text.toStdString();
        d["links"][0]["description"] = text.toStdString();
        const BackupData data = decodeBackupUtf8(bytes(d));
        QCOMPARE(data.links[0].title, expected);
        QCOMPARE(data.links[0].websiteName, std::optional<QString>(expected));
        // Only the two short texts are bounded; a description is the user's own.
        QCOMPARE(data.links[0].description, std::optional<QString>(text));
    }

    void readsDatesInTheirZone_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<Instant>("expected");
        // The test zone is UTC+05:30.
        QTest::newRow("no zone is local time") << "2024-03-01T12:00:00" << at(2024, 3, 1, 6, 30);
        QTest::newRow("date only is local midnight") << "2024-03-01" << at(2024, 2, 29, 18, 30);
        QTest::newRow("local with fraction") << "2024-03-01T12:00:00.5" << at(2024, 3, 1, 6, 30, 0, 500000);
        QTest::newRow("Z") << "2024-03-01T12:00:00Z" << at(2024, 3, 1, 12);
        QTest::newRow("offset") << "2024-03-01T12:00:00+02:00" << at(2024, 3, 1, 10);
        QTest::newRow("negative offset") << "2024-03-01T12:00:00-0130" << at(2024, 3, 1, 13, 30);
        QTest::newRow("microseconds") << "2024-03-01T12:00:00.000001Z" << at(2024, 3, 1, 12, 0, 0, 1);
    }

    void readsDatesInTheirZone()
    {
        QFETCH(QString, written);
        QFETCH(Instant, expected);
        Json d = document();
        d["categories"][0]["createdAt"] = written.toStdString();
        d["links"][0]["lastOpenedAt"] = written.toStdString();
        d["exportedAt"] = written.toStdString();
        const BackupData data = decodeBackupUtf8(bytes(d));
        QCOMPARE(data.categories[0].createdAt, expected);
        QCOMPARE(data.links[0].lastOpenedAt, std::optional<Instant>(expected));
        QCOMPARE(data.exportedAt, expected);
    }

    void keepsOnlyWellFormedSettingsAndPreferences()
    {
        Json d = document();
        d["settings"] = {{"theme_mode", "dark"}, {"count", 3}, {"flag", true}, {"nested", {{"a", "b"}}},
                         {"none", nullptr}, {"language", "ar"}, {"", ""}};
        d["viewPreferences"] = Json::array({
            {{"viewKey", "home"}, {"prefKey", "sort"}, {"value", "name:asc"}},
            {{"viewKey", "home"}, {"prefKey", "grouping"}},
            {{"viewKey", "favorites"}, {"prefKey", "sort"}, {"value", 1}},
            "home/sort",
            {{"viewKey", "category:c1"}, {"prefKey", "grouping"}, {"value", "website"}, {"extra", 1}},
        });
        const BackupData data = decodeBackupUtf8(bytes(d));
        const QMap<QString, QString> settings{{QStringLiteral("theme_mode"), QStringLiteral("dark")},
                                              {QStringLiteral("language"), QStringLiteral("ar")},
                                              {QString(), QString()}};
        QCOMPARE(data.settings, settings);
        QCOMPARE(data.viewPreferences.size(), 2);
        QCOMPARE(data.viewPreferences[0].toString(), QStringLiteral("ViewPreferenceEntry(home/sort = name:asc)"));
        QCOMPARE(data.viewPreferences[1].toString(),
                 QStringLiteral("ViewPreferenceEntry(category:c1/grouping = website)"));

        d["settings"] = Json::array({"theme_mode", "dark"});
        d["viewPreferences"] = Json::object();
        const BackupData ignored = decodeBackupUtf8(bytes(d));
        QVERIFY(ignored.settings.isEmpty());
        QVERIFY(ignored.viewPreferences.isEmpty());
    }

    void refusesHostileInputCleanly_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        const QString notJson = QStringLiteral("The file is not valid JSON.");
        const int deep = 1000000;
        QTest::newRow("a million open brackets") << QByteArray(deep, '[') << notJson;
        QTest::newRow("a million balanced brackets") << QByteArray(deep, '[') + QByteArray(deep, ']') << notJson;
        QByteArray objects;
        for (int i = 0; i < deep; ++i)
            objects += "{\"a\":";
        QTest::newRow("a million nested objects") << objects << notJson;
        QByteArray nestedSetting = "{\"schemaVersion\":3,\"categories\":[],\"links\":[],\"settings\":{\"x\":";
        nestedSetting += QByteArray(600, '[') + QByteArray(600, ']') + "}}";
        QTest::newRow("deep value inside a member") << nestedSetting << notJson;
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << notJson;
        QTest::newRow("UTF-16 text") << QByteArray("{\0}\0", 4) << notJson;
        QTest::newRow("invalid UTF-8 outside strings") << QByteArray("{\xff}") << notJson;
        QByteArray huge(30 * 1024 * 1024, ' ');
        huge += '{';
        QTest::newRow("30 MB of blanks, then an open object") << huge << notJson;
        QTest::newRow("number out of range") << QByteArray("{\"schemaVersion\":1e999999}") << notJson;
    }

    void refusesHostileInputCleanly()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        QCOMPARE(decodeError(text), message);
    }

    void bracketsInsideTextsDoNotCountAsNesting()
    {
        Json d = document();
        const std::string brackets(100000, '[');
        d["links"][0]["description"] = brackets + "\\\"{" + brackets;
        const BackupData data = decodeBackupUtf8(bytes(d));
        QCOMPARE(data.links[0].description, QString::fromStdString(brackets + "\\\"{" + brackets));
    }

    void wideObjectsTakeLinearTime()
    {
        // 300,000 settings: a member-by-member ordered lookup would take minutes.
        QByteArray text = "{\"schemaVersion\":3,\"categories\":[],\"links\":[],\"settings\":{";
        for (int i = 0; i < 300000; ++i)
            text += (i ? ",\"k" : "\"k") + QByteArray::number(i) + "\":\"v\"";
        text += "}}";
        QElapsedTimer timer;
        timer.start();
        const BackupData data = decodeBackupUtf8(text);
        QCOMPARE(data.settings.size(), 300000);
        QCOMPARE(data.settings.value(QStringLiteral("k299999")), QStringLiteral("v"));
        const QString encoded = encodeBackup(data);
        QVERIFY(encoded.contains(QStringLiteral("\"k299999\": \"v\"")));
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
    }

    void decodesALargeLibrary()
    {
        BackupData data;
        for (int i = 0; i < 500; ++i) {
            Category c;
            c.id = QStringLiteral("c%1").arg(i);
            c.name = QStringLiteral("Category %1").arg(i);
            c.createdAt = at(2024, 1, 1, 0, 0, i % 60);
            c.updatedAt = c.createdAt;
            data.categories.append(c);
        }
        for (int i = 0; i < 50000; ++i) {
            Link l;
            l.id = QStringLiteral("l%1").arg(i);
            l.categoryId = QStringLiteral("c%1").arg(i % 500);
            l.title = QStringLiteral("Link %1").arg(i);
            l.url = QStringLiteral("https://example.com/%1").arg(i);
            l.createdAt = at(2024, 1, 1, 0, 0, 0, i);
            l.updatedAt = l.createdAt;
            data.links.append(l);
        }
        QCOMPARE(decodeBackup(encodeBackup(data)), data);
    }

    // The document written piece by piece, as the backup file is: the same
    // bytes nlohmann's own pretty printer gives for the whole tree (the form
    // the document has always had), for every mix of empty and full
    // sections, and handed over in blocks while the rows are still coming.
    void streamsTheSameBytesInBlocks_data()
    {
        QTest::addColumn<int>("categories");
        QTest::addColumn<int>("links");
        QTest::addColumn<bool>("extras"); // settings and view preferences
        QTest::addColumn<bool>("blocksBeforeTheEnd");
        QTest::newRow("empty") << 0 << 0 << false << false;
        QTest::newRow("categories only") << 3 << 0 << true << false;
        QTest::newRow("links without categories") << 0 << 2 << false << false;
        QTest::newRow("one of each") << 1 << 1 << true << false;
        QTest::newRow("many megabytes") << 200 << 12000 << true << true;
    }
    void streamsTheSameBytesInBlocks()
    {
        QFETCH(int, categories);
        QFETCH(int, links);
        QFETCH(bool, extras);
        QFETCH(bool, blocksBeforeTheEnd);
        BackupData data;
        data.exportedAt = at(2025, 1, 5, 9, 30, 7, 250);
        for (int i = 0; i < categories; ++i) {
            Category c;
            c.id = QStringLiteral("c%1").arg(i);
            c.parentId = i ? std::optional<QString>(QStringLiteral("c0")) : std::nullopt;
            c.name = QStringLiteral("Fach \"%1\"\nمكتبة").arg(i);
            c.createdAt = at(2024, 1, 1, 0, 0, i % 60);
            c.updatedAt = c.createdAt;
            data.categories.append(c);
        }
        for (int i = 0; i < links; ++i) {
            Link l;
            l.id = QStringLiteral("l%1").arg(i);
            l.categoryId = QStringLiteral("c%1").arg(i % std::max(categories, 1));
            l.title = QStringLiteral("Line\nbreak %1 \\  📚").arg(i);
            l.url = QStringLiteral("https://example.com/a?b=%1&c=\"d\"").arg(i);
            if (i % 2)
                l.description = QStringLiteral("A note about why this link was kept, number %1.").arg(i);
            l.isFavorite = i % 3 == 0;
            l.createdAt = at(2024, 1, 1, 0, 0, 0, i);
            l.updatedAt = l.createdAt;
            l.openCount = i;
            data.links.append(l);
        }
        if (extras) {
            data.settings = {{QStringLiteral("language"), QStringLiteral("ar")},
                             {QStringLiteral("odd \"key\"\t"), QStringLiteral("[\"a\"]")}};
            data.viewPreferences = {{QStringLiteral("home"), QStringLiteral("sort"), QStringLiteral("name:asc")},
                                    {QStringLiteral("category:c0"), QStringLiteral("grouping"), QStringLiteral("site")}};
        }

        QByteArray streamed;
        int blocks = 0;
        bool finishing = false;
        bool blockBeforeFinish = false;
        BackupDocumentWriter writer(
            [&](std::string_view block) {
                ++blocks;
                blockBeforeFinish = blockBeforeFinish || !finishing;
                streamed.append(block.data(), qsizetype(block.size()));
            },
            data.schemaVersion, data.exportedAt);
        for (const Category &c : data.categories)
            writer.category(c);
        for (const Link &l : data.links)
            writer.link(l);
        finishing = true;
        writer.finish(data.settings, data.viewPreferences);

        QCOMPARE(blockBeforeFinish, blocksBeforeTheEnd);
        if (blocksBeforeTheEnd)
            QVERIFY2(blocks > 2, qPrintable(QString::number(blocks)));
        const std::string whole = Json::parse(streamed.toStdString()).dump(2);
        QCOMPARE(streamed, QByteArray::fromStdString(whole));
        QCOMPARE(encodeBackupUtf8(data), streamed);
        QCOMPARE(decodeBackupUtf8(streamed), data);
    }

    void theWriterKeepsTheSectionOrder()
    {
        BackupDocumentWriter writer([](std::string_view) {}, 3, at(2025, 1, 1));
        Category c;
        c.id = QStringLiteral("c");
        Link l;
        l.id = QStringLiteral("l");
        writer.link(l);
        // A category after the links would break the document's fixed order.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, writer.category(c));
        writer.finish({}, {});
        QVERIFY_THROWS_EXCEPTION(std::logic_error, writer.link(l));
    }

    void exceptionsHaveTheirTextForms()
    {
        try {
            decodeBackup(u"[]");
            QFAIL("no exception");
        } catch (const BackupFormatException &e) {
            QCOMPARE(e.toString(), QStringLiteral("BackupFormatException: The backup root must be an object."));
            QCOMPARE(QString::fromUtf8(e.what()), e.toString());
        }
        const ImportAbortedException aborted;
        QCOMPARE(aborted.toString(), QStringLiteral("ImportAbortedException: import precondition not met"));
    }
};

QTEST_GUILESS_MAIN(TestBackupCodec)
#include "tst_backup_codec.moc"

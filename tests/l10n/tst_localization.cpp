// The two catalogs: every English text has its Arabic counterpart (and the
// catalog covers every text in the code), both catalogs are complete with
// their placeholders intact, every counted message reads right in Arabic for
// each plural category, Arabic texts start right to left, and the language
// switch installs Qt's own texts.

#include "app/app_translations.h"
#include "core/l10n/app_localizations.h"
#include "features/bookmark_import/domain/bookmark_import_messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <array>

namespace {
// One message of a .ts catalog. The plural forms sit in file order, which is how catalogIsComplete
// can treat a form's index as its plural category, for example index 2 as the Arabic dual.
struct CatalogEntry {
    QString context, source, comment;
    bool numerus = false;
    QStringList forms; // the translation, or the numerus forms
    bool unfinished = false;
    // Context, source and comment together identify a message, because the same English text can
    // have several translations: "%n link(s)" appears under "category link count" and "deletion
    // impact" with different Arabic duals. The control character U+0001 keeps the parts apart, so
    // "ab" + "c" and "a" + "bc" give different keys. keyOf must build the same string.
    QString key() const { return context + QChar(1) + source + QChar(1) + comment; }
};

// Walks the XML once and collects messages in file order. A file that cannot be opened gives an
// empty list rather than a failure, so a test that looks only for bad entries would find none in a
// missing catalog unless it also checks the size.
QList<CatalogEntry> readCatalog(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<CatalogEntry> out;
    QString context;
    CatalogEntry current;
    // atEnd() also turns true after a parse error, so malformed XML ends the loop and the entries
    // read up to that point are returned.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The name is a view tied to the reader's current token. The chain below compares it
        // before the chosen branch calls readElementText(), which moves the reader on.
        const auto name = xml.name();
        // A context names itself once, ahead of its messages, so the value is kept here and copied
        // into each message that follows until the next name element.
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message")) {
            // Starting from a fresh entry matters: most messages have no comment element, and
            // without the reset they would inherit the comment and forms of the message before.
            current = CatalogEntry{context, {}, {}, xml.attributes().value("numerus") == QLatin1String("yes"), {}, false};
        } else if (name == QLatin1String("source"))
            current.source = xml.readElementText();
        else if (name == QLatin1String("comment"))
            current.comment = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            // The attribute has to be read before the element's text, since reading the text
            // advances the reader past this start tag.
            current.unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            if (!current.numerus)
                current.forms << xml.readElementText();
            else {
                // A counted translation holds child elements instead of plain text.
                // readNextStartElement() returns false at the closing translation tag, so the loop
                // takes this message's forms and stops before the next message.
                while (xml.readNextStartElement())
                    current.forms << xml.readElementText();
            }
            // The entry is stored when its translation has been read, so source and comment must
            // come before the translation in the file. A message without a translation element is
            // not returned.
            out << current;
        }
    }
    return out;
}

QString sourceDir()
{
    // The macro is joined to the neighbouring text at compile time, so the build must define it as
    // a quoted string literal.
    return QDir(QStringLiteral(QUILLBOX_TEST_DATA "/../src")).absolutePath();
}

// The inserted values of a text: %1..%99, %n, %Ln and {name} markers.
QStringList placeholdersOf(const QString &text)
{
    // The alternatives keep "%n" and "%Ln" as two different markers, so a translation that swaps
    // one for the other is seen as a mismatch. At most two digits belong to a numbered marker:
    // "%12" is one marker, not "%1" followed by a 2.
    static const QRegularExpression marker(QStringLiteral("%L?n|%\\d{1,2}|\\{\\w+\\}"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Sorting and dropping repeats turns the list into a set, so a translation may reorder or
    // repeat a value. Both "%1 in %2" and "%2: %1, %1" give "%1" and "%2".
    found.sort();
    found.removeDuplicates();
    return found;
}

// Every counted message, written out in Arabic at 0, 1, 2, 3, 11, 100 and
// 103: one count for each of Arabic's plural categories (zero, one, two, few,
// many, other) and 103, which is "few" again. After a verb or a preposition
// the dual takes its accusative/genitive form ("نقل رابطين"); as a subject
// or alone it stays nominative ("أُضيف رابطان", "تكراران").
struct CountedMessage {
    // Context, source and comment must match the catalog letter for letter, since they are used
    // both for the lookup and for the key comparison in everyCountedMessageIsWrittenOut.
    const char *context;
    const char *source;
    // Null when the message has no disambiguation. QString::fromUtf8 turns that into an empty
    // string, which equals the empty comment readCatalog leaves for such a message.
    const char *comment;
    // Matched to kCounts by position: forms[4] is the full text expected for 11. The number is
    // written out here, not as "%n", because the test compares the finished text.
    std::array<const char *, 7> forms;
};
// Changing, adding or reordering a count means changing the text at the same position in all rows
// of kArabicCounted, and the array size in CountedMessage if the length changes.
constexpr std::array<int, 7> kCounts = {0, 1, 2, 3, 11, 100, 103};
// Rows that look alike are separate messages. "%n link(s)" as a category link count stands alone
// and has the dual "رابطان", while as a deletion impact it follows a preposition and has "رابطين".
// Merging them would lose that check.
const CountedMessage kArabicCounted[] = {
    {"BulkActions", "%n links", nullptr,
     {"0 رابط",
      "رابط واحد",
      "رابطين",
      "3 روابط",
      "11 رابطًا",
      "100 رابط",
      "103 روابط"}},
    {"BulkActions", "%n categories", nullptr,
     {"0 تصنيف",
      "تصنيف واحد",
      "تصنيفين",
      "3 تصنيفات",
      "11 تصنيفًا",
      "100 تصنيف",
      "103 تصنيفات"}},
    {"BulkActions", "%n items moved", nullptr,
     {"نُقل 0 عنصر",
      "نُقل عنصر واحد",
      "نُقل عنصران",
      "نُقلت 3 عناصر",
      "نُقل 11 عنصرًا",
      "نُقل 100 عنصر",
      "نُقلت 103 عناصر"}},
    {"BulkActions", "%n links added to Favorites", nullptr,
     {"أُضيف 0 رابط إلى المفضلة",
      "أُضيف رابط واحد إلى المفضلة",
      "أُضيف رابطان إلى المفضلة",
      "أُضيفت 3 روابط إلى المفضلة",
      "أُضيف 11 رابطًا إلى المفضلة",
      "أُضيف 100 رابط إلى المفضلة",
      "أُضيفت 103 روابط إلى المفضلة"}},
    {"BulkActions", "%n links removed from Favorites", nullptr,
     {"أُزيل 0 رابط من المفضلة",
      "أُزيل رابط واحد من المفضلة",
      "أُزيل رابطان من المفضلة",
      "أُزيلت 3 روابط من المفضلة",
      "أُزيل 11 رابطًا من المفضلة",
      "أُزيل 100 رابط من المفضلة",
      "أُزيلت 103 روابط من المفضلة"}},
    {"BulkActions", "%n items moved to Trash", nullptr,
     {"نُقل 0 عنصر إلى سلة المهملات",
      "نُقل عنصر واحد إلى سلة المهملات",
      "نُقل عنصران إلى سلة المهملات",
      "نُقلت 3 عناصر إلى سلة المهملات",
      "نُقل 11 عنصرًا إلى سلة المهملات",
      "نُقل 100 عنصر إلى سلة المهملات",
      "نُقلت 103 عناصر إلى سلة المهملات"}},
    {"Duplicates", "%n duplicates", nullptr,
     {"لا تكرارات",
      "تكرار واحد",
      "تكراران",
      "3 تكرارات",
      "11 تكرارًا",
      "100 تكرار",
      "103 تكرارات"}},
    {"Duplicates", "%n extra copies", nullptr,
     {"لا نسخ إضافية",
      "نسخة إضافية واحدة",
      "نسختان إضافيتان",
      "3 نسخ إضافية",
      "11 نسخة إضافية",
      "100 نسخة إضافية",
      "103 نسخ إضافية"}},
    {"Duplicates", "%n copies", nullptr,
     {"لا نسخ",
      "نسخة واحدة",
      "نسختان",
      "3 نسخ",
      "11 نسخة",
      "100 نسخة",
      "103 نسخ"}},
    {"Duplicates", "Delete %n copies", nullptr,
     {"لا شيء للحذف",
      "حذف نسخة واحدة",
      "حذف نسختين",
      "حذف 3 نسخ",
      "حذف 11 نسخة",
      "حذف 100 نسخة",
      "حذف 103 نسخ"}},
    {"Duplicates", "%n copies merged into one", nullptr,
     {"لم تُدمج أي نسخة",
      "دُمجت نسخة واحدة",
      "دُمجت نسختان في نسخة واحدة",
      "دُمجت 3 نسخ في نسخة واحدة",
      "دُمجت 11 نسخةً في نسخة واحدة",
      "دُمجت 100 نسخة في نسخة واحدة",
      "دُمجت 103 نسخ في نسخة واحدة"}},
    {"Trash", "%n days left", nullptr,
     {"بقي 0 يوم",
      "بقي يوم واحد",
      "بقي يومان",
      "بقيت 3 أيام",
      "بقي 11 يومًا",
      "بقي 100 يوم",
      "بقيت 103 أيام"}},
    {"AppLocalizations", "%n link(s)", "category link count",
     {"0 رابط",
      "رابط واحد",
      "رابطان",
      "3 روابط",
      "11 رابطًا",
      "100 رابط",
      "103 روابط"}},
    {"AppLocalizations", "%n category(ies)", "category subcategory count",
     {"0 تصنيف",
      "تصنيف واحد",
      "تصنيفان",
      "3 تصنيفات",
      "11 تصنيفًا",
      "100 تصنيف",
      "103 تصنيفات"}},
    {"AppLocalizations", "%n subcategory(ies)", "deletion impact",
     {"0 تصنيف فرعي",
      "تصنيف فرعي واحد",
      "تصنيفين فرعيين",
      "3 تصنيفات فرعية",
      "11 تصنيفًا فرعيًا",
      "100 تصنيف فرعي",
      "103 تصنيفات فرعية"}},
    {"AppLocalizations", "%n link(s)", "deletion impact",
     {"0 رابط",
      "رابط واحد",
      "رابطين",
      "3 روابط",
      "11 رابطًا",
      "100 رابط",
      "103 روابط"}},
    {"AppLocalizations", "%n subcategory(ies) and ", "bulk delete",
     {"0 تصنيف فرعي و",
      "تصنيف فرعي واحد و",
      "تصنيفين فرعيين و",
      "3 تصنيفات فرعية و",
      "11 تصنيفًا فرعيًا و",
      "100 تصنيف فرعي و",
      "103 تصنيفات فرعية و"}},
    {"AppLocalizations", "%n link(s)", "bulk delete",
     {"0 رابط",
      "رابط واحد",
      "رابطين",
      "3 روابط",
      "11 رابطًا",
      "100 رابط",
      "103 روابط"}},
    {"AppLocalizations", "%n duplicate(s)", "duplicates summary",
     {"لا تكرارات",
      "تكرار واحد",
      "تكراران",
      "3 تكرارات",
      "11 تكرارًا",
      "100 تكرار",
      "103 تكرارات"}},
    {"AppLocalizations", "%n extra copy(ies)", "duplicates summary",
     {"لا نسخ إضافية",
      "نسخة إضافية واحدة",
      "نسختان إضافيتان",
      "3 نسخ إضافية",
      "11 نسخة إضافية",
      "100 نسخة إضافية",
      "103 نسخ إضافية"}},
    {"AppLocalizations", "%n copies", "duplicate group size",
     {"لا نسخ",
      "نسخة واحدة",
      "نسختان",
      "3 نسخ",
      "11 نسخة",
      "100 نسخة",
      "103 نسخ"}},
    {"AppLocalizations", "Delete %n copy(ies)", "keep one duplicate",
     {"لا شيء للحذف",
      "حذف نسخة واحدة",
      "حذف نسختين",
      "حذف 3 نسخ",
      "حذف 11 نسخة",
      "حذف 100 نسخة",
      "حذف 103 نسخ"}},
    {"BookmarkImport", "%n new categories", nullptr,
     {"0 تصنيف جديد",
      "تصنيف جديد واحد",
      "تصنيفين جديدين",
      "3 تصنيفات جديدة",
      "11 تصنيفًا جديدًا",
      "100 تصنيف جديد",
      "103 تصنيفات جديدة"}},
    {"BookmarkImport", "%n new links", nullptr,
     {"0 رابط جديد",
      "رابط جديد واحد",
      "رابطين جديدين",
      "3 روابط جديدة",
      "11 رابطًا جديدًا",
      "100 رابط جديد",
      "103 روابط جديدة"}},
    {"BookmarkImport", "%n categories", nullptr,
     {"0 تصنيف",
      "تصنيف واحد",
      "تصنيفين",
      "3 تصنيفات",
      "11 تصنيفًا",
      "100 تصنيف",
      "103 تصنيفات"}},
    {"BookmarkImport", "%n links", nullptr,
     {"0 رابط",
      "رابط واحد",
      "رابطين",
      "3 روابط",
      "11 رابطًا",
      "100 رابط",
      "103 روابط"}},
    {"BookmarkImport", "%n existing categories will be added to", nullptr,
     {"ستُضاف عناصر إلى 0 تصنيف موجود",
      "ستُضاف عناصر إلى تصنيف موجود واحد",
      "ستُضاف عناصر إلى تصنيفين موجودين",
      "ستُضاف عناصر إلى 3 تصنيفات موجودة",
      "ستُضاف عناصر إلى 11 تصنيفًا موجودًا",
      "ستُضاف عناصر إلى 100 تصنيف موجود",
      "ستُضاف عناصر إلى 103 تصنيفات موجودة"}},
    {"BookmarkImport", "%n bookmarks are already saved and will be skipped", nullptr,
     {"0 إشارة مرجعية محفوظة مسبقًا وسيتم تخطيها",
      "إشارة مرجعية واحدة محفوظة مسبقًا وسيتم تخطيها",
      "إشارتان مرجعيتان محفوظتان مسبقًا وسيتم تخطيهما",
      "3 إشارات مرجعية محفوظة مسبقًا وسيتم تخطيها",
      "11 إشارة مرجعية محفوظة مسبقًا وسيتم تخطيها",
      "100 إشارة مرجعية محفوظة مسبقًا وسيتم تخطيها",
      "103 إشارات مرجعية محفوظة مسبقًا وسيتم تخطيها"}},
    {"BookmarkImport", "%n bookmarks sit outside any folder and will be skipped", nullptr,
     {"0 إشارة مرجعية خارج أي مجلد وسيتم تخطيها",
      "إشارة مرجعية واحدة خارج أي مجلد وسيتم تخطيها",
      "إشارتان مرجعيتان خارج أي مجلد وسيتم تخطيهما",
      "3 إشارات مرجعية خارج أي مجلد وسيتم تخطيها",
      "11 إشارة مرجعية خارج أي مجلد وسيتم تخطيها",
      "100 إشارة مرجعية خارج أي مجلد وسيتم تخطيها",
      "103 إشارات مرجعية خارج أي مجلد وسيتم تخطيها"}},
    {"BookmarkImport", "%n bookmarks are not web addresses (such as place: or javascript:) and are skipped", nullptr,
     {"0 إشارة مرجعية ليست عناوين ويب (مثل place: أو javascript:) وتم تخطيها",
      "إشارة مرجعية واحدة ليست عنوان ويب (مثل place: أو javascript:) وتم تخطيها",
      "إشارتان مرجعيتان ليستا عنوانَي ويب (مثل place: أو javascript:) وتم تخطيهما",
      "3 إشارات مرجعية ليست عناوين ويب (مثل place: أو javascript:) وتم تخطيها",
      "11 إشارة مرجعية ليست عناوين ويب (مثل place: أو javascript:) وتم تخطيها",
      "100 إشارة مرجعية ليست عناوين ويب (مثل place: أو javascript:) وتم تخطيها",
      "103 إشارات مرجعية ليست عناوين ويب (مثل place: أو javascript:) وتم تخطيها"}},
    {"BookmarkImport", "%n bookmarks skipped", nullptr,
     {"تم تخطي 0 إشارة مرجعية",
      "تم تخطي إشارة مرجعية واحدة",
      "تم تخطي إشارتين مرجعيتين",
      "تم تخطي 3 إشارات مرجعية",
      "تم تخطي 11 إشارة مرجعية",
      "تم تخطي 100 إشارة مرجعية",
      "تم تخطي 103 إشارات مرجعية"}},
    {"Dashboard", "%n link(s)", "dashboard strip",
     {"0 رابط",
      "رابط واحد",
      "رابطان",
      "3 روابط",
      "11 رابطًا",
      "100 رابط",
      "103 روابط"}},
    {"Dashboard", "%n category(ies)", "dashboard strip",
     {"0 تصنيف",
      "تصنيف واحد",
      "تصنيفان",
      "3 تصنيفات",
      "11 تصنيفًا",
      "100 تصنيف",
      "103 تصنيفات"}},
    {"LinkCheckScreen", "%n selected", nullptr,
     {"تم تحديد 0 عنصر",
      "تم تحديد عنصر واحد",
      "تم تحديد عنصرين",
      "تم تحديد 3 عناصر",
      "تم تحديد 11 عنصرًا",
      "تم تحديد 100 عنصر",
      "تم تحديد 103 عناصر"}},
    {"LinkCheckController", "%n link(s) updated to the new address", nullptr,
     {"تم تحديث 0 رابط إلى العنوان الجديد",
      "تم تحديث رابط واحد إلى العنوان الجديد",
      "تم تحديث رابطين إلى العنوان الجديد",
      "تم تحديث 3 روابط إلى العنوان الجديد",
      "تم تحديث 11 رابطًا إلى العنوان الجديد",
      "تم تحديث 100 رابط إلى العنوان الجديد",
      "تم تحديث 103 روابط إلى العنوان الجديد"}},
    {"LinkCheckController", "%n link(s) fine", nullptr,
     {"لا روابط سليمة",
      "رابط واحد سليم",
      "رابطان سليمان",
      "3 روابط سليمة",
      "11 رابطًا سليمًا",
      "100 رابط سليم",
      "103 روابط سليمة"}},
    {"BackupActions", "%n bookmark(s)", nullptr,
     {"لا إشارات مرجعية",
      "إشارة مرجعية واحدة",
      "إشارتان مرجعيتان",
      "3 إشارات مرجعية",
      "11 إشارة مرجعية",
      "100 إشارة مرجعية",
      "103 إشارات مرجعية"}},
    {"BackupActions", "Bookmarks exported: %n link(s)", nullptr,
     {"صُدِّرت الإشارات المرجعية: لا روابط",
      "صُدِّرت الإشارات المرجعية: رابط واحد",
      "صُدِّرت الإشارات المرجعية: رابطان",
      "صُدِّرت الإشارات المرجعية: 3 روابط",
      "صُدِّرت الإشارات المرجعية: 11 رابطًا",
      "صُدِّرت الإشارات المرجعية: 100 رابط",
      "صُدِّرت الإشارات المرجعية: 103 روابط"}},
};

// Builds the key for a table row in the same layout as CatalogEntry::key(). If the two ever
// differ, the set comparison reports all messages as different on both sides.
QString keyOf(const QString &context, const QString &source, const QString &comment)
{
    return context + QChar(1) + source + QChar(1) + comment;
}
} // namespace

// Qt Test runs the private slots in declaration order and pairs each slot with the one of the same
// name ending in _data, which supplies its rows. A test that depends on a language applies it
// itself rather than relying on an earlier test.
class TstLocalization : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also when it failed. The
    // language is state of the whole application, so an Arabic test would otherwise leave its
    // language behind for the next one.
    void cleanup() { AppTranslations::apply(QStringLiteral("en")); }
    void catalogIsComplete_data();
    void catalogIsComplete();
    void catalogCoversEveryTextInTheCode();
    void arabicCountedMessages_data();
    void arabicCountedMessages();
    void everyCountedMessageIsWrittenOut();
    void arabicTextsStartRightToLeft();
    void arabicKeepsOneWordPerTerm_data();
    void arabicKeepsOneWordPerTerm();
    void pluralCategories_data();
    void pluralCategories();
    void arabicCountedForms_data();
    void arabicCountedForms();
    void englishCountedForms();
    void toolkitTextsFollowTheLanguage();
};

void TstLocalization::catalogIsComplete_data()
{
    // The column names and types must match the QFETCH lines of the test, which looks values up by
    // name at run time.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("pluralForms");
    // The forms Qt keeps for each language: Arabic zero, one, two, few, many,
    // other; English one, other. The last ones must show the count.
    QTest::newRow("Arabic") << "quillbox_ar.ts" << 6;
    QTest::newRow("English") << "quillbox_en.ts" << 2;
}

// Checks one catalog entry by entry and gathers the problems, so a single run lists all the gaps
// found instead of stopping at the first.
void TstLocalization::catalogIsComplete()
{
    QFETCH(QString, file);
    QFETCH(int, pluralForms);
    const auto catalog = readCatalog(sourceDir() + QStringLiteral("/l10n/") + file);
    // Without this check a missing file would pass: readCatalog would return an empty list, the
    // loop would have nothing to look at and no gap would be recorded.
    QVERIFY2(catalog.size() > 50, "the catalog is missing or nearly empty");
    QStringList gaps;
    for (const auto &e : catalog) {
        const QString where = e.context + QStringLiteral(": ") + e.source;
        // An unfinished entry is reported once and left there, since its forms are usually empty
        // and would only add further messages about the same text.
        if (e.unfinished) {
            gaps << where + QStringLiteral(" (unfinished)");
            continue;
        }
        // A plain message has exactly one form. A counted one needs the full set for its language,
        // so an Arabic entry with the two English-style forms is reported as "(2 forms)". The form
        // checks below rely on this, because they read a category from the index.
        if (e.forms.size() != (e.numerus ? pluralForms : 1)) {
            gaps << where + QStringLiteral(" (%1 forms)").arg(e.forms.size());
            continue;
        }
        const QStringList wanted = placeholdersOf(e.source);
        for (qsizetype i = 0; i < e.forms.size(); ++i) {
            const QString &form = e.forms[i];
            // A blank form counts as a gap only when the English has visible text; a source made
            // of spaces may keep a blank translation. The index in the report counts from 0.
            if (form.trimmed().isEmpty() && !e.source.trimmed().isEmpty()) {
                gaps << where + QStringLiteral(" (empty form %1)").arg(i);
                continue;
            }
            QStringList have = placeholdersOf(form);
            QStringList missing;
            for (const QString &p : wanted)
                if (!have.contains(p))
                    missing << p;
            // A counted message may spell out its exact forms ("رابط واحد",
            // "نسختان"): only the forms for larger counts must insert it.
            const bool countShown = !e.numerus || i >= (pluralForms == 6 ? 3 : 1);
            // Only the count is waived, and only for the exact forms: Arabic indexes 0 to 2,
            // English index 0. For "%n copies" the Arabic form 2, "نسختان", passes without "%n",
            // while form 3 without it is a gap. Other markers such as "%1" stay required in all
            // forms.
            if (!countShown)
                missing.removeAll(QStringLiteral("%n"));
            // The reverse check: a marker the English lacks has no value supplied for it, so a
            // "%2" added by mistake could reach the user as it stands.
            for (const QString &p : std::as_const(have))
                if (!wanted.contains(p))
                    missing << QStringLiteral("extra ") + p;
            if (!missing.isEmpty())
                gaps << where + QStringLiteral(" (form %1: %2)").arg(i).arg(missing.join(QLatin1Char(' ')));
        }
    }
    QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join(QLatin1Char('\n'))));
}

// Extracts the texts from the sources again with Qt's own tool and looks each one up in the Arabic
// catalog. It checks one direction only: an entry the code no longer uses does not fail here. The
// result goes to a temporary file, so the project's catalog is not touched.
void TstLocalization::catalogCoversEveryTextInTheCode()
{
    const QString lupdate = QStringLiteral("/usr/lib/qt6/bin/lupdate");
    if (!QFile::exists(lupdate))
        QSKIP("lupdate is not installed");
    // The directory is deleted with this object, so it has to stay in scope until the fresh
    // catalog has been read below.
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh_ar.ts"));
    const QString src = sourceDir();
    QProcess p;
    // The three source folders are the whole search area; a new top-level folder with translatable
    // texts has to be added here. The "-ts" option marks where the inputs end and the output file
    // begins.
    p.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                      QStringLiteral("none"), QStringLiteral("-target-language"), QStringLiteral("ar"),
                      src + QStringLiteral("/core"), src + QStringLiteral("/features"), src + QStringLiteral("/app"),
                      QStringLiteral("-ts"), fresh});
    // Allows two minutes, as scanning the sources may exceed the default of 30 seconds. It also
    // returns false when the process could not be started.
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 0);
    QSet<QString> catalog;
    // Only the keys are compared. The fresh file has no translations, so its entries are all
    // unfinished, and that state is left to catalogIsComplete.
    for (const auto &e : readCatalog(src + QStringLiteral("/l10n/quillbox_ar.ts")))
        catalog.insert(e.key());
    QStringList missing;
    for (const auto &e : readCatalog(fresh))
        if (!catalog.contains(e.key()))
            missing << e.context + QStringLiteral(": ") + e.source;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("texts in the code without a catalog entry:\n")
                                           + missing.join(QLatin1Char('\n'))));
}

void TstLocalization::arabicCountedMessages_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    // Makes seven rows for each message, one per count, named like "BulkActions %n links @3". The
    // comment is part of the name because several messages share context and source. The texts are
    // passed as arguments to "%s" and not as the format itself, so the "%n" inside them is not
    // taken for a printf directive.
    for (const CountedMessage &m : kArabicCounted) {
        for (size_t i = 0; i < kCounts.size(); ++i)
            QTest::addRow("%s %s%s%s @%d", m.context, m.source, m.comment ? " / " : "", m.comment ? m.comment : "",
                          kCounts[i])
                << QString::fromUtf8(m.context) << QString::fromUtf8(m.source) << QString::fromUtf8(m.comment)
                << kCounts[i] << QString::fromUtf8(m.forms[i]);
    }
}

// Looks the message up directly by its key, without the app function that normally shows it, so a
// failure points at the catalog text or at the plural rule.
void TstLocalization::arabicCountedMessages()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, comment);
    QFETCH(int, count);
    QFETCH(QString, expected);
    AppTranslations::apply(QStringLiteral("ar"));
    const QByteArray c = context.toUtf8(), s = source.toUtf8(), k = comment.toUtf8();
    // The count does two jobs: it selects the plural form and replaces "%n". With 103 the "few"
    // form is taken and "%n روابط" becomes "103 روابط". A key that matches nothing comes back as
    // the English source, which then fails the comparison.
    QCOMPARE(QCoreApplication::translate(c.constData(), s.constData(), comment.isEmpty() ? nullptr : k.constData(), count),
             expected);
}

void TstLocalization::everyCountedMessageIsWrittenOut()
{
    // A counted message added to the code without a row above goes untested
    // in Arabic; one removed from the code leaves a row that tests nothing.
    QSet<QString> table;
    // A set holds a key once, so two rows for the same message count as one here, although both
    // are still run by arabicCountedMessages.
    for (const CountedMessage &m : kArabicCounted)
        table.insert(keyOf(QString::fromUtf8(m.context), QString::fromUtf8(m.source), QString::fromUtf8(m.comment)));
    QSet<QString> catalog;
    for (const auto &e : readCatalog(sourceDir() + QStringLiteral("/l10n/quillbox_ar.ts")))
        if (e.numerus)
            catalog.insert(keyOf(e.context, e.source, e.comment));
    // Stops on a catalog that was not read properly, instead of going on to list the table rows as
    // absent from it.
    QVERIFY(catalog.size() >= 30);
    QStringList differ;
    // Set difference in both directions gives the two kinds of mismatch. The key's separator is
    // unprintable, so a copy of the key gets " | " in its place for the report. Sets have no fixed
    // order, so the lines may come out in a different order on another run.
    for (const QString &k : catalog - table)
        differ << QStringLiteral("no row: ") + QString(k).replace(QChar(1), QLatin1String(" | "));
    for (const QString &k : table - catalog)
        differ << QStringLiteral("not in the catalog: ") + QString(k).replace(QChar(1), QLatin1String(" | "));
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));
}

void TstLocalization::arabicTextsStartRightToLeft()
{
    // A text whose first strong character is Latin, or an inserted value that
    // may be Latin (a name, an address), lays out left to right when Qt takes
    // its direction from the text. Arabic texts begin with an Arabic word or
    // an explicit right-to-left mark. Counts are digits, which take the
    // direction of what follows.
    const QHash<QString, QString> allowed = {
        {QStringLiteral("Quillbox"), QStringLiteral("the product name alone, the same in both languages")},
        {QStringLiteral("%1 · %2"), QStringLiteral("two Arabic counted phrases from this catalog")},
        {QStringLiteral("%1: %2"), QStringLiteral("an Arabic label from this catalog and a count")},
        {QStringLiteral("%1، %2"), QStringLiteral("an Arabic title from this catalog and a counted phrase")},
    };
    QStringList wrong;
    for (const auto &e : readCatalog(sourceDir() + QStringLiteral("/l10n/quillbox_ar.ts"))) {
        for (const QString &form : e.forms) {
            // The whole form must equal a key, so adding a word to one of these patterns brings it
            // back under the check. The hash values are the reasons for each exception and are not
            // read by the code.
            if (allowed.contains(form))
                continue;
            // Two flags are needed because there are three outcomes: starts right to left, starts
            // left to right, or never decided. A form of digits and punctuation alone stays
            // undecided and is not reported.
            bool rtl = false;
            bool decided = false;
            for (qsizetype i = 0; i < form.size() && !decided; ++i) {
                const QChar c = form[i];
                // The invisible right-to-left mark, embedding and isolate characters. A form that
                // must begin with an inserted value can be put right by placing one of these in
                // front: "%1 محفوظ" is reported, and the same text after U+200F is not.
                if (c == QChar(0x200F) || c == QChar(0x202B) || c == QChar(0x2067)) {
                    rtl = decided = true;
                } else if (c == u'%' && i + 1 < form.size() && form[i + 1].isDigit()) {
                    decided = true; // a value that may start with Latin letters
                } else if (c == u'%' && form.mid(i + 1, 1) == QLatin1String("n")) {
                    // Steps over the "n" as well, which is itself a Latin letter and would decide
                    // the direction wrongly. In "%n روابط" the marker and the space are passed
                    // over and the Arabic letter decides. Using mid() keeps a "%" at the very end
                    // of the text within bounds.
                    ++i; // a count: digits only
                } else {
                    const QChar::Direction d = c.direction();
                    // Unicode gives Hebrew-type letters (R) and Arabic letters (AL) separate
                    // classes, and both run right to left. Digits, spaces and punctuation fall in
                    // neither branch, so the scan moves on to the next character.
                    if (d == QChar::DirR || d == QChar::DirAL)
                        rtl = decided = true;
                    else if (d == QChar::DirL)
                        decided = true;
                }
            }
            if (decided && !rtl)
                wrong << e.context + QStringLiteral(": ") + form;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TstLocalization::arabicKeepsOneWordPerTerm_data()
{
    // A term the app names with one Arabic word everywhere, and the words a
    // translator reaches for instead: a screen that says «الفئة» beside
    // others that say «التصنيف» reads as two different things.
    QTest::addColumn<QString>("term");
    // These are searched as substrings, so "فئة" also catches "الفئة" with the article. The plural
    // "فئات" does not contain the singular and needs its own entry.
    QTest::addColumn<QStringList>("others");
    QTest::newRow("category") << QStringLiteral("تصنيف") << QStringList{QStringLiteral("فئة"), QStringLiteral("فئات")};
    QTest::newRow("Trash") << QStringLiteral("سلة المهملات") << QStringList{QStringLiteral("المحذوفات")};
    QTest::newRow("tap") << QStringLiteral("انقر") << QStringList{QStringLiteral("اضغط")};
    QTest::newRow("unlock") << QStringLiteral("فتح القفل") << QStringList{QStringLiteral("إلغاء القفل")};
}

void TstLocalization::arabicKeepsOneWordPerTerm()
{
    // The preferred term serves only as advice in the failure text. The test fails on a rejected
    // word and does not require that the preferred one appears.
    QFETCH(QString, term);
    QFETCH(QStringList, others);
    QStringList wrong;
    // Looks through all plural forms, as a rejected word may have slipped into just one of them. A
    // form holding two rejected words is listed twice.
    for (const auto &e : readCatalog(sourceDir() + QStringLiteral("/l10n/quillbox_ar.ts")))
        for (const QString &form : e.forms)
            for (const QString &other : others)
                if (form.contains(other))
                    wrong << e.context + QStringLiteral(": ") + e.source + QStringLiteral(" → ") + form;
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("use «%1»:\n").arg(term) + wrong.join(QLatin1Char('\n'))));
}

void TstLocalization::pluralCategories_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("category");
    // The counts sit on the edges of the Arabic rules. "Few" and "many" follow the last two
    // digits, 3 to 10 and 11 to 99, so 103 is "few" and 111 is "many". Zero, one and two apply to
    // those exact numbers, which is why 101 and 102 are "other".
    const QList<std::pair<int, const char *>> arabic = {{0, "zero"},  {1, "one"},    {2, "two"},    {3, "few"},
                                                        {10, "few"},  {11, "many"},  {99, "many"},  {100, "other"},
                                                        {101, "other"}, {102, "other"}, {103, "few"}, {111, "many"}};
    for (const auto &[n, c] : arabic)
        QTest::addRow("ar %d", n) << "ar" << n << c;
    // English has no category of its own for zero; it shares "other" with 2, as in "0 links".
    QTest::newRow("en 0") << "en" << 0 << "other";
    QTest::newRow("en 1") << "en" << 1 << "one";
    QTest::newRow("en 2") << "en" << 2 << "other";
}

void TstLocalization::pluralCategories()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, category);
    // The language is passed in, so this test does not depend on which catalog is installed.
    QCOMPARE(AppLocalizations::pluralCategory(language, count), category);
}

// Goes through the app's own functions instead of raw keys, and adds 99 and 102 to the counts in
// the table: the last "many" before 100, and a number ending in 02 that must show its digits and
// not use the dual.
void TstLocalization::arabicCountedForms_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("copies");
    QTest::newRow("0") << 0 << "0 رابط" << "لا نسخ";
    QTest::newRow("1") << 1 << "رابط واحد" << "نسخة واحدة";
    QTest::newRow("2") << 2 << "رابطان" << "نسختان";
    QTest::newRow("3") << 3 << "3 روابط" << "3 نسخ";
    QTest::newRow("11") << 11 << "11 رابطًا" << "11 نسخة";
    QTest::newRow("99") << 99 << "99 رابطًا" << "99 نسخة";
    QTest::newRow("100") << 100 << "100 رابط" << "100 نسخة";
    QTest::newRow("102") << 102 << "102 رابط" << "102 نسخة";
    QTest::newRow("103") << 103 << "103 روابط" << "103 نسخ";
}

// The first two comparisons use the row; the rest are fixed texts that simply run again with each
// row. In the 1234 case the last two digits, 34, select the "many" form.
void TstLocalization::arabicCountedForms()
{
    QFETCH(int, count);
    QFETCH(QString, links);
    QFETCH(QString, copies);
    AppTranslations::apply(QStringLiteral("ar"));
    QCOMPARE(AppLocalizations::categoryLinkCount(count), links);
    QCOMPARE(AppLocalizations::duplicatesCopies(count), copies);
    // Counts stay in ASCII digits, without grouping, in Arabic too.
    QCOMPARE(AppLocalizations::categorySubcategoryCount(1234), QStringLiteral("1234 تصنيفًا"));
    // Both halves use their zero phrase, and each half picks its plural form from its own count.
    QCOMPARE(AppLocalizations::duplicatesSummary(0, 0), QStringLiteral("لا تكرارات · لا نسخ إضافية"));
    QCOMPARE(AppLocalizations::duplicatesKeepAction(2), QStringLiteral("حذف نسختين"));
    // With no subcategories their part of the sentence is left out entirely, rather than shown as
    // "0 تصنيف فرعي و".
    QCOMPARE(AppLocalizations::bulkDeleteCategoriesMessage(0, 1),
             QStringLiteral("سيؤدي هذا أيضًا إلى نقل رابط واحد إلى سلة المهملات."));
    // The dual after «على» takes its genitive form.
    QCOMPARE(AppLocalizations::deleteCategoryImpactMessage(QStringLiteral("عمل"), 2, 5),
             QStringLiteral("يحتوي \"عمل\" على تصنيفين فرعيين و5 روابط. ماذا تريد أن تفعل؟"));
    // The sentence is put together from two counted pieces. The subcategory piece ends in the
    // conjunction "و", which Arabic writes attached to the next word, so there must be no space
    // before "11".
    QCOMPARE(AppLocalizations::bulkDeleteCategoriesMessage(2, 11),
             QStringLiteral("سيؤدي هذا أيضًا إلى نقل تصنيفين فرعيين و11 رابطًا إلى سلة المهملات."));
    // «إضافة» takes a counted object, never a «لا …» phrase.
    QCOMPARE(BookmarkImportMessages::confirmationParagraphs(ImportPlan{}).value(0),
             QStringLiteral("ستتم إضافة 0 تصنيف جديد و0 رابط جديد."));
}

void TstLocalization::englishCountedForms()
{
    AppTranslations::apply(QStringLiteral("en"));
    QCOMPARE(AppLocalizations::categoryLinkCount(0), QStringLiteral("0 links"));
    QCOMPARE(AppLocalizations::categoryLinkCount(1), QStringLiteral("1 link"));
    QCOMPARE(AppLocalizations::categoryLinkCount(2), QStringLiteral("2 links"));
    QCOMPARE(AppLocalizations::categorySubcategoryCount(1), QStringLiteral("1 category"));
    // A count above 999 shows that no thousands separator is inserted: "12345", not "12,345".
    QCOMPARE(AppLocalizations::categorySubcategoryCount(12345), QStringLiteral("12345 categories"));
    QCOMPARE(AppLocalizations::duplicatesCopies(2), QStringLiteral("2 copies"));
    QCOMPARE(AppLocalizations::duplicatesKeepAction(1), QStringLiteral("Delete 1 copy"));
    QCOMPARE(AppLocalizations::duplicatesKeepAction(3), QStringLiteral("Delete 3 copies"));
    // The two counts are inflected separately, so a singular "1 duplicate" can stand beside a
    // plural "2 extra copies".
    QCOMPARE(AppLocalizations::duplicatesSummary(1, 2), QStringLiteral("1 duplicate · 2 extra copies"));
    QCOMPARE(AppLocalizations::duplicatesSummary(0, 0), QStringLiteral("0 duplicates · 0 extra copies"));
    // As in Arabic, a zero subcategory count removes its piece together with the "and", leaving
    // only the links.
    QCOMPARE(AppLocalizations::bulkDeleteCategoriesMessage(0, 1), QStringLiteral("This also moves 1 link to Trash."));
    QCOMPARE(AppLocalizations::bulkDeleteCategoriesMessage(2, 3),
             QStringLiteral("This also moves 2 subcategories and 3 links to Trash."));
    QCOMPARE(AppLocalizations::deleteCategoryImpactMessage(QStringLiteral("Work"), 1, 1),
             QStringLiteral("\"Work\" contains 1 subcategory and 1 link. What would you like to do?"));
    // Both zero forms of the import preview.
    QCOMPARE(BookmarkImportMessages::confirmationParagraphs(ImportPlan{}).value(0),
             QStringLiteral("No new categories and no new links will be added."));
}

void TstLocalization::toolkitTextsFollowTheLanguage()
{
    AppTranslations::apply(QStringLiteral("ar"));
    QCOMPARE(AppTranslations::current(), QStringLiteral("ar"));
    // Qt's own catalog answers for the toolkit's contexts.
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // A lookup without a translation returns the source text, so a result other than "Cancel"
    // shows that an Arabic catalog answered. This needs Qt's Arabic translations to be available
    // where the test runs.
    QVERIFY2(cancel != QLatin1String("Cancel"), qPrintable(cancel));
    // The default locale has to move with the texts, because code that creates a plain QLocale()
    // takes its language from it.
    QCOMPARE(QLocale().language(), QLocale::Arabic);
    AppTranslations::apply(QStringLiteral("en"));
    // Switching back must also take the Arabic toolkit texts out again; a translator left
    // installed would still answer here.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    QCOMPARE(QLocale().language(), QLocale::English);
}

// Creates a QCoreApplication, which is enough for installing translators and looking up texts, so
// the test runs without a display. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstLocalization)
#include "tst_localization.moc"

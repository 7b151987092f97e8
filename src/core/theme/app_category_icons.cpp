/*
 * Turns the icon key of a category into something to show: an icon name from resolve() or a
 * readable text from label(). A key is either a built-in word listed in table() or an emoji key,
 * which is emojiPrefix followed by the emoji itself. The built-in words stand in two separate
 * lists, table() for icon names and iconLabels for labels; they hold the same keys in the same
 * order and have to be extended together. An unknown key is not an error: both lookups end in a
 * default.
 */
#include "core/theme/app_category_icons.h"

#include <QCoreApplication>
#include <QHash>

// Each pair holds a key and the icon name that resolve() returns for it. The list is a
// function-local static, built on the first call and kept until the program ends, so callers may
// hold the reference, and code that runs during static initialisation can call this without
// depending on the order of source files. The language also guarantees that threads arriving
// together build it only once.
const std::vector<std::pair<QString, QString>> &AppCategoryIcons::table()
{
    // Many icon names equal their key, but not all: "travel" gives "flight" and "worldwide" gives
    // "public", so the two halves of a pair are not interchangeable. Changing a second half only
    // changes the picture. Changing a first half makes resolve() and label() miss keys saved under
    // the old word, which then show the defaults. The order matters as well, since keys() passes
    // it on.
    static const std::vector<std::pair<QString, QString>> entries = {
        {QStringLiteral("folder"), QStringLiteral("folder")},
        {QStringLiteral("work"), QStringLiteral("work")},
        {QStringLiteral("school"), QStringLiteral("school")},
        {QStringLiteral("code"), QStringLiteral("code")},
        {QStringLiteral("shopping"), QStringLiteral("shopping_bag")},
        {QStringLiteral("movie"), QStringLiteral("movie")},
        {QStringLiteral("music"), QStringLiteral("music_note")},
        {QStringLiteral("book"), QStringLiteral("menu_book")},
        {QStringLiteral("favorite"), QStringLiteral("favorite_border")},
        {QStringLiteral("home"), QStringLiteral("home")},
        {QStringLiteral("cloud"), QStringLiteral("cloud")},
        {QStringLiteral("travel"), QStringLiteral("flight")},
        {QStringLiteral("sports"), QStringLiteral("sports_soccer")},
        {QStringLiteral("food"), QStringLiteral("restaurant")},
        {QStringLiteral("science"), QStringLiteral("science")},
        {QStringLiteral("finance"), QStringLiteral("account_balance")},
        {QStringLiteral("news"), QStringLiteral("article")},
        {QStringLiteral("games"), QStringLiteral("sports_esports")},
        {QStringLiteral("health"), QStringLiteral("medical_services")},
        {QStringLiteral("pets"), QStringLiteral("pets")},
        {QStringLiteral("photography"), QStringLiteral("photo_camera")},
        {QStringLiteral("art"), QStringLiteral("palette")},
        {QStringLiteral("fitness"), QStringLiteral("fitness_center")},
        {QStringLiteral("family"), QStringLiteral("family_restroom")},
        {QStringLiteral("tools"), QStringLiteral("build")},
        {QStringLiteral("automotive"), QStringLiteral("directions_car")},
        {QStringLiteral("realestate"), QStringLiteral("apartment")},
        {QStringLiteral("legal"), QStringLiteral("gavel")},
        {QStringLiteral("fashion"), QStringLiteral("checkroom")},
        {QStringLiteral("beauty"), QStringLiteral("spa")},
        {QStringLiteral("garden"), QStringLiteral("local_florist")},
        {QStringLiteral("weather"), QStringLiteral("wb_sunny")},
        {QStringLiteral("security"), QStringLiteral("shield")},
        {QStringLiteral("email"), QStringLiteral("email")},
        {QStringLiteral("phone"), QStringLiteral("phone")},
        {QStringLiteral("chat"), QStringLiteral("chat_bubble_outline")},
        {QStringLiteral("calendar"), QStringLiteral("calendar_today")},
        {QStringLiteral("documents"), QStringLiteral("description")},
        {QStringLiteral("business"), QStringLiteral("business_center")},
        {QStringLiteral("gift"), QStringLiteral("card_giftcard")},
        {QStringLiteral("video"), QStringLiteral("videocam")},
        {QStringLiteral("tv"), QStringLiteral("tv")},
        {QStringLiteral("podcast"), QStringLiteral("podcasts")},
        {QStringLiteral("map"), QStringLiteral("map")},
        {QStringLiteral("flag"), QStringLiteral("flag")},
        {QStringLiteral("ideas"), QStringLiteral("lightbulb")},
        {QStringLiteral("startup"), QStringLiteral("rocket_launch")},
        {QStringLiteral("puzzle"), QStringLiteral("extension")},
        {QStringLiteral("design"), QStringLiteral("design_services")},
        {QStringLiteral("theater"), QStringLiteral("theater_comedy")},
        {QStringLiteral("museum"), QStringLiteral("museum")},
        {QStringLiteral("history"), QStringLiteral("history")},
        {QStringLiteral("psychology"), QStringLiteral("psychology")},
        {QStringLiteral("nature"), QStringLiteral("forest")},
        {QStringLiteral("beach"), QStringLiteral("beach_access")},
        {QStringLiteral("hiking"), QStringLiteral("hiking")},
        {QStringLiteral("swimming"), QStringLiteral("pool")},
        {QStringLiteral("coffee"), QStringLiteral("local_cafe")},
        {QStringLiteral("construction"), QStringLiteral("construction")},
        {QStringLiteral("factory"), QStringLiteral("factory")},
        {QStringLiteral("agriculture"), QStringLiteral("agriculture")},
        {QStringLiteral("kitchen"), QStringLiteral("kitchen")},
        {QStringLiteral("hotel"), QStringLiteral("hotel")},
        {QStringLiteral("furniture"), QStringLiteral("chair")},
        {QStringLiteral("jewelry"), QStringLiteral("diamond")},
        {QStringLiteral("watch"), QStringLiteral("watch")},
        {QStringLiteral("headphones"), QStringLiteral("headphones")},
        {QStringLiteral("computer"), QStringLiteral("computer")},
        {QStringLiteral("print"), QStringLiteral("print")},
        {QStringLiteral("wifi"), QStringLiteral("wifi")},
        {QStringLiteral("storage"), QStringLiteral("storage")},
        {QStringLiteral("lock"), QStringLiteral("lock")},
        {QStringLiteral("savings"), QStringLiteral("savings")},
        {QStringLiteral("creditcard"), QStringLiteral("credit_card")},
        {QStringLiteral("receipt"), QStringLiteral("receipt")},
        {QStringLiteral("calculate"), QStringLiteral("calculate")},
        {QStringLiteral("biotech"), QStringLiteral("biotech")},
        {QStringLiteral("worldwide"), QStringLiteral("public")},
        {QStringLiteral("trophy"), QStringLiteral("emoji_events")},
        {QStringLiteral("verified"), QStringLiteral("verified")},
        {QStringLiteral("volunteer"), QStringLiteral("volunteer_activism")},
        {QStringLiteral("celebration"), QStringLiteral("celebration")},
        {QStringLiteral("childcare"), QStringLiteral("child_care")},
        {QStringLiteral("group"), QStringLiteral("group")},
        {QStringLiteral("selfimprovement"), QStringLiteral("self_improvement")},
        {QStringLiteral("medication"), QStringLiteral("medication")},
        {QStringLiteral("terrain"), QStringLiteral("terrain")},
        {QStringLiteral("park"), QStringLiteral("park")},
        {QStringLiteral("train"), QStringLiteral("train")},
        {QStringLiteral("bike"), QStringLiteral("directions_bike")},
        {QStringLiteral("cleaning"), QStringLiteral("cleaning_services")},
        {QStringLiteral("currency"), QStringLiteral("attach_money")},
        {QStringLiteral("stocks"), QStringLiteral("show_chart")},
        {QStringLiteral("chart"), QStringLiteral("bar_chart")},
        {QStringLiteral("insights"), QStringLiteral("insights")},
        {QStringLiteral("library"), QStringLiteral("local_library")},
        {QStringLiteral("mic"), QStringLiteral("mic")},
        {QStringLiteral("image"), QStringLiteral("image")},
        {QStringLiteral("architecture"), QStringLiteral("architecture")},
        {QStringLiteral("handyman"), QStringLiteral("handyman")},
        {QStringLiteral("badge"), QStringLiteral("badge")}
    };
    return entries;
}

// Returns the built-in keys in table order, in a new list for each call. The table is a vector
// rather than a hash for this: a QHash would give the keys in no defined order. Emoji keys are not
// included, because they are composed on demand by keyForEmoji().
QStringList AppCategoryIcons::keys()
{
    QStringList list;
    for (const auto &e : table())
        list.append(e.first);
    return list;
}

// Gives the icon name for a built-in key, and the icon name of fallbackKey for a key that is not
// in the table. The match is exact and case-sensitive, so "Travel" does not find "travel". Emoji
// keys get no special treatment here; a caller that wants to draw the emoji has to ask
// isEmojiKey() first and take the text from emojiOf().
QString AppCategoryIcons::resolve(const QString &key)
{
    // The hash is filled once, by a lambda that runs on the first call, and is const afterwards,
    // so later calls only read it. It is a copy of the table made for fast lookup; the pairs
    // themselves are kept in table() alone.
    static const QHash<QString, QString> byKey = [] {
        QHash<QString, QString> h;
        for (const auto &e : table())
            h.insert(e.first, e.second);
        return h;
    }();
    // The second argument is evaluated on each call, so the fallback is looked up even when the
    // key is found. fallbackKey itself has to be in the table: otherwise the inner lookup gives an
    // empty string, and so does resolve() for unknown keys.
    return byKey.value(key, byKey.value(fallbackKey));
}

// Looks at the prefix only and does not check what follows it. The prefix alone therefore counts
// as an emoji key, although emojiOf() then returns an empty string; label() handles that case
// separately.
bool AppCategoryIcons::isEmojiKey(QStringView key)
{
    return key.startsWith(emojiPrefix);
}

// Undoes keyForEmoji() by cutting the prefix off, so a key built from an emoji gives back the same
// text. The result is empty in two cases, a key without the prefix and a key with nothing after
// it; a caller that has to tell them apart needs isEmojiKey().
QString AppCategoryIcons::emojiOf(const QString &key)
{
    return isEmojiKey(key) ? key.mid(emojiPrefix.size()) : QString();
}

// Builds the key that isEmojiKey() recognises and emojiOf() takes apart. The text is added as it
// is, without a check: an empty one gives the bare prefix, and a text that already carries the
// prefix gets a second one, of which emojiOf() removes only the first.
QString AppCategoryIcons::keyForEmoji(const QString &emoji)
{
    return emojiPrefix + emoji;
}

namespace {
// What each built-in icon is called where a screen reader names it or a
// tooltip shows it: a word for the subject, not the storage key.
struct IconLabel {
    // Compared as Latin-1 in label(), so keep it to plain ASCII like the keys in table().
    const char *key;
    // The untranslated source text, which is also what translate() returns when no translation is
    // installed.
    const char *label;
};
// QT_TRANSLATE_NOOP leaves the text unchanged and only marks it for Qt's translation tools, so the
// array can be constexpr and the translating is left to label(). The context "CategoryIcons" has
// to be the same here and in the translate() calls, or the translations are not found. "folder"
// has to stay first, because label() uses entry 0 as its default.
constexpr IconLabel iconLabels[] = {
        {"folder", QT_TRANSLATE_NOOP("CategoryIcons", "Folder")},
        {"work", QT_TRANSLATE_NOOP("CategoryIcons", "Work")},
        {"school", QT_TRANSLATE_NOOP("CategoryIcons", "School")},
        {"code", QT_TRANSLATE_NOOP("CategoryIcons", "Code")},
        {"shopping", QT_TRANSLATE_NOOP("CategoryIcons", "Shopping")},
        {"movie", QT_TRANSLATE_NOOP("CategoryIcons", "Movies")},
        {"music", QT_TRANSLATE_NOOP("CategoryIcons", "Music")},
        {"book", QT_TRANSLATE_NOOP("CategoryIcons", "Books")},
        {"favorite", QT_TRANSLATE_NOOP("CategoryIcons", "Favorite")},
        {"home", QT_TRANSLATE_NOOP("CategoryIcons", "Home")},
        {"cloud", QT_TRANSLATE_NOOP("CategoryIcons", "Cloud")},
        {"travel", QT_TRANSLATE_NOOP("CategoryIcons", "Travel")},
        {"sports", QT_TRANSLATE_NOOP("CategoryIcons", "Sports")},
        {"food", QT_TRANSLATE_NOOP("CategoryIcons", "Food")},
        {"science", QT_TRANSLATE_NOOP("CategoryIcons", "Science")},
        {"finance", QT_TRANSLATE_NOOP("CategoryIcons", "Finance")},
        {"news", QT_TRANSLATE_NOOP("CategoryIcons", "News")},
        {"games", QT_TRANSLATE_NOOP("CategoryIcons", "Games")},
        {"health", QT_TRANSLATE_NOOP("CategoryIcons", "Health")},
        {"pets", QT_TRANSLATE_NOOP("CategoryIcons", "Pets")},
        {"photography", QT_TRANSLATE_NOOP("CategoryIcons", "Photography")},
        {"art", QT_TRANSLATE_NOOP("CategoryIcons", "Art")},
        {"fitness", QT_TRANSLATE_NOOP("CategoryIcons", "Fitness")},
        {"family", QT_TRANSLATE_NOOP("CategoryIcons", "Family")},
        {"tools", QT_TRANSLATE_NOOP("CategoryIcons", "Tools")},
        {"automotive", QT_TRANSLATE_NOOP("CategoryIcons", "Cars")},
        {"realestate", QT_TRANSLATE_NOOP("CategoryIcons", "Real estate")},
        {"legal", QT_TRANSLATE_NOOP("CategoryIcons", "Legal")},
        {"fashion", QT_TRANSLATE_NOOP("CategoryIcons", "Fashion")},
        {"beauty", QT_TRANSLATE_NOOP("CategoryIcons", "Beauty")},
        {"garden", QT_TRANSLATE_NOOP("CategoryIcons", "Garden")},
        {"weather", QT_TRANSLATE_NOOP("CategoryIcons", "Weather")},
        {"security", QT_TRANSLATE_NOOP("CategoryIcons", "Security")},
        {"email", QT_TRANSLATE_NOOP("CategoryIcons", "Email")},
        {"phone", QT_TRANSLATE_NOOP("CategoryIcons", "Phone")},
        {"chat", QT_TRANSLATE_NOOP("CategoryIcons", "Chat")},
        {"calendar", QT_TRANSLATE_NOOP("CategoryIcons", "Calendar")},
        {"documents", QT_TRANSLATE_NOOP("CategoryIcons", "Documents")},
        {"business", QT_TRANSLATE_NOOP("CategoryIcons", "Business")},
        {"gift", QT_TRANSLATE_NOOP("CategoryIcons", "Gifts")},
        {"video", QT_TRANSLATE_NOOP("CategoryIcons", "Video")},
        {"tv", QT_TRANSLATE_NOOP("CategoryIcons", "TV")},
        {"podcast", QT_TRANSLATE_NOOP("CategoryIcons", "Podcasts")},
        {"map", QT_TRANSLATE_NOOP("CategoryIcons", "Maps")},
        {"flag", QT_TRANSLATE_NOOP("CategoryIcons", "Flag")},
        {"ideas", QT_TRANSLATE_NOOP("CategoryIcons", "Ideas")},
        {"startup", QT_TRANSLATE_NOOP("CategoryIcons", "Startup")},
        {"puzzle", QT_TRANSLATE_NOOP("CategoryIcons", "Puzzles")},
        {"design", QT_TRANSLATE_NOOP("CategoryIcons", "Design")},
        {"theater", QT_TRANSLATE_NOOP("CategoryIcons", "Theater")},
        {"museum", QT_TRANSLATE_NOOP("CategoryIcons", "Museums")},
        {"history", QT_TRANSLATE_NOOP("CategoryIcons", "History")},
        {"psychology", QT_TRANSLATE_NOOP("CategoryIcons", "Psychology")},
        {"nature", QT_TRANSLATE_NOOP("CategoryIcons", "Nature")},
        {"beach", QT_TRANSLATE_NOOP("CategoryIcons", "Beach")},
        {"hiking", QT_TRANSLATE_NOOP("CategoryIcons", "Hiking")},
        {"swimming", QT_TRANSLATE_NOOP("CategoryIcons", "Swimming")},
        {"coffee", QT_TRANSLATE_NOOP("CategoryIcons", "Coffee")},
        {"construction", QT_TRANSLATE_NOOP("CategoryIcons", "Construction")},
        {"factory", QT_TRANSLATE_NOOP("CategoryIcons", "Industry")},
        {"agriculture", QT_TRANSLATE_NOOP("CategoryIcons", "Agriculture")},
        {"kitchen", QT_TRANSLATE_NOOP("CategoryIcons", "Kitchen")},
        {"hotel", QT_TRANSLATE_NOOP("CategoryIcons", "Hotels")},
        {"furniture", QT_TRANSLATE_NOOP("CategoryIcons", "Furniture")},
        {"jewelry", QT_TRANSLATE_NOOP("CategoryIcons", "Jewelry")},
        {"watch", QT_TRANSLATE_NOOP("CategoryIcons", "Watches")},
        {"headphones", QT_TRANSLATE_NOOP("CategoryIcons", "Headphones")},
        {"computer", QT_TRANSLATE_NOOP("CategoryIcons", "Computers")},
        {"print", QT_TRANSLATE_NOOP("CategoryIcons", "Printing")},
        {"wifi", QT_TRANSLATE_NOOP("CategoryIcons", "Wi-Fi")},
        {"storage", QT_TRANSLATE_NOOP("CategoryIcons", "Storage")},
        {"lock", QT_TRANSLATE_NOOP("CategoryIcons", "Lock")},
        {"savings", QT_TRANSLATE_NOOP("CategoryIcons", "Savings")},
        {"creditcard", QT_TRANSLATE_NOOP("CategoryIcons", "Credit card")},
        {"receipt", QT_TRANSLATE_NOOP("CategoryIcons", "Receipts")},
        {"calculate", QT_TRANSLATE_NOOP("CategoryIcons", "Calculator")},
        {"biotech", QT_TRANSLATE_NOOP("CategoryIcons", "Biotech")},
        {"worldwide", QT_TRANSLATE_NOOP("CategoryIcons", "World")},
        {"trophy", QT_TRANSLATE_NOOP("CategoryIcons", "Trophies")},
        {"verified", QT_TRANSLATE_NOOP("CategoryIcons", "Verified")},
        {"volunteer", QT_TRANSLATE_NOOP("CategoryIcons", "Volunteering")},
        {"celebration", QT_TRANSLATE_NOOP("CategoryIcons", "Celebrations")},
        {"childcare", QT_TRANSLATE_NOOP("CategoryIcons", "Childcare")},
        {"group", QT_TRANSLATE_NOOP("CategoryIcons", "Groups")},
        {"selfimprovement", QT_TRANSLATE_NOOP("CategoryIcons", "Self-improvement")},
        {"medication", QT_TRANSLATE_NOOP("CategoryIcons", "Medication")},
        {"terrain", QT_TRANSLATE_NOOP("CategoryIcons", "Mountains")},
        {"park", QT_TRANSLATE_NOOP("CategoryIcons", "Parks")},
        {"train", QT_TRANSLATE_NOOP("CategoryIcons", "Trains")},
        {"bike", QT_TRANSLATE_NOOP("CategoryIcons", "Cycling")},
        {"cleaning", QT_TRANSLATE_NOOP("CategoryIcons", "Cleaning")},
        {"currency", QT_TRANSLATE_NOOP("CategoryIcons", "Currency")},
        {"stocks", QT_TRANSLATE_NOOP("CategoryIcons", "Stocks")},
        {"chart", QT_TRANSLATE_NOOP("CategoryIcons", "Charts")},
        {"insights", QT_TRANSLATE_NOOP("CategoryIcons", "Insights")},
        {"library", QT_TRANSLATE_NOOP("CategoryIcons", "Library")},
        {"mic", QT_TRANSLATE_NOOP("CategoryIcons", "Microphone")},
        {"image", QT_TRANSLATE_NOOP("CategoryIcons", "Images")},
        {"architecture", QT_TRANSLATE_NOOP("CategoryIcons", "Architecture")},
        {"handyman", QT_TRANSLATE_NOOP("CategoryIcons", "Repairs")},
        {"badge", QT_TRANSLATE_NOOP("CategoryIcons", "Badges")},
};
} // namespace

// Returns the text that names an icon: the emoji itself for an emoji key, otherwise the translated
// word from iconLabels. For example "automotive" gives "Cars" in the source language, and an
// unknown key gives "Folder". Translation happens at each call, so a call made after the
// application's language has changed returns the new language; a caller that keeps the result has
// to ask again.
QString AppCategoryIcons::label(const QString &key)
{
    if (isEmojiKey(key)) {
        const QString emoji = emojiOf(key);
        // A bare prefix has no emoji to name, so it falls through to the search below, and with no
        // matching entry there it ends at the default label instead of an empty one.
        if (!emoji.isEmpty())
            return emoji;
    }
    // A linear search is enough for a list this short, and it needs no second hash beside the one
    // in resolve(). The first match wins.
    for (const IconLabel &l : iconLabels) {
        if (key == QLatin1String(l.key))
            return QCoreApplication::translate("CategoryIcons", l.label);
    }
    // Reached when no entry matches. The default is fixed by position, entry 0, whereas resolve()
    // finds its default through fallbackKey; the two agree only while fallbackKey names the same
    // entry, so a change to either one has to be carried over to the other.
    return QCoreApplication::translate("CategoryIcons", iconLabels[0].label);
}

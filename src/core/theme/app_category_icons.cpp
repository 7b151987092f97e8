#include "core/theme/app_category_icons.h"

#include <QHash>

const std::vector<std::pair<QString, QString>> &AppCategoryIcons::table()
{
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

QStringList AppCategoryIcons::keys()
{
    QStringList list;
    for (const auto &e : table())
        list.append(e.first);
    return list;
}

QString AppCategoryIcons::resolve(const QString &key)
{
    static const QHash<QString, QString> byKey = [] {
        QHash<QString, QString> h;
        for (const auto &e : table())
            h.insert(e.first, e.second);
        return h;
    }();
    return byKey.value(key, byKey.value(fallbackKey));
}

bool AppCategoryIcons::isEmojiKey(QStringView key)
{
    return key.startsWith(emojiPrefix);
}

QString AppCategoryIcons::emojiOf(const QString &key)
{
    return isEmojiKey(key) ? key.mid(emojiPrefix.size()) : QString();
}

QString AppCategoryIcons::keyForEmoji(const QString &emoji)
{
    return emojiPrefix + emoji;
}

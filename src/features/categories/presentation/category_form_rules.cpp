/*
 * Forwards the emoji checks to the domain's free functions and filters the built-in icon keys by a
 * typed query, keeping no state.
 */
#include "features/categories/presentation/category_form_rules.h"

#include "core/theme/app_category_icons.h"
#include "features/categories/domain/emoji_validation.h"

bool CategoryFormRules::isSingleEmoji(const QString &text)
{
    // The leading :: picks the free function; unqualified, the name would resolve to this member
    // and recurse without end.
    return ::isSingleEmoji(text);
}

QString CategoryFormRules::limitToOneGrapheme(const QString &text)
{
    return ::limitToOneGrapheme(text);
}

QStringList CategoryFormRules::iconKeysMatching(const QString &text)
{
    const QString query = text.trimmed().toLower();
    const QStringList keys = AppCategoryIcons::keys();
    if (query.isEmpty())
        return keys;
    QStringList out;
    for (const QString &key : keys)
        if (key.contains(query))
            out.append(key);
    return out;
}

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <utility>
#include <vector>

// A category's icon key: one of the built-in keys below, or "emoji:" followed
// by the emoji text. Each built-in key is drawn by one outlined Material
// icon (its ligature name in the icon font).
namespace AppCategoryIcons {

inline const QString emojiPrefix = QStringLiteral("emoji:");
inline const QString fallbackKey = QStringLiteral("folder");

// The 101 built-in keys with their icon names, in the order the icon picker
// shows them.
const std::vector<std::pair<QString, QString>> &table();
QStringList keys();

// The icon name for a key; the folder for an absent or unknown key and for
// an emoji key (the caller draws a non-empty emoji itself).
QString resolve(const QString &key);

// The key's name in the current language ("Real estate" for "realestate");
// the emoji itself for an emoji key; the folder's name for an unknown key.
QString label(const QString &key);

bool isEmojiKey(QStringView key);
// What follows the prefix (empty when nothing does or it is no emoji key).
QString emojiOf(const QString &key);
QString keyForEmoji(const QString &emoji);

} // namespace AppCategoryIcons

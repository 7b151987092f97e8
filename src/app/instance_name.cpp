#include "app/instance_name.h"

#include <QDir>
#include <QStandardPaths>

namespace {
// Only a key of plain characters may name the socket: it becomes part of a
// file name in the runtime folder.
bool isPlainKey(const QString &key)
{
    if (key.isEmpty() || key.size() > 64)
        return false;
    for (QChar ch : key) {
        const char16_t c = ch.unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'
              || c == u'_'))
            return false;
    }
    return true;
}
} // namespace

QString instanceServerName()
{
    // The user's runtime folder is private to the user (0700, created by the
    // session, or by Qt under the temporary folder with the same rights), so
    // no other account can place a socket where ours is looked for.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    const QString key = qEnvironmentVariable("QUILLBOX_INSTANCE_KEY");
    const QString file = isPlainKey(key) ? QStringLiteral("quillbox-%1.instance").arg(key)
                                         : QStringLiteral("quillbox.instance");
    return QDir(dir).filePath(file);
}

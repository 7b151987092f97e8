#include "features/capture/presentation/capture_drop_reader.h"

#include "features/capture/data/drop_reading.h"

QString CaptureDropReader::linkFromDrop(const QList<QUrl> &urls, const QString &text, const QString &mozUrl) const
{
    QList<DroppedItem> items;
    for (const QUrl &url : urls) {
        DroppedItem item;
        if (url.isLocalFile())
            item.file = url;
        else
            item.uri = url.toString(QUrl::FullyEncoded);
        items.append(item);
    }
    // text/x-moz-url: a URL line, then a title line, for each item.
    const QStringList mozLines = mozUrl.split(u'\n');
    for (int i = 0; i < mozLines.size(); i += 2) {
        const QString line = mozLines.at(i).trimmed();
        if (!line.isEmpty()) {
            DroppedItem item;
            item.uri = line;
            items.append(item);
        }
    }
    if (!text.isEmpty()) {
        DroppedItem item;
        item.text = text;
        items.append(item);
    }
    return urlFromDrop(items).value_or(QString());
}

#include "features/capture/presentation/capture_drop_reader.h"

#include "features/capture/data/drop_reading.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

QList<DroppedItem> CaptureDropReader::itemsOf(const QList<QUrl> &urls, const QString &text, const QString &mozUrl,
                                              const QByteArray &urlW, const QByteArray &groupW,
                                              const QByteArray &contents)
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
    // Windows' own formats come after the portable ones Qt made of them.
    if (const auto uri = uriFromUniformResourceLocatorW(urlW)) {
        DroppedItem item;
        item.uri = *uri;
        items.append(item);
    }
    if (const auto link = urlFromShellFileContents(groupW, contents)) {
        DroppedItem item;
        item.uri = *link;
        items.append(item);
    }
    if (!text.isEmpty()) {
        DroppedItem item;
        item.text = text;
        items.append(item);
    }
    return items;
}

void CaptureDropReader::readDrop(const QList<QUrl> &urls, const QString &text, const QString &mozUrl,
                                 const QByteArray &urlW, const QByteArray &groupW, const QByteArray &contents)
{
    // A dropped file can sit on a slow or network disk; the window keeps
    // drawing while it is read. The watcher answers through the event loop,
    // also when the work is done before it is watched.
    auto *watcher = new QFutureWatcher<std::optional<QString>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const std::optional<QString> link = watcher->result();
        watcher->deleteLater();
        if (link)
            emit linkFound(*link);
    });
    watcher->setFuture(QtConcurrent::run([items = itemsOf(urls, text, mozUrl, urlW, groupW, contents)] { return urlFromDrop(items); }));
}

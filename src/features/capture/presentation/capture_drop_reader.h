#pragma once

#include "features/capture/data/dropped_item.h"

#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Turns what a drop on the window offered into the one link to capture.
// QML's drop event flattens the dropped items into a URL list and a text;
// they are read back as items in drop order.
class CaptureDropReader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit CaptureDropReader(QObject *parent = nullptr) : QObject(parent) {}

    // `urls`: the drop's URL items (files arrive as file: URLs); `text`: its
    // plain text; `mozUrl`: the text/x-moz-url data ("url\ntitle" pairs);
    // `urlW`, `groupW`, `contents`: Windows' UniformResourceLocatorW,
    // FileGroupDescriptorW and FileContents bytes (empty elsewhere), for a
    // browser's link that Qt offers in no other form. Returns at once: a dropped shortcut file is read on a worker thread,
    // and linkFound reports the link afterwards, only when an item holds one.
    Q_INVOKABLE void readDrop(const QList<QUrl> &urls, const QString &text, const QString &mozUrl,
                              const QByteArray &urlW = {}, const QByteArray &groupW = {},
                              const QByteArray &contents = {});

    // The items of such a drop, in drop order.
    static QList<DroppedItem> itemsOf(const QList<QUrl> &urls, const QString &text, const QString &mozUrl,
                                      const QByteArray &urlW = {}, const QByteArray &groupW = {},
                                      const QByteArray &contents = {});

signals:
    void linkFound(const QString &link);
};

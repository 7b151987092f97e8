#pragma once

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
    // plain text; `mozUrl`: the text/x-moz-url data ("url\ntitle" pairs).
    // Returns the link, or an empty string when no item holds one.
    Q_INVOKABLE QString linkFromDrop(const QList<QUrl> &urls, const QString &text, const QString &mozUrl) const;
};

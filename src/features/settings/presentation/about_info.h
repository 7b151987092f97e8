#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The about section's facts, all fixed when the program was built: the
// version, and the outside addresses (an empty one hides its row). Opening
// one goes to the browser through the engine's settings context and never
// reports a failure.
class AboutInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(QString privacyUrl READ privacyUrl CONSTANT)
    Q_PROPERTY(QString websiteUrl READ websiteUrl CONSTANT)
    Q_PROPERTY(QString contactEmail READ contactEmail CONSTANT)
public:
    explicit AboutInfo(QObject *parent = nullptr);

    // "{version} ({build})".
    static QString versionText();
    static QString privacyUrl();
    static QString websiteUrl();
    static QString contactEmail();
    // One page for "ar", another for every other language code.
    Q_INVOKABLE static QString updatesUrlFor(const QString &languageCode);
    // "mailto:" with the address as its path.
    static QUrl mailTo(const QString &address);

    Q_INVOKABLE void openAddress(const QString &address) const;
    Q_INVOKABLE void writeTo(const QString &email) const;

private:
    void open(const QUrl &url) const;
};

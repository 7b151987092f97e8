#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The language the screens of one QML engine are shown in: "en" or "ar", and
// whether they read right to left. The composition root sets it whenever the
// language in force changes; texts computed in C++ bind to `language` so they
// are computed again.
class UiLanguage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString language READ language NOTIFY changed)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY changed)
public:
    explicit UiLanguage(QObject *parent);
    static UiLanguage *create(QQmlEngine *engine, QJSEngine *);

    QString language() const { return m_language; }
    bool rightToLeft() const { return m_language == QLatin1String("ar"); }
    void setLanguage(const QString &code);

signals:
    void changed();

private:
    QString m_language = QStringLiteral("en");
};

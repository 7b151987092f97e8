#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

// The desktop's own file chooser: the XDG desktop portal's FileChooser on
// the session bus (GNOME, KDE, Flatpak all serve one). A request goes out as
// OpenFile or SaveFile and its answer arrives later as the Response signal of
// the Request object the call names, so the dialog never blocks the event
// loop. Where no portal answers, the caller draws its own dialog.
class FilePortal : public QObject {
    Q_OBJECT
public:
    enum class Outcome { unavailable, cancelled, chosen };
    struct Answer {
        Outcome outcome = Outcome::unavailable;
        QString path;   // the chosen local file when chosen
    };

    explicit FilePortal(QObject *parent = nullptr);

    // `extensions` without dots ("json"); `filterName` labels them.
    // `folder` is where the dialog starts, when it exists.
    QCoro::Task<Answer> openFile(QString title, QString filterName, QStringList extensions, QString folder);
    QCoro::Task<Answer> saveFile(QString title, QString filterName, QStringList extensions, QString folder,
                                 QString suggestedName);

    // Whether the platform's own dialogs are native windows (Windows):
    // there the window shows them and needs no drawn dialog of its own.
    static bool systemDialogsAreNative();

private:
    QCoro::Task<Answer> request(QString method, QString title, QString filterName, QStringList extensions,
                                QString folder, QString suggestedName);
    int m_nextToken = 1;
};

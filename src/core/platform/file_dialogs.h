#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <stdexcept>

class QQmlEngine;
class QJSEngine;
class FilePortal;

// The chosen file exists but could not be read; the message names it.
class FileReadError : public std::runtime_error {
public:
    explicit FileReadError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// Asks the user for one file to read. Answers the file's bytes, or nothing
// when the dialog was cancelled. A start folder, when given and present,
// is where the dialog opens.
class OpenFileDialog {
public:
    virtual ~OpenFileDialog() = default;
    virtual QCoro::Task<std::optional<QByteArray>> openFile(QString title, QStringList extensions,
                                                            QString startFolder = {}) = 0;
};

// Asks the user where to save. Answers the chosen path, or nothing when the
// dialog was cancelled; the caller writes the file itself.
class SaveFileDialog {
public:
    virtual ~SaveFileDialog() = default;
    virtual QCoro::Task<std::optional<QString>> saveFile(QString title, QString suggestedName, QString extension) = 0;
};

// Both dialogs: the desktop's own through its portal when one is given and
// answers, otherwise drawn by the window (FileDialogHost in the QML root): a
// request goes out as a signal and the host answers it by id, so any
// number of callers can wait without blocking the event loop. A dialog
// starts in the folder the caller names, else in the folder a file was last
// chosen in, else in the user's Documents.
class FileDialogs : public QObject, public OpenFileDialog, public SaveFileDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // True where Qt's FileDialog is the platform's own window (Windows).
    Q_PROPERTY(bool nativeDialogs READ nativeDialogs CONSTANT)
public:
    explicit FileDialogs(QObject *parent);
    static FileDialogs *create(QQmlEngine *, QJSEngine *);
    static void setInstance(FileDialogs *dialogs);
    static FileDialogs *instance();

    // Files larger than this are refused rather than read into memory.
    static constexpr qint64 maxReadBytes = qint64(1) << 30;

    QCoro::Task<std::optional<QByteArray>> openFile(QString title, QStringList extensions,
                                                    QString startFolder = {}) override;
    QCoro::Task<std::optional<QString>> saveFile(QString title, QString suggestedName, QString extension) override;

    // Called by the host with the chosen file, or an empty URL when the
    // dialog was cancelled. Each request is answered once.
    Q_INVOKABLE void answer(int id, const QUrl &file);

    // "Files (*.html *.htm)" style filters for the dialog, the patterns
    // kept left to right inside an Arabic label.
    static QStringList nameFilters(const QStringList &extensions);

    // The file a name typed into the built-in dialog stands for: a full
    // path (or one from "~/") as typed, anything else inside `folder`.
    Q_INVOKABLE static QString typedPath(const QString &folder, const QString &typed);
    Q_INVOKABLE static bool isFolder(const QString &path);
    Q_INVOKABLE static bool isFile(const QString &path);

    // The desktop's dialogs, asked first; none means the window's own.
    void setPortal(FilePortal *portal) { m_portal = portal; }
    // The folder last chosen in, and where a new choice is handed for
    // keeping (the settings); both empty by default.
    void setLastFolder(const QString &folder) { m_lastFolder = folder; }
    const QString &lastFolder() const { return m_lastFolder; }
    void setFolderKeeper(std::function<void(const QString &)> keeper) { m_keepFolder = std::move(keeper); }
    // Where a dialog opens: `requested` if it is a folder, else the last
    // folder, else Documents, else home.
    QString startFolder(const QString &requested = {}) const;

    bool nativeDialogs() const;

signals:
    // `startFolder` is a file URL, or empty for the dialog's own choice.
    void openRequested(int id, const QString &title, const QStringList &nameFilters, const QString &startFolder);
    void saveRequested(int id, const QString &title, const QString &suggestedName, const QStringList &nameFilters,
                       const QString &extension, const QString &startFolder);
    void answered(int id, const QString &localPath);

private:
    QCoro::Task<QString> waitForAnswer(int id);
    void remember(const QString &chosenFile);
    QCoro::Task<QString> askWindow(bool save, QString title, QStringList extensions, QString folder,
                                   QString suggestedName);
    FilePortal *m_portal = nullptr;
    QString m_lastFolder;
    std::function<void(const QString &)> m_keepFolder;
    int m_nextId = 1;
    QHash<int, bool> m_pending;
};

#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <stdexcept>

class QQmlEngine;
class QJSEngine;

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

// Both dialogs, drawn by the window (FileDialogHost in the QML root): a
// request goes out as a signal and the host answers it by id, so any
// number of callers can wait without blocking the event loop.
class FileDialogs : public QObject, public OpenFileDialog, public SaveFileDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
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

    // "Bookmarks (*.html *.htm)" style filters for the dialog.
    static QStringList nameFilters(const QStringList &extensions);

signals:
    // `startFolder` is a file URL, or empty for the dialog's own choice.
    void openRequested(int id, const QString &title, const QStringList &nameFilters, const QString &startFolder);
    void saveRequested(int id, const QString &title, const QString &suggestedName, const QStringList &nameFilters,
                       const QString &extension);
    void answered(int id, const QString &localPath);

private:
    QCoro::Task<QString> waitForAnswer(int id);
    int m_nextId = 1;
    QHash<int, bool> m_pending;
};

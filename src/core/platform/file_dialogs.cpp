/*
 * Turns a file dialog drawn elsewhere into a coroutine call. openFile() and saveFile() each take a
 * fresh id, start waiting, emit a request and resume when answer() is called with that id. The
 * answered signal is shared by all waiting calls, and an empty path on it means cancelled.
 */
#include "core/platform/file_dialogs.h"

#include <QCoroSignal>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlEngine>

namespace {
// Not owned here; setInstance() has to run before QML first asks for the singleton.
FileDialogs *s_instance = nullptr;
}

FileDialogs::FileDialogs(QObject *parent) : QObject(parent) {}

FileDialogs *FileDialogs::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT(s_instance);
    // Without this the QML engine would take ownership of the object and delete it.
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

void FileDialogs::setInstance(FileDialogs *dialogs)
{
    s_instance = dialogs;
}

FileDialogs *FileDialogs::instance()
{
    return s_instance;
}

QStringList FileDialogs::nameFilters(const QStringList &extensions)
{
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns.append(QStringLiteral("*.") + extension);
    // Extensions come without a dot: "html" and "htm" give "Files (*.html *.htm)".
    return {tr("Files (%1)").arg(patterns.join(QLatin1Char(' '))), tr("All files (*)")};
}

void FileDialogs::answer(int id, const QUrl &file)
{
    // Fails for an unknown id or one already answered, so a repeated answer has no effect.
    if (!m_pending.remove(id))
        return;
    // A URL that is not a local file becomes an empty path and so counts as cancelled.
    emit answered(id, file.isLocalFile() ? file.toLocalFile() : QString());
}

QCoro::Task<QString> FileDialogs::waitForAnswer(int id)
{
    for (;;) {
        auto next = qCoro(this, &FileDialogs::answered);
        const auto [answeredId, path] = co_await next;
        // Every waiting call wakes on each answer; one meant for another id sends it back to wait.
        if (answeredId == id)
            co_return path;
    }
}

QCoro::Task<std::optional<QByteArray>> FileDialogs::openFile(QString title, QStringList extensions,
                                                             QString startFolder)
{
    const int id = m_nextId++;
    m_pending.insert(id, true);
    // The coroutine runs to its first co_await at once, so it is already listening if the host
    // answers during the emit below.
    auto wait = waitForAnswer(id);
    const QString folderUrl =
        !startFolder.isEmpty() && QFileInfo(startFolder).isDir() ? QUrl::fromLocalFile(startFolder).toString() : QString();
    emit openRequested(id, title, nameFilters(extensions), folderUrl);
    const QString path = co_await wait;
    if (path.isEmpty())
        co_return std::nullopt;
    QFile file(path);
    // The file name keeps its own direction and the system's error text
    // reads left to right inside an Arabic sentence.
    const QString name = QChar(0x2068) + QFileInfo(path).fileName() + QChar(0x2069);
    auto systemError = [&file] { return QChar(0x2066) + file.errorString() + QChar(0x2069); };
    if (!file.open(QIODevice::ReadOnly))
        throw FileReadError(tr("Couldn't read \"%1\": %2").arg(name, systemError()));
    if (file.size() > maxReadBytes)
        throw FileReadError(tr("\"%1\" is too large to read").arg(name));
    QByteArray bytes = file.readAll();
    // readAll() returns whatever it got before a failure, so only the error state tells a partial
    // read from a complete one.
    if (file.error() != QFileDevice::NoError)
        throw FileReadError(tr("Couldn't read \"%1\": %2").arg(name, systemError()));
    co_return bytes;
}

QCoro::Task<std::optional<QString>> FileDialogs::saveFile(QString title, QString suggestedName, QString extension)
{
    const int id = m_nextId++;
    m_pending.insert(id, true);
    auto wait = waitForAnswer(id);
    emit saveRequested(id, title, suggestedName, nameFilters({extension}), extension);
    QString path = co_await wait;
    if (path.isEmpty())
        co_return std::nullopt;
    // Dialogs on some desktops drop the extension the user did not type.
    if (!extension.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + extension;
    // With extension "html", "notes" has become "notes.html", while "my.list" already had a suffix
    // and is unchanged.
    co_return path;
}

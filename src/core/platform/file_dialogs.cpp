/*
 * Lets a caller ask for a file to open or a place to save, in coroutines that suspend until a
 * dialog is answered. openFile and saveFile try the portal if one was set, and turn to askWindow
 * only when it reports unavailable. askWindow emits a request under a fresh id; answer() turns the
 * host's reply into the answered signal, which waitForAnswer filters by that id. The chosen path's
 * folder is remembered and can seed the next dialog's start folder.
 */
#include "core/platform/file_dialogs.h"

#include "core/platform/file_portal.h"

#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QJSEngine>
#include <QQmlEngine>

namespace {
FileDialogs *s_instance = nullptr;
}

FileDialogs::FileDialogs(QObject *parent) : QObject(parent) {}

FileDialogs *FileDialogs::create(QQmlEngine *, QJSEngine *)
{
    // create() builds nothing, so setInstance must have run before QML first asks for the
    // singleton.
    Q_ASSERT(s_instance);
    // Without CppOwnership the QML engine would treat the object as its own and delete it.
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

// For {"html", "htm"} the patterns read "*.html *.htm"; U+2066 and U+2069 open and close a
// left-to-right isolate around them. Two entries come back whatever the input, so callers may take
// first().
QStringList FileDialogs::nameFilters(const QStringList &extensions)
{
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns.append(QStringLiteral("*.") + extension);
    // The patterns read left to right even inside an Arabic label.
    const QString isolated = QChar(0x2066) + patterns.join(QLatin1Char(' ')) + QChar(0x2069);
    return {tr("Files (%1)").arg(isolated), tr("All files (*)")};
}

QString FileDialogs::typedPath(const QString &folder, const QString &typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return {};
    if (name == QLatin1String("~"))
        return QDir::homePath();
    // mid(1) drops the tilde but keeps the slash, so "~/a/../b.json" becomes "/b.json" under the
    // home folder. A form such as "~name/x" is not expanded and ends up inside `folder`.
    if (name.startsWith(QLatin1String("~/")))
        return QDir::cleanPath(QDir::homePath() + name.mid(1));
    if (QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    return QDir::cleanPath(QDir(folder).filePath(name));
}

bool FileDialogs::isFolder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool FileDialogs::isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString FileDialogs::startFolder(const QString &requested) const
{
    for (const QString &candidate :
         {requested, m_lastFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir())
            return candidate;
    }
    return QDir::homePath();
}

bool FileDialogs::nativeDialogs() const
{
    return FilePortal::systemDialogsAreNative();
}

void FileDialogs::remember(const QString &chosenFile)
{
    const QString folder = QFileInfo(chosenFile).absolutePath();
    // The keeper is called only when the folder differs from the last one, so repeated choices in
    // one place aren't stored again.
    if (folder.isEmpty() || folder == m_lastFolder)
        return;
    m_lastFolder = folder;
    if (m_keepFolder)
        m_keepFolder(folder);
}

QCoro::Task<QString> FileDialogs::askWindow(bool save, QString title, QStringList extensions, QString folder,
                                            QString suggestedName)
{
    const int id = m_nextId++;
    m_pending.insert(id, true);
    // A QCoro task runs at once up to its first suspension, so the wait is already listening when
    // the request goes out, and a host that answers inside the emit is still heard.
    auto wait = waitForAnswer(id);
    const QString folderUrl = QUrl::fromLocalFile(folder).toString();
    if (save)
        emit saveRequested(id, title, suggestedName, nameFilters(extensions), extensions.value(0), folderUrl);
    else
        emit openRequested(id, title, nameFilters(extensions), folderUrl);
    co_return co_await wait;
}

void FileDialogs::answer(int id, const QUrl &file)
{
    // Removing the id is what limits a request to one answer: a repeated or unknown id stops here.
    // An empty or non-local URL goes on as an empty path, which the callers read as cancelled.
    if (!m_pending.remove(id))
        return;
    emit answered(id, file.isLocalFile() ? file.toLocalFile() : QString());
}

QCoro::Task<QString> FileDialogs::waitForAnswer(int id)
{
    for (;;) {
        auto next = qCoro(this, &FileDialogs::answered);
        const auto [answeredId, path] = co_await next;
        // Each answer wakes every waiting caller; one that finds another id goes round and listens
        // again.
        if (answeredId == id)
            co_return path;
    }
}

QCoro::Task<std::optional<QByteArray>> FileDialogs::openFile(QString title, QStringList extensions,
                                                             QString startFolder)
{
    const QString folder = this->startFolder(startFolder);
    QString path;
    bool asked = false;
    if (m_portal) {
        auto asking = m_portal->openFile(title, nameFilters(extensions).first(), extensions, folder);
        const FilePortal::Answer answer = co_await asking;
        // A cancelled portal dialog still counts as asked, so no second dialog follows and the
        // empty path ends in nullopt.
        asked = answer.outcome != FilePortal::Outcome::unavailable;
        path = answer.path;
    }
    if (!asked) {
        auto asking = askWindow(false, title, extensions, folder, {});
        path = co_await asking;
    }
    if (path.isEmpty())
        co_return std::nullopt;
    remember(path);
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
    // readAll has no failure result of its own, so a read that broke off shows only in error().
    if (file.error() != QFileDevice::NoError)
        throw FileReadError(tr("Couldn't read \"%1\": %2").arg(name, systemError()));
    co_return bytes;
}

QCoro::Task<std::optional<QString>> FileDialogs::saveFile(QString title, QString suggestedName, QString extension)
{
    const QString folder = startFolder();
    const QStringList extensions = extension.isEmpty() ? QStringList() : QStringList{extension};
    QString path;
    bool asked = false;
    if (m_portal) {
        auto asking = m_portal->saveFile(title, nameFilters(extensions).first(), extensions, folder, suggestedName);
        const FilePortal::Answer answer = co_await asking;
        asked = answer.outcome != FilePortal::Outcome::unavailable;
        path = answer.path;
    }
    if (!asked) {
        auto asking = askWindow(true, title, extensions, folder, suggestedName);
        path = co_await asking;
    }
    if (path.isEmpty())
        co_return std::nullopt;
    remember(path);
    // Dialogs on some desktops drop the extension the user did not type.
    if (!extension.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + extension;
    // With extension "json", "notes" leaves as "notes.json", while "notes.v2" already has a suffix
    // and stays as it is.
    co_return path;
}

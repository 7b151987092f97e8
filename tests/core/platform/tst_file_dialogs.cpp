// The open and save dialogs as the window draws them: a caller awaits the
// answer while the real QML dialog is shown, accepted or cancelled.
#include "app/app_host.h"
#include "core/platform/file_dialogs.h"
#include "support/async_test.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

using TestAsync::await;
using TestAsync::waitUntil;

// The tests share one host, engine, window and dialog, created once in initTestCase(). Each test
// therefore brings its requests to an answer, by accepting, cancelling or replacing them, before
// the next one starts.
class TstFileDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void openAnswersTheFileBytes();
    void cancelAnswersNothing_data();
    void cancelAnswersNothing();
    void unreadableFileIsAnError();
    void saveAddsTheMissingExtension_data();
    void saveAddsTheMissingExtension();
    void newRequestCancelsTheOpenOne();
    void drawnDialogSavesWhatWasTyped_data();
    void drawnDialogSavesWhatWasTyped();
    void drawnDialogOpensInTheLastFolder();
    void filterPatternsReadLeftToRight();
    void savingOverAFileAsksFirst();

private:
    // Looked up by object name on each call instead of being kept, so it gives null while no such
    // object exists; dialogShown() allows for that.
    QObject *dialog() const { return m_root->findChild<QObject *>(QStringLiteral("fileDialog")); }
    // Waits until the host has opened the dialog for a request.
    bool dialogShown()
    {
        // On a timeout the warning tells a dialog that was never created from one that exists but
        // stayed hidden.
        const bool shown = waitUntil([this] { return dialog() && dialog()->property("visible").toBool(); });
        if (!shown)
            qWarning() << "dialog" << dialog() << (dialog() ? dialog()->property("visible") : QVariant());
        return shown;
    }
    // What the dialog's accept does with the user's choice: the host answers
    // the request with the chosen file and closes.
    void accept(const QUrl &file)
    {
        auto *host = m_root->findChild<QQuickItem *>(QStringLiteral("fileDialogHost"));
        QVERIFY(host);
        // Functions declared in QML take their untyped parameters as QVariant, so the url has to
        // be wrapped for the call to find its match.
        QMetaObject::invokeMethod(host, "finish", Q_ARG(QVariant, QVariant(file)));
        QMetaObject::invokeMethod(dialog(), "close");
    }

    QTemporaryDir m_dir;
    AppHost *m_host = nullptr;
    QQmlEngine *m_engine = nullptr;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_root = nullptr;
};

void TstFileDialogs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The host is installed before the engine loads any QML, and cleanupTestCase() takes it away
    // only after the engine is gone.
    m_host = new AppHost(nullptr);
    AppHost::setInstance(m_host);
    m_engine = new QQmlEngine(this);
    // Lets the engine find modules in the compiled-in resources, which the import of Quillbox
    // below needs.
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(m_engine);
    component.setData("import QtQuick\nimport Quillbox\nItem { width: 800; height: 600; FileDialogHost { anchors.fill: parent } }",
                      QUrl());
    // The dialog finds its window when it is completed, so the root goes
    // into the window before creation finishes.
    m_window = new QQuickWindow;
    m_window->resize(800, 600);
    // beginCreate() builds the objects but holds back their completion until completeCreate(),
    // leaving room to put the root into the window. It gives null when the QML has errors, hence
    // the errorString() in the check.
    m_root = qobject_cast<QQuickItem *>(component.beginCreate(m_engine->rootContext()));
    QVERIFY2(m_root, qPrintable(component.errorString()));
    // This sets the visual parent only. The window does not own the root, so it is deleted
    // separately in cleanupTestCase().
    m_root->setParentItem(m_window->contentItem());
    component.completeCreate();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TstFileDialogs::cleanupTestCase()
{
    // Items go before their window, and both before the engine they run in. The engine also has
    // this object as its QObject parent, but deleting it here removes it from the parent, so it is
    // not deleted twice. The instance pointer is cleared before the host is freed so that it never
    // dangles.
    delete m_root;
    delete m_window;
    delete m_engine;
    AppHost::setInstance(nullptr);
    delete m_host;
}

void TstFileDialogs::openAnswersTheFileBytes()
{
    const QString path = m_dir.filePath(QStringLiteral("backup.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The length is given because the text holds a zero byte: 14 characters of JSON, a newline,
    // the zero and "tail" make 20. Without it the array would end at the zero, after 15 bytes, and
    // the test would miss content cut off there.
    const QByteArray bytes("{\"version\": 1}\n\0tail", 20);
    file.write(bytes);
    file.close();

    // The request starts with the call, so the dialog can be driven while the task is pending; the
    // task is awaited only after the choice is made.
    auto task = FileDialogs::instance()->openFile(QStringLiteral("Import data"), {QStringLiteral("json")});
    QVERIFY(dialogShown());
    QCOMPARE(dialog()->property("title").toString(), QStringLiteral("Import data"));
    QVERIFY(dialog()->property("nameFilters").toStringList().first().contains(QStringLiteral("*.json")));
    QCOMPARE(dialog()->property("fileMode").toInt(), 0); // FileDialog.OpenFile
    accept(QUrl::fromLocalFile(path));
    const auto answer = await(std::move(task));
    QVERIFY(answer.has_value());
    QCOMPARE(*answer, bytes);
}

void TstFileDialogs::cancelAnswersNothing_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("open") << false;
    QTest::newRow("save") << true;
}

void TstFileDialogs::cancelAnswersNothing()
{
    QFETCH(bool, save);
    bool answered = false;
    bool empty = false;
    // Opening answers with bytes and saving with a path, so this coroutine reduces both to the
    // same two flags. It captures by reference: the flags and the lambda itself must live until it
    // has finished, which the wait for answered below ensures.
    auto run = [&]() -> QCoro::Task<> {
        if (save) {
            auto t = FileDialogs::instance()->saveFile(QStringLiteral("Export data"), QStringLiteral("a.json"),
                                                       QStringLiteral("json"));
            empty = !(co_await t).has_value();
        } else {
            auto t = FileDialogs::instance()->openFile(QStringLiteral("Import data"), {QStringLiteral("json")});
            empty = !(co_await t).has_value();
        }
        answered = true;
    };
    auto task = run();
    QVERIFY(dialogShown());
    // Uses the dialog's own reject, unlike accept() above, so the way from a cancelled dialog back
    // to the caller is covered too.
    QMetaObject::invokeMethod(dialog(), "reject");
    // Waiting for answered first matters because empty starts as false, which alone could not tell
    // a pending request from one answered with a file.
    QVERIFY(waitUntil([&] { return answered; }));
    QVERIFY(empty);
}

void TstFileDialogs::unreadableFileIsAnError()
{
    auto task = FileDialogs::instance()->openFile(QStringLiteral("Import data"), {QStringLiteral("json")});
    QVERIFY(dialogShown());
    // Nothing creates gone.json, so the choice is accepted and the failure comes only when the
    // file is read. It must reach the caller as an exception naming the file, not as the empty
    // answer that means cancelled.
    accept(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("gone.json"))));
    bool failed = false;
    try {
        await(std::move(task));
    } catch (const FileReadError &error) {
        failed = QString::fromUtf8(error.what()).contains(QStringLiteral("gone.json"));
    }
    QVERIFY(failed);
}

void TstFileDialogs::saveAddsTheMissingExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no extension") << "export" << "export.json";
    // The suffix is added only to a name that has none; a different one is left alone, so
    // export.txt does not become export.txt.json.
    QTest::newRow("own extension kept") << "export.txt" << "export.txt";
    QTest::newRow("json kept") << "export.json" << "export.json";
}

void TstFileDialogs::saveAddsTheMissingExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    auto task = FileDialogs::instance()->saveFile(QStringLiteral("Export data"), QStringLiteral("quillbox.json"),
                                                  QStringLiteral("json"));
    QVERIFY(dialogShown());
    // The leading slash makes sure the suggested name is the whole file name and not just the end
    // of a longer one.
    QVERIFY(dialog()->property("selectedFile").toUrl().toString().endsWith(QStringLiteral("/quillbox.json")));
    QCOMPARE(dialog()->property("fileMode").toInt(), 2); // FileDialog.SaveFile
    accept(QUrl::fromLocalFile(m_dir.filePath(typed)));
    const auto answer = await(std::move(task));
    // A cancelled request would turn into an empty string here, which matches none of the expected
    // paths.
    QCOMPARE(answer.value_or(QString()), m_dir.filePath(expected));
}

void TstFileDialogs::newRequestCancelsTheOpenOne()
{
    // The outer optional says whether the first request was answered at all, the inner one is the
    // answer itself. A cancelled request is an outer value holding an empty inner one.
    std::optional<std::optional<QByteArray>> first;
    auto run = [&]() -> QCoro::Task<> {
        auto t = FileDialogs::instance()->openFile(QStringLiteral("First"), {QStringLiteral("json")});
        first = co_await t;
    };
    auto task = run();
    QVERIFY(dialogShown());
    // Asked while the first dialog is still open. The first caller must then get an empty answer
    // instead of waiting forever, and the dialog must come up again with the second title.
    auto second = FileDialogs::instance()->saveFile(QStringLiteral("Second"), QStringLiteral("b.json"),
                                                    QStringLiteral("json"));
    QVERIFY(waitUntil([&] { return first.has_value(); }));
    QVERIFY(!first->has_value());
    QVERIFY(dialogShown());
    QCOMPARE(dialog()->property("title").toString(), QStringLiteral("Second"));
    QMetaObject::invokeMethod(dialog(), "reject");
    QVERIFY(!await(std::move(second)).has_value());
}

void TstFileDialogs::drawnDialogSavesWhatWasTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");   // "@" stands for the shown folder, "~" for home
    QTest::newRow("a name in the shown folder") << "mine" << "@/mine.json";
    // The folder elsewhere is never created, so a typed path comes back as written without its
    // folder having to exist.
    QTest::newRow("a whole path") << "@/elsewhere/other.json" << "@/elsewhere/other.json";
    QTest::newRow("from home") << "~/q.json" << "~/q.json";
    // The expected text still holds the "..", which QDir::cleanPath() folds away in the last
    // comparison: for a shown folder /tmp/x, "/tmp/x/../up.json" becomes "/tmp/up.json".
    QTest::newRow("a folder up") << "../up.json" << "@/../up.json";
}

void TstFileDialogs::drawnDialogSavesWhatWasTyped()
{
    // A native dialog has none of the named QML children that this test reads and fills in.
    if (FileDialogs::instance()->nativeDialogs())
        QSKIP("the platform's own dialog is shown here");
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    auto expand = [this](QString text) {
        return text.replace(QLatin1Char('@'), m_dir.path()).replace(QLatin1Char('~'), QDir::homePath());
    };
    // Decides which folder the dialog shows, and so where a bare name such as "mine" ends up.
    FileDialogs::instance()->setLastFolder(m_dir.path());
    auto task = FileDialogs::instance()->saveFile(QStringLiteral("Export data"), QStringLiteral("quillbox.json"),
                                                  QStringLiteral("json"));
    QVERIFY(dialogShown());
    auto *acceptButton = dialog()->findChild<QObject *>(QStringLiteral("filePickerAccept"));
    auto *name = dialog()->findChild<QObject *>(QStringLiteral("filePickerName"));
    QVERIFY(acceptButton && name);
    QCOMPARE(acceptButton->property("text").toString(), QStringLiteral("Save"));
    QCOMPARE(name->property("text").toString(), QStringLiteral("quillbox.json"));
    // Only "@" is replaced, since it is this test's own shorthand. "~" is typed as it is, because
    // resolving it to the home folder is the dialog's job.
    name->setProperty("text", QString(typed).replace(QLatin1Char('@'), m_dir.path()));
    QMetaObject::invokeMethod(dialog(), "acceptTyped");
    const auto answer = await(std::move(task));
    QCOMPARE(answer.value_or(QString()), QDir::cleanPath(expand(expected)));
}

void TstFileDialogs::drawnDialogOpensInTheLastFolder()
{
    if (FileDialogs::instance()->nativeDialogs())
        QSKIP("the platform's own dialog is shown here");
    // The folder has to exist, since startFolder() passes over a remembered folder that is gone.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("last")));
    const QString last = m_dir.filePath(QStringLiteral("last"));
    FileDialogs::instance()->setLastFolder(last);
    auto task = FileDialogs::instance()->openFile(QStringLiteral("Import data"), {QStringLiteral("json")});
    QVERIFY(dialogShown());
    auto *acceptButton = dialog()->findChild<QObject *>(QStringLiteral("filePickerAccept"));
    QVERIFY(acceptButton);
    QCOMPARE(acceptButton->property("text").toString(), QStringLiteral("Open"));
    QCOMPARE(dialog()->property("currentFolder").toUrl(), QUrl::fromLocalFile(last));
    QMetaObject::invokeMethod(dialog(), "reject");
    QVERIFY(!await(std::move(task)).has_value());

    // A folder named by the caller wins; a folder gone is passed over.
    FileDialogs::instance()->setLastFolder(m_dir.filePath(QStringLiteral("gone")));
    // The folder passed in is used even though the remembered one does not exist. With no argument
    // the test only requires that the missing folder is not returned, leaving the fallback open.
    QCOMPARE(FileDialogs::instance()->startFolder(last), last);
    QVERIFY(FileDialogs::instance()->startFolder() != m_dir.filePath(QStringLiteral("gone")));
}

void TstFileDialogs::filterPatternsReadLeftToRight()
{
    // Without the isolate an Arabic label shows "(html *.htm.*)".
    QCOMPARE(FileDialogs::nameFilters({QStringLiteral("html"), QStringLiteral("htm")}).first(),
             QStringLiteral("Files (\u2066*.html *.htm\u2069)"));
}

void TstFileDialogs::savingOverAFileAsksFirst()
{
    if (FileDialogs::instance()->nativeDialogs())
        QSKIP("the platform's own dialog is shown here");
    const QString existing = m_dir.filePath(QStringLiteral("kept.json"));
    {
        // The inner block closes the file, and so writes out its content, before the dialog is
        // asked about it.
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{}");
    }
    FileDialogs::instance()->setLastFolder(m_dir.path());
    // The suggested name is already that of the existing file, so nothing needs to be typed to
    // meet the conflict.
    auto task = FileDialogs::instance()->saveFile(QStringLiteral("Export data"), QStringLiteral("kept.json"),
                                                  QStringLiteral("json"));
    QVERIFY(dialogShown());
    auto *acceptButton = dialog()->findChild<QObject *>(QStringLiteral("filePickerAccept"));
    auto *warning = dialog()->findChild<QObject *>(QStringLiteral("filePickerReplace"));
    QVERIFY(acceptButton && warning);
    // The warning stays hidden although the suggested name is taken from the start; it appears on
    // the attempt to accept.
    QVERIFY(!warning->property("visible").toBool());
    // The first accept only asks; the dialog stays and the button says so.
    QMetaObject::invokeMethod(dialog(), "acceptTyped");
    QVERIFY(dialog()->property("visible").toBool());
    QVERIFY(warning->property("visible").toBool());
    QVERIFY(warning->property("text").toString().contains(QStringLiteral("kept.json")));
    QCOMPARE(acceptButton->property("text").toString(), QStringLiteral("Replace"));
    // Accepting again with the name unchanged confirms the replacement, and only then does the
    // pending request get its path.
    QMetaObject::invokeMethod(dialog(), "acceptTyped");
    QCOMPARE(await(std::move(task)).value_or(QString()), existing);
}

// Showing windows needs a GUI application object, so the GUI-less main used by the model tests
// would not do here.
QTEST_MAIN(TstFileDialogs)
#include "tst_file_dialogs.moc"

// The real quillbox program: a second start while the first runs hands over
// to the first and exits with 0.
#include "app/single_instance.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TstSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondStartExitsZeroWhileFirstRuns();
};

void TstSingleInstance::secondStartExitsZeroWhileFirstRuns()
{
    const QString program = QStringLiteral(QUILLBOX_BIN_DIR "/src/host/quillbox");
    QVERIFY2(QFile::exists(program), qPrintable(program));
    QTemporaryDir data;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString key = QStringLiteral("test-%1").arg(QCoreApplication::applicationPid());
    env.insert("QUILLBOX_INSTANCE_KEY", key);
    env.insert("QUILLBOX_DATA_DIR", data.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, {});
    QVERIFY(first.waitForStarted());

    // Wait until the first instance listens.
    qputenv("QUILLBOX_INSTANCE_KEY", key.toUtf8());
    const QString name = SingleInstance::serverName();
    QElapsedTimer waited;
    waited.start();
    bool listening = false;
    while (!listening && waited.elapsed() < 20000) {
        QLocalSocket probe;
        probe.connectToServer(name);
        listening = probe.waitForConnected(200);
        if (!listening)
            QTest::qWait(100);
    }
    QVERIFY(listening);
    QCOMPARE(first.state(), QProcess::Running);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, {});
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    first.terminate();
    if (!first.waitForFinished(5000)) {
        first.kill();
        first.waitForFinished(5000);
    }
}

QTEST_GUILESS_MAIN(TstSingleInstance)
#include "tst_single_instance.moc"

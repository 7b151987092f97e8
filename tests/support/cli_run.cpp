/*
 * Starts quillbox-cli as a child process on a given data folder and collects its exit code and
 * output.
 */
#include "cli_run.h"

#include "async_test.h"

#include <QProcess>

CliRun runCli(const QString &dataDir, const QStringList &args, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUILLBOX_BIN_DIR "/src/cli/quillbox-cli"), QStringList{QStringLiteral("--data-dir"), dataDir} + args);
    // The empty braces give a default CliRun, so its code stays -1.
    if (!p.waitForStarted())
        return {};
    TestAsync::waitUntil([&] { return p.state() == QProcess::NotRunning; }, 120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

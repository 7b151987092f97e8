#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One run of the real quillbox-cli on a library folder, waited for while
// this process's event loop keeps running (a test's own HTTP server answers
// from it).
struct CliRun {
    int code = -1; // the exit code; -2 when it crashed, -1 when it never started
    QByteArray out;
    QByteArray err;
};

CliRun runCli(const QString &dataDir, const QStringList &args,
              const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The parsed command line: `quillbox-cli [--data-dir DIR] COMMAND [ARGS]`.
// Options may stand anywhere after the program name; "--" ends them.
struct CliArguments {
    QString command;
    QStringList positional; // after the command
    std::optional<QString> dataDir;
    std::optional<QString> into;
    std::optional<QString> title;
    std::optional<QString> category;
    bool json = false;
    bool yes = false;
    bool dryRun = false;
    bool topLevel = false;
    bool listProfiles = false; // import-browser --list
    bool letterVariants = false;
    bool help = false;
    bool version = false;

    // Throws CliError (user error) on an unknown option, a missing option
    // value, or an option the command does not take.
    static CliArguments parse(const QStringList &arguments);
    static QString usage();
};

/*
 * Turns the raw argument list into a CliArguments, or throws a CliError that says what is wrong.
 * parse() makes one pass that separates options from plain words, then takes the first plain word
 * as the command and the rest as its positional arguments. Only then can it check the options and
 * the argument count against the table in commands(), since the command may come after its
 * options. The help text in usage() is separate from that table, so a change to a command has to
 * be made in both.
 */
#include "cli/cli_arguments.h"

#include "cli/cli_error.h"

#include <QSet>

namespace {

// What one command accepts. `options` lists only those that belong to the command; parse() lets
// --data-dir and --json through for each command, so they are not listed here.
struct CommandShape {
    const char *name;
    int minPositional;
    int maxPositional;
    QSet<QString> options;
};

const QList<CommandShape> &commands()
{
    // Built on the first call and kept until the program ends, so parse() can hold a pointer to an
    // entry. The two numbers are the fewest and the most positional arguments: export with 0, 1
    // takes an optional file, restore with 1, 1 needs exactly one.
    static const QList<CommandShape> shapes = {
        {"export", 0, 1, {}},
        {"restore", 1, 1, {QStringLiteral("--yes")}},
        {"import-bookmarks", 1, 1, {QStringLiteral("--into"), QStringLiteral("--top-level"), QStringLiteral("--dry-run")}},
        {"add", 1, 1, {QStringLiteral("--title"), QStringLiteral("--category")}},
        {"list", 0, 0, {QStringLiteral("--category")}},
        {"search", 1, 1, {QStringLiteral("--letter-variants")}},
        {"duplicates", 0, 0, {}},
        {"stats", 0, 0, {}},
        {"check-links", 0, 0, {QStringLiteral("--category")}},
        {"backups", 0, 0, {}},
        {"export-bookmarks", 0, 1, {QStringLiteral("--category")}},
        {"import-browser", 0, 1,
         {QStringLiteral("--list"), QStringLiteral("--into"), QStringLiteral("--top-level"), QStringLiteral("--dry-run")}},
    };
    return shapes;
}

} // namespace

QString CliArguments::usage()
{
    return QStringLiteral(
        "Usage: quillbox-cli [--data-dir DIR] [--json] COMMAND [ARGS]\n"
        "\n"
        "Commands:\n"
        "  export [FILE]                      write a backup of the library (stdout without FILE)\n"
        "  restore FILE --yes                 replace the whole library with a backup\n"
        "  import-bookmarks FILE [--into \"Parent/Child\" | --top-level] [--dry-run]\n"
        "                                     add a browser bookmark export (HTML)\n"
        "  add URL [--title T] [--category \"Path\"]\n"
        "                                     add a link (the category path is created when missing)\n"
        "  list [--category \"Path\"]           list the links (of one category)\n"
        "  search TEXT [--letter-variants]    find links by title, address or description; with\n"
        "                                     --letter-variants also where they differ in case,\n"
        "                                     accents or Arabic letter forms (\"ecole\" finds \"École\")\n"
        "  duplicates                         links that point to the same address\n"
        "  stats                              counts of the library\n"
        "  check-links [--category \"Path\"]    ask every live link (of one category and those below it)\n"
        "                                     whether it still answers; prints the broken, moved and\n"
        "                                     unreachable ones, changes nothing, exits 0 once done\n"
        "                                     (1 when not one host name could be looked up: offline)\n"
        "  backups                            the automatic daily backups, newest first (date, size, path)\n"
        "  export-bookmarks [FILE] [--category \"Path\"]\n"
        "                                     write the links (of one category) as a bookmark file that\n"
        "                                     browsers import (HTML; stdout without FILE)\n"
        "  import-browser --list              the browser profiles on this computer, with their bookmark counts\n"
        "  import-browser [PROFILE] [--into \"Parent/Child\" | --top-level] [--dry-run]\n"
        "                                     add a profile's bookmarks straight from Firefox or a Chromium-based\n"
        "                                     browser (PROFILE as --list names it, or the browser's name)\n"
        "\n"
        "Options:\n"
        "  --data-dir DIR   use the library in DIR (default: the app's own; env QUILLBOX_DATA_DIR)\n"
        "  --json           print lists and summaries as JSON\n"
        "  -h, --help       show this help\n"
        "\n"
        "Exit codes: 0 done, 1 the command cannot run as given, 2 the library or input data is at fault.\n");
}

CliArguments CliArguments::parse(const QStringList &arguments)
{
    CliArguments out;
    QStringList rest;
    QSet<QString> seen;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString arg = arguments.at(i);
        // A lone "-" counts as a plain word, and after "--" so does everything else: `add -- -x`
        // gives the positional argument "-x".
        if (optionsEnded || !arg.startsWith(u'-') || arg == u'-') {
            rest << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        std::optional<QString> inlineValue;
        // Splits the long form with an equals sign: for "--into=A/B" eq is 6, the value is "A/B"
        // and arg becomes "--into". The value must be copied before arg is cut. Only the first "="
        // splits, so "--title=a=b" keeps "a=b", and "--title=" gives an empty value, not a missing
        // one.
        if (const qsizetype eq = arg.indexOf(u'='); arg.startsWith(QLatin1String("--")) && eq > 0) {
            inlineValue = arg.mid(eq + 1);
            arg.truncate(eq);
        }
        // Takes the inline value or else the next argument, moving the loop's i past it so that it
        // is not read again as a word or an option. The next argument is taken as it stands, even
        // when it starts with "-".
        auto value = [&]() -> QString {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= arguments.size())
                throw CliError::user(QStringLiteral("%1 needs a value.").arg(arg));
            return arguments.at(++i);
        };
        // An inline value is refused, so "--yes=no" stops with an error rather than counting as
        // --yes.
        auto flag = [&](bool &target) {
            if (inlineValue)
                throw CliError::user(QStringLiteral("%1 takes no value.").arg(arg));
            target = true;
        };
        if (arg == QLatin1String("--data-dir"))
            out.dataDir = value();
        else if (arg == QLatin1String("--into"))
            out.into = value();
        else if (arg == QLatin1String("--title"))
            out.title = value();
        else if (arg == QLatin1String("--category"))
            out.category = value();
        else if (arg == QLatin1String("--json"))
            flag(out.json);
        else if (arg == QLatin1String("--yes"))
            flag(out.yes);
        else if (arg == QLatin1String("--dry-run"))
            flag(out.dryRun);
        else if (arg == QLatin1String("--top-level"))
            flag(out.topLevel);
        else if (arg == QLatin1String("--list"))
            flag(out.listProfiles);
        else if (arg == QLatin1String("--letter-variants"))
            flag(out.letterVariants);
        else if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            flag(out.help);
        else if (arg == QLatin1String("--version"))
            flag(out.version);
        else
            throw CliError::user(QStringLiteral("Unknown option %1 (see quillbox-cli --help).").arg(arg));
        // Holds the name without its inline value, so it can be compared with the table. A
        // repeated option appears once here, while its last value wins in `out`.
        seen.insert(arg);
    }
    // Help and version need no command, so they return before the checks below. An unknown option
    // has already thrown by then, even next to --help.
    if (out.help || out.version)
        return out;
    if (rest.isEmpty())
        throw CliError::user(QStringLiteral("No command given (see quillbox-cli --help)."));
    out.command = rest.takeFirst();
    out.positional = rest;

    const CommandShape *shape = nullptr;
    for (const CommandShape &s : commands()) {
        if (out.command == QLatin1String(s.name))
            shape = &s;
    }
    if (!shape)
        throw CliError::user(QStringLiteral("Unknown command \"%1\" (see quillbox-cli --help).").arg(out.command));
    // `list --title X` ends here: --title is a known option, but the entry for list holds only
    // --category.
    for (const QString &option : std::as_const(seen)) {
        const bool global = option == QLatin1String("--data-dir") || option == QLatin1String("--json");
        if (!global && !shape->options.contains(option))
            throw CliError::user(QStringLiteral("%1 does not take %2.").arg(out.command, option));
    }
    if (out.positional.size() < shape->minPositional || out.positional.size() > shape->maxPositional)
        throw CliError::user(QStringLiteral("Wrong number of arguments for %1 (see quillbox-cli --help).").arg(out.command));
    // Tests whether --into was given, not what it holds, so an empty value conflicts with
    // --top-level too.
    if (out.into && out.topLevel)
        throw CliError::user(QStringLiteral("Give either --into or --top-level, not both."));
    return out;
}

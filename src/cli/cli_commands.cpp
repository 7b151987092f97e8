#include "cli/cli_commands.h"

#include "cli/cli_error.h"
#include "cli/commands/commands.h"

QCoro::Task<> CliCommands::run()
{
    for (const CommandEntry &entry : allCommands()) {
        if (m_args.command == QLatin1String(entry.name)) {
            // The context holds the writer's lock, if the command takes it,
            // until the command has ended.
            CommandContext context{m_args, m_db, nullptr};
            co_await entry.run(context);
            co_return;
        }
    }
    throw CliError::user(QStringLiteral("Unknown command \"%1\".").arg(m_args.command));
}

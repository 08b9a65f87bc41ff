#include "CliCommands.h"
#include "TerminalOutput.h"
#include "UnitConnection.h"

int runList(const CliOptions& options)
{
    const auto format = options.json ? CommandReport::ListFormat::Json
                        : options.longList ? CommandReport::ListFormat::Long
                                           : CommandReport::ListFormat::Plain;
    UnitConnection connection([format, &options](UnitSession& session, const QStringList& unread) {
        TerminalOutput out(options.quiet);
        CommandReport::reportList(session, unread, format, out);
    });
    return connection.run();
}

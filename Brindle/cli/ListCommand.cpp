/*
 * Reports a list through a unit connection, giving it both a callback on the session and a
 * hand-over request that carry the same format.
 */
#include "CliCommands.h"
#include "TerminalOutput.h"
#include "UnitConnection.h"

int runList(const CliOptions& options)
{
    // JSON wins when both options are set.
    const auto format = options.json ? CommandReport::ListFormat::Json
                        : options.longList ? CommandReport::ListFormat::Long
                                           : CommandReport::ListFormat::Plain;
    // Declared before the connection, whose callback keeps a reference to it.
    TerminalOutput out(options.quiet);
    UnitConnection connection([format, &out](UnitWork& work, const QStringList& unread) {
        CommandReport::reportList(work.session(), unread, format, out);
    });
    CommandChannel::Request handOver;
    handOver.command = CommandChannel::Request::Command::List;
    handOver.format = format;
    connection.setHandOver(handOver, out);
    return connection.run();
}

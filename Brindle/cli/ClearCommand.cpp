/*
 * Turns slot numbers into rows and clears those IR slots over a UnitConnection, or hands the same
 * rows over as a ClearIr request; one bad argument ends it before anything is sent.
 */
#include "CliCommands.h"
#include "SlotArguments.h"
#include "TerminalOutput.h"
#include "UnitConnection.h"

#include <QCoreApplication>
#include <memory>

// The clear command's words, translated under a context of their own.
struct ClearWords {
    Q_DECLARE_TR_FUNCTIONS(ClearWords)
};

int runClearIr(const QStringList& arguments, const CliOptions& options)
{
    if (arguments.isEmpty()) {
        printError(ClearWords::tr("clear-ir needs at least one slot (27 to 36). Run “brindle help clear-ir” for more."));
        return kExitUsage;
    }
    QList<int> rows;
    for (const QString& argument : arguments) {
        const auto row = slotRow(UploadKind::IR, argument);
        if (!row)
            return kExitUsage;
        // A slot named twice is cleared once, in the order first given.
        if (!rows.contains(*row))
            rows << *row;
    }
    TerminalOutput out(options.quiet);
    // Shared by both lambdas: the work fills it, the removal note reads it. It stays empty until
    // runClearings returns.
    auto sent = std::make_shared<QList<int>>();
    UnitConnection connection([rows, sent, &out](UnitWork& work, const QStringList&) {
        *sent = work.runClearings(rows, out, &work);
    });
    CommandChannel::Request handOver;
    handOver.command = CommandChannel::Request::Command::ClearIr;
    handOver.rows = rows;
    connection.setHandOver(handOver, out);
    connection.setRemovalNote([rows, sent](const QList<int>&) { return CommandReport::clearingsRemovalNote(rows, *sent); });
    return connection.run();
}

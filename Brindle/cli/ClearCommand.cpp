#include "CliCommands.h"
#include "SlotArguments.h"
#include "UnitConnection.h"

#include <vector>

int runClearIr(const QStringList& arguments, const CliOptions&)
{
    if (arguments.isEmpty()) {
        printError(QStringLiteral("clear-ir needs at least one slot (27 to 36)."));
        return kExitUsage;
    }
    std::vector<int> rows;
    for (const QString& argument : arguments) {
        const auto row = slotRow(UploadKind::IR, argument);
        if (!row)
            return kExitUsage;
        rows.push_back(*row);
    }
    UnitConnection connection([rows](UnitSession& session) {
        for (int row : rows) {
            session.clearIrSlot(row);
            printLine(QStringLiteral("Slot %1 cleared").arg(SlotNames::kFirstIrSlot + row));
        }
        finish(kExitDone);
    });
    return connection.run();
}

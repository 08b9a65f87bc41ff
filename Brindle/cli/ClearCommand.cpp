#include "CliCommands.h"
#include "SlotArguments.h"
#include "UnitConnection.h"

#include <memory>

int runClearIr(const QStringList& arguments, const CliOptions&)
{
    if (arguments.isEmpty()) {
        printError(QStringLiteral("clear-ir needs at least one slot (27 to 36). Run “brindle help clear-ir” for more."));
        return kExitUsage;
    }
    QList<int> rows;
    for (const QString& argument : arguments) {
        const auto row = slotRow(UploadKind::IR, argument);
        if (!row)
            return kExitUsage;
        if (!rows.contains(*row))
            rows << *row;
    }
    auto sent = std::make_shared<QList<int>>();
    UnitConnection connection([rows, sent](UnitSession& session, const QStringList&) {
        // A clearing is reported once the names read back say the slot is empty.
        QObject::connect(&session, &UnitSession::clearingsChecked,
                         [&session](const QList<int>& cleared, const QList<int>& notCleared, const QStringList& unread) {
            for (int slot : cleared)
                printLine(QStringLiteral("Slot %1 cleared").arg(slot));
            if (!unread.contains(SlotNames::kindName(UploadKind::IR))) {
                for (int slot : notCleared)
                    printError(QStringLiteral("Slot %1 was sent a clearing, but the unit still reads it as “%2”.")
                                   .arg(slot)
                                   .arg(session.names().reportedLabel(UploadKind::IR, slot - SlotNames::kFirstIrSlot)));
            } else {
                printError(QStringLiteral("The clearings were sent, but the IR slot names could not be read back to check them."));
                finish(kExitUnitFailed);
            }
            finish(notCleared.isEmpty() ? kExitDone : kExitMismatch);
        });
        *sent = session.clearIrSlots(rows);
        if (sent->isEmpty()) {
            printError(QStringLiteral("No clearing could be sent to the unit."));
            finish(kExitUnitFailed);
        }
    });
    connection.setRemovalNote([rows, sent](const QList<int>&) {
        QStringList unsent, unchecked;
        for (int row : rows)
            (sent->contains(row) ? unchecked : unsent) << QString::number(SlotNames::kFirstIrSlot + row);
        QStringList note;
        if (unchecked.size() == 1)
            note << QStringLiteral("The clearing of slot %1 was sent but could not be checked.").arg(unchecked.first());
        else if (!unchecked.isEmpty())
            note << QStringLiteral("The clearings of slots %1 were sent but could not be checked.").arg(unchecked.join(QStringLiteral(", ")));
        if (unsent.size() == 1)
            note << QStringLiteral("Slot %1 was not cleared.").arg(unsent.first());
        else if (!unsent.isEmpty())
            note << QStringLiteral("Slots %1 were not cleared.").arg(unsent.join(QStringLiteral(", ")));
        return note.join(u' ');
    });
    return connection.run();
}

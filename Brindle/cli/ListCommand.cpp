#include "CliCommands.h"
#include "UnitConnection.h"

int runList(const CliOptions&)
{
    UnitConnection connection([](UnitSession& session, const QStringList& unread) {
        for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
            const auto labels = session.names().labels(kind);
            const bool read = !unread.contains(kind == UploadKind::IR ? QStringLiteral("IR") : QStringLiteral("AMP"));
            for (int row = 0; row < SlotNames::kRows; ++row) {
                // Every line carries its slot number, read or not.
                const int slot = SlotNames::firstSlot(kind) + row;
                printLine(read && !labels[row].isEmpty() ? labels[row] : QStringLiteral("%1 (not read)").arg(slot));
            }
        }
        if (!unread.isEmpty()) {
            printError(unreadNamesSentence(unread));
            finish(kExitUnitFailed);
        }
        finish(kExitDone);
    });
    return connection.run();
}

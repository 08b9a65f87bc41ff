/*
 * Turns a typed slot number into a row counted from 0 within its kind; text that is no number and
 * a number out of range each print their own sentence and yield nothing.
 */
#include "SlotArguments.h"

#include "CliCommands.h"

#include <QCoreApplication>

// The slot arguments' words, translated under a context of their own.
struct SlotWords {
    Q_DECLARE_TR_FUNCTIONS(SlotWords)
};

std::optional<int> slotRow(UploadKind kind, const QString& text)
{
    bool number = false;
    const int slot = text.toInt(&number);
    const int first = SlotNames::firstSlot(kind);
    const int last = first + SlotNames::kRows - 1;
    const QString kindName = SlotNames::kindName(kind);
    if (!number) {
        printError(SlotWords::tr("“%1” is not a slot number: use %2 to %3.").arg(text).arg(first).arg(last));
        return std::nullopt;
    }
    if (slot < first || slot > last) {
        printError(SlotWords::tr("Slot %1 is not an %2 slot: use %3 to %4.").arg(slot).arg(kindName).arg(first).arg(last));
        return std::nullopt;
    }
    // IR slot 30 gives row 3.
    return slot - first;
}

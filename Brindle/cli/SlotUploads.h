// Loading slots of both kinds for restore-setup, rename and reload (see
// SetupReport, which says what comes of the uploads): the command line's own
// part is Ctrl+C, which lets the slots being loaded finish, sends nothing
// after them and ends with status 7.
#pragma once

#include "CliCommands.h"
#include "RestoreRun.h"
#include "UnitWork.h"

#include <optional>
#include <utility>

class TerminalOutput;

// The work's run of both kinds, its interruption said through `out`.
RestoreRun* interruptibleRun(UnitWork& work, TerminalOutput& out);

// The row of a slot of either kind ("27" IR, "56" AMP), or nothing after
// printing why it is not one.
std::optional<std::pair<UploadKind, int>> anySlotRow(const QString& text);

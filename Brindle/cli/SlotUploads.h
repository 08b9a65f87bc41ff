// Loading slots of both kinds for restore-setup, rename and reload: prints
// "Slot N loaded: NAME" as the unit acknowledges each, reads the names back
// and compares them (unless --no-verify), and ends the process with the
// status: 0 done, 5 a stall or unread names, 6 a name that does not match.
#pragma once

#include "CliCommands.h"
#include "RestoreRun.h"

#include <vector>

void runSlotUploads(UnitSession& session, std::vector<RestoreRun::Upload> uploads, const CliOptions& options);

// The row of a slot of either kind ("27" IR, "56" AMP), or nothing after
// printing why it is not one.
std::optional<std::pair<UploadKind, int>> anySlotRow(const QString& text);

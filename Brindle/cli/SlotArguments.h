// Reading slot numbers from the command line.
#pragma once

#include "SlotNames.h"

#include <QString>

#include <optional>

// The table row of `text` as a slot of `kind` (27-36 IR, 56-65 AMP), or
// nothing after printing why it is not one.
std::optional<int> slotRow(UploadKind kind, const QString& text);

// What Brindle says about itself and about the unit it holds: the same words
// in the window's About box, `brindle --version` and `brindle list --long`.
//
// Any thread.
#pragma once

#include "HidAccess.h"

#include <QString>
#include <QStringList>

namespace brindle::core {

// The program's facts, one a line: name and version, what it does, its
// licence, and the Qt it runs on.
QStringList programFacts();

// "Unit: Brindle virtual unit, serial number VU0000000001, release 200";
// a part the unit does not report says so ("no serial number").
QString unitIdentityText(const HidDeviceIdentity& identity);

// The held unit's identity (unitIdentityText), or "No unit connected."
QString heldUnitText();

} // namespace brindle::core

// The unit's log: one line per event, each with a prefix that says what it
// is about ("upload 28 step 2 sent", "ack 28 step 2", "ack dropped (stall):
// IR step 3", "names IR: 27.CLEAN, 28.GREENBACK, ..."), in English whatever
// the language. Off by default, since it is no use in a terminal; switched on
// with QT_LOGGING_RULES="brindle.unit=true". Lines are written with qCInfo,
// warnings with qCWarning (always shown).
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(unitLog)

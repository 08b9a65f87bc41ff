// The unit's log lines (the IR list after loading, the AMP names byte by
// byte, "2" on a cancelled clearing, acknowledgements that were not awaited).
// Off by default, since they are no use in a terminal; switched on with
// QT_LOGGING_RULES="brindle.unit=true". Lines are written with qCInfo.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(unitLog)

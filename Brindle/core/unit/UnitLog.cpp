#include "UnitLog.h"

// Info lines are off unless the logging rules switch them on; warnings stay visible.
Q_LOGGING_CATEGORY(unitLog, "brindle.unit", QtWarningMsg)

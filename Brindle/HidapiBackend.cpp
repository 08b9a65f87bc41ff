// Placeholder until the hidapi backend lands.
#include "HidAccess.h"
#include "VirtualUnit.h"
HidAccess& HidAccess_Hidapi() { return VirtualUnit::shared(); }

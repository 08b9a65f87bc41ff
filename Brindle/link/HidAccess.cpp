/*
 * Picks the HID layer afresh on each call, an installed one ahead of the environment's choice.
 */
#include "HidAccess.h"

#include "VirtualUnit.h"

#include <cstdlib>
#include <cstring>

namespace {
// Written before the device thread starts, read afterwards.
HidAccess* installed = nullptr;
}

HidAccess& HidAccess_Current()
{
    if (installed)
        return *installed;
    const char* choice = std::getenv("BRINDLE_HID");
    if (choice && std::strcmp(choice, "virtual") == 0)
        return VirtualUnit::shared();
    return HidAccess_Hidapi();
}

void HidAccess_Use(HidAccess* access)
{
    // Only the pointer is kept, so the layer must outlive its use; null restores the environment's
    // choice.
    installed = access;
}

// The virtual unit's settings (BRINDLE_VIRTUAL_UNIT, "key=value,..."), as
// VirtualUnitSettings::parse reads them. A refusal says why in text that
// shows no byte outside printable ASCII (it is printed to the terminal); a
// setting taken is within its range: numbers 0 or more (or left at their
// "off" default), a serial of 1 to 64 printable ASCII characters.
#include "VirtualUnit.h"

#include <algorithm>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool printable(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    const auto settings = VirtualUnitSettings::parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!settings) {
        require(!error.empty() && printable(error));
        return 0;
    }
    const VirtualUnitSettings& s = *settings;
    for (int offOrMore : {s.attachAfterMs, s.unplugAfterMs, s.replugAfterMs})
        require(offOrMore >= -1);
    for (int atLeastZero : {s.withholdAckFrom, s.corruptReply, s.dropReply, s.unplugAfterFrames, s.frameDelayMs, s.loadingMs})
        require(atLeastZero >= 0);
    require(!s.serial.empty() && s.serial.size() <= 64 && printable(s.serial));
    return 0;
}

// Placeholder until the virtual unit lands.
#include "VirtualUnit.h"
// The type has to be complete at this point: make_unique constructs it below, and the destructor
// is defaulted in this file, where State can be deleted.
struct VirtualUnit::State {};
// Neither argument has a name, so the text is not read and the error string is not written; the
// result always holds default settings.
std::optional<VirtualUnitSettings> VirtualUnitSettings::parse(std::string_view, std::string*) { return VirtualUnitSettings{}; }
VirtualUnit::VirtualUnit() : d(std::make_unique<State>()) {}
// Delegates to the default constructor, which leaves one place where d is created.
VirtualUnit::VirtualUnit(const VirtualUnitSettings&) : VirtualUnit() {}
VirtualUnit::~VirtualUnit() = default;
// The instance is built on the first call, and C++ guards that construction between threads. Every
// caller gets the same object and does not own it.
VirtualUnit& VirtualUnit::shared() { static VirtualUnit unit; return unit; }
void VirtualUnit::configure(const VirtualUnitSettings&) {}
void VirtualUnit::setDeviceMatching(long, long, long) {}
void VirtualUnit::registerDeviceMatchingCallback(HidDeviceCallback, void*) {}
void VirtualUnit::registerDeviceRemovalCallback(HidDeviceCallback, void*) {}
void VirtualUnit::registerInputReportCallback(HidReportCallback, void*) {}
bool VirtualUnit::open() { return true; }
bool VirtualUnit::openDevice(HidDeviceRef, std::string*) { return true; }
void VirtualUnit::run() {}
void VirtualUnit::stop() {}
bool VirtualUnit::setOutputReport(HidDeviceRef, const std::uint8_t*) { return false; }
void VirtualUnit::unplug() {}
void VirtualUnit::plugSecondUnit() {}
void VirtualUnit::unplugSecondUnit() {}
void VirtualUnit::injectBytes(const std::vector<std::uint8_t>&) {}
std::vector<std::vector<std::uint8_t>> VirtualUnit::receivedFrames() const { return {}; }
std::vector<std::array<std::uint8_t, kHidReportSize>> VirtualUnit::receivedReports() const { return {}; }
VirtualSlot VirtualUnit::irSlot(int) const { return {}; }
VirtualSlot VirtualUnit::ampSlot(int) const { return {}; }
bool VirtualUnit::waitForFrames(std::size_t, std::chrono::milliseconds) const { return false; }

#include "QZHidClass.h"

#include "AppLink.h"
#include "CircleBuffer.h"

#include <algorithm>
#include <cstring>
#include <mutex>

std::atomic<bool> isOpenDevice{false};
std::atomic<HidDeviceRef> DeviceHandle{0};
std::atomic<unsigned> HeldUnitCount{0};

const long value_vid = 0x0483;
const long value_pid = 0x5703;
const long value_ver = 200;

namespace {

constexpr std::uint8_t kReportDataBytes = 63;

// One lock over a whole HID_WreteData call: keeps the reports of concurrent
// senders apart and guards WriteReportBuffer, which is never cleared.
std::mutex writeLock;
std::uint8_t WriteReportBuffer[kHidReportSize];

// Guards the three below (written on the device thread, read by the application).
std::mutex openFailureLock;
std::string openFailure;
std::string heldSerial; // under openFailureLock
HidDeviceIdentity heldIdentity; // under openFailureLock
HidDeviceRef failedDevice = 0; // the unit openFailure is about
std::function<void()> openFailureCleared;
HidDeviceRef refusedDevice = 0; // device thread only: the unit another process held when matched

// Device thread: a unit that could not be opened has gone, so what was said
// about it no longer holds.
void forgetOpenFailure(HidDeviceRef device)
{
    std::function<void()> cleared;
    {
        std::lock_guard lock(openFailureLock);
        if (device == 0 || device != failedDevice)
            return;
        failedDevice = 0;
        openFailure.clear();
        cleared = openFailureCleared;
    }
    if (cleared)
        cleared();
}

} // namespace

void OpenHidDevice()
{
    HidAccess& access = HidAccess_Current();
    access.setDeviceMatching(value_vid, value_pid, value_ver);
    access.registerDeviceMatchingCallback(Handle_DeviceMatchingCallback, nullptr);
    access.registerDeviceRemovalCallback(Handle_DeviceRemovalCallback, nullptr);
    access.registerInputReportCallback(deviceReportCallback, nullptr);
    access.open();
    access.run();
}

void Handle_DeviceMatchingCallback(void*, int, void*, HidDeviceRef device)
{
    if (isOpenDevice.load())
        return;
    // Only the held unit is opened and read, so a second unit's reports
    // never mix into the byte stream. A unit another process holds is not
    // opened at all.
    HidAccess& access = HidAccess_Current();
    if (!claimUnit(HID_UnitKey(access, device), access.nodePath(device))) {
        refusedDevice = device;
        std::lock_guard lock(openFailureLock);
        openFailure.clear(); // the delegate says who holds it
        failedDevice = device; // its removal is news too
        return;
    }
    std::string whyNot;
    if (!access.openDevice(device, &whyNot)) {
        unitReleased();
        {
            std::lock_guard lock(openFailureLock);
            openFailure = whyNot.empty() ? std::string("the unit could not be opened") : whyNot;
            failedDevice = device;
        }
        unitNotOpened(); // with the reason in place
        return;
    }
    if (refusedDevice == device)
        refusedDevice = 0;
    {
        std::lock_guard lock(openFailureLock);
        if (failedDevice == device) { // refused before, free now
            failedDevice = 0;
            openFailure.clear();
        }
        heldSerial = HidAccess_Current().serialNumber(device);
        heldIdentity = HidAccess_Current().identity(device);
    }
    HeldUnitCount.fetch_add(1);
    DeviceHandle.store(device);
    isOpenDevice.store(true);
    unitMatched();
}

void Handle_DeviceRemovalCallback(void*, int, void*, HidDeviceRef device)
{
    if (device != 0 && device == refusedDevice) {
        refusedDevice = 0;
        refusedUnitGone();
    }
    forgetOpenFailure(device);
    if (!isOpenDevice.load() || device != DeviceHandle.load())
        return;
    DeviceHandle.store(0);
    isOpenDevice.store(false);
    RX_WakeConsumer(); // the receive loop sees the unit gone at once
    // The device thread goes on watching, so the unit can come back.
    unitReleased();
    quitWindow();
}

void deviceReportCallback(void*, int, void*, HidDeviceRef device, const std::uint8_t* report, long length)
{
    if (length != static_cast<long>(kHidReportSize) || device != DeviceHandle.load())
        return;
    // A count above 63 is cut to the 63 data bytes the report holds.
    const std::uint8_t count = std::min(report[0], kReportDataBytes);
    putRX_buffer(report + 1, count);
}

bool HID_ReadData(std::uint32_t count, std::uint8_t* destination)
{
    return getRX_buffer(count, destination);
}

bool HID_WreteData(const std::uint8_t* data, std::uint32_t length)
{
    std::lock_guard lock(writeLock);
    const HidDeviceRef device = DeviceHandle.load();
    if (!isOpenDevice.load() || device == 0)
        return false;
    HidAccess& access = HidAccess_Current();
    std::uint32_t sent = 0;
    while (sent < length) {
        const std::uint32_t chunk = std::min<std::uint32_t>(length - sent, kReportDataBytes);
        // Bytes behind a short chunk keep what earlier reports left there.
        WriteReportBuffer[0] = static_cast<std::uint8_t>(chunk);
        std::memcpy(WriteReportBuffer + 1, data + sent, chunk);
        if (!access.setOutputReport(device, WriteReportBuffer))
            return false;
        sent += chunk;
    }
    return true;
}

std::string HID_UnitKey(const HidAccess& access, HidDeviceRef device)
{
    const std::string serial = access.serialNumber(device);
    return serial.empty() ? access.nodePath(device) : serial;
}

std::string HID_SerialNumber()
{
    std::lock_guard lock(openFailureLock);
    return heldSerial;
}

HidDeviceIdentity HID_Identity()
{
    std::lock_guard lock(openFailureLock);
    return heldIdentity;
}

std::string HID_OpenFailure()
{
    std::lock_guard lock(openFailureLock);
    return openFailure;
}

void HID_OnOpenFailureCleared(std::function<void()> cleared)
{
    std::lock_guard lock(openFailureLock);
    openFailureCleared = std::move(cleared);
}

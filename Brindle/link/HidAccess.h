// The HID access layer: the few operations the transport needs from a HID
// stack (matching, arrival, removal, input and output reports), so the real
// unit (hidapi) and the in-process virtual unit can stand behind one face.
//
// Thread rule: setDeviceMatching, the register calls and open() run before
// run(); run() and every callback run on the device thread; stop(),
// rematch() and setOutputReport() may be called from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A matched unit as the layer names it; 0 stands for none.
using HidDeviceRef = std::uintptr_t;

inline constexpr std::size_t kHidReportSize = 64;

// A unit as its USB device descriptor names it.
struct HidDeviceIdentity {
    std::string product;   // the product string (UTF-8); empty when it has none
    std::string serial;    // the serial number (printable ASCII); empty when it has none
    unsigned release = 0;  // the release number (bcdDevice, as hidapi reports it: 200)
};

using HidDeviceCallback = void (*)(void* context, int result, void* sender, HidDeviceRef device);
using HidReportCallback = void (*)(void* context, int result, void* sender, HidDeviceRef device,
                                   const std::uint8_t* report, long length);

class HidAccess {
public:
    virtual ~HidAccess() = default;

    // Only units whose vendor, product and release numbers all match are reported.
    virtual void setDeviceMatching(long vendor, long product, long release) = 0;
    virtual void registerDeviceMatchingCallback(HidDeviceCallback callback, void* context) = 0;
    virtual void registerDeviceRemovalCallback(HidDeviceCallback callback, void* context) = 0;
    virtual void registerInputReportCallback(HidReportCallback callback, void* context) = 0;

    // Starts matching; units present now are reported from run().
    virtual bool open() = 0;

    // Opens a matched unit for reading and writing (device thread, from the
    // matching callback). Input reports are delivered only for opened units.
    // On failure `whyNot` says what stood in the way (for example permissions).
    virtual bool openDevice(HidDeviceRef device, std::string* whyNot) = 0;

    // Delivers callbacks on the calling (device) thread until stop().
    virtual void run() = 0;
    virtual void stop() = 0;
    // Asks run() to report again every matching unit present and not opened,
    // as if each had just arrived (a unit that was not claimed, because
    // another process held it, may be free now). Returns at once; a layer
    // that cannot do so does nothing.
    virtual void rematch() {}

    // Sends one 64-byte output report with report ID 0; blocks until done.
    virtual bool setOutputReport(HidDeviceRef device, const std::uint8_t* report) = 0;

    // The matched unit's USB serial number, empty when it has none (device
    // thread, after matching).
    virtual std::string serialNumber(HidDeviceRef) const { return {}; }
    // The matched unit's product string, serial number and release number
    // (device thread, after matching).
    virtual HidDeviceIdentity identity(HidDeviceRef device) const { return {{}, serialNumber(device), 0}; }
    // The matched unit's device node ("/dev/hidraw0"), empty when the layer
    // has none (device thread, after matching). The one-owner lock is taken
    // on it, so only a user who may open the unit can hold it.
    virtual std::string nodePath(HidDeviceRef) const { return {}; }
};

// The layer the transport uses: the virtual unit when BRINDLE_HID=virtual,
// hidapi otherwise, unless a test has installed its own with HidAccess_Use.
HidAccess& HidAccess_Current();
// Installs a layer (tests); call before the device thread starts.
void HidAccess_Use(HidAccess* access);

// The hidapi backend (real units).
HidAccess& HidAccess_Hidapi();

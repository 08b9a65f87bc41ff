// The virtual unit: an in-process stand-in for the amplifier unit behind the
// HID access layer. It reassembles the frames it receives from output
// reports, answers the slot-name request with progress reports and both name
// lists, acknowledges every upload frame with its step, keeps what it was sent
// per slot, clears an IR slot on command 0xE4 and ignores anything else.
// Selected with BRINDLE_HID=virtual; configured from BRINDLE_VIRTUAL_UNIT
// (comma-separated key=value, see the README) or from tests.
#pragma once

#include "HidAccess.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VirtualUnitSettings {
    bool absent = false;          // absent=1: no unit attached at start
    int attachAfterMs = -1;       // attach_after_ms=N: the unit arrives N ms after open()
    bool unopenable = false;      // unopenable=1: matched, but opening it fails (permissions)
    bool secondUnit = false;      // second_unit=1: a second matching unit is attached too
    int withholdAckFrom = 0;      // withhold_ack_from=N: upload frames N, N+1, ... get no acknowledgement (1-based; 0 off)
    int corruptReply = 0;         // corrupt_reply=N: the N-th reply frame goes out with a wrong check (1-based; 0 off)
    int dropReply = 0;            // drop_reply=N: the N-th reply frame is not sent (1-based; 0 off)
    int unplugAfterFrames = 0;    // unplug_after=N: the unit is removed after it has received N frames (0 off)
    int unplugAfterMs = -1;       // unplug_after_ms=N: the unit is removed N ms after open()
    int replugAfterMs = -1;       // replug_after_ms=N: N ms after open() the unit, if it is not attached then, arrives again
    bool linkModel = false;       // link=1: 1 ms per 64-byte report in each direction (USB full speed)
    bool withholdAmpNames = false; // no_amp_names=1: the AMP name list is never sent, however often it is asked for
    bool stuckNames = false;      // stuck_names=1: name frames are acknowledged and clearings taken, but the names never change
    int frameDelayMs = 0;         // frame_ms=N: the unit's own time to handle a frame before it answers
    int loadingMs = 600;          // loading_ms=N: the unit's own time to send its slot names, spread over the progress reports
    std::string serial = "VU0000000001"; // serial=TEXT: the USB serial number it reports (printable ASCII, at most 64)
    // state=FILE: the slots (names and the last words each received) are read
    // from FILE when the unit is set up, if it exists, and written to it
    // (whole, through a temporary file and a rename) after every change, so
    // the unit keeps its slots from one run to the next.
    std::string stateFile;

    // Parses "key=value,key=value"; an unknown key or a bad value gives
    // nullopt and the reason in `error`.
    static std::optional<VirtualUnitSettings> parse(std::string_view text, std::string* error);
};

// What one user slot holds.
struct VirtualSlot {
    std::array<std::uint32_t, 512> words{}; // IR: 24-bit points (bits 23..0); AMP: 32-bit words
    std::array<std::uint8_t, 10> name{};
    int dataFramesReceived = 0;              // upload data frames stored into this slot
    bool nameReceived = false;
    bool cleared = false;                    // an 0xE4 cleared it
};

class VirtualUnit : public HidAccess {
public:
    static constexpr HidDeviceRef kHeldUnit = 1;
    static constexpr HidDeviceRef kSecondUnit = 2;

    VirtualUnit();
    explicit VirtualUnit(const VirtualUnitSettings& settings);
    ~VirtualUnit() override;

    // The one behind BRINDLE_HID=virtual, set up from BRINDLE_VIRTUAL_UNIT.
    static VirtualUnit& shared();

    // Before open().
    void configure(const VirtualUnitSettings& settings);

    // HidAccess
    void setDeviceMatching(long vendor, long product, long release) override;
    void registerDeviceMatchingCallback(HidDeviceCallback callback, void* context) override;
    void registerDeviceRemovalCallback(HidDeviceCallback callback, void* context) override;
    void registerInputReportCallback(HidReportCallback callback, void* context) override;
    bool open() override;
    bool openDevice(HidDeviceRef device, std::string* whyNot) override;
    void run() override;
    void stop() override;
    void rematch() override;
    bool setOutputReport(HidDeviceRef device, const std::uint8_t* report) override;
    std::string serialNumber(HidDeviceRef device) const override;
    // Product "Brindle virtual unit", the serial number set, release 200.
    HidDeviceIdentity identity(HidDeviceRef device) const override;

    // Test controls, any thread.
    void unplug();              // removes the first unit
    // The first unit, if it is not attached, arrives again as if plugged
    // back in: its slots as at start (or as its state file holds them).
    void replug();
    void plugSecondUnit();
    void unplugSecondUnit();
    // Sends a raw frame (or any bytes) to the host as input reports.
    void injectBytes(const std::vector<std::uint8_t>& bytes);

    // What the unit has seen and holds, any thread.
    std::vector<std::vector<std::uint8_t>> receivedFrames() const;
    std::vector<std::array<std::uint8_t, kHidReportSize>> receivedReports() const;
    VirtualSlot irSlot(int row) const;
    VirtualSlot ampSlot(int row) const;
    // Waits until at least `count` frames were received; false on time-out.
    bool waitForFrames(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    struct State;
    std::unique_ptr<State> d;
};

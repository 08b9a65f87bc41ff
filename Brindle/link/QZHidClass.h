// The HID transport: finds the unit (vendor 0x0483, product 0x5703, release
// 200), holds the first one matched, stores its input reports in the receive
// ring buffer, and cuts outgoing frames into 64-byte output reports.
#pragma once

#include "HidAccess.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

// True while a unit is held. Written on the device thread, read anywhere.
extern std::atomic<bool> isOpenDevice;
// The held unit; 0 when none. Written on the device thread, read anywhere.
extern std::atomic<HidDeviceRef> DeviceHandle;
// Counts the units held so far (a unit that comes back counts again), so a
// loop serving one unit can tell it from the next. Device thread writes.
extern std::atomic<unsigned> HeldUnitCount;

extern const long value_vid;
extern const long value_pid;
extern const long value_ver;

// Body of the device thread: sets up the access layer and runs it for the
// rest of the process. The held unit's removal does not end it: a unit that
// arrives afterwards (the same one plugged in again) is held in its place.
void OpenHidDevice();

// Device thread callbacks of the access layer.
void Handle_DeviceMatchingCallback(void* context, int result, void* sender, HidDeviceRef device);
void Handle_DeviceRemovalCallback(void* context, int result, void* sender, HidDeviceRef device);
void deviceReportCallback(void* context, int result, void* sender, HidDeviceRef device,
                          const std::uint8_t* report, long length);

// Receive thread: all `count` bytes from the ring buffer, or none.
bool HID_ReadData(std::uint32_t count, std::uint8_t* destination);
// Any thread: sends `length` bytes as output reports of up to 63 data bytes;
// false when no unit is held or a report was refused (the rest is not sent).
// The reports of one call go out back to back.
bool HID_WreteData(const std::uint8_t* data, std::uint32_t length);

// What names a matched unit for the one-owner lock: its USB serial number,
// or its device node when it has none (empty when the layer has neither).
// Device thread, after matching.
std::string HID_UnitKey(const HidAccess& access, HidDeviceRef device);

// The held unit's USB serial number (empty when it has none, or no unit is
// held yet). Any thread.
std::string HID_SerialNumber();
// The held unit as its USB descriptor names it (the last one held, once it
// has gone; empty before any). Any thread.
HidDeviceIdentity HID_Identity();

// Why a matching unit was found but could not be opened (for example no
// permission on its device node); empty when that has not happened, or
// once that unit has gone.
std::string HID_OpenFailure();
// `cleared` runs on the device thread when the unit the open failure is about
// (or the unit another process holds) has been removed and the failure is
// forgotten; it must return at once.
// Any thread; replaces the one set before.
void HID_OnOpenFailureCleared(std::function<void()> cleared);

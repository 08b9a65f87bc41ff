// A HID access layer that records output reports and lets a test feed input
// reports, with a held unit already in place. For single-threaded tests.
#pragma once

#include "HidAccess.h"
#include "QZHidClass.h"

#include <array>
#include <cstring>
#include <vector>

class FakeHid : public HidAccess {
public:
    using Report = std::array<std::uint8_t, kHidReportSize>;

    std::vector<Report> sent;
    int refuseFrom = -1; // index of the first output report to refuse

    FakeHid()
    {
        HidAccess_Use(this);
        DeviceHandle.store(1);
        isOpenDevice.store(true);
    }
    ~FakeHid() override
    {
        isOpenDevice.store(false);
        DeviceHandle.store(0);
        HidAccess_Use(nullptr);
    }

    // Feeds one 64-byte input report carrying `data` (at most 63 bytes).
    static void feedReport(const std::vector<std::uint8_t>& data)
    {
        Report report{};
        report[0] = static_cast<std::uint8_t>(data.size());
        std::memcpy(report.data() + 1, data.data(), data.size());
        deviceReportCallback(nullptr, 0, nullptr, DeviceHandle.load(), report.data(), kHidReportSize);
    }

    // Feeds a byte stream cut into full reports.
    static void feedStream(const std::vector<std::uint8_t>& bytes)
    {
        for (std::size_t at = 0; at < bytes.size(); at += 63)
            feedReport({bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + 63)});
    }

    // Every data byte of the reports sent, in order.
    std::vector<std::uint8_t> sentBytes() const
    {
        std::vector<std::uint8_t> bytes;
        for (const Report& r : sent)
            bytes.insert(bytes.end(), r.begin() + 1, r.begin() + 1 + r[0]);
        return bytes;
    }

    void setDeviceMatching(long, long, long) override {}
    void registerDeviceMatchingCallback(HidDeviceCallback, void*) override {}
    void registerDeviceRemovalCallback(HidDeviceCallback, void*) override {}
    void registerInputReportCallback(HidReportCallback, void*) override {}
    bool open() override { return true; }
    bool openDevice(HidDeviceRef, std::string*) override { return true; }
    void run() override {}
    void stop() override {}
    bool setOutputReport(HidDeviceRef, const std::uint8_t* report) override
    {
        if (refuseFrom >= 0 && static_cast<int>(sent.size()) >= refuseFrom)
            return false;
        Report r;
        std::memcpy(r.data(), report, kHidReportSize);
        sent.push_back(r);
        return true;
    }
};

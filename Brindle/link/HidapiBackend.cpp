// The HID access layer on hidapi's hidraw backend (real units). Every hidapi
// call of the program is in this file.
//
// hidapi 0.13 has no hot-plug callbacks, so run() enumerates the matching
// units every kEnumerateInterval: a new path is an arrival, a path that left
// the list is a removal, and a failed read of an opened unit is a removal too
// (on hidraw a read error means the unit was unplugged). Between enumerations
// the device thread reads the opened units without pause, because the kernel
// keeps only 64 input reports per open node and drops newer ones.
//
// Each opened unit gets two hidapi handles on the same node: one read only on
// the device thread, one written only under writeLock. hidapi keeps one error
// string per handle and rewrites it on every read and write, so a shared
// handle would race between the device thread and the senders. Handles are
// never closed while the process runs: a sender may still hold the device ref.
#include "HidAccess.h"

#include <hidapi/hidapi.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// hidapi's leading byte of every written report: the unit has no numbered reports.
constexpr unsigned char kReportId = 0x00;
// How often the matching units are enumerated (arrivals and removals). The
// reads between two enumerations block until data comes or the next one is
// due, so stop() from another thread is noticed within this time.
constexpr auto kEnumerateInterval = std::chrono::milliseconds(250);
// Reports taken from one unit in a row before the others get their turn.
constexpr int kReportsPerTurn = 64;

// hidapi's error texts are wide strings; the layer speaks UTF-8.
std::string toUtf8(const wchar_t* text)
{
    std::string out;
    for (; text && *text; ++text) {
        const auto c = static_cast<char32_t>(*text);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

class HidapiBackend final : public HidAccess {
public:
    // Set-up and registration: before run(), on the device thread.
    void setDeviceMatching(long vendor, long product, long release) override
    {
        vendor_ = vendor;
        product_ = product;
        release_ = release;
    }
    void registerDeviceMatchingCallback(HidDeviceCallback callback, void* context) override
    {
        onMatch_ = callback;
        matchContext_ = context;
    }
    void registerDeviceRemovalCallback(HidDeviceCallback callback, void* context) override
    {
        onRemove_ = callback;
        removeContext_ = context;
    }
    void registerInputReportCallback(HidReportCallback callback, void* context) override
    {
        onReport_ = callback;
        reportContext_ = context;
    }

    // Before run(), on the device thread; hidapi is initialised once per process.
    bool open() override
    {
        static const bool initialised = hid_init() == 0;
        return initialised;
    }

    // Device thread, from the matching callback.
    bool openDevice(HidDeviceRef device, std::string* whyNot) override;
    // Device thread; returns once stop() was called. A stopped backend stays stopped.
    void run() override;

    // Any thread, also from within a callback.
    void stop() override
    {
        {
            std::lock_guard lock(stopLock_);
            stopRequested_.store(true);
        }
        stopWake_.notify_all();
    }

    // Any thread; blocks while another sender writes.
    bool setOutputReport(HidDeviceRef device, const std::uint8_t* report) override;

private:
    // A matching unit as the device thread knows it.
    struct Unit {
        std::string path;
        HidDeviceRef ref = 0;
        hid_device* reader = nullptr; // device thread only; null until opened
    };

    // Device thread only, all of these.
    void enumerate();
    // Reads the opened units once; returns false when none is opened.
    bool readOpenedUnits(int timeoutMs);
    // Forgets a unit, retires its handles and reports the removal.
    void removeUnit(HidDeviceRef device);
    HidDeviceRef refFor(const std::string& path);
    Unit* findUnit(HidDeviceRef device);
    void waitForStop(Clock::time_point until);
    bool stopping() const { return stopRequested_.load(); }

    long vendor_ = 0;
    long product_ = 0;
    long release_ = 0;
    HidDeviceCallback onMatch_ = nullptr;
    void* matchContext_ = nullptr;
    HidDeviceCallback onRemove_ = nullptr;
    void* removeContext_ = nullptr;
    HidReportCallback onReport_ = nullptr;
    void* reportContext_ = nullptr;

    // Device thread only.
    std::vector<Unit> units_;                    // matched and present
    std::map<std::string, HidDeviceRef> refs_;   // one stable ref per path, never reused
    std::set<std::string> failed_;               // read failed; ignored until they leave the list
    std::vector<hid_device*> retired_;           // handles of removed units, kept open

    // Serialises senders and guards writers_ (device thread adds and removes).
    std::mutex writeLock_;
    std::map<HidDeviceRef, hid_device*> writers_;

    // stopRequested_ is atomic for the loop's checks; stopLock_ pairs it with
    // stopWake_ so a wait without opened units ends at once.
    std::atomic<bool> stopRequested_{false};
    std::mutex stopLock_;
    std::condition_variable stopWake_;
};

HidDeviceRef HidapiBackend::refFor(const std::string& path)
{
    return refs_.try_emplace(path, refs_.size() + 1).first->second;
}

HidapiBackend::Unit* HidapiBackend::findUnit(HidDeviceRef device)
{
    auto it = std::find_if(units_.begin(), units_.end(), [&](const Unit& u) { return u.ref == device; });
    return it == units_.end() ? nullptr : &*it;
}

void HidapiBackend::enumerate()
{
    std::set<std::string> present;
    hid_device_info* list = hid_enumerate(static_cast<unsigned short>(vendor_), static_cast<unsigned short>(product_));
    for (const hid_device_info* info = list; info; info = info->next) {
        // hid_enumerate matches vendor and product only; the release number is ours to check.
        if (info->path && info->release_number == release_)
            present.insert(info->path);
    }
    hid_free_enumeration(list);

    // A unit whose read failed is reported again only after it has left the list.
    for (auto it = failed_.begin(); it != failed_.end();)
        it = present.count(*it) ? std::next(it) : failed_.erase(it);

    std::vector<HidDeviceRef> gone;
    for (const Unit& unit : units_)
        if (!present.count(unit.path))
            gone.push_back(unit.ref);
    for (HidDeviceRef ref : gone) {
        removeUnit(ref);
        if (stopping())
            return;
    }

    std::vector<HidDeviceRef> arrived;
    for (const std::string& path : present) {
        const bool known = std::any_of(units_.begin(), units_.end(), [&](const Unit& u) { return u.path == path; });
        if (known || failed_.count(path))
            continue;
        units_.push_back({path, refFor(path), nullptr});
        arrived.push_back(units_.back().ref);
    }
    // The callbacks may open units (units_ stays valid: nothing is added meanwhile).
    for (HidDeviceRef ref : arrived) {
        if (onMatch_)
            onMatch_(matchContext_, 0, this, ref);
        if (stopping())
            return;
    }
}

void HidapiBackend::removeUnit(HidDeviceRef device)
{
    auto it = std::find_if(units_.begin(), units_.end(), [&](const Unit& u) { return u.ref == device; });
    if (it == units_.end())
        return;
    if (it->reader) {
        retired_.push_back(it->reader);
        std::lock_guard lock(writeLock_);
        auto writer = writers_.find(device);
        if (writer != writers_.end()) {
            retired_.push_back(writer->second);
            writers_.erase(writer);
        }
    }
    units_.erase(it);
    if (onRemove_)
        onRemove_(removeContext_, 0, this, device);
}

bool HidapiBackend::openDevice(HidDeviceRef device, std::string* whyNot)
{
    auto fail = [&](std::string reason) {
        if (whyNot)
            *whyNot = std::move(reason);
        return false;
    };
    Unit* unit = findUnit(device);
    if (!unit)
        return fail("the unit was unplugged before it could be opened");
    if (unit->reader)
        return true;

    const std::string& path = unit->path;
    hid_device* reader = hid_open_path(path.c_str());
    const int openErrno = errno;
    hid_device* writer = reader ? hid_open_path(path.c_str()) : nullptr;
    if (!reader || !writer) {
        const int err = reader ? errno : openErrno;
        // hidapi may have reset its error text while cleaning up ("Success").
        std::string detail = toUtf8(hid_error(nullptr));
        if (detail.empty() || detail == "Success")
            detail = std::strerror(err);
        if (reader)
            retired_.push_back(reader);
        const bool denied = err == EACCES || err == EPERM || ::access(path.c_str(), R_OK | W_OK) != 0;
        if (denied)
            return fail("the unit is connected but this user may not open " + path +
                        " (install the udev rule, see the README)");
        return fail("the unit is connected but " + path + " could not be opened (" + detail + ")");
    }

    unit->reader = reader;
    std::lock_guard lock(writeLock_);
    writers_[device] = writer;
    return true;
}

bool HidapiBackend::readOpenedUnits(int timeoutMs)
{
    std::vector<std::pair<HidDeviceRef, hid_device*>> opened;
    for (const Unit& unit : units_)
        if (unit.reader)
            opened.emplace_back(unit.ref, unit.reader);
    if (opened.empty())
        return false;

    const int waitMs = std::max(1, timeoutMs / static_cast<int>(opened.size()));
    for (const auto& [ref, reader] : opened) {
        std::uint8_t report[kHidReportSize];
        int timeout = waitMs;
        for (int taken = 0; taken < kReportsPerTurn && !stopping(); ++taken) {
            std::memset(report, 0, sizeof report);
            errno = 0;
            const int n = hid_read_timeout(reader, report, sizeof report, timeout);
            if (n == 0 || (n < 0 && errno == EINTR))
                break; // timeout, or a signal cut the wait short: nothing waiting
            if (n < 0) {
                // On hidraw a failed read means the unit is gone.
                const Unit* unit = findUnit(ref);
                if (unit)
                    failed_.insert(unit->path);
                removeUnit(ref);
                break;
            }
            // Short reports keep their real length so the transport can ignore them.
            if (onReport_)
                onReport_(reportContext_, 0, this, ref, report, n);
            timeout = 0; // drain what is queued, then move on
        }
        if (stopping())
            break;
    }
    return true;
}

void HidapiBackend::waitForStop(Clock::time_point until)
{
    std::unique_lock lock(stopLock_);
    stopWake_.wait_until(lock, until, [&] { return stopRequested_.load(); });
}

void HidapiBackend::run()
{
    auto nextEnumeration = Clock::now();
    while (!stopping()) {
        if (Clock::now() >= nextEnumeration) {
            enumerate();
            nextEnumeration = Clock::now() + kEnumerateInterval;
            continue;
        }
        const auto untilEnumeration = std::chrono::ceil<std::chrono::milliseconds>(nextEnumeration - Clock::now());
        if (!readOpenedUnits(static_cast<int>(untilEnumeration.count())))
            waitForStop(nextEnumeration);
    }
}

bool HidapiBackend::setOutputReport(HidDeviceRef device, const std::uint8_t* report)
{
    unsigned char buffer[1 + kHidReportSize];
    buffer[0] = kReportId;
    std::memcpy(buffer + 1, report, kHidReportSize);

    std::lock_guard lock(writeLock_);
    auto it = writers_.find(device);
    if (it == writers_.end())
        return false;
    int written;
    do {
        errno = 0;
        written = hid_write(it->second, buffer, sizeof buffer);
    } while (written < 0 && errno == EINTR);
    return written == static_cast<int>(sizeof buffer);
}

} // namespace

HidAccess& HidAccess_Hidapi()
{
    static HidapiBackend backend;
    return backend;
}

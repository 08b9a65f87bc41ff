// The HID access layer on hidapi's hidraw backend (real units). Every hidapi
// call of the program is in this file.
//
// Nothing here runs on a timer. The device thread sleeps in poll() on four
// kinds of descriptor: a libudev monitor of the hidraw subsystem (arrivals and
// removals), an eventfd that stop() signals, one that rematch() signals, and
// the hidraw node of every opened unit (input reports). One enumeration at
// start finds units already plugged in; each "add" event and each rematch()
// enumerates once more (a rematch reports the unopened units known already
// as well), a "remove" event names
// the node that went, and a failed read of an opened unit is a removal too
// (on hidraw a read error means the unit was unplugged). The device thread
// drains a node as soon as it is readable, because the kernel keeps only 64
// input reports per open node and drops newer ones.
//
// An opened unit has a hidapi handle, written only under writeLock, and a
// descriptor of its own on the same node, read only on the device thread
// (hidapi keeps one error string per handle and rewrites it on every read and
// write, so one shared handle would race). hidapi handles are never closed
// while the process runs: a sender may still hold the device ref.
#include "HidAccess.h"

#include <hidapi/hidapi.h>
#include <libudev.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <set>
#include <string>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

namespace {

// hidapi's leading byte of every written report: the unit has no numbered reports.
constexpr unsigned char kReportId = 0x00;
// Reports taken from one unit in a row before the others and the events get their turn.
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
    // The stop signal exists from the start, so stop() works before open().
    HidapiBackend()
        : stopFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), rematchFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    {
    }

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

    // Before run(), on the device thread; hidapi and the monitor are set up once per process.
    bool open() override;

    // Device thread, from the matching callback.
    bool openDevice(HidDeviceRef device, std::string* whyNot) override;
    // Device thread; returns once stop() was called. A stopped backend stays stopped.
    void run() override;

    // Any thread, also from within a callback. The eventfd is never read
    // back, so every later poll() of the device thread returns at once.
    void stop() override
    {
        stopRequested_.store(true);
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = write(stopFd_, &one, sizeof one);
    }

    // Any thread, also from within a callback; run() reads the eventfd back.
    void rematch() override
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = write(rematchFd_, &one, sizeof one);
    }

    // Any thread; blocks while another sender writes.
    bool setOutputReport(HidDeviceRef device, const std::uint8_t* report) override;
    std::string serialNumber(HidDeviceRef device) const override;
    HidDeviceIdentity identity(HidDeviceRef device) const override;
    std::string nodePath(HidDeviceRef device) const override;

private:
    // A matching unit as the device thread knows it.
    struct Unit {
        std::string path;
        HidDeviceRef ref = 0;
        int readFd = -1; // device thread only; -1 until opened
        HidDeviceIdentity identity;
    };

    // Device thread only, all of these.
    // With `again`, units known but not opened are reported as arrivals too.
    void enumerate(bool again = false);
    void handleMonitorEvents();
    // Reads what the unit's node holds; a read error is the unit's removal.
    void readUnit(HidDeviceRef device, short revents);
    // Forgets a unit, retires its handles and reports the removal.
    void removeUnit(HidDeviceRef device);
    // A read failed: the unit is gone, and is not matched again until its node goes.
    void unitFailed(HidDeviceRef device);
    HidDeviceRef refFor(const std::string& path);
    Unit* findUnit(HidDeviceRef device);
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
    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;            // null when udev cannot be watched: no arrivals after start
    std::vector<Unit> units_;                    // matched and present
    std::map<std::string, HidDeviceRef> refs_;   // one stable ref per path, never reused
    std::set<std::string> failed_;               // read failed; ignored until their node goes

    // Serialises senders and guards writers_ (device thread adds and removes).
    std::mutex writeLock_;
    std::map<HidDeviceRef, hid_device*> writers_;
    std::vector<hid_device*> retired_;           // handles of removed units, kept open; under writeLock_

    // Set by stop() from any thread (atomic); stopFd_ wakes the device thread's poll().
    std::atomic<bool> stopRequested_{false};
    const int stopFd_;
    const int rematchFd_; // rematch() wakes the device thread's poll() through it
};

bool HidapiBackend::open()
{
    static const bool initialised = hid_init() == 0;
    if (!udev_) {
        // "udev" events come after udev has made the node and applied its
        // rules, so the node can be opened when its "add" arrives. Receiving
        // starts before the first enumeration: no arrival falls between the two.
        udev_ = udev_new();
        monitor_ = udev_ ? udev_monitor_new_from_netlink(udev_, "udev") : nullptr;
        if (monitor_ && (udev_monitor_filter_add_match_subsystem_devtype(monitor_, "hidraw", nullptr) < 0 ||
                         udev_monitor_enable_receiving(monitor_) < 0)) {
            udev_monitor_unref(monitor_);
            monitor_ = nullptr;
        }
    }
    return initialised;
}

HidDeviceRef HidapiBackend::refFor(const std::string& path)
{
    return refs_.try_emplace(path, refs_.size() + 1).first->second;
}

HidapiBackend::Unit* HidapiBackend::findUnit(HidDeviceRef device)
{
    auto it = std::find_if(units_.begin(), units_.end(), [&](const Unit& u) { return u.ref == device; });
    return it == units_.end() ? nullptr : &*it;
}

// Compares the matching units with those known: new paths are arrivals,
// paths that left the list are removals (a "remove" event lost to a full
// monitor queue is caught up here).
// A serial number as UTF-8 (hidapi gives it as a wide string); printable
// ASCII only, so it can key a file name and a line of text.
std::string narrowSerial(const wchar_t* serial)
{
    std::string out;
    for (; serial && *serial && out.size() < 64; ++serial)
        if (*serial >= 0x20 && *serial < 0x7F)
            out += static_cast<char>(*serial);
    return out;
}

std::string HidapiBackend::serialNumber(HidDeviceRef device) const
{
    return identity(device).serial;
}

HidDeviceIdentity HidapiBackend::identity(HidDeviceRef device) const
{
    for (const Unit& unit : units_)
        if (unit.ref == device)
            return unit.identity;
    return {};
}

std::string HidapiBackend::nodePath(HidDeviceRef device) const
{
    for (const Unit& unit : units_)
        if (unit.ref == device)
            return unit.path;
    return {};
}

void HidapiBackend::enumerate(bool again)
{
    std::set<std::string> present;
    std::map<std::string, HidDeviceIdentity> identities;
    hid_device_info* list = hid_enumerate(static_cast<unsigned short>(vendor_), static_cast<unsigned short>(product_));
    for (const hid_device_info* info = list; info; info = info->next) {
        // hid_enumerate matches vendor and product only; the release number is ours to check.
        if (info->path && info->release_number == release_) {
            present.insert(info->path);
            identities[info->path] = {toUtf8(info->product_string), narrowSerial(info->serial_number), info->release_number};
        }
    }
    hid_free_enumeration(list);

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
        const auto known = std::find_if(units_.begin(), units_.end(), [&](const Unit& u) { return u.path == path; });
        if (failed_.count(path))
            continue;
        if (known != units_.end()) {
            if (again && known->readFd < 0)
                arrived.push_back(known->ref);
            continue;
        }
        units_.push_back({path, refFor(path), -1, identities[path]});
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

void HidapiBackend::handleMonitorEvents()
{
    bool lostEvents = false;
    bool arrival = false;
    std::vector<std::string> removedNodes;
    for (;;) {
        errno = 0;
        udev_device* event = udev_monitor_receive_device(monitor_);
        if (!event) {
            lostEvents = errno == ENOBUFS;
            break;
        }
        const char* action = udev_device_get_action(event);
        const char* node = udev_device_get_devnode(event);
        const char* name = udev_device_get_sysname(event);
        if (action && std::strcmp(action, "add") == 0) {
            arrival = true;
        } else if (action && std::strcmp(action, "remove") == 0) {
            // hidapi names a unit by its node; a removal event may carry only the name.
            removedNodes.push_back(node ? node : std::string("/dev/") + (name ? name : ""));
        }
        udev_device_unref(event);
    }

    for (const std::string& node : removedNodes) {
        failed_.erase(node);
        auto it = std::find_if(units_.begin(), units_.end(), [&](const Unit& u) { return u.path == node; });
        if (it != units_.end())
            removeUnit(it->ref);
        if (stopping())
            return;
    }
    // One enumeration for all the arrivals of this turn.
    if (arrival || lostEvents)
        enumerate();
}

void HidapiBackend::removeUnit(HidDeviceRef device)
{
    auto it = std::find_if(units_.begin(), units_.end(), [&](const Unit& u) { return u.ref == device; });
    if (it == units_.end())
        return;
    if (it->readFd >= 0) {
        close(it->readFd); // read only on this thread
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

void HidapiBackend::unitFailed(HidDeviceRef device)
{
    if (const Unit* unit = findUnit(device))
        failed_.insert(unit->path);
    removeUnit(device);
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
    if (unit->readFd >= 0)
        return true;

    // hidapi opens the writer and checks that the node is a hidraw device;
    // the reader is a plain descriptor on the same node that poll() can wait on.
    const std::string& path = unit->path;
    hid_device* writer = hid_open_path(path.c_str());
    const int openErrno = errno;
    const int reader = writer ? ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    if (!writer || reader < 0) {
        const int err = writer ? errno : openErrno;
        // hidapi may have reset its error text while cleaning up ("Success").
        std::string detail = writer ? std::string() : toUtf8(hid_error(nullptr));
        if (detail.empty() || detail == "Success")
            detail = std::strerror(err);
        if (writer) {
            std::lock_guard lock(writeLock_);
            retired_.push_back(writer);
        }
        const bool denied = err == EACCES || err == EPERM || ::access(path.c_str(), R_OK | W_OK) != 0;
        if (denied)
            return fail("the unit is connected but this user may not open " + path);
        return fail("the unit is connected but " + path + " could not be opened (" + detail + ")");
    }

    unit->readFd = reader;
    std::lock_guard lock(writeLock_);
    writers_[device] = writer;
    return true;
}

void HidapiBackend::readUnit(HidDeviceRef device, short revents)
{
    const Unit* unit = findUnit(device);
    if (!unit)
        return;
    const int fd = unit->readFd;
    for (int taken = 0; taken < kReportsPerTurn && !stopping(); ++taken) {
        std::uint8_t report[kHidReportSize] = {};
        const ssize_t n = read(fd, report, sizeof report);
        if (n > 0) {
            // Short reports keep their real length so the transport can ignore them.
            if (onReport_)
                onReport_(reportContext_, 0, this, device, report, static_cast<long>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        const bool drained = n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        // A node that hangs up or reports an error once drained is a unit that went.
        if (!drained || (revents & (POLLERR | POLLHUP | POLLNVAL)))
            unitFailed(device);
        return;
    }
}

void HidapiBackend::run()
{
    if (!stopping())
        enumerate();
    std::vector<pollfd> fds;
    std::vector<HidDeviceRef> polled;
    while (!stopping()) {
        fds.assign({{stopFd_, POLLIN, 0}, {rematchFd_, POLLIN, 0}});
        if (monitor_)
            fds.push_back({udev_monitor_get_fd(monitor_), POLLIN, 0});
        const std::size_t firstUnit = fds.size();
        polled.clear();
        for (const Unit& unit : units_) {
            if (unit.readFd >= 0) {
                fds.push_back({unit.readFd, POLLIN, 0});
                polled.push_back(unit.ref);
            }
        }

        // No timeout: only a report, a udev event or stop() ends the wait.
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break; // no way left to wait; the unit can no longer be served
        }
        if (fds[0].revents || stopping())
            break;
        // Reports first, so what a unit sent before it went still arrives.
        for (std::size_t i = 0; i < polled.size() && !stopping(); ++i)
            if (fds[firstUnit + i].revents)
                readUnit(polled[i], fds[firstUnit + i].revents);
        if (monitor_ && (fds[2].revents & POLLNVAL)) {
            monitor_ = nullptr; // closed under us: stop watching rather than spin
        } else if (monitor_ && fds[2].revents && !stopping()) {
            handleMonitorEvents();
        }
        if (fds[1].revents && !stopping()) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t n = read(rematchFd_, &count, sizeof count);
            enumerate(true);
        }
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

// Emulated units for tests that run the hidapi backend, or the whole program,
// under umockdev: a USB unit with a hidraw node, its report-descriptor ioctls,
// and a script of the output reports the program must write and the input
// reports the unit answers, all built from C++ data.
//
// The process must run with umockdev's preload library (see
// UmockdevReexecUnderWrapper). Typical use:
//
//     UmockdevTestbed bed;
//     UmockdevUnit& unit = bed.addUnit();          // 0483:5703, release 200
//     UmockdevScript script;
//     script.expectFrame(request).answerFrame(reply, 5);
//     bed.play(unit, script);                      // starts at once
//     ... run the program against /dev/hidraw0 ...
//
// The pieces also exist as text (UmockdevUnitInfo::description(),
// UmockdevIoctlRecord(), UmockdevScript::text()) for use with umockdev-run.
//
// One test bed per process (it owns $UMOCKDEV_DIR, and the hidapi backend
// stays stopped once stopped), and one script per unit: umockdev keeps a
// single script runner per device node. A write that differs from the script ends
// the process with umockdev's "data mismatch" message, which shows both.
// Writes after the script's last step stay in the node (takeWritten reads
// them); once a few KiB have piled up there the program's writes block.
// The node is a stream, not a report queue: answers arrive as the program
// reads them, 64 bytes at a time.
#pragma once

#include "HidAccess.h"

#include <umockdev.h>

#include <linux/hidraw.h>
#include <linux/input.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <list>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

using UmockdevReport = std::array<std::uint8_t, kHidReportSize>;

// Report descriptor of the unit: one vendor-defined collection with a 64-byte
// input report and a 64-byte output report, no report IDs.
inline const std::vector<std::uint8_t>& UmockdevUnitReportDescriptor()
{
    static const std::vector<std::uint8_t> descriptor = {
        0x06, 0x00, 0xFF,       // Usage Page (vendor defined 0xFF00)
        0x09, 0x01,             // Usage (1)
        0xA1, 0x01,             // Collection (Application)
        0x09, 0x02,             //   Usage (2)
        0x15, 0x00,             //   Logical Minimum (0)
        0x26, 0xFF, 0x00,       //   Logical Maximum (255)
        0x75, 0x08,             //   Report Size (8)
        0x95, 0x40,             //   Report Count (64)
        0x81, 0x02,             //   Input (Data, Variable, Absolute)
        0x09, 0x03,             //   Usage (3)
        0x15, 0x00,             //   Logical Minimum (0)
        0x26, 0xFF, 0x00,       //   Logical Maximum (255)
        0x75, 0x08,             //   Report Size (8)
        0x95, 0x40,             //   Report Count (64)
        0x91, 0x02,             //   Output (Data, Variable, Absolute)
        0xC0,                   // End Collection
    };
    return descriptor;
}

inline std::string UmockdevHex(const void* data, std::size_t length)
{
    static const char digits[] = "0123456789ABCDEF";
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::string hex;
    for (std::size_t i = 0; i < length; ++i) {
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 0x0F];
    }
    return hex;
}

// What the emulated unit tells the host about itself.
struct UmockdevUnitInfo {
    std::uint16_t vendor = 0x0483;
    std::uint16_t product = 0x5703;
    std::uint16_t release = 0x00C8; // bcdDevice; hidapi reports it as the release number
    std::string productName = "Brindle test unit";
    // Of this process's own: a unit is locked by its serial number while a
    // program holds it, and tests run side by side.
    std::string serial = "UMOCK" + std::to_string(::getpid());

    // The device description (umockdev-record format) of the hidraw node
    // `index` and its parents: USB device, USB interface, HID device.
    std::string description(int index) const { return nodeDescription(index) + parentsDescription(index); }

    // The hidraw node alone; its parents must be in the test bed already.
    std::string nodeDescription(int index) const
    {
        char ids[64];
        std::snprintf(ids, sizeof ids, "0003:%04X:%04X.%04X", vendor, product, index + 1);
        const std::string node = "hidraw" + std::to_string(index);

        std::string text;
        text += "P: " + hidPath(index) + "/hidraw/" + node + "\n";
        text += "N: " + node + "\n";
        text += "E: DEVNAME=/dev/" + node + "\n";
        text += "E: SUBSYSTEM=hidraw\n";
        text += "E: MAJOR=247\n";
        text += "E: MINOR=" + std::to_string(index) + "\n";
        text += "A: dev=247:" + std::to_string(index) + "\n";
        // hidapi reads the HID device's uevent and descriptor through this link.
        text += std::string("L: device=../../../") + ids + "\n\n";
        return text;
    }

    // The USB device, its interface and the HID device of node `index`.
    std::string parentsDescription(int index) const
    {
        char ids[64];
        const std::string port = "1-" + std::to_string(index + 1);
        const std::string usb = usbPath(index);
        const std::string interface = usb + "/" + port + ":1.0";
        const std::string hid = hidPath(index);

        std::string text;
        std::snprintf(ids, sizeof ids, "0003:%08X:%08X", vendor, product);
        text += "P: " + hid + "\n";
        text += "E: SUBSYSTEM=hid\n";
        text += "E: DRIVER=hid-generic\n";
        text += std::string("E: HID_ID=") + ids + "\n";
        text += "E: HID_NAME=" + productName + "\n";
        text += "E: HID_PHYS=usb-0000:00:14.0-" + std::to_string(index + 1) + "/input0\n";
        text += "E: HID_UNIQ=" + serial + "\n";
        const auto& rd = UmockdevUnitReportDescriptor();
        text += "H: report_descriptor=" + UmockdevHex(rd.data(), rd.size()) + "\n\n";

        text += "P: " + interface + "\n";
        text += "E: SUBSYSTEM=usb\n";
        text += "E: DEVTYPE=usb_interface\n";
        text += "A: bInterfaceNumber=00\n";
        text += "A: bInterfaceClass=03\n\n";

        char hex4[8];
        text += "P: " + usb + "\n";
        text += "E: SUBSYSTEM=usb\n";
        text += "E: DEVTYPE=usb_device\n";
        std::snprintf(hex4, sizeof hex4, "%04x", vendor);
        text += std::string("A: idVendor=") + hex4 + "\n";
        std::snprintf(hex4, sizeof hex4, "%04x", product);
        text += std::string("A: idProduct=") + hex4 + "\n";
        std::snprintf(hex4, sizeof hex4, "%04x", release);
        text += std::string("A: bcdDevice=") + hex4 + "\n";
        text += "A: product=" + productName + "\n";
        text += "A: serial=" + serial + "\n";
        text += "A: busnum=1\n";
        text += "A: devnum=" + std::to_string(index + 2) + "\n\n";
        return text;
    }

    std::string usbPath(int index) const
    {
        return "/devices/pci0000:00/0000:00:14.0/usb1/1-" + std::to_string(index + 1);
    }
    std::string hidPath(int index) const
    {
        char ids[32];
        std::snprintf(ids, sizeof ids, "0003:%04X:%04X.%04X", vendor, product, index + 1);
        const std::string port = "1-" + std::to_string(index + 1);
        return usbPath(index) + "/" + port + ":1.0/" + ids;
    }
};

// The ioctl record for a hidraw node: the report descriptor and the raw info
// that hidapi and the kernel's hidraw users ask for.
inline std::string UmockdevIoctlRecord(const std::string& devnode, const UmockdevUnitInfo& info)
{
    const auto& rd = UmockdevUnitReportDescriptor();
    const int size = static_cast<int>(rd.size());
    hidraw_report_descriptor descriptor{};
    descriptor.size = static_cast<__u32>(rd.size());
    std::memcpy(descriptor.value, rd.data(), rd.size());
    hidraw_devinfo devinfo{};
    devinfo.bustype = BUS_USB;
    devinfo.vendor = static_cast<__s16>(info.vendor);
    devinfo.product = static_cast<__s16>(info.product);

    std::string text = "@DEV " + devnode + "\n";
    text += "HIDIOCGRDESCSIZE 0 " + UmockdevHex(&size, sizeof size) + "\n";
    text += "HIDIOCGRDESC 0 " + UmockdevHex(&descriptor, sizeof descriptor) + "\n";
    text += "HIDIOCGRAWINFO 0 " + UmockdevHex(&devinfo, sizeof devinfo) + "\n";
    return text;
}

// A conversation with the program in umockdev's script format: 'w' lines are
// what the program must write (each output report is a 65-byte write, report
// ID 0 first), 'r' lines what the unit answers after a delay in milliseconds.
class UmockdevScript {
public:
    static constexpr std::uint8_t kReportId = 0x00;
    static constexpr std::size_t kReportDataBytes = kHidReportSize - 1;

    // The program writes exactly this output report.
    UmockdevScript& expectReport(const UmockdevReport& report)
    {
        std::vector<std::uint8_t> write{kReportId};
        write.insert(write.end(), report.begin(), report.end());
        lines_.push_back({'w', 0, write});
        written_ = report;
        return *this;
    }

    // The program sends this frame: the reports the transport makes of it,
    // 63 data bytes each after the count, the tail of a short one keeping
    // what the previous report left there (zero before the first report).
    UmockdevScript& expectFrame(const std::vector<std::uint8_t>& frame)
    {
        for (std::size_t at = 0; at < frame.size(); at += kReportDataBytes) {
            const std::size_t count = std::min(kReportDataBytes, frame.size() - at);
            UmockdevReport report = written_;
            report[0] = static_cast<std::uint8_t>(count);
            std::copy_n(frame.begin() + static_cast<long>(at), count, report.begin() + 1);
            expectReport(report);
        }
        return *this;
    }

    // The unit answers this input report `delayMs` after the previous step.
    // A report whose first byte is 32 cannot follow a write at once: the
    // script format would lose a leading space, so it is joined to the
    // previous answer, which must then exist and come without delay.
    UmockdevScript& answerReport(const UmockdevReport& report, unsigned delayMs = 0)
    {
        if (report[0] == ' ') {
            if (lines_.empty() || lines_.back().op != 'r' || delayMs != 0)
                throw std::invalid_argument("an answer starting with byte 0x20 must follow another answer without delay");
            lines_.back().data.insert(lines_.back().data.end(), report.begin(), report.end());
            return *this;
        }
        lines_.push_back({'r', delayMs, {report.begin(), report.end()}});
        return *this;
    }

    // The unit answers a byte stream in reports of up to 63 bytes, the
    // first after `delayMs`, the others right after it.
    UmockdevScript& answerFrame(const std::vector<std::uint8_t>& bytes, unsigned delayMs = 0)
    {
        for (std::size_t at = 0; at < bytes.size(); at += kReportDataBytes) {
            const std::size_t count = std::min(kReportDataBytes, bytes.size() - at);
            UmockdevReport report{};
            report[0] = static_cast<std::uint8_t>(count);
            std::copy_n(bytes.begin() + static_cast<long>(at), count, report.begin() + 1);
            answerReport(report, at == 0 ? delayMs : 0);
        }
        return *this;
    }

    std::string text() const
    {
        std::string out;
        for (const Line& line : lines_)
            out += std::string(1, line.op) + " " + std::to_string(line.delayMs) + " " + escape(line.data) + "\n";
        return out;
    }

    // Bytes below 32 become '^' and the byte plus 64; '^' itself becomes "^`".
    static std::string escape(const std::vector<std::uint8_t>& data)
    {
        std::string out;
        for (std::uint8_t b : data) {
            if (b < 32) {
                out += '^';
                out += static_cast<char>(b + 64);
            } else if (b == '^') {
                out += "^`";
            } else {
                out += static_cast<char>(b);
            }
        }
        return out;
    }

private:
    struct Line {
        char op;
        unsigned delayMs;
        std::vector<std::uint8_t> data;
    };
    std::vector<Line> lines_;
    UmockdevReport written_{}; // the transport's reused output report, as the script expects it
};

// One emulated unit of a test bed.
struct UmockdevUnit {
    UmockdevUnitInfo info;
    std::string devnode; // /dev/hidrawN as the program sees it
    std::string usbPath; // sysfs path of the USB device
    std::string nodePath; // sysfs path of the hidraw node
    int hostFd = -1;     // the unit's end of the node (a pty master)
    // Just before the node's "add" event went out (umockdev sends it as it adds the node).
    std::chrono::steady_clock::time_point announced;
};

// Whether umockdev's preload library is loaded into this process.
inline bool UmockdevPreloadActive()
{
    void* preload = dlopen("libumockdev-preload.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (preload)
        dlclose(preload);
    return preload != nullptr;
}

// A umockdev test bed holding emulated units. The process must run with the
// preload library active.
class UmockdevTestbed {
public:
    UmockdevTestbed()
    {
        if (!UmockdevPreloadActive())
            throw std::runtime_error("umockdev's preload library is not active (run under umockdev-wrapper)");
        bed_ = umockdev_testbed_new();
    }
    ~UmockdevTestbed() { g_object_unref(bed_); }
    UmockdevTestbed(const UmockdevTestbed&) = delete;
    UmockdevTestbed& operator=(const UmockdevTestbed&) = delete;

    UMockdevTestbed* get() const { return bed_; }
    std::string rootDir() const
    {
        gchar* dir = umockdev_testbed_get_root_dir(bed_);
        std::string root(dir);
        g_free(dir);
        return root;
    }

    // Adds a unit whose hidraw node is /dev/hidrawN (N counts the units
    // added). withIoctls = false leaves the report-descriptor ioctls
    // unanswered, as for a node that is not a hidraw device.
    UmockdevUnit& addUnit(const UmockdevUnitInfo& info = {}, bool withIoctls = true)
    {
        const int index = static_cast<int>(units_.size());
        UmockdevUnit unit;
        unit.info = info;
        unit.devnode = "/dev/hidraw" + std::to_string(index);
        unit.usbPath = "/sys" + info.usbPath(index);
        unit.nodePath = "/sys" + info.hidPath(index) + "/hidraw/hidraw" + std::to_string(index);

        // The parents and the node's ioctls first: umockdev sends the node's
        // "add" event as it adds the node, and a program that acts on it at
        // once must find the unit complete, as udev's event promises.
        GError* error = nullptr;
        if (!umockdev_testbed_add_from_string(bed_, info.parentsDescription(index).c_str(), &error))
            fail("cannot add the unit's USB and HID devices", error);
        if (withIoctls) {
            const std::string record = writeFile("ioctl-hidraw" + std::to_string(index),
                                                  UmockdevIoctlRecord(unit.devnode, info));
            if (!umockdev_testbed_load_ioctl(bed_, unit.devnode.c_str(), record.c_str(), &error))
                fail("cannot load the ioctl record", error);
        }
        unit.announced = std::chrono::steady_clock::now();
        if (!umockdev_testbed_add_from_string(bed_, info.nodeDescription(index).c_str(), &error))
            fail("cannot add the unit's hidraw node", error);

        // umockdev leaves signal characters and flow control on; a unit's
        // reports are binary, so the line must pass every byte unchanged.
        unit.hostFd = umockdev_testbed_get_dev_fd(bed_, unit.devnode.c_str());
        if (unit.hostFd < 0)
            throw std::runtime_error("umockdev made no stream node for " + unit.devnode);
        termios raw{};
        tcgetattr(unit.hostFd, &raw);
        cfmakeraw(&raw);
        tcsetattr(unit.hostFd, TCSANOW, &raw);

        units_.push_back(unit);
        return units_.back();
    }

    // Starts the unit's side of the conversation at once.
    void play(const UmockdevUnit& unit, const UmockdevScript& script)
    {
        const std::string path = writeFile("script-" + unit.devnode.substr(5), script.text());
        GError* error = nullptr;
        if (!umockdev_testbed_load_script(bed_, unit.devnode.c_str(), path.c_str(), &error))
            fail("cannot load the script", error);
    }

    // Unplugs the unit: the node's "remove" event, then the unit leaves
    // sysfs and the enumeration; its open node stays readable (nothing more
    // arrives). The event goes first because umockdev reads what it carries
    // from sysfs.
    void unplug(const UmockdevUnit& unit)
    {
        umockdev_testbed_uevent(bed_, unit.nodePath.c_str(), "remove");
        umockdev_testbed_remove_device(bed_, unit.nodePath.c_str());
        umockdev_testbed_remove_device(bed_, unit.usbPath.c_str());
    }

    // Cuts the unit's end of the node: reads of the open node fail, as on
    // hidraw when the unit is pulled. Not while a script is playing.
    void hangUp(const UmockdevUnit& unit)
    {
        const int fresh = posix_openpt(O_RDWR | O_NOCTTY);
        if (fresh < 0)
            throw std::runtime_error(std::string("posix_openpt: ") + std::strerror(errno));
        // The test bed closes hostFd when it ends, so the number stays taken
        // by a pty nobody opened; replacing it closes the unit's end.
        dup2(fresh, unit.hostFd);
        close(fresh);
    }

    // Bytes the program wrote that no script took, waiting up to `waitMs`
    // for the first. Not while a script is playing.
    static std::vector<std::uint8_t> takeWritten(const UmockdevUnit& unit, int waitMs = 0)
    {
        std::vector<std::uint8_t> bytes;
        pollfd p{unit.hostFd, POLLIN, 0};
        while (poll(&p, 1, bytes.empty() ? waitMs : 0) > 0 && (p.revents & POLLIN)) {
            std::uint8_t buffer[256];
            const ssize_t n = read(unit.hostFd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            bytes.insert(bytes.end(), buffer, buffer + n);
        }
        return bytes;
    }

private:
    [[noreturn]] static void fail(const std::string& what, GError* error)
    {
        std::string message = what + ": " + (error ? error->message : "unknown error");
        if (error)
            g_error_free(error);
        throw std::runtime_error(message);
    }

    std::string writeFile(const std::string& name, const std::string& contents)
    {
        const std::string path = rootDir() + "/" + name;
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    UMockdevTestbed* bed_ = nullptr;
    std::list<UmockdevUnit> units_; // stable addresses for the references handed out
};

// Runs this program again under umockdev-wrapper unless the preload library
// is already active. `wrapper` is the path of umockdev-wrapper. Returns only
// when already under umockdev (or when the exec failed, with a message).
inline void UmockdevReexecUnderWrapper(int argc, char** argv, const char* wrapper)
{
    if (UmockdevPreloadActive() || !wrapper || !*wrapper)
        return;
    // The wrapper is a script that execs the program through env, so the
    // program is named by its real path, not /proc/self/exe.
    static char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        std::fprintf(stderr, "cannot find this program's path: %s\n", std::strerror(errno));
        return;
    }
    self[length] = '\0';
    std::vector<char*> args;
    args.push_back(const_cast<char*>(wrapper));
    args.push_back(self);
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    execv(wrapper, args.data());
    std::fprintf(stderr, "cannot run %s: %s\n", wrapper, std::strerror(errno));
}

// The same, with the wrapper named by $BRINDLE_UMOCKDEV_WRAPPER if set, else
// by the path the build found (the BRINDLE_UMOCKDEV_WRAPPER definition).
inline void UmockdevReexecUnderWrapper(int argc, char** argv)
{
#ifdef BRINDLE_UMOCKDEV_WRAPPER
    const char* builtIn = BRINDLE_UMOCKDEV_WRAPPER;
#else
    const char* builtIn = nullptr;
#endif
    const char* wrapper = std::getenv("BRINDLE_UMOCKDEV_WRAPPER");
    UmockdevReexecUnderWrapper(argc, argv, wrapper && *wrapper ? wrapper : builtIn);
}

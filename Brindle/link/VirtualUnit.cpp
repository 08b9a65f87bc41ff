/*
 * Plays the HID unit in memory, so the host code can run without hardware. Output reports enter
 * through setOutputReport, which joins their data bytes into a stream; reassemble cuts checked
 * frames from it and handleFrame changes the slots and queues the answers. Those answers, together
 * with arrivals and removals, wait in time-ordered queues that run delivers to the registered
 * callbacks on the thread that called it. Callbacks should be registered before open, which starts
 * the timetable, and a unit has to be opened with openDevice before reports pass in either
 * direction. The settings add faults such as dropped replies, withheld acknowledgements and timed
 * unplugging.
 */
#include "VirtualUnit.h"

#include "CRC.h"
#include "Commands.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The identity the unit answers matching with.
constexpr long kVendor = 0x0483;
// Vendor, product and release must equal what OpenHidDevice passes to setDeviceMatching. If one
// differs, matches() is false and run() drops the arrival without calling the host.
constexpr long kProduct = 0x5703;
constexpr long kRelease = 200;

constexpr int kSlots = 10;
constexpr std::size_t kNameBytes = 10;
// One upload frame carries one byte for each of the 512 words of a slot, so a word takes as many
// frames as it has bytes to fill.
constexpr std::size_t kPlaneBytes = 512;
// Byte 0 of a 64-byte report holds the count, which leaves 63 for data. The type is that of a
// report byte, as std::min needs both arguments alike.
constexpr std::uint8_t kReportDataBytes = 63;
// Progress runs from 0 to 199. The last value travels behind the name lists, so a host that sees
// 199 has already been sent the names.
constexpr int kLastProgress = 199;


// What the slots hold when the unit starts (at most 10 bytes each).
constexpr const char* kStartIrNames[kSlots] = {
    "clean", "greenback", "v30 4x12", "blue 2x12", "open 1x12",
    "closed 412", "bass 8x10", "tweed 1x12", "room mic", "ribbon 121",
};
constexpr const char* kStartAmpNames[kSlots] = {
    "warm drive", "crunch", "clean jazz", "edge", "hot lead",
    "high gain", "bright", "glassy", "thick lead", "bass amp",
};

// A name that fills all 10 bytes, such as "warm drive", has no terminator, so readers must go by
// the fixed length. Bytes behind a shorter name stay as a new slot has them.
std::array<VirtualSlot, kSlots> startingSlots(const char* const (&names)[kSlots])
{
    std::array<VirtualSlot, kSlots> slots{};
    for (int i = 0; i < kSlots; ++i) {
        const std::string_view name(names[i]);
        std::copy_n(name.begin(), std::min(name.size(), kNameBytes), slots[i].name.begin());
    }
    return slots;
}

// A complete frame around `payload`: heads, length, payload, check.
std::vector<std::uint8_t> makeFrame(const std::vector<std::uint8_t>& payload, bool wrongCheck)
{
    // The length goes out low byte first but the check high byte first, and reassemble reads them
    // the same way. A name list of 101 payload bytes has the length bytes 65 00 in hex and makes a
    // frame of 107 bytes.
    const auto n = static_cast<std::uint16_t>(payload.size());
    std::vector<std::uint8_t> frame;
    frame.reserve(payload.size() + 6);  // heads, length, payload, check
    frame.push_back(kFrameHead1);
    frame.push_back(kFrameHead2);
    frame.push_back(static_cast<std::uint8_t>(n & 0xFF));
    frame.push_back(static_cast<std::uint8_t>(n >> 8));
    frame.insert(frame.end(), payload.begin(), payload.end());
    // The check covers the two length bytes and the payload, not the heads, hence the offset of 2
    // and the count n + 2. Flipping all the low bits below guarantees a value that differs from
    // the right one.
    std::uint16_t check = crc16_Count(frame.data() + 2, n + 2);
    if (wrongCheck)
        check ^= 0x00FF;
    frame.push_back(static_cast<std::uint8_t>(check >> 8));
    frame.push_back(static_cast<std::uint8_t>(check & 0xFF));
    return frame;
}

// The whole text has to be a number: "12x", "-1", "+5", an empty text and a value too large for
// int are all refused. *out may have been overwritten even when the result is false.
bool parseNumber(std::string_view text, int* out)
{
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, *out);
    return ec == std::errc() && at == end && *out >= 0;
}

bool parseFlag(std::string_view text, bool* out)
{
    if (text == "1" || text == "true" || text == "on") {
        *out = true;
        return true;
    }
    if (text == "0" || text == "false" || text == "off") {
        *out = false;
        return true;
    }
    return false;
}

// A piece of the settings as an error message shows it: every byte outside
// printable ASCII as '?', so the message cannot steer the terminal.
std::string shown(std::string_view text)
{
    std::string out(text);
    // The two comparisons work whether char is signed or not: a byte above 0x7F is either negative
    // and below 0x20, or above 0x7E.
    for (char& c : out)
        if (c < 0x20 || c > 0x7E)
            c = '?';
    return out;
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

// Reads comma-separated key=value items, so a value cannot contain a comma. Blank items are
// skipped and a repeated key takes its last value. The first bad item ends the parse with no
// settings at all, and `error` may be null.
std::optional<VirtualUnitSettings> VirtualUnitSettings::parse(std::string_view text, std::string* error)
{
    VirtualUnitSettings s;
    auto fail = [&](std::string why) -> std::optional<VirtualUnitSettings> {
        if (error)
            *error = std::move(why);
        return std::nullopt;
    };
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = trim(text.substr(0, comma));
        // Moves past the comma before the item is looked at, so each `continue` below goes on with
        // the next item. The item stays valid, since it views the caller's characters and not
        // `text` itself.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (item.empty())
            continue;
        // Splits at the first '=', so a file name given to state may itself contain one.
        const std::size_t eq = item.find('=');
        if (eq == std::string_view::npos)
            return fail("'" + shown(item) + "' is not key=value");
        const std::string key(trim(item.substr(0, eq)));
        const std::string_view value = trim(item.substr(eq + 1));
        if (key == "state") {
            if (value.empty())
                return fail("state needs a file name");
            s.stateFile = std::string(value);
            continue;
        }
        if (key == "serial") {
            const bool printable = std::all_of(value.begin(), value.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
            if (value.empty() || value.size() > 64 || !printable)
                return fail("bad value '" + shown(value) + "' for serial (use 1 to 64 printable ASCII characters)");
            s.serial = std::string(value);
            continue;
        }

        // Both lookups point straight into `s`, and a key is found in one of them at most. A new
        // on/off or number setting needs an entry here; a key in neither is reported as unknown.
        bool* flag = key == "absent"        ? &s.absent
                     : key == "unopenable"  ? &s.unopenable
                     : key == "second_unit" ? &s.secondUnit
                     : key == "link"        ? &s.linkModel
                     : key == "no_amp_names" ? &s.withholdAmpNames
                     : key == "stuck_names" ? &s.stuckNames
                                            : nullptr;
        int* number = key == "attach_after_ms"     ? &s.attachAfterMs
                      : key == "withhold_ack_from" ? &s.withholdAckFrom
                      : key == "corrupt_reply"     ? &s.corruptReply
                      : key == "drop_reply"        ? &s.dropReply
                      : key == "unplug_after"      ? &s.unplugAfterFrames
                      : key == "unplug_after_ms"   ? &s.unplugAfterMs
                      : key == "replug_after_ms"   ? &s.replugAfterMs
                      : key == "frame_ms"          ? &s.frameDelayMs
                      : key == "loading_ms"        ? &s.loadingMs
                                                   : nullptr;
        if (flag) {
            if (!parseFlag(value, flag))
                return fail("bad value '" + shown(value) + "' for " + key + " (use 0 or 1)");
        } else if (number) {
            if (!parseNumber(value, number))
                return fail("bad value '" + shown(value) + "' for " + key + " (use a whole number, 0 or more)");
        } else {
            return fail("unknown key '" + shown(key) + "'");
        }
    }
    return s;
}

// All state sits under one mutex. The device thread sleeps on `wake` until
// the next timed event is due or something new is queued (`wakeups` moves);
// the host's callbacks are always called with the mutex released.
struct VirtualUnit::State {
    // Replug is an arrival that outlives the unit's removal (which cancels
    // pending arrivals) and comes with the slots as at start. Rematch reports
    // a unit attached and not opened once more; its slots are read from its
    // state file again, as the program that held it left them.
    enum class EventKind { Arrive, Remove, Unplug, Replug, Rematch };
    struct Event {
        Clock::time_point due;
        EventKind kind;
        int unit; // 0 the held unit, 1 the second
    };
    struct Outgoing {
        Clock::time_point due;
        std::array<std::uint8_t, kHidReportSize> report;
    };
    struct Unit {
        bool attached = false; // arrival reported and not removed since
        // Set by openDevice and reset by detach, so a unit that comes back has to be opened again
        // before it gets or takes reports.
        bool opened = false;
    };

    mutable std::mutex lock;
    std::condition_variable wake;
    mutable std::condition_variable framesChanged;
    // Compared by run() with the value it saw before sleeping. This tells a real change from a
    // spurious wakeup without having to look at what was queued.
    std::uint64_t wakeups = 0;
    bool stopRequested = false;

    VirtualUnitSettings settings;
    // While this is false, matches() accepts the unit whatever the three values below hold.
    bool matchingSet = false;
    long matchVendor = 0, matchProduct = 0, matchRelease = 0;
    HidDeviceCallback onMatch = nullptr;
    void* matchContext = nullptr;
    HidDeviceCallback onRemove = nullptr;
    void* removeContext = nullptr;
    HidReportCallback onReport = nullptr;
    void* reportContext = nullptr;
    bool opened = false; // open() was called
    std::string logPath;

    Unit units[2];
    std::vector<Event> events;      // ordered by due time, ties in arrival order
    std::deque<Outgoing> outgoing;  // input reports of the held unit, due times non-decreasing
    // Starts at the clock's epoch, so the first report is not held back by the spacing of the link
    // model.
    Clock::time_point lastDelivered{};
    Clock::time_point busyUntil{};  // when the unit has finished handling its last frame

    std::vector<std::uint8_t> stream; // output bytes not yet part of a frame
    // Frames, reports and the counters below go on across an unplug and replug. Settings that name
    // the Nth frame or reply therefore count over the life of the object, not from the latest
    // arrival.
    std::vector<std::vector<std::uint8_t>> frames;
    std::vector<std::array<std::uint8_t, kHidReportSize>> reports;
    int uploadFrames = 0; // upload frames accepted
    bool unpluggedAfterFrames = false; // unplug_after has taken the unit off once
    int replies = 0;      // reply frames produced
    std::array<VirtualSlot, kSlots> ir = startingSlots(kStartIrNames);
    std::array<VirtualSlot, kSlots> amp = startingSlots(kStartAmpNames);

    // The slots of a unit just plugged in: as at start, then as its state file holds them.
    void freshSlots()
    {
        ir = startingSlots(kStartIrNames);
        amp = startingSlots(kStartAmpNames);
        // A unit just plugged in has no earlier frame to finish, so its first answer waits for the
        // frame delay alone.
        busyUntil = {};
        loadState();
    }

    static HidDeviceRef ref(int unit) { return unit == 0 ? kHeldUnit : kSecondUnit; }
    static int index(HidDeviceRef device)
    {
        return device == kHeldUnit ? 0 : device == kSecondUnit ? 1 : -1;
    }

    // To be called with the mutex held, like the other members that change the queues. A change
    // that skipped this would go unseen until run() woke for another reason.
    void notify()
    {
        ++wakeups;
        wake.notify_all();
    }

    // Inserts behind events with the same due time, so ties keep their order of scheduling. open()
    // relies on this when both units arrive at once: the held unit is reported first.
    void schedule(Clock::time_point due, EventKind kind, int unit)
    {
        auto at = std::upper_bound(events.begin(), events.end(), due,
                                   [](Clock::time_point t, const Event& e) { return t < e.due; });
        events.insert(at, Event{due, kind, unit});
        notify();
    }

    bool arrivalPending(int unit) const
    {
        return std::any_of(events.begin(), events.end(),
                           [&](const Event& e) { return e.kind == EventKind::Arrive && e.unit == unit; });
    }

    // Checked when an arrival falls due, not when it is scheduled. An arrival that does not match
    // at that moment is dropped and not tried again.
    bool matches() const
    {
        return !matchingSet || (matchVendor == kVendor && matchProduct == kProduct && matchRelease == kRelease);
    }

    // Takes a unit off the bus. True when the host had been told of its
    // arrival and so must now be told of its removal.
    bool detach(int unit)
    {
        // A timed unplug goes together with the pending arrivals, since the unit is already off.
        // Remove events stay, because the host still has to hear of them.
        std::erase_if(events, [&](const Event& e) {
            return e.unit == unit && (e.kind == EventKind::Arrive || e.kind == EventKind::Unplug);
        });
        const bool wasAttached = units[unit].attached;
        units[unit] = Unit{};
        // Only the held unit has queues. Replies not yet delivered and a half-received frame are
        // lost with it, so they cannot run into the data of the next arrival.
        if (unit == 0) {
            outgoing.clear();
            stream.clear();
        }
        notify();
        return wasAttached;
    }

    // Cuts `bytes` into input reports of up to 63 data bytes, due at `due`.
    void enqueue(const std::vector<std::uint8_t>& bytes, Clock::time_point due)
    {
        for (std::size_t at = 0; at < bytes.size(); at += kReportDataBytes) {
            const std::size_t chunk = std::min<std::size_t>(kReportDataBytes, bytes.size() - at);
            // A report is never due before the one queued ahead of it, because run() looks at the
            // front alone. With the last one due at 120 ms, a batch meant for 110 ms also becomes
            // due at 120 ms, and the byte order holds.
            Outgoing out{outgoing.empty() ? due : std::max(due, outgoing.back().due), {}};
            out.report[0] = static_cast<std::uint8_t>(chunk);
            std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), chunk, out.report.begin() + 1);
            outgoing.push_back(out);
        }
        notify();
    }

    // Appends one reply frame to `batch`, unless the drop knob takes it; the
    // corrupt knob spoils its check.
    void reply(std::vector<std::uint8_t>* batch, const std::vector<std::uint8_t>& payload)
    {
        // Counts dropped and spoiled replies too, so both settings number the replies from 1 in
        // the order they are produced. With either setting at 0 no reply is hit.
        ++replies;
        if (replies == settings.dropReply)
            return;
        const std::vector<std::uint8_t> frame = makeFrame(payload, replies == settings.corruptReply);
        batch->insert(batch->end(), frame.begin(), frame.end());
    }

    std::vector<std::uint8_t> nameList(std::uint8_t command, const std::array<VirtualSlot, kSlots>& slots) const
    {
        std::vector<std::uint8_t> payload{command};
        for (const VirtualSlot& slot : slots)
            payload.insert(payload.end(), slot.name.begin(), slot.name.end());
        return payload;
    }

    // Queues the whole answer at once: 199 progress frames spread over the loading time, then the
    // names and the last progress value. A full answer is 202 replies. If it is the first thing
    // asked of the unit, the IR names are reply 200 and the amp names 201, the numbers to give
    // drop_reply or corrupt_reply.
    void answerNameRequest(Clock::time_point start)
    {
        // Microseconds keep the steps apart when the loading time is short, and the 64-bit factor
        // keeps the product from overflowing int. With loading_ms=1990 the spread is 1,990,000, so
        // step k is due k times 10 ms after the start.
        const auto spread = std::chrono::microseconds(std::int64_t(settings.loadingMs) * 1000);
        for (int k = 0; k < kLastProgress; ++k) {
            std::vector<std::uint8_t> batch;
            reply(&batch, {kCmdProgress, static_cast<std::uint8_t>(k)});
            enqueue(batch, start + spread * k / kLastProgress);
        }
        // The last frames share one batch and are packed without gaps: 107 + 107 + 8 = 222 bytes
        // give reports of 63, 63, 63 and 33 data bytes. A frame can therefore begin in the middle
        // of a report.
        std::vector<std::uint8_t> batch;
        reply(&batch, nameList(kCmdIrNames, ir));
        if (!settings.withholdAmpNames)
            reply(&batch, nameList(kCmdAmpNames, amp));
        reply(&batch, {kCmdProgress, static_cast<std::uint8_t>(kLastProgress)});
        enqueue(batch, start + spread);
    }

    // One upload frame [cmd, row, step, ...]: steps 1..planes carry a byte
    // plane of the 512 words, most significant first; step planes + 1 the name.
    void upload(const std::vector<std::uint8_t>& frame, std::array<VirtualSlot, kSlots>& slots, int planes,
                Clock::time_point answerAt)
    {
        // The subtraction relies on reassemble having passed on a complete frame. Payload byte 1
        // is the row; a row out of range or a payload too short for its step is ignored, with no
        // acknowledgement and no count.
        const std::size_t n = frame.size() - kFrameOverhead;
        const std::uint8_t* p = frame.data() + 4;
        if (n < 3 || p[1] >= kSlots)
            return;
        VirtualSlot& slot = slots[p[1]];
        const int step = p[2];
        if (step >= 1 && step <= planes && n >= 3 + kPlaneBytes) {
            // For an IR slot with 3 planes, step 1 shifts by 16, step 2 by 8 and step 3 by 0. Step
            // 2 keeps the mask 0xFFFF00FF, so the other planes survive and the steps may come in
            // any order or be repeated. The top byte of an IR word is left alone.
            const int shift = 8 * (planes - step);
            const std::uint32_t keep = ~(std::uint32_t{0xFF} << shift);
            for (std::size_t k = 0; k < kPlaneBytes; ++k)
                slot.words[k] = (slot.words[k] & keep) | (std::uint32_t{p[3 + k]} << shift);
            ++slot.dataFramesReceived;
        } else if (step == planes + 1 && n >= 3 + kNameBytes) {
            // With stuck names the upload is still marked as received and acknowledged, so the
            // host can find out only by asking for the names again.
            if (!settings.stuckNames)
                std::copy_n(p + 3, kNameBytes, slot.name.begin());
            slot.nameReceived = true;
        } else {
            return;
        }
        slot.cleared = false;
        ++uploadFrames;
        // The data has been stored by now; just the answer is missing. With withhold_ack_from=3,
        // uploads 1 and 2 are acknowledged and none from the third on.
        if (settings.withholdAckFrom > 0 && uploadFrames >= settings.withholdAckFrom)
            return;
        std::vector<std::uint8_t> batch;
        // The acknowledgement repeats the command and the step but not the row, so the host has to
        // know which slot it was sending.
        reply(&batch, {p[0], p[2]});
        enqueue(batch, answerAt);
    }

    // The state file: a line per slot, "IR 3 <name, 20 hex digits> <512 words,
    // 8 hex digits each> <cleared 0|1>". Lines that do not read so are skipped.
    void loadState()
    {
        if (settings.stateFile.empty())
            return;
        std::FILE* file = std::fopen(settings.stateFile.c_str(), "r");
        if (!file)
            return;
        // A valid line has about 4,125 characters, so it fits in one read with room to spare.
        char line[8192];
        while (std::fgets(line, sizeof line, file)) {
            const std::string_view text(line);
            const std::size_t kindEnd = text.find(' ');
            if (kindEnd == std::string_view::npos)
                continue;
            const std::string_view kind = text.substr(0, kindEnd);
            auto* slots = kind == "IR" ? &ir : kind == "AMP" ? &amp : nullptr;
            std::string_view rest = text.substr(kindEnd + 1);
            int row = -1;
            const std::size_t rowEnd = rest.find(' ');
            if (!slots || rowEnd == std::string_view::npos || !parseNumber(rest.substr(0, rowEnd), &row) || row >= kSlots)
                continue;
            rest = rest.substr(rowEnd + 1);
            constexpr std::size_t nameDigits = 2 * kNameBytes, wordDigits = 8 * 512;
            // The last 2 are the space and the cleared digit: 20 + 1 + 4096 + 2 = 4119 characters
            // at least. This check keeps the fixed offsets below inside the line.
            if (rest.size() < nameDigits + 1 + wordDigits + 2)
                continue;
            // Filled aside and copied over once every digit group has been read, so a damaged line
            // cannot leave a slot half changed.
            VirtualSlot slot;
            bool ok = true;
            auto hex = [&](std::string_view digits, std::uint32_t* out) {
                auto [at, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), *out, 16);
                ok = ok && ec == std::errc() && at == digits.data() + digits.size();
            };
            for (std::size_t i = 0; i < kNameBytes; ++i) {
                std::uint32_t byte = 0;
                hex(rest.substr(2 * i, 2), &byte);
                slot.name[i] = static_cast<std::uint8_t>(byte);
            }
            for (std::size_t k = 0; k < 512; ++k)
                hex(rest.substr(nameDigits + 1 + 8 * k, 8), &slot.words[k]);
            slot.cleared = rest[nameDigits + 1 + wordDigits + 1] == '1';
            if (ok)
                (*slots)[static_cast<std::size_t>(row)] = slot;
        }
        std::fclose(file);
    }

    void saveState() const
    {
        if (settings.stateFile.empty())
            return;
        // Written beside the real file and renamed over it, so another program that reads the
        // state finds the old file or the new one and not a partly written one. If the flush
        // fails, the old file stays.
        const std::string temporary = settings.stateFile + ".tmp";
        std::FILE* file = std::fopen(temporary.c_str(), "w");
        if (!file)
            return;
        for (const auto* slots : {&ir, &amp}) {
            for (int row = 0; row < kSlots; ++row) {
                const VirtualSlot& slot = (*slots)[static_cast<std::size_t>(row)];
                std::fprintf(file, "%s %d ", slots == &ir ? "IR" : "AMP", row);
                for (std::uint8_t byte : slot.name)
                    std::fprintf(file, "%02x", byte);
                std::fputc(' ', file);
                for (std::uint32_t word : slot.words)
                    std::fprintf(file, "%08x", word);
                std::fprintf(file, " %d\n", slot.cleared ? 1 : 0);
            }
        }
        const bool written = std::fflush(file) == 0;
        std::fclose(file);
        if (written)
            std::rename(temporary.c_str(), settings.stateFile.c_str());
    }

    void log(const std::vector<std::uint8_t>& frame) const
    {
        // The path is taken from the environment in open(), so frames that come before that are
        // not logged. Opening and closing for each frame lets another program follow the log while
        // this one runs.
        if (logPath.empty())
            return;
        if (std::FILE* file = std::fopen(logPath.c_str(), "a")) {
            for (std::uint8_t byte : frame)
                std::fprintf(file, "%02x", byte);
            std::fputc('\n', file);
            std::fclose(file);
        }
    }

    // Takes the frame by value because unplugging at the end clears the stream it came from.
    // Frames with an unknown command or an empty payload change no slot but are recorded and
    // counted like the rest.
    void handleFrame(std::vector<std::uint8_t> frame)
    {
        log(frame);
        const auto now = Clock::now();
        // Frames are handled one after another. With frame_ms=5, two frames that both arrive at
        // 100 ms are answered at 105 and 110 ms.
        const auto answerAt = std::max(now, busyUntil) + std::chrono::milliseconds(settings.frameDelayMs);
        busyUntil = answerAt;

        const std::size_t n = frame.size() - kFrameOverhead;
        const std::uint8_t command = n > 0 ? frame[4] : 0;
        if (n > 0) {
            if (command == kCmdSlotNames)
                answerNameRequest(answerAt);
            else if (command == kCmdIrUpload)
                upload(frame, ir, 3, answerAt);
            else if (command == kCmdAmpUpload)
                upload(frame, amp, 4, answerAt);
            else if (command == kCmdClearIr && n >= 2 && frame[5] < kSlots && !settings.stuckNames) {
                ir[frame[5]] = VirtualSlot{};
                ir[frame[5]].cleared = true;
            }
            if (command == kCmdIrUpload || command == kCmdAmpUpload || command == kCmdClearIr)
                saveState();
        }

        frames.push_back(std::move(frame));
        framesChanged.notify_all();
        // `frames` keeps growing, so without the flag a unit plugged in again would be taken off
        // at its next frame. detach stands last since it acts as well as tests. The removal is
        // queued, so the host hears of it from run() and not in the middle of its own write.
        if (settings.unplugAfterFrames > 0 && !unpluggedAfterFrames
            && frames.size() >= static_cast<std::size_t>(settings.unplugAfterFrames) && units[0].attached && detach(0)) {
            unpluggedAfterFrames = true;
            schedule(Clock::now(), EventKind::Remove, 0);
        }
    }

    // Takes every complete, well-checked frame off the front of `stream`;
    // a bad head, length or check drops one byte and the search starts again.
    void reassemble()
    {
        std::size_t pos = 0;
        // Attachment has to be tested before the sizes: handleFrame may have detached the unit and
        // emptied the stream, and then size minus `pos` would wrap around.
        while (units[0].attached) {
            const std::size_t avail = stream.size() - pos;
            if (avail == 0)
                break;
            if (stream[pos] != kFrameHead1) {
                ++pos;
                continue;
            }
            // Each `break` for too few bytes leaves the beginning of a frame in the stream, and
            // the next report completes it. An upload of 515 payload bytes makes a frame of 521
            // and needs nine reports.
            if (avail < 2)
                break;
            if (stream[pos + 1] != kFrameHead2) {
                ++pos;
                continue;
            }
            if (avail < 4)
                break;
            const std::size_t n = stream[pos + 2] | (stream[pos + 3] << 8);
            // Without this limit a false head followed by a large length would hold up the search
            // until that many bytes had come in.
            if (n > kMaxPayloadSize) {
                ++pos;
                continue;
            }
            if (avail < n + kFrameOverhead)
                break;
            const std::uint16_t check = static_cast<std::uint16_t>(stream[pos + 4 + n] << 8 | stream[pos + 5 + n]);
            // Just one byte is dropped on a wrong check, since a real frame may begin inside what
            // looked like this one.
            if (check != crc16_Count(stream.data() + pos + 2, static_cast<std::int32_t>(n + 2))) {
                ++pos;
                continue;
            }
            const auto begin = stream.begin() + static_cast<std::ptrdiff_t>(pos);
            std::vector<std::uint8_t> frame(begin, begin + static_cast<std::ptrdiff_t>(n + kFrameOverhead));
            pos += n + kFrameOverhead;
            handleFrame(std::move(frame));
        }
        // After an unplug the stream is empty while `pos` still counts the bytes taken, so erasing
        // up to `pos` would run past its end.
        if (!units[0].attached)
            stream.clear();
        else
            stream.erase(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(pos));
    }
};

VirtualUnit::VirtualUnit() : d(std::make_unique<State>()) {}

VirtualUnit::VirtualUnit(const VirtualUnitSettings& settings) : VirtualUnit()
{
    d->settings = settings;
    d->loadState();
}

VirtualUnit::~VirtualUnit()
{
    stop();
}

// The environment is read once, on the first call. If the settings do not parse, none of them is
// used and the unit starts with the defaults.
VirtualUnit& VirtualUnit::shared()
{
    // Never destroyed: detached threads may still use it while the process ends.
    static VirtualUnit* unit = [] {
        VirtualUnitSettings settings;
        if (const char* text = std::getenv("BRINDLE_VIRTUAL_UNIT")) {
            std::string error;
            if (auto parsed = VirtualUnitSettings::parse(text, &error))
                settings = *parsed;
            else
                std::fprintf(stderr, "BRINDLE_VIRTUAL_UNIT is ignored: %s\n", error.c_str());
        }
        return new VirtualUnit(settings);
    }();
    return *unit;
}

// Settings for arrival and timed unplugging are read in open() alone, so they have to be set
// before it. The others are looked up at each use and take effect at once.
void VirtualUnit::configure(const VirtualUnitSettings& settings)
{
    std::lock_guard lock(d->lock);
    d->settings = settings;
    d->loadState();
}

void VirtualUnit::setDeviceMatching(long vendor, long product, long release)
{
    std::lock_guard lock(d->lock);
    d->matchingSet = true;
    d->matchVendor = vendor;
    d->matchProduct = product;
    d->matchRelease = release;
}

void VirtualUnit::registerDeviceMatchingCallback(HidDeviceCallback callback, void* context)
{
    std::lock_guard lock(d->lock);
    d->onMatch = callback;
    d->matchContext = context;
}

void VirtualUnit::registerDeviceRemovalCallback(HidDeviceCallback callback, void* context)
{
    std::lock_guard lock(d->lock);
    d->onRemove = callback;
    d->removeContext = context;
}

void VirtualUnit::registerInputReportCallback(HidReportCallback callback, void* context)
{
    std::lock_guard lock(d->lock);
    d->onReport = callback;
    d->reportContext = context;
}

// A second call succeeds without scheduling anything again. All times count from here, not from
// the arrival: with attach_after_ms=500 and unplug_after_ms=800 the unit stays for 300 ms.
bool VirtualUnit::open()
{
    std::lock_guard lock(d->lock);
    if (d->opened)
        return true;
    d->opened = true;
    const char* logPath = std::getenv("BRINDLE_VIRTUAL_UNIT_LOG");
    d->logPath = logPath ? logPath : "";
    const auto now = Clock::now();
    const VirtualUnitSettings& s = d->settings;
    // A time of 0 or more wins over `absent`, which only suppresses the immediate arrival.
    // Negative times schedule nothing.
    if (s.attachAfterMs >= 0)
        d->schedule(now + std::chrono::milliseconds(s.attachAfterMs), State::EventKind::Arrive, 0);
    else if (!s.absent)
        d->schedule(now, State::EventKind::Arrive, 0);
    if (s.secondUnit)
        d->schedule(now, State::EventKind::Arrive, 1);
    if (s.unplugAfterMs >= 0)
        d->schedule(now + std::chrono::milliseconds(s.unplugAfterMs), State::EventKind::Unplug, 0);
    if (s.replugAfterMs >= 0)
        d->schedule(now + std::chrono::milliseconds(s.replugAfterMs), State::EventKind::Replug, 0);
    return true;
}

std::string VirtualUnit::serialNumber(HidDeviceRef device) const
{
    std::lock_guard lock(d->lock);
    return device == kSecondUnit ? d->settings.serial + "-2" : d->settings.serial;
}

HidDeviceIdentity VirtualUnit::identity(HidDeviceRef device) const
{
    // serialNumber takes the mutex itself, so this must not hold it: std::mutex cannot be locked
    // twice by one thread.
    return {"Brindle virtual unit", serialNumber(device), static_cast<unsigned>(kRelease)};
}

// Works for either unit, once its arrival has been processed and until it is detached. The reason
// is written on failure alone, and `whyNot` may be null.
bool VirtualUnit::openDevice(HidDeviceRef device, std::string* whyNot)
{
    std::lock_guard lock(d->lock);
    const int unit = State::index(device);
    std::string reason;
    if (unit < 0 || !d->units[unit].attached)
        reason = "the unit is no longer attached";
    else if (d->settings.unopenable)
        reason = "the unit is connected but this user may not open /dev/hidraw0 (permission denied)";
    if (!reason.empty()) {
        if (whyNot)
            *whyNot = reason;
        return false;
    }
    d->units[unit].opened = true;
    return true;
}

// Blocks its caller until stop(). Each pass handles one due event or one due report and then
// starts over, because the state may have changed while a callback ran. Due events go first, so a
// removal is told before any report still waiting.
void VirtualUnit::run()
{
    std::unique_lock lock(d->lock);
    while (!d->stopRequested) {
        const auto now = Clock::now();
        std::optional<Clock::time_point> next;

        if (!d->events.empty()) {
            const State::Event event = d->events.front();
            if (event.due <= now) {
                d->events.erase(d->events.begin());
                HidDeviceCallback callback = nullptr;
                void* context = nullptr;
                if (event.kind == State::EventKind::Rematch) {
                    // Units that are gone or already open are passed over, which lets rematch()
                    // queue both without looking.
                    if (!d->matches() || !d->units[event.unit].attached || d->units[event.unit].opened)
                        continue;
                    // Without a state file no other program can have changed the slots, so they
                    // keep what they hold.
                    if (event.unit == 0 && !d->settings.stateFile.empty())
                        d->freshSlots();
                    callback = d->onMatch;
                    context = d->matchContext;
                } else if (event.kind == State::EventKind::Arrive || event.kind == State::EventKind::Replug) {
                    if (!d->matches() || d->units[event.unit].attached)
                        continue;
                    if (event.kind == State::EventKind::Replug)
                        d->freshSlots();
                    d->units[event.unit].attached = true;
                    callback = d->onMatch;
                    context = d->matchContext;
                } else if (event.kind == State::EventKind::Remove || d->detach(event.unit)) {
                    callback = d->onRemove;
                    context = d->removeContext;
                }
                if (callback) {
                    // The host's matching callback calls serialNumber and openDevice, which take
                    // this mutex, so holding it here would deadlock.
                    lock.unlock();
                    callback(context, 0, this, State::ref(event.unit));
                    lock.lock();
                }
                continue;
            }
            next = event.due;
        }

        if (!d->outgoing.empty()) {
            auto due = d->outgoing.front().due;
            // Keeps deliveries at least 1 ms apart, even when a whole batch is due at the same
            // moment.
            if (d->settings.linkModel)
                due = std::max(due, d->lastDelivered + std::chrono::milliseconds(1));
            if (due <= now) {
                // Copied because the queue entry is destroyed before the callback reads it. A
                // report that falls due while the unit is not open is taken off and discarded.
                const auto report = d->outgoing.front().report;
                d->outgoing.pop_front();
                d->lastDelivered = now;
                if (d->onReport && d->units[0].attached && d->units[0].opened) {
                    HidReportCallback callback = d->onReport;
                    void* context = d->reportContext;
                    lock.unlock();
                    callback(context, 0, this, kHeldUnit, report.data(), static_cast<long>(kHidReportSize));
                    lock.lock();
                }
                continue;
            }
            next = next ? std::min(*next, due) : due;
        }

        // Read under the mutex that has been held since the queues were checked, so nothing queued
        // in between can be missed. The wait releases the mutex.
        const std::uint64_t seen = d->wakeups;
        auto woken = [&] { return d->stopRequested || d->wakeups != seen; };
        if (next)
            d->wake.wait_until(lock, *next, woken);
        else
            d->wake.wait(lock, woken);
    }
    // A stop ends this run only; a later run() starts afresh.
    d->stopRequested = false;
}

// May be called from a callback, as the mutex is free then; run() ends once that callback has
// returned. A stop requested before run() starts makes the next run() return at once.
void VirtualUnit::stop()
{
    std::lock_guard lock(d->lock);
    d->stopRequested = true;
    d->notify();
}

bool VirtualUnit::setOutputReport(HidDeviceRef device, const std::uint8_t* report)
{
    bool link;
    {
        // The mutex is given up before the sleep, so run() can go on delivering. The unit may be
        // unplugged meanwhile, so its state is checked afterwards.
        std::lock_guard lock(d->lock);
        link = d->settings.linkModel;
    }
    // One 64-byte report per millisecond at full speed.
    if (link)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    std::lock_guard lock(d->lock);
    const int unit = State::index(device);
    if (unit < 0 || !d->units[unit].attached || !d->units[unit].opened)
        return false;
    if (unit == 1)
        return true; // the second unit takes reports and does nothing with them
    std::array<std::uint8_t, kHidReportSize> copy;
    std::copy_n(report, kHidReportSize, copy.begin());
    d->reports.push_back(copy);
    // A count above 63 is cut so that the copy stays inside the report. Bytes behind the count may
    // be left over from earlier reports and are kept out of the stream.
    const std::uint8_t count = std::min(report[0], kReportDataBytes);
    d->stream.insert(d->stream.end(), report + 1, report + 1 + count);
    d->reassemble();
    return true;
}

void VirtualUnit::rematch()
{
    std::lock_guard lock(d->lock);
    for (int unit : {0, 1})
        d->schedule(Clock::now(), State::EventKind::Rematch, unit);
}

// If the arrival is still pending, detach cancels it and the host hears nothing. Otherwise the
// unit refuses reports from now on, though the removal callback comes later from run().
void VirtualUnit::unplug()
{
    std::lock_guard lock(d->lock);
    if (d->detach(0))
        d->schedule(Clock::now(), State::EventKind::Remove, 0);
}

// May follow unplug() directly: the removal is queued first, so the host hears of it before the
// new arrival. If the unit is still attached when the event falls due, nothing happens.
void VirtualUnit::replug()
{
    std::lock_guard lock(d->lock);
    d->schedule(Clock::now(), State::EventKind::Replug, 0);
}

void VirtualUnit::plugSecondUnit()
{
    std::lock_guard lock(d->lock);
    // Calling this twice before run() has handled the first arrival queues one arrival, not two.
    if (!d->units[1].attached && !d->arrivalPending(1))
        d->schedule(Clock::now(), State::EventKind::Arrive, 1);
}

void VirtualUnit::unplugSecondUnit()
{
    std::lock_guard lock(d->lock);
    if (d->detach(1))
        d->schedule(Clock::now(), State::EventKind::Remove, 1);
}

// Sends the bytes as they are, without a frame or check and without counting as a reply, so
// damaged input can be tried on the host. They go behind everything already queued, even the later
// steps of a running name answer.
void VirtualUnit::injectBytes(const std::vector<std::uint8_t>& bytes)
{
    std::lock_guard lock(d->lock);
    d->enqueue(bytes, Clock::now());
}

// Returns copies of whole frames, heads and check included, in order of arrival. Bytes that failed
// the check show up in receivedReports but not here.
std::vector<std::vector<std::uint8_t>> VirtualUnit::receivedFrames() const
{
    std::lock_guard lock(d->lock);
    return d->frames;
}

std::vector<std::array<std::uint8_t, kHidReportSize>> VirtualUnit::receivedReports() const
{
    std::lock_guard lock(d->lock);
    return d->reports;
}

// Gives a copy of the slot as it is now; a row outside 0 to 9 gives an empty slot rather than an
// error.
VirtualSlot VirtualUnit::irSlot(int row) const
{
    std::lock_guard lock(d->lock);
    return row >= 0 && row < kSlots ? d->ir[row] : VirtualSlot{};
}

VirtualSlot VirtualUnit::ampSlot(int row) const
{
    std::lock_guard lock(d->lock);
    return row >= 0 && row < kSlots ? d->amp[row] : VirtualSlot{};
}

// `count` is the total since the object was made, not the number of further frames. If that many
// are already there it returns true at once; it returns false when the time runs out first.
bool VirtualUnit::waitForFrames(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(d->lock);
    return d->framesChanged.wait_for(lock, timeout, [&] { return d->frames.size() >= count; });
}

// Upload time and start-up phases of the application, in-process, against
// the virtual unit with its link model on (1 ms per 64-byte report each way).
//
//   bench_upload upload [--runs=50] [--frame-ms=0,2]
//       IR and AMP uploads through BrindleAppDelegate::importIrFile and
//       importAmpFile, each against the wire-time floor measured in the same
//       process. Each unit delay runs in a child process of its own (this
//       program with upload-one), since the application starts its threads
//       once per process.
//   bench_upload startup-memory [--loading-ms=200]
//       One start-up with the time of each phase, then one IR and one AMP
//       upload, with the resident size after each stage.
#include "BenchCommon.h"
#include "FloorLink.h"
#include "TestSettings.h"
#include "BrindleAppDelegate.h"
#include "CRC.h"
#include "Fixtures.h"
#include "HidAccess.h"
#include "LoadDataWindowController.h"
#include "QZHidClass.h"
#include "VirtualUnit.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QMainWindow>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using bench::Clock;

namespace {

using bench::FloorLink;
using bench::makeFrame;
using bench::runUntil;
using bench::Frame;

constexpr std::chrono::milliseconds kUploadTimeout{10000};
constexpr std::chrono::milliseconds kStartTimeout{30000};

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "bench_upload: %s\n", why.c_str());
    std::fflush(nullptr);
    std::_Exit(1);
}

// Leaves the process without tearing down: the application's device and
// receive threads are still running, as in the program itself.
[[noreturn]] void leave()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

// The application's log lines (name lists at start-up) and the offscreen
// platform's warnings are not wanted here; critical messages still reach stderr.
void quietInfo(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// ---- The wire-time floor ----

// The frames of one upload as the application lays them out: `planes` data
// frames of 512 bytes (N = 515), then the name frame (N = 13).
std::vector<Frame> uploadFrames(std::uint8_t command, int planes)
{
    std::vector<Frame> frames;
    for (int step = 1; step <= planes + 1; ++step) {
        Frame payload{command, 0, static_cast<std::uint8_t>(step)};
        const std::size_t body = step <= planes ? 512 : 10;
        for (std::size_t k = 0; k < body; ++k)
            payload.push_back(static_cast<std::uint8_t>(k * 7 + step));
        frames.push_back(makeFrame(payload));
    }
    return frames;
}

// ---- The application ----

void startApplication(BrindleAppDelegate& app, HidAccess& access)
{
    HidAccess_Use(&access);
    app.window()->show();
    bool ready = false;
    QObject::connect(&app, &BrindleAppDelegate::ready, [&] { ready = true; });
    app.applicationDidFinishLaunching();
    if (!runUntil([&] { return ready; }, kStartTimeout))
        fail("the application did not fill its tables");
}

struct Session {
    QTemporaryDir dir;
    QString irPath;
    QString ampPath;
};

void prepare(BrindleAppDelegate& app, Session& session)
{
    session.irPath = fixtures::write(session.dir, "MYCAB.wav", fixtures::irFile());
    session.ampPath = fixtures::write(session.dir, "Clean.amp", fixtures::ampFile());
    if (session.irPath.isEmpty() || session.ampPath.isEmpty())
        fail("cannot write the files to import");
    app.ImportIRTableV()->selectRow(0);
    app.ImportCabTableV()->selectRow(0);
    QCoreApplication::processEvents();
}

// One upload through the application: from the import call until the main
// thread has shown the slot as loaded, which it does once the receive thread
// has handled the unit's acknowledgement of the name frame.
double appUpload(BrindleAppDelegate& app, UploadKind kind, const QString& path)
{
    const QString loaded = kind == UploadKind::IR ? QStringLiteral("Slot 27 loaded") : QStringLiteral("Slot 56 loaded");
    app.statusLine(kind)->clear();
    const auto start = Clock::now();
    kind == UploadKind::IR ? app.importIrFile(path) : app.importAmpFile(path);
    if (!runUntil([&] { return app.statusLine(kind)->text() == loaded; }, kUploadTimeout))
        fail("an upload did not finish: " + app.statusLine(kind)->text().toStdString());
    const double taken = bench::ms(Clock::now() - start);
    // The upload ends with the names read back; the next one waits for that,
    // outside the time measured.
    QPushButton* next = kind == UploadKind::IR ? app.addIR() : app.addAMP();
    if (!runUntil([&] { return next->isEnabled(); }, kUploadTimeout))
        fail("the names were not read back after an upload");
    return taken;
}

// ---- upload-one: one unit delay, raw results on stdout ----

int uploadOne(int argc, char** argv)
{
    const int runs = std::max(1, bench::intOption(argc, argv, "runs", 50));
    const int frameMs = bench::intOption(argc, argv, "frame-ms", 0);
    VirtualUnitSettings settings;
    settings.linkModel = true;
    settings.frameDelayMs = frameMs;
    settings.loadingMs = 50;

    // A random pause of up to 10 ms before each run, so that runs do not lock
    // to the phase of any periodic loop.
    std::mt19937 random(7);
    auto pause = [&] { std::this_thread::sleep_for(std::chrono::microseconds(random() % 10000)); };

    const std::vector<Frame> irFrames = uploadFrames(0xE1, 3);
    const std::vector<Frame> ampFrames = uploadFrames(0xE2, 4);
    std::vector<double> irFloor, ampFloor, irApp, ampApp;
    {
        FloorLink floor(settings);
        floor.start();
        for (int r = 0; r < runs; ++r) {
            pause();
            irFloor.push_back(floor.upload(irFrames));
        }
        for (int r = 0; r < runs; ++r) {
            pause();
            ampFloor.push_back(floor.upload(ampFrames));
        }
        floor.finish();
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietInfo);
    QApplication qapp(argc, argv);
    useTestSettings(); // uploads go straight to the unit: the confirmation pane is off
    VirtualUnit unit(settings);
    BrindleAppDelegate app;
    startApplication(app, unit);
    Session session;
    prepare(app, session);
    for (int r = 0; r < runs; ++r) {
        QCoreApplication::processEvents();
        pause();
        irApp.push_back(appUpload(app, UploadKind::IR, session.irPath));
    }
    for (int r = 0; r < runs; ++r) {
        QCoreApplication::processEvents();
        pause();
        ampApp.push_back(appUpload(app, UploadKind::AMP, session.ampPath));
    }
    // Request, then 4 IR and 5 AMP frames per run pair and a name read-back
    // after each upload, all taken by the unit.
    const std::size_t expected = 1 + static_cast<std::size_t>(runs) * (9 + 2);
    if (unit.receivedFrames().size() != expected || !unit.irSlot(0).nameReceived || !unit.ampSlot(0).nameReceived)
        fail("the unit did not receive every upload frame");

    for (auto [kind, floorRuns, appRuns] : {std::tuple{"IR", &irFloor, &irApp}, std::tuple{"AMP", &ampFloor, &ampApp}}) {
        const bench::Stats f = bench::stats(*floorRuns);
        const bench::Stats a = bench::stats(*appRuns);
        std::printf("result %s %d %d %.3f %.3f %.3f %.3f\n", kind, frameMs, runs, f.median, f.p95, a.median, a.p95);
    }
    leave();
}

// ---- upload: one child per unit delay, then the table ----

int upload(int argc, char** argv)
{
    const int runs = std::max(1, bench::intOption(argc, argv, "runs", 50));
    std::vector<int> delays;
    std::stringstream list(bench::option(argc, argv, "frame-ms", "0,2"));
    for (std::string item; std::getline(list, item, ',');)
        delays.push_back(std::atoi(item.c_str()));

    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        fail("cannot find this program");

    struct Row {
        std::string kind;
        int frameMs, runs;
        double floorMedian, floorP95, appMedian, appP95;
    };
    std::vector<Row> rows;
    for (int delay : delays) {
        const std::string command = std::string("'") + self + "' upload-one --runs=" + std::to_string(runs) +
                                    " --frame-ms=" + std::to_string(delay);
        FILE* child = popen(command.c_str(), "r");
        if (!child)
            fail("cannot start " + command);
        char line[512];
        while (std::fgets(line, sizeof line, child)) {
            char kind[8] = {};
            Row row;
            if (std::sscanf(line, "result %7s %d %d %lf %lf %lf %lf", kind, &row.frameMs, &row.runs, &row.floorMedian,
                            &row.floorP95, &row.appMedian, &row.appP95) == 7) {
                row.kind = kind;
                rows.push_back(row);
            }
        }
        if (pclose(child) != 0)
            fail("the upload run with frame_ms=" + std::to_string(delay) + " failed");
    }

    std::printf("| upload | unit's time per frame | runs | floor median | floor p95 | Brindle median | Brindle p95 "
                "| median / floor | p95 / floor | goal | met |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const Row& r : rows) {
        const char* what = r.kind == "IR" ? "IR (28 reports, 4 acknowledgements)" : "AMP (37 reports, 5 acknowledgements)";
        const double ratio = r.appMedian / r.floorMedian;
        std::printf("| %s | %d ms | %d | %s ms | %s ms | %s ms | %s ms | %s × | %s × | median ≤ 1.10 × floor | %s |\n",
                    what, r.frameMs, r.runs, bench::fixed(r.floorMedian, 1).c_str(), bench::fixed(r.floorP95, 1).c_str(),
                    bench::fixed(r.appMedian, 1).c_str(), bench::fixed(r.appP95, 1).c_str(),
                    bench::fixed(ratio, 2).c_str(), bench::fixed(r.appP95 / r.floorMedian, 2).c_str(),
                    bench::yesNo(ratio <= 1.10));
    }
    std::printf("\nBrindle: from the import call until the main thread shows \"Slot N loaded\" (name frame acknowledged "
                "and handled). Floor: the same frames through HID_WreteData and the same virtual unit, the next frame "
                "sent from the input-report callback as each acknowledgement arrives.\n");
    return rows.size() == 2 * delays.size() ? 0 : 1;
}

// ---- startup-memory ----

long long stamp()
{
    return Clock::now().time_since_epoch().count();
}

// The virtual unit as the application sees it, with the moments of the
// start-up recorded on the way: unit matched, name request sent and taken,
// the last report of the unit's answer (the final progress frame) delivered.
class ObservedUnit : public HidAccess {
public:
    explicit ObservedUnit(VirtualUnit& unit) : m_unit(unit) {}

    std::atomic<long long> matched{0}, requestSent{0}, requestTaken{0}, lastNameReport{0};

    void setDeviceMatching(long vendor, long product, long release) override
    {
        m_unit.setDeviceMatching(vendor, product, release);
    }
    void registerDeviceMatchingCallback(HidDeviceCallback callback, void* context) override
    {
        m_onMatch = callback;
        m_matchContext = context;
        m_unit.registerDeviceMatchingCallback(&ObservedUnit::onMatch, this);
    }
    void registerDeviceRemovalCallback(HidDeviceCallback callback, void* context) override
    {
        m_unit.registerDeviceRemovalCallback(callback, context);
    }
    void registerInputReportCallback(HidReportCallback callback, void* context) override
    {
        m_onReport = callback;
        m_reportContext = context;
        m_unit.registerInputReportCallback(&ObservedUnit::onReport, this);
    }
    bool open() override { return m_unit.open(); }
    bool openDevice(HidDeviceRef device, std::string* whyNot) override { return m_unit.openDevice(device, whyNot); }
    void run() override { m_unit.run(); }
    void stop() override { m_unit.stop(); }
    bool setOutputReport(HidDeviceRef device, const std::uint8_t* report) override
    {
        const bool first = requestSent.load() == 0;
        if (first)
            requestSent.store(stamp());
        const bool ok = m_unit.setOutputReport(device, report);
        if (first)
            requestTaken.store(stamp());
        return ok;
    }

private:
    static void onMatch(void* context, int result, void* sender, HidDeviceRef device)
    {
        auto* self = static_cast<ObservedUnit*>(context);
        if (self->matched.load() == 0)
            self->matched.store(stamp());
        self->m_onMatch(self->m_matchContext, result, sender, device);
    }

    static void onReport(void* context, int result, void* sender, HidDeviceRef device, const std::uint8_t* report,
                         long length)
    {
        auto* self = static_cast<ObservedUnit*>(context);
        if (length == static_cast<long>(kHidReportSize) && self->lastNameReport.load() == 0)
            self->look(report + 1, std::min<std::size_t>(report[0], 63));
        self->m_onReport(self->m_reportContext, result, sender, device, report, length);
    }

    // Device thread: watches the bytes for the final progress frame (199).
    void look(const std::uint8_t* data, std::size_t count)
    {
        static constexpr std::uint8_t kLast[] = {kFrameHead1, kFrameHead2, 0x02, 0x00, 0xA5, 199};
        m_tail.insert(m_tail.end(), data, data + count);
        if (std::search(m_tail.begin(), m_tail.end(), std::begin(kLast), std::end(kLast)) != m_tail.end())
            lastNameReport.store(stamp());
        if (m_tail.size() > sizeof kLast)
            m_tail.erase(m_tail.begin(), m_tail.end() - static_cast<std::ptrdiff_t>(sizeof kLast));
    }

    VirtualUnit& m_unit;
    HidDeviceCallback m_onMatch = nullptr;
    void* m_matchContext = nullptr;
    HidReportCallback m_onReport = nullptr;
    void* m_reportContext = nullptr;
    std::vector<std::uint8_t> m_tail; // device thread only
};

// Records when the loading window is shown and hidden.
class LoadWindowWatch : public QObject {
public:
    long long shown = 0, hidden = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (qobject_cast<LoadDataWindowController*>(watched)) {
            if (event->type() == QEvent::Show && !shown)
                shown = stamp();
            else if (event->type() == QEvent::Hide && shown && !hidden)
                hidden = stamp();
        }
        return false;
    }
};

int startupMemory(int argc, char** argv)
{
    struct Stage {
        const char* what;
        long rss, hwm;
    };
    std::vector<Stage> stages;
    auto record = [&](const char* what) {
        stages.push_back({what, bench::statusField("/proc/self/status", "VmRSS"),
                          bench::statusField("/proc/self/status", "VmHWM")});
    };
    record("process start, before Qt");

    VirtualUnitSettings settings;
    settings.linkModel = true;
    settings.loadingMs = bench::intOption(argc, argv, "loading-ms", 200);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietInfo);
    QApplication qapp(argc, argv);
    useTestSettings(); // uploads go straight to the unit: the confirmation pane is off
    LoadWindowWatch watch;
    qapp.installEventFilter(&watch);
    VirtualUnit unit(settings);
    ObservedUnit observed(unit);
    BrindleAppDelegate app;
    const long long start = stamp();
    startApplication(app, observed);
    const long long ready = stamp();
    record("start-up done, tables filled");

    Session session;
    prepare(app, session);
    appUpload(app, UploadKind::IR, session.irPath);
    record("after one IR upload");
    appUpload(app, UploadKind::AMP, session.ampPath);
    record("after one AMP upload");

    auto since = [&](long long t) {
        return t == 0 ? std::string("n/a") : bench::fixed(static_cast<double>(t - start) / 1e6, 1) + " ms";
    };
    std::printf("| start-up phase (in-process, link=1, loading_ms=%d) | since applicationDidFinishLaunching |\n",
                settings.loadingMs);
    std::printf("|---|---|\n");
    std::printf("| unit matched (device thread) | %s |\n", since(observed.matched.load()).c_str());
    std::printf("| slot-name request sent | %s |\n", since(observed.requestSent.load()).c_str());
    std::printf("| loading window shown | %s |\n", since(watch.shown).c_str());
    std::printf("| unit's last slot-name report delivered | %s |\n", since(observed.lastNameReport.load()).c_str());
    std::printf("| loading window closed | %s |\n", since(watch.hidden).c_str());
    std::printf("| tables filled (ready) | %s |\n", since(ready).c_str());
    const double loading = static_cast<double>(observed.lastNameReport.load() - observed.requestTaken.load()) / 1e6;
    const double tickWait = static_cast<double>(watch.hidden - observed.lastNameReport.load()) / 1e6;
    const double hostTime = static_cast<double>(ready - start) / 1e6 - loading;
    std::printf("\nThe unit's own loading time, measured (request taken → last report delivered): %s ms "
                "(setting loading_ms=%d). Host time on top of it: %s ms, of which %s ms passes between the "
                "unit's last report and the loading window closing, and %s ms the rest.\n\n",
                bench::fixed(loading, 1).c_str(), settings.loadingMs, bench::fixed(hostTime, 1).c_str(),
                bench::fixed(tickWait, 1).c_str(), bench::fixed(hostTime - tickWait, 1).c_str());

    std::printf("| stage (in-process harness) | VmRSS | VmHWM (peak) |\n");
    std::printf("|---|---|---|\n");
    for (const Stage& s : stages)
        std::printf("| %s | %s | %s |\n", s.what, bench::mib(s.rss).c_str(), bench::mib(s.hwm).c_str());
    leave();
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "upload")
        return upload(argc, argv);
    if (command == "upload-one")
        return uploadOne(argc, argv);
    if (command == "startup-memory")
        return startupMemory(argc, argv);
    std::fprintf(stderr, "usage: bench_upload upload [--runs=50] [--frame-ms=0,2]\n"
                         "       bench_upload startup-memory [--loading-ms=200]\n");
    return 2;
}

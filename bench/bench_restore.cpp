// Restoring a setup of all 20 slots, in-process, against the virtual unit
// with its link model on (1 ms per 64-byte report each way).
//
//   bench_restore [--runs=10]
//       Brindle's restore (RestoreRun: the IR and AMP uploads side by side,
//       then one read-back of the names) against the wire-time floor of the
//       same frames, measured in the same process just before: the frames go
//       out through HID_WreteData with no host-side delay, each next frame of
//       a kind sent from the input-report callback as the acknowledgement of
//       that kind's frame before it arrives, both kinds at once. The verify
//       read-back is timed on its own.
#include "BenchCommon.h"
#include "FloorLink.h"
#include "CRC.h"
#include "HidAccess.h"
#include "QZHidClass.h"
#include "RestoreRun.h"
#include "UnitSession.h"
#include "VirtualUnit.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

using bench::Clock;

namespace {

using bench::FloorLink;
using bench::makeFrame;
using bench::runUntil;
using bench::Frame;

constexpr std::chrono::milliseconds kTimeout{30000};

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "bench_restore: %s\n", why.c_str());
    std::fflush(nullptr);
    std::_Exit(1);
}

void quietInfo(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The frames of ten uploads of one kind, laid out as the application lays
// them out: per slot `planes` data frames of 512 bytes, then the name frame.
std::vector<Frame> kindFrames(std::uint8_t command, int planes)
{
    std::vector<Frame> frames;
    for (int row = 0; row < SlotNames::kRows; ++row)
        for (int step = 1; step <= planes + 1; ++step) {
            Frame payload{command, static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(step)};
            const std::size_t body = step <= planes ? 512 : 10;
            for (std::size_t k = 0; k < body; ++k)
                payload.push_back(static_cast<std::uint8_t>(k * 7 + step + row));
            frames.push_back(makeFrame(payload));
        }
    return frames;
}

std::size_t reports(const std::vector<Frame>& frames)
{
    std::size_t n = 0;
    for (const Frame& frame : frames)
        n += (frame.size() + 62) / 63;
    return n;
}

// What a setup of all 20 slots sends: points and words that differ per slot.
std::vector<RestoreRun::Upload> allSlots()
{
    std::vector<RestoreRun::Upload> uploads;
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP})
        for (int row = 0; row < SlotNames::kRows; ++row) {
            RestoreRun::Upload upload{kind, row, {}};
            for (std::size_t k = 0; k < 512; ++k)
                upload.item.words[k] = static_cast<std::uint32_t>((k + 1) * (row + 3) * 2654435761u) & (kind == UploadKind::IR ? 0xFFFFFFu : ~0u);
            upload.item.name = QByteArray("SLOT ") + QByteArray::number(SlotNames::firstSlot(kind) + row);
            upload.item.source.fileName = QStringLiteral("slot%1").arg(row);
            uploads.push_back(upload);
        }
    return uploads;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = std::max(1, bench::intOption(argc, argv, "runs", 10));
    VirtualUnitSettings settings;
    settings.linkModel = true;
    settings.loadingMs = 50;
    std::mt19937 random(11);
    auto pause = [&] { std::this_thread::sleep_for(std::chrono::microseconds(random() % 10000)); };

    const std::vector<Frame> irFrames = kindFrames(0xE1, 3);
    const std::vector<Frame> ampFrames = kindFrames(0xE2, 4);
    std::vector<double> floorRuns;
    {
        FloorLink floor(settings);
        floor.start();
        for (int r = 0; r < runs; ++r) {
            pause();
            floorRuns.push_back(floor.run(irFrames, ampFrames));
        }
        floor.finish();
    }

    // The session writes its slot record as uploads end: into a folder of its own.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    qInstallMessageHandler(quietInfo);
    QCoreApplication app(argc, argv);
    VirtualUnit& unit = *new VirtualUnit(settings); // the link's threads outlive main
    HidAccess_Use(&unit);
    UnitSession session;
    bool ready = false;
    QObject::connect(&session, &UnitSession::ready, [&] { ready = true; });
    session.start();
    if (!runUntil([&] { return ready; }, kTimeout))
        fail("the session did not become ready");

    RestoreRun restore(session);
    Clock::time_point uploaded, ended;
    bool done = false, verified = false;
    QObject::connect(&restore, &RestoreRun::uploadsFinished, [&] { uploaded = Clock::now(); });
    QObject::connect(&restore, &RestoreRun::ended, [&](const RestoreRun::Outcome& outcome) {
        ended = Clock::now();
        verified = outcome.verified() && outcome.loaded.size() == 2 * SlotNames::kRows;
        done = true;
    });
    std::vector<double> uploadRuns, readBackRuns;
    for (int r = 0; r < runs; ++r) {
        QCoreApplication::processEvents();
        pause();
        done = false;
        const auto start = Clock::now();
        if (!restore.start(allSlots(), true))
            fail("the restore did not start");
        if (!runUntil([&] { return done; }, kTimeout) || !verified)
            fail("a restore did not end with every slot loaded and its name verified");
        uploadRuns.push_back(bench::ms(uploaded - start));
        readBackRuns.push_back(bench::ms(ended - uploaded));
    }

    const bench::Stats f = bench::stats(floorRuns), u = bench::stats(uploadRuns), v = bench::stats(readBackRuns);
    const double ratio = u.median / f.median;
    std::printf("| restore of 20 slots | runs | reports out | floor median | Brindle median | Brindle p95 | median / floor "
                "| goal | met |\n|---|---|---|---|---|---|---|---|---|\n");
    std::printf("| 10 IR + 10 AMP, side by side | %d | %zu | %s ms | %s ms | %s ms | %s × | median ≤ 1.10 × floor | %s |\n",
                runs, reports(irFrames) + reports(ampFrames), bench::fixed(f.median, 1).c_str(), bench::fixed(u.median, 1).c_str(),
                bench::fixed(u.p95, 1).c_str(), bench::fixed(ratio, 2).c_str(), bench::yesNo(ratio <= 1.10));
    std::printf("\nVerify read-back (slot-name request to both lists in, with the unit's loading_ms=%d): median %s ms, p95 %s ms.\n",
                settings.loadingMs, bench::fixed(v.median, 1).c_str(), bench::fixed(v.p95, 1).c_str());
    std::fflush(nullptr);
    std::_Exit(0); // the link's threads still run
}

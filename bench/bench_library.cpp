// The IR library at 10,000 files: the first scan of a generated tree (0.5 s,
// 48 kHz, 24-bit, stereo IRs in 100 folders), its peak memory, a rescan of
// the unchanged tree, the fit figures that follow, a keystroke in the
// library window's search field and the window's opening. Prints markdown.
//
//   bench_library scan --dir=FOLDER [--files=10000]
//   bench_library window --dir=FOLDER     (after scan, which leaves the index there)
//
// The first mode writes the files once (kept for later runs) and a fresh
// index for each run; each mode runs in a process of its own, so the peak
// memory (VmHWM) is the scan's.
#include "BenchCommon.h"

#include "LibraryIndex.h"
#include "LibraryModel.h"
#include "LibraryScan.h"
#include "LibraryWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

#include <cmath>

namespace {

constexpr int kFrames = 24000;  // 0.5 s at 48000 Hz
constexpr int kFolders = 100;

void putLe(QByteArray& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A decaying stereo IR whose shape depends on `seed`: every file differs.
QByteArray irFile(int seed)
{
    QByteArray data;
    data.reserve(kFrames * 6);
    const double tau = 600.0 + (seed % 97) * 40.0;
    for (int i = 0; i < kFrames; ++i) {
        const double v = 0.7 * std::exp(-i / tau) * std::sin(0.05 * i * (1 + seed % 13) + seed);
        const auto left = static_cast<std::int32_t>(v * 8388607);
        putLe(data, static_cast<std::uint32_t>(left), 3);
        putLe(data, static_cast<std::uint32_t>(left / 2), 3);
    }
    QByteArray fmt;
    putLe(fmt, 1, 2);
    putLe(fmt, 2, 2);
    putLe(fmt, 48000, 4);
    putLe(fmt, 48000 * 6, 4);
    putLe(fmt, 6, 2);
    putLe(fmt, 24, 2);
    QByteArray out("RIFF");
    putLe(out, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + data.size()), 4);
    out += "WAVEfmt ";
    putLe(out, static_cast<std::uint32_t>(fmt.size()), 4);
    out += fmt + "data";
    putLe(out, static_cast<std::uint32_t>(data.size()), 4);
    return out + data;
}

// The tree under `dir`/irs, written once.
QString makeTree(const QString& dir, int files)
{
    const QString root = QDir(dir).filePath(QStringLiteral("irs"));
    for (int i = 0; i < files; ++i) {
        const QString folder = QStringLiteral("%1/pack %2").arg(root).arg(i % kFolders, 3, 10, QChar(u'0'));
        const QString path = QStringLiteral("%1/cab %2.wav").arg(folder).arg(i, 5, 10, QChar(u'0'));
        if (QFileInfo::exists(path))
            continue;
        QDir().mkpath(folder);
        QFile out(path);
        const QByteArray bytes = irFile(i);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    return QFileInfo(root).canonicalFilePath();
}

struct Timed {
    double analysedMs = -1;  // start to the fit phase: every file listed with its figures but the fit's
    double endMs = -1;       // start to finished
    LibraryScan::Summary summary;
};

Timed timedScan(LibraryIndex& index, bool withFits)
{
    LibraryScan scan(index);
    Timed timed;
    QElapsedTimer clock;
    QEventLoop loop;
    QObject::connect(&scan, &LibraryScan::progress, &loop, [&](LibraryScan::Phase phase, int, int) {
        if (phase == LibraryScan::Phase::Fitting && timed.analysedMs < 0)
            timed.analysedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    });
    QObject::connect(&scan, &LibraryScan::finished, &loop, [&](const LibraryScan::Summary& s) {
        timed.summary = s;
        timed.endMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        loop.quit();
    });
    clock.start();
    scan.start(withFits);
    loop.exec();
    if (timed.analysedMs < 0)
        timed.analysedMs = timed.endMs;
    return timed;
}

int runScan(const QString& dir, int files)
{
    const QString root = makeTree(dir, files);
    const QString data = QDir(dir).filePath(QStringLiteral("data"));
    QDir(data).removeRecursively();
    LibraryIndex index(data);
    if (!index.open() || !index.addFolder(root))
        qFatal("cannot open the index in %s", qPrintable(data));
    const long rssBefore = bench::statusField("/proc/self/status", "VmRSS");
    const Timed first = timedScan(index, false);
    const Timed again = timedScan(index, false);
    const long peak = bench::statusField("/proc/self/status", "VmHWM");

    // The fit figures of a sample of the files, worked out as the scan does after the rest.
    LibraryIndex sample(QDir(dir).filePath(QStringLiteral("data-fits")));
    QDir(QDir(dir).filePath(QStringLiteral("data-fits"))).removeRecursively();
    if (!sample.open())
        qFatal("cannot open the sample index");
    for (int folder = 0; folder < 3; ++folder)
        sample.addFolder(QStringLiteral("%1/pack %2").arg(root).arg(folder, 3, 10, QChar(u'0')));
    const Timed fitted = timedScan(sample, true);
    const long peakWithFits = bench::statusField("/proc/self/status", "VmHWM");
    const int sampled = fitted.summary.fitted;
    const double perFit = sampled > 0 ? (fitted.endMs - fitted.analysedMs) / sampled : 0;

    const double limitMs = 60000;
    std::printf("| measure | files | time | goal | met |\n|---|---|---|---|---|\n");
    std::printf("| first scan, every file listed (facts, digest, onset, tags, cut figures, loudness) | %d | %s s | ≤ 60 s | %s |\n",
                first.summary.found, bench::fixed(first.analysedMs / 1000, 1).c_str(), bench::yesNo(first.analysedMs <= limitMs));
    std::printf("| rescan of the unchanged tree (%d analysed again) | %d | %s s | ≤ %s s (a twentieth) | %s |\n",
                again.summary.analysed, again.summary.found, bench::fixed(again.endMs / 1000, 2).c_str(),
                bench::fixed(first.analysedMs / 20000, 2).c_str(), bench::yesNo(again.endMs <= first.analysedMs / 20));
    std::printf("| the fit figures that follow, on all cores (from %d files of three folders) | %d | %s s (%s ms a file) | — | — |\n",
                sampled, first.summary.found, bench::fixed(perFit * first.summary.found / 1000, 0).c_str(), bench::fixed(perFit, 1).c_str());
    std::printf("\nPeak memory of the scanning process (VmHWM): %s after the first scan and its rescan (%s before them), "
                "%s after the fits too; goal ≤ 300 MB: %s. Cores: %d. The files were written just before, so they are "
                "read from the page cache.\n",
                bench::mib(peak).c_str(), bench::mib(rssBefore).c_str(), bench::mib(peakWithFits).c_str(),
                bench::yesNo(peakWithFits >= 0 && peakWithFits <= 300 * 1000), QThread::idealThreadCount());
    return first.summary.failure.isEmpty() ? 0 : 1;
}

int runWindow(const QString& dir)
{
    const QString data = QDir(dir).filePath(QStringLiteral("data"));
    QElapsedTimer clock;
    clock.start();
    LibraryWindow window(data);
    window.open();
    QCoreApplication::processEvents();
    const double openMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const int rows = window.model()->rowCount();
    // The rescan that opening starts, over before the keystrokes are timed.
    QEventLoop loop;
    QObject::connect(window.scan(), &LibraryScan::finished, &loop, &QEventLoop::quit);
    if (window.scan()->running())
        loop.exec();

    // Keystrokes that narrow and widen the list, each until the view has repainted.
    std::vector<double> strokes;
    const QString typed = QStringLiteral("cab 0042");
    for (int round = 0; round < 5; ++round) {
        window.searchField()->clear();
        QCoreApplication::processEvents();
        for (QChar c : typed) {
            clock.restart();
            QTest::keyClick(window.searchField(), c.toLatin1());
            window.table()->viewport()->repaint();
            strokes.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
        for (int i = 0; i < typed.size(); ++i) {
            clock.restart();
            QTest::keyClick(window.searchField(), Qt::Key_Backspace);
            window.table()->viewport()->repaint();
            strokes.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
    }
    const bench::Stats s = bench::stats(strokes);
    std::printf("| measure | entries | median | p95 | worst | goal | met |\n|---|---|---|---|---|---|---|\n");
    std::printf("| the window opens, its list filled and shown | %d | %s ms | | | ≤ 200 ms | %s |\n", rows,
                bench::fixed(openMs, 1).c_str(), bench::yesNo(openMs <= 200));
    std::printf("| a keystroke in the search field, list filtered and repainted (%zu keystrokes) | %d | %s ms | %s ms | %s ms | ≤ 30 ms | %s |\n",
                strokes.size(), rows, bench::fixed(s.median, 1).c_str(), bench::fixed(s.p95, 1).c_str(),
                bench::fixed(s.max, 1).c_str(), bench::yesNo(s.max <= 30));
    return rows > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    const QString dir = QString::fromStdString(bench::option(argc, argv, "dir", ""));
    if (dir.isEmpty() || (mode != "scan" && mode != "window")) {
        std::fprintf(stderr, "usage: bench_library scan|window --dir=FOLDER [--files=N]\n");
        return 2;
    }
    if (mode == "scan")
        return runScan(dir, bench::intOption(argc, argv, "files", 10000));
    return runWindow(dir);
}

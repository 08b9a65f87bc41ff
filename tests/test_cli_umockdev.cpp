// `brindle load-ir 27 a.wav b.wav c.wav` with the real hidapi backend against
// an emulated hidraw unit that follows a script: it expects the slot-name
// request, answers with progress and both name lists, then takes the three
// files' frames, byte for byte, acknowledging each. A write that differs
// from the script ends the process with umockdev's mismatch report.
//
// The command line ends the process itself; the exit handler installed here
// runs just before, checks what was printed and that nothing was written
// past the script, and fails the test when either is wrong. Otherwise the
// process ends with the command's own status, which CTest checks.
// umockdev's GLib headers come before Qt's, whose "signals" macro they would trip over.
#include "UmockdevUnit.h"

#include "CliCommands.h"
#include "FrameVectors.h"
#include "ProcessExit.h"
#include "WavWriter.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

using vectors::Bytes;

namespace {

constexpr int kFiles = 3;
const char* const kNames[kFiles] = {"A", "B", "C"};
const char* const kExpectedOutput = "Slot 27 loaded: A\nSlot 28 loaded: B\nSlot 29 loaded: C\n";

// Everything the exit handler needs: the process ends without unwinding.
UmockdevTestbed* bed = nullptr;
UmockdevUnit* unit = nullptr;
QTemporaryDir* files = nullptr;
QString capturedPath;
int realStdout = -1;

// A file's 512 points: sample k = seed * (k + 1), wrapped to 24 bits.
std::array<std::uint32_t, 512> irWords(std::int64_t seed)
{
    std::array<std::uint32_t, 512> words{};
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k] = static_cast<std::uint32_t>(seed * static_cast<std::int64_t>(k + 1)) & 0xFFFFFF;
    return words;
}

QByteArray irFile(std::int64_t seed)
{
    std::vector<std::int64_t> samples;
    for (std::uint32_t w : irWords(seed))
        samples.push_back(w >= 0x800000 ? std::int64_t(w) - 0x1000000 : w);
    return wav::file({.channels = 1, .rate = 44100, .bits = 24}, wav::pcm(samples, 3));
}

UmockdevScript loadScript(const std::int64_t (&seeds)[kFiles])
{
    UmockdevScript script;
    // The names at start-up, and as they read back after the batch.
    auto names = [](std::vector<std::string> ir) {
        Bytes answer = vectors::shortReply(0xA5, 199);
        for (const Bytes& list : {vectors::nameListReply(0x85, ir),
                                  vectors::nameListReply(0xE3, {"warm drive", "crunch", "jazz", "edge", "lead", "gain", "bright", "glassy", "thick", "bass amp"})})
            answer.insert(answer.end(), list.begin(), list.end());
        return answer;
    };
    std::vector<std::string> ir = {"clean", "room", "v30", "blue", "open", "closed", "bass", "tweed", "mic", "ribbon"};
    script.expectFrame(vectors::kSlotNameRequest).answerFrame(names(ir), 5);
    for (int row = 0; row < kFiles; ++row) {
        const auto words = irWords(seeds[row]);
        for (int step = 1; step <= 3; ++step)
            script.expectFrame(vectors::dataFrame(0xE1, row, step, words)).answerFrame(vectors::shortReply(0xE1, step), 2);
        script.expectFrame(vectors::nameFrame(0xE1, row, kNames[row])).answerFrame(vectors::shortReply(0xE1, 4), 2);
        ir[row] = kNames[row];
    }
    script.expectFrame(vectors::kSlotNameRequest).answerFrame(names(ir), 5);
    return script;
}

[[noreturn]] void failTest(const std::string& why)
{
    std::fprintf(stderr, "test_cli_umockdev: %s\n", why.c_str());
    std::fflush(nullptr);
    std::_Exit(1);
}

// Runs as the command ends the process.
void checkOutcome()
{
    std::fflush(stdout);
    dup2(realStdout, STDOUT_FILENO);
    QFile captured(capturedPath);
    const QByteArray output = captured.open(QIODevice::ReadOnly) ? captured.readAll() : QByteArray();
    std::fwrite(output.constData(), 1, static_cast<std::size_t>(output.size()), stdout);
    std::fflush(stdout);
    const std::vector<std::uint8_t> extra = UmockdevTestbed::takeWritten(*unit, 200);
    files->remove();
    if (output != kExpectedOutput)
        failTest("the output is not the three \"Slot N loaded\" lines");
    if (!extra.empty())
        failTest("the program wrote " + std::to_string(extra.size()) + " bytes after the script's end: " +
                 UmockdevHex(extra.data(), extra.size()));
    std::printf("three IR slots loaded over hidraw\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    UmockdevReexecUnderWrapper(argc, argv);
    unsetenv("BRINDLE_HID"); // the real backend, whatever the caller's environment says

    try {
        bed = new UmockdevTestbed; // outlives the device thread
        unit = &bed->addUnit();
        files = new QTemporaryDir;
        if (!files->isValid())
            failTest("no temporary folder");
        // The slot record of this run stays in its own folder.
        setenv("XDG_DATA_HOME", files->filePath("data").toLocal8Bit().constData(), 1);
        const std::int64_t seeds[kFiles] = {1, -77, 40503};
        static QByteArray paths[kFiles];
        for (int i = 0; i < kFiles; ++i) {
            const QString path = wav::write(*files, QString::fromLatin1(kNames[i]).toLower() + ".wav", irFile(seeds[i]));
            if (path.isEmpty())
                failTest("cannot write the WAV files");
            paths[i] = path.toLocal8Bit();
        }
        bed->play(*unit, loadScript(seeds));

        // What the command prints goes to a file the exit handler reads.
        capturedPath = files->filePath("stdout.txt");
        const int out = open(capturedPath.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::fflush(stdout);
        realStdout = dup(STDOUT_FILENO);
        if (out < 0 || realStdout < 0 || dup2(out, STDOUT_FILENO) < 0)
            failTest("cannot capture stdout");
        close(out);
        setProcessExitHandler(checkOutcome);

        static char program[] = "brindle", command[] = "load-ir", slot[] = "27";
        static char* arguments[] = {program, command, slot, paths[0].data(), paths[1].data(), paths[2].data(), nullptr};
        static int count = 6;
        const int status = runCommandLine(count, arguments);
        failTest("the command returned " + std::to_string(status) + " instead of ending the process");
    } catch (const std::exception& e) {
        failTest(e.what());
    }
}

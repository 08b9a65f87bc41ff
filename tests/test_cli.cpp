// The command line as a user runs it: the real program as a child process,
// without a display, against the virtual unit. The frames the unit receives
// are compared with frames built here from the files' samples.
#include "FrameVectors.h"
#include "ModelWriter.h"
#include "SetupArchive.h"
#include "CommandSocket.h"
#include "UnitLock.h"
#include "WavWriter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <utime.h>

using vectors::Bytes;

namespace {

// What a finished child leaves behind. The status stays -1 when the child could not be started,
// ran past its time limit or crashed. A test that compares the status with a real exit code then
// fails at that comparison, instead of reading an empty output as success.
struct Run {
    // The one value that stands for "no exit code". The program's own statuses in these tests are
    // 0 to 5 and 7, so -1 cannot be mistaken for one of them.
    int status = -1;
    QString out, err;
};

// No display, the virtual unit with `unitSettings`, and its frame log in `frameLog`.
QProcessEnvironment childEnvironment(const QString& unitSettings = {}, const QString& frameLog = {}, const QString& dataHome = {})
{
    // The child inherits the tester's environment, less the variables that could give it a screen
    // or a Qt platform. The "no display" row of statusesAndMessages depends on this: with DISPLAY,
    // WAYLAND_DISPLAY or QT_QPA_PLATFORM inherited, a run without arguments could open a window
    // instead of ending with status 2.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    // The slot records of this test process, apart from any other's.
    static QTemporaryDir data;
    // The folder is static, so one run can work from the slot records an earlier run of the same
    // test process left there, and it goes when the process ends. A test that plays a second
    // computer or a second user passes a data home of its own.
    env.insert("XDG_DATA_HOME", dataHome.isEmpty() ? data.path() : dataHome);
    // The settings given by a test are put after the defaults in the string built next, so a
    // test's own serial yields "loading_ms=50,serial=CLI123,serial=OWNER123". The tests count on
    // the later value winning: oneOwnerPerUnit looks for the lock file under the OWNER serial, not
    // under the CLI one.
    env.insert("BRINDLE_HID", "virtual");
    // A serial of this test process's own (a unit is locked by its serial), unless the test names one.
    env.insert("BRINDLE_VIRTUAL_UNIT", QStringLiteral("loading_ms=50,serial=CLI%1").arg(QCoreApplication::applicationPid()) +
                                           (unitSettings.isEmpty() ? QString() : "," + unitSettings));
    // Without a log path the variable is not set here, so a test that wants to look at frames has
    // to name a file, usually in its own temporary folder.
    if (!frameLog.isEmpty())
        env.insert("BRINDLE_VIRTUAL_UNIT_LOG", frameLog);
    return env;
}

// Runs the program to its end and collects both output streams, so it suits commands that finish
// by themselves. Tests that must act while the program runs, by a signal, a kill or a second
// process, build their own QProcess on childEnvironment instead.
Run brindle(const QStringList& arguments, const QString& unitSettings = {}, const QString& frameLog = {},
            const QString& dataHome = {})
{
    // The child is local to the call. If it is still running when the wait below gives up, the
    // QProcess destructor kills it, so a hung program does not outlive the test that started it.
    QProcess child;
    child.setProcessEnvironment(childEnvironment(unitSettings, frameLog, dataHome));
    child.start(QStringLiteral(BRINDLE_PROGRAM), arguments);
    // False here means that the child did not start or was not done after 30 seconds. The default
    // Run goes back, with status -1 and no output.
    if (!child.waitForFinished(30000))
        return {};
    // After a crash QProcess's exit code means nothing, hence -1. The two streams are kept apart
    // because many tests check not only what was said but where: errors belong on stderr and leave
    // stdout empty.
    return {child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1,
            QString::fromUtf8(child.readAllStandardOutput()), QString::fromUtf8(child.readAllStandardError())};
}

// Reads the virtual unit's log, one frame in hex per line, in the order the frames arrived. A log
// that does not exist gives an empty list, so "nothing was sent" holds whether the program left
// the file empty or never made it.
std::vector<Bytes> loggedFrames(const QString& path)
{
    QFile log(path);
    std::vector<Bytes> frames;
    if (!log.open(QIODevice::ReadOnly))
        return frames;
    for (const QByteArray& line : log.readAll().split('\n'))
        if (!line.trimmed().isEmpty()) {
            // The log may be read while the child still writes it, as interruptions does. A line
            // caught half-written decodes to a shorter frame, and uploadFrames passes over one of
            // 6 bytes or fewer.
            const QByteArray bytes = QByteArray::fromHex(line.trimmed());
            frames.emplace_back(bytes.begin(), bytes.end());
        }
    return frames;
}

// A mono 24-bit file whose points are known: sample k = seed * (k + 1), wrapped to 24 bits.
std::array<std::uint32_t, 512> irWords(std::int64_t seed)
{
    // The words are 24-bit two's complement in the low bits of 32. Seed 1 gives 1, 2, 3 and so on,
    // and seed -77 starts with 0xFFFFB3. With seed 40503 the last product is 20737536, which is
    // beyond 24 bits and wraps, so large and negative points are covered too.
    std::array<std::uint32_t, 512> words{};
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k] = static_cast<std::uint32_t>(seed * static_cast<std::int64_t>(k + 1)) & 0xFFFFFF;
    return words;
}

// Writes the samples of irWords as a WAV file and returns its path. With the default format, mono
// 24-bit at 44100 Hz, neither a rate conversion nor a change of depth touches the samples, so the
// frames a test expects can be built from irWords with the same seed.
QString irFile(const QTemporaryDir& dir, const QString& name, std::int64_t seed)
{
    std::vector<std::int64_t> samples;
    // The PCM writer takes signed samples, so a word with its top bit set is brought back below
    // zero: 0xFFFFB3 is 16777139, and less 16777216 that is -77.
    for (std::uint32_t w : irWords(seed))
        samples.push_back(w >= 0x800000 ? std::int64_t(w) - 0x1000000 : w);
    return wav::write(dir, name, wav::file({}, wav::pcm(samples, 3)));
}

// The frames of the uploads into `row` of the kind `command` (0xE1 IR, 0xE2 AMP), in order.
std::vector<Bytes> uploadFrames(const std::vector<Bytes>& frames, std::uint8_t command, int row)
{
    // Byte 4 holds the command and byte 5 the row, counted from 0 within the kind, so slot 34 is
    // row 7. Data frames and the closing name frame both match: a whole IR upload gives 4 frames
    // (3 of data and the name) and a whole AMP upload 5.
    std::vector<Bytes> picked;
    for (const Bytes& frame : frames)
        if (frame.size() > 6 && frame[4] == command && frame[5] == row)
            picked.push_back(frame);
    return picked;
}

// Model words use the full 32 bits, unlike the 24-bit IR points. The products overflow on purpose,
// which is well defined for unsigned numbers: with seed 5 the first word is 15 * 2246822519, which
// wraps to 3637566713.
std::array<std::uint32_t, 512> ampWords(std::uint32_t seed)
{
    std::array<std::uint32_t, 512> words{};
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k] = seed * static_cast<std::uint32_t>(k + 3) * 2246822519u;
    return words;
}

// A unit of its own for a test: its serial keeps its record apart, its state file keeps its slots.
QString unitWithState(const QTemporaryDir& dir, const QString& serial)
{
    // Of this test process's own, since a unit is locked by its serial while a program holds it.
    const QString own = serial + QString::number(QCoreApplication::applicationPid());
    // Each run of the program is a new process with a new virtual unit, so the state file is what
    // lets a later command find the slots an earlier one filled. The file lies in the test's
    // temporary folder, which has to outlive the runs that use it.
    return QStringLiteral("serial=%1,state=%2").arg(own, dir.filePath(own + ".state"));
}

} // namespace

// Each slot is a test of its own that starts the real program one or more times and judges it by
// exit status, output and logged frames. Tests that need a unit with a history give it its own
// serial; the others share the default one and do not count on what its slots hold.
class CliTest : public QObject {
    Q_OBJECT
private slots:
    void helpAndVersionWithoutADisplay();
    // QTest calls the function ending in _data first to fill a table, then runs the test of the
    // same name once for each row. The pairs below work the same way.
    void statusesAndMessages_data();
    void statusesAndMessages();
    void batchOfThreeIrFilesIsByteExact();
    void ampLoadWithAName();
    void refusedFileAmongSeveralSendsNothing();
    void listAndClear();
    void checkExplainsEachFile();
    void listWithoutNamesSaysSo();
    void fileNamesAsTyped();
    void helpForOneCommand();
    void interruptions();
    void theNameShownIsTheNameSent();
    void qtOptionsOpenTheWindow();
    void fitTheWholeIr();
    void setupRoundTripIsByteExact();
    void damagedSetupsAreRefusedBeforeAnythingIsSent_data();
    void damagedSetupsAreRefusedBeforeAnythingIsSent();
    void aDamagedRecordIsMovedAsideAndSaidOnce();
    void channelChoiceIsWhatTheUnitGets_data();
    void channelChoiceIsWhatTheUnitGets();
    void exportOfSeveralFilesReadsBackAsSent();
    void quietPointsAreWarnedOf();
    void checkJsonFieldByField();
    void checkJsonOfTheShapingChosen();
    void checkSaysOnsetLevelAndWhatWasAnalysed();
    void loadPointsToTheOtherCommand();
    void listJsonFieldByField();
    void oneOwnerPerUnit();
    void aWindowThatClosesStillGetsAnAnswerSaid();
};

// The help, the udev rule and the version have to come out with status 0 on a machine without a
// graphical session, which is what childEnvironment imitates.
void CliTest::helpAndVersionWithoutADisplay()
{
    for (const QString& flag : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const Run run = brindle({flag});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains("load-ir SLOT FILE..."), qPrintable(run.out));
    }
    // Without an option the rule goes to stdout. Its vendor id and group are checked because a
    // rule without them would not match the unit or give its user access to it.
    const Run rule = brindle({"udev-rule"});
    QCOMPARE(rule.status, 0);
    QVERIFY2(rule.out.contains("ATTRS{idVendor}==\"0483\"") && rule.out.contains("GROUP=\"plugdev\""), qPrintable(rule.out));
    const Run version = brindle({"--version"});
    QCOMPARE(version.status, 0);
    // The newline belongs to the comparison: without it a version such as 1.2 would also be
    // accepted where the program says 1.2.1.
    QVERIFY2(version.out.startsWith("Brindle " BRINDLE_VERSION "\n"), qPrintable(version.out));
    QVERIFY2(version.out.contains("GPL-3.0-or-later"), qPrintable(version.out));
}

// One row for each way a command line can go wrong. The rows also fix what the statuses mean to
// scripts: 2 for wrong usage, 1 for a file or name that is refused, 3 for a unit that is missing
// or cannot be opened, and 5 for a unit that fails during the work.
void CliTest::statusesAndMessages_data()
{
    // The arguments may hold the placeholders @cab, @silent and @dir. The test replaces them with
    // paths in its temporary folder, which do not exist yet when this table is filled.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error"); // a part of the sentence on stderr
    // Many usage rows name files that do not exist, such as a.wav. They still expect status 2, not
    // 1, so the usage has to be judged before any file is opened.
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << "" << 2 << "“frobnicate” is not a command.";
    QTest::newRow("unknown option") << QStringList{"list", "--loud"} << "" << 2 << "loud";
    QTest::newRow("slot not a number") << QStringList{"load-ir", "x", "a.wav"} << "" << 2 << "“x” is not a slot number";
    QTest::newRow("AMP slot for IR") << QStringList{"load-ir", "56", "a.wav"} << "" << 2 << "Slot 56 is not an IR slot: use 27 to 36.";
    QTest::newRow("IR slot for AMP") << QStringList{"load-amp", "36", "a.amp"} << "" << 2 << "Slot 36 is not an AMP slot";
    QTest::newRow("no file") << QStringList{"load-ir", "27"} << "" << 2 << "needs a slot and at least one file";
    // Slot 35 leaves only 35 and 36, so a third file has nowhere to go. The row for slot 36 below
    // covers the singular wording, "only 1 slot is left".
    QTest::newRow("too many files") << QStringList{"load-ir", "35", "a.wav", "b.wav", "c.wav"} << "" << 2 << "only 2 slots are left";
    QTest::newRow("clear an AMP slot") << QStringList{"clear-ir", "60"} << "" << 2 << "Slot 60 is not an IR slot";
    QTest::newRow("--name with two files") << QStringList{"load-ir", "27", "a.wav", "b.wav", "--name", "X"} << "" << 2 << "--name names a single file";
    QTest::newRow("bad level") << QStringList{"load-ir", "27", "a.wav", "--level", "loud"} << "" << 2 << "--level takes peak, energy or loudness, not “loud”.";
    QTest::newRow("missing file") << QStringList{"load-ir", "27", "/nonexistent/cab.wav"} << "" << 1 << "Nothing was sent.";
    // From here the unit settings matter. A unit that is absent and one whose device node may not
    // be opened share status 3, and only the sentence tells the user which of the two it is.
    QTest::newRow("unit missing") << QStringList{"list"} << "absent=1" << 3 << "No unit found";
    QTest::newRow("unit unopenable") << QStringList{"list"} << "unopenable=1" << 3 << "may not open /dev/hidraw0";
    QTest::newRow("udev-rule with a file") << QStringList{"udev-rule", "x.rules"} << "" << 2 << "udev-rule takes --print or --install.";
    QTest::newRow("--install elsewhere") << QStringList{"list", "--install"} << "" << 2 << "--install belong to udev-rule";
    // The unit falls silent part-way through the first of two uploads. The message must cover
    // three things: the slot that failed, the chance that it holds a mixture of old and new data,
    // and the file that was not tried.
    QTest::newRow("upload stalls") << QStringList{"load-ir", "27", "@cab", "@cab"} << "withhold_ack_from=2" << 5
                                   << "Slot 27 was not loaded: the unit stopped answering. It may hold part of the new data: "
                                      "load it again. The file after it was not sent.";
    QTest::newRow("unit removed") << QStringList{"load-ir", "28", "@cab"} << "unplug_after=2" << 5 << "The unit was removed. Slot 28 was not loaded.";
    // The slot under way and the files behind it are reported apart. Three files with the first
    // one interrupted leave 2, which also tests the plural.
    QTest::newRow("removed in a batch") << QStringList{"load-ir", "28", "@cab", "@cab", "@cab"} << "unplug_after=3" << 5
                                        << "The unit was removed. Slot 28 was not loaded. The 2 files after it were not sent.";
    // A clearing that was sent but not confirmed is neither done nor undone, so slot 27 gets a
    // wording of its own, while 28 and 29 are plainly reported as not cleared.
    QTest::newRow("removed while clearing") << QStringList{"clear-ir", "27", "28", "29"} << "unplug_after=2" << 5
                                            << "The unit was removed. The clearing of slot 27 was sent but could not be checked. "
                                               "Slots 28, 29 were not cleared.";
    // Qt's own sentence about an unknown option already ends with a full stop. This row, together
    // with the search for ".." in the test, makes sure that no second one is added before the
    // advice.
    QTest::newRow("one full stop") << QStringList{"-v"} << "" << 2 << "Unknown option 'v'. Run “brindle --help” for the commands.";
    QTest::newRow("one slot left") << QStringList{"load-ir", "36", "@cab", "@cab"} << "" << 2 << "only 1 slot is left.";
    QTest::newRow("a name of spaces") << QStringList{"load-ir", "27", "@cab", "--name", "   "} << "" << 1 << "is empty once its spaces are trimmed";
    QTest::newRow("a folder") << QStringList{"load-ir", "27", "@dir"} << "" << 1 << "This is a folder, not a file.";
    // No arguments at all means "open the window", which cannot work without a display. The
    // program has to say so and point to the command line instead of ending in Qt's platform
    // error.
    QTest::newRow("no display") << QStringList{} << "" << 2
                                << "The window needs a graphical session, and none was found (DISPLAY and WAYLAND_DISPLAY are not set). "
                                   "The command line works without one: run “brindle --help”.";
    QTest::newRow("--dry-run elsewhere") << QStringList{"list", "--dry-run"} << "" << 2 << "--dry-run belongs to restore-setup.";
    QTest::newRow("--no-verify for list") << QStringList{"list", "--no-verify"} << "" << 2 << "--no-verify belongs to load-ir";
    QTest::newRow("restore without a file") << QStringList{"restore-setup"} << "" << 2 << "restore-setup takes one file.";
    QTest::newRow("no such setup") << QStringList{"restore-setup", "/nonexistent/gig.brindle"} << "" << 1
                                   << "/nonexistent/gig.brindle: There is no such file.\nNothing was sent.";
    QTest::newRow("rename no slot") << QStringList{"rename", "40", "X"} << "" << 2 << "There is no slot 40: IR slots are 27 to 36, AMP slots 56 to 65.";
    QTest::newRow("rename to spaces") << QStringList{"rename", "56", "   "} << "" << 1 << "is empty once its spaces are trimmed";
    QTest::newRow("bad channel") << QStringList{"check", "@cab", "--channel", "left"} << "" << 2 << "--channel takes 1, 2 or mix, not “left”.";
    QTest::newRow("channel elsewhere") << QStringList{"load-amp", "56", "a.amp", "--channel", "2"} << "" << 2 << "--channel belongs to load-ir, check, render and play.";
    // The clash between a mono file and --channel 2 only shows once the file has been read, yet it
    // counts as wrong usage with status 2, since the file itself is fine. The sentence names the
    // option to change.
    QTest::newRow("mono with channel 2") << QStringList{"check", "@cab", "--channel", "2"} << "" << 2
                                         << "cab.wav has one channel, so --channel 2 cannot be used with it: leave --channel out or use --channel 1.";
    QTest::newRow("mono loaded mixed") << QStringList{"load-ir", "27", "@cab", "--channel", "mix"} << "" << 2
                                       << "so --channel mix cannot be used with it: leave --channel out or use --channel 1. Nothing was sent.";
    // A silent file is refused by check and by load-ir alike, but in different forms: check writes
    // "refused:" before the reason, while load-ir adds that nothing was sent.
    QTest::newRow("silent file") << QStringList{"check", "@silent"} << "" << 1 << "silent.wav: refused: This file is silent.";
    QTest::newRow("silent file loaded") << QStringList{"load-ir", "27", "@silent"} << "" << 1 << "silent.wav: This file is silent.\nNothing was sent.";
    // Exporting must not destroy a source file. The same path is given as input and as target, and
    // the command has to stop before it writes.
    QTest::newRow("export over its input") << QStringList{"check", "@cab", "--export", "@cab"} << "" << 2
                                           << "cab.wav” would overwrite the input “";
    QTest::newRow("export of two to a file") << QStringList{"check", "@cab", "@cab", "--export", "@dir/out.wav"} << "" << 2
                                             << "--export with several files takes an existing folder";
    // The two inputs lie in different folders but share the name cab.wav, so both exports would
    // land on one file in the target folder and the second would replace the first.
    QTest::newRow("export names clash") << QStringList{"check", "@cab", "@dir/sub/cab.wav", "--export", "@dir/out"} << "" << 2
                                        << "would both be exported to “";
    QTest::newRow("export elsewhere") << QStringList{"load-ir", "27", "@cab", "--export", "@dir"} << "" << 2 << "--export belongs to check.";
    QTest::newRow("--json elsewhere") << QStringList{"load-ir", "27", "@cab", "--json"} << "" << 2 << "--json belongs to list and check.";
    QTest::newRow("--completion for another shell") << QStringList{"--completion", "tcsh"} << "" << 2
                                                    << "--completion takes bash, zsh or fish, not “tcsh”.";
    // Qt's own options are accepted only when they stand alone. One foreign option beside them
    // makes the line a command-line error, and platform is then listed as unknown too.
    // qtOptionsOpenTheWindow covers the accepted case.
    QTest::newRow("Qt option and more") << QStringList{"-platform", "offscreen", "-x"} << "" << 2 << "Unknown options: platform, x.";
}

// Runs one row of the table. The fixture files are made for each row, whether it uses them or not,
// so the rows stay independent of one another.
void CliTest::statusesAndMessages()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, unit);
    QFETCH(int, status);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString cab = irFile(dir, "cab.wav", 1000);
    // Two channels of 3 bytes make 6 bytes a frame, so this is 600 frames of zeros: long enough to
    // be a proper file, and refused for its silence alone.
    const QString silent = wav::write(dir, "silent.wav", wav::file({.channels = 2}, QByteArray(6 * 600, '\0')));
    QDir(dir.path()).mkpath("sub");
    QDir(dir.path()).mkpath("out");
    // A second file of the same name in another folder, for the row about clashing export names.
    QFile::copy(cab, dir.filePath("sub/cab.wav"));
    // QFETCH made a local copy, so the replacement does not touch the table. The @ keeps a
    // placeholder apart from ordinary text: in "@dir/sub/cab.wav" only the folder is replaced.
    arguments.replaceInStrings("@cab", cab);
    arguments.replaceInStrings("@silent", silent);
    arguments.replaceInStrings("@dir", dir.path());
    const Run run = brindle(arguments, unit);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(error), qPrintable(run.err));
    // A sentence joined to another that already ended would show as two full stops in a row.
    QVERIFY2(!run.err.contains(".."), qPrintable(run.err));
    QVERIFY2(run.err.count("udev-rule --install") <= 1, qPrintable(run.err)); // advice said once
    // Errors are sentences, one per line; nothing is printed on stdout for them.
    QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
}

// Fills the last three IR slots, 34 to 36, with files whose samples are known, and compares every
// frame with one built here. The end of the bank is used so that a mistake in turning slots into
// rows or in the count of free slots shows up.
void CliTest::batchOfThreeIrFilesIsByteExact()
{
    QTemporaryDir dir;
    const QStringList files = {irFile(dir, "one.wav", 1), irFile(dir, "Two.WAV", -77), irFile(dir, "three.wav", 40503)};
    const QString log = dir.filePath("frames.log");
    const Run run = brindle(QStringList{"load-ir", "34"} + files, {}, log);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString("Slot 34 loaded: ONE\nSlot 35 loaded: TWO\nSlot 36 loaded: THREE\n"));
    QVERIFY(run.err.isEmpty()); // stderr is not a terminal: no progress lines

    // With 14 frames in the log, frame 0 is the name request, upload i takes frames 1 + 4i to 4 +
    // 4i, and frame 13 is the read-back.
    const auto frames = loggedFrames(log);
    // The names are asked for at start-up and read back after the batch.
    QCOMPARE(frames.size(), std::size_t{1 + 3 * 4 + 1});
    QCOMPARE(frames[0], vectors::kSlotNameRequest);
    QCOMPARE(frames.back(), vectors::kSlotNameRequest);
    const std::int64_t seeds[] = {1, -77, 40503};
    const char* names[] = {"ONE", "TWO", "THREE"};
    for (int i = 0; i < 3; ++i) {
        // For the third file, i = 2, the data frames are numbers 9, 10 and 11 and the name is
        // frame 12. The row is 7 + i because slot 34 is 7 places after slot 27.
        for (int step = 1; step <= 3; ++step)
            QCOMPARE(frames[1 + 4 * i + step - 1], vectors::dataFrame(0xE1, 7 + i, step, irWords(seeds[i])));
        QCOMPARE(frames[4 + 4 * i], vectors::nameFrame(0xE1, 7 + i, names[i]));
    }
}

// An AMP upload with a name chosen by the user. The name keeps its small letters in the output and
// in the frame, whereas IR names are sent in capitals, as the rename in setupRoundTripIsByteExact
// shows.
void CliTest::ampLoadWithAName()
{
    QTemporaryDir dir;
    // The first word, 0x11223344, has four different bytes, so a word sent in the wrong byte order
    // cannot pass. The step changes the words along the file, so a shifted or repeated block shows
    // as well.
    std::array<std::uint32_t, 512> words{};
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k] = 0x11223344u + 0x01010101u * static_cast<std::uint32_t>(k);
    const QString amp = wav::write(dir, "lead.amp", model::file(words));
    const QString log = dir.filePath("frames.log");
    const Run run = brindle({"load-amp", "56", amp, "--name", "My Lead", "--quiet"}, {}, log);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString("Slot 56 loaded: My Lead\n"));
    const auto frames = loggedFrames(log);
    // Seven frames: the name request, four of data, the name, and the names read back. --quiet
    // does not suppress the line saying that the slot was loaded.
    QCOMPARE(frames.size(), std::size_t{7});
    for (int step = 1; step <= 4; ++step)
        QCOMPARE(frames[step], vectors::dataFrame(0xE2, 0, step, words));
    QCOMPARE(frames[5], vectors::nameFrame(0xE2, 0, "My Lead"));
}

// The bad file stands between two good ones. A program that read and sent file by file would
// already have overwritten slot 27 by the time it met the second, so the whole batch has to be
// examined before the unit is touched.
void CliTest::refusedFileAmongSeveralSendsNothing()
{
    QTemporaryDir dir;
    const QString bad = wav::write(dir, "notes.wav", "these are my notes, not audio");
    const QString log = dir.filePath("frames.log");
    const Run run = brindle({"load-ir", "27", irFile(dir, "a.wav", 5), bad, irFile(dir, "c.wav", 6)}, {}, log);
    QCOMPARE(run.status, 1);
    // The path as typed, with its reason; then what happened.
    QVERIFY2(run.err.startsWith(bad + ": This is not a WAV file.\n"), qPrintable(run.err));
    // The closing line counts the refused files against the whole batch, so the user knows that
    // the two good ones were held back too.
    QVERIFY2(run.err.endsWith("Nothing was sent: 1 of the 3 files was refused.\n"), qPrintable(run.err));
    QVERIFY(loggedFrames(log).empty()); // the unit was not even asked for its names
}

// Reads the names of all 20 slots, then clears the first and the last IR slot in one command.
void CliTest::listAndClear()
{
    const Run list = brindle({"list"});
    QCOMPARE(list.status, 0);
    const QStringList lines = list.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 20);
    // The IR slots 27 to 36 fill the first ten lines and the AMP slots 56 to 65 the next ten.
    // Other tests rely on this order when they index lines or JSON entries by number.
    for (int i = 0; i < 10; ++i) {
        QVERIFY2(lines[i].startsWith(QString::number(27 + i) + '.'), qPrintable(lines[i]));
        QVERIFY2(lines[10 + i].startsWith(QString::number(56 + i) + '.'), qPrintable(lines[10 + i]));
    }

    QTemporaryDir dir;
    const QString log = dir.filePath("frames.log");
    const Run clear = brindle({"clear-ir", "27", "36"}, {}, log);
    QCOMPARE(clear.status, 0);
    QCOMPARE(clear.out, QString("Slot 27 cleared\nSlot 36 cleared\n"));
    const auto frames = loggedFrames(log);
    // A clearing takes a single frame, where an upload takes four. The frames are the name
    // request, rows 0 and 9, and the read-back.
    QCOMPARE(frames.size(), std::size_t{4}); // and the names read back
    QCOMPARE(frames[1][5], std::uint8_t{0});
    QCOMPARE(frames[2][5], std::uint8_t{9});
    // The two check bytes of the row 9 frame are compared with a known deletion frame. They would
    // differ if the program reused the bytes that belong to another row.
    QCOMPARE(frames[2][519], vectors::kDeletionRow9.checkHigh);
    QCOMPARE(frames[2][520], vectors::kDeletionRow9.checkLow);
}

// One run of check over good, doubtful and refused files. Reports go to stdout and refusals to
// stderr, and one refused file sets the status to 1 without hiding the reports on the others.
void CliTest::checkExplainsEachFile()
{
    QTemporaryDir dir;
    std::vector<std::int64_t> loud(4000, 0x7FFF);
    // 48000 interleaved samples in two channels are 24000 frames, which at 48000 Hz last 500 ms.
    // That is the length the report must give; counting samples instead of frames would say a full
    // second.
    const QString stereo = wav::write(dir, "Big Stereo Cab.wav",
                                      wav::file({.channels = 2, .rate = 48000, .bits = 16}, wav::pcm(std::vector<std::int64_t>(48000, 1000), 2)));
    const QString clipping = wav::write(dir, "hot.wav", wav::file({.bits = 16}, wav::pcm(loud, 2)));
    const QString model = wav::write(dir, "lead.amp", model::file({}));
    const QString text = wav::write(dir, "notes.wav", "just some words, not audio at all");
    // Only the last character is replaced, so the length stays right and the file still passes for
    // a model. It must be refused as damaged, not as something else.
    const QString broken = wav::write(dir, "broken.amp", model::file({}).chopped(1) + "1");
    // A faint tail after 11.6 ms: 99.96 % of the energy is kept, which reads
    // 99.9 % as the preview pane says it, never 100.0 %.
    std::vector<std::int64_t> faintTail(512, 16384);
    // Adds 88 samples of 790 behind the 512 loud ones. Their energy is 88 * 790² = 54920800
    // against 512 * 16384² = 137438953472, so about 0.04 % is lost. Ordinary rounding to one
    // decimal would print 100.0 %, which would hide that anything was cut.
    faintTail.resize(600, 790);
    const QString tail = wav::write(dir, "tail.wav", wav::file({.bits = 16}, wav::pcm(faintTail, 2)));
    const Run run = brindle({"check", stereo, clipping, model, text, broken, tail});
    QCOMPARE(run.status, 1); // one refused file is enough
    const QString& out = run.out;
    QVERIFY2(out.contains(stereo + ": IR"), qPrintable(out));
    QVERIFY2(out.contains("48000 Hz, 16-bit, 2 channels, 500.0 ms"), qPrintable(out));
    QVERIFY2(out.contains("first 11.6 ms of channel 1 of 2, 48000 Hz converted to 44100 Hz"), qPrintable(out));
    // The name comes from the file name without its ending, cut to the ten characters of "Big
    // Stereo" and put in capitals. The model below keeps "lead" as it is written.
    QVERIFY2(out.contains("name: BIG STEREO"), qPrintable(out));
    // The signal is constant, so energy follows time: 512 points at 44100 Hz are 11.6 ms, and 11.6
    // of 500 ms is 2.3 %.
    QVERIFY2(out.contains("energy kept: 2.3 %"), qPrintable(out));
    QVERIFY2(out.contains("energy kept: 99.9 %"), qPrintable(out));
    QVERIFY2(out.contains("hot.wav: IR") && out.contains("warning: 512 of the 512 points clip at full scale."), qPrintable(out));
    QVERIFY2(out.contains("lead.amp: AMP") && out.contains("name: lead"), qPrintable(out));
    // Refusals go to stderr, naming the path as typed.
    QVERIFY2(!out.contains("refused"), qPrintable(out));
    QVERIFY2(run.err.contains(text + ": refused: This is not a WAV file."), qPrintable(run.err));
    QVERIFY2(run.err.contains(broken + ": refused: This amp model file is damaged"), qPrintable(run.err));

    // The shaping asked for is applied before the clipping check.
    const Run levelled = brindle({"check", clipping, "--level", "peak", "--fade"});
    // The status is 0 because a warning is not a refusal, and this run has no refused file in it.
    // Levelled to a peak of -1 dBFS, the same samples that clipped above must no longer be
    // reported.
    QCOMPARE(levelled.status, 0);
    QVERIFY2(!levelled.out.contains("clip"), qPrintable(levelled.out));
    QVERIFY2(levelled.out.contains("shaped: the last 64 points faded out, levelled to a peak of -1 dBFS"), qPrintable(levelled.out));
}

// The unit sends the IR names but not the AMP names. The half that is known is still printed, the
// other half is marked, and status 5 tells a script that the list is incomplete.
void CliTest::listWithoutNamesSaysSo()
{
    const Run run = brindle({"list"}, "no_amp_names=1");
    QCOMPARE(run.status, 5);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 20);
    QVERIFY2(lines[0].startsWith("27."), qPrintable(lines[0]));
    // The lines for the unread table keep their slot numbers, so the output has 20 lines in either
    // case.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(lines[10 + i], QString("%1 (not read)").arg(56 + i));
    QCOMPARE(run.err, QString("The AMP slot names could not be read from the unit; unplug the unit and connect it again to read them.\n"));
}

void CliTest::fileNamesAsTyped()
{
    // A name whose bytes are not UTF-8 opens by its bytes, and a newline in a
    // name stays out of the slot name and of the output lines.
    QTemporaryDir dir;
    const QString cab = irFile(dir, "cab.wav", 1000);
    // The byte 0xE9 on its own is not valid UTF-8, as in a name made on an old Latin-1 system. The
    // folder part goes through QFile::encodeName, and the odd byte is added behind it as it is.
    const QByteArray latin1 = QFile::encodeName(dir.path()) + "/caf\xe9.wav";
    QFile source(cab);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    // QFile would take the name as a QString and encode it again, so the lone byte would not reach
    // the disk as it is. std::fopen passes the bytes on unchanged.
    FILE* copy = std::fopen(latin1.constData(), "wb");
    QVERIFY(copy);
    QCOMPARE(std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), copy), static_cast<std::size_t>(bytes.size()));
    std::fclose(copy);
    // The shell passes the name's bytes on as they are.
    QProcess child;
    // QProcess encodes its arguments from QString as well, so the shell makes the byte itself:
    // octal 351 is 0xE9. Because of exec, the program takes the place of the shell, and the exit
    // code read below is the program's own.
    child.start("/bin/sh", {"-c", "exec \"$0\" check \"$1/caf$(printf '\\351').wav\"", QStringLiteral(BRINDLE_PROGRAM), dir.path()});
    QVERIFY(child.waitForFinished(30000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    // The byte that stands for no character becomes an underscore in the slot name.
    QVERIFY2(child.exitCode() == 0 && out.contains("name: CAF_\n"), qPrintable(out + QString::fromUtf8(child.readAllStandardError())));

    // A newline is legal in a Linux file name, but printed raw it would break a report into two
    // lines, and scripts read the output by line. It shows as ? in the path and as _ in the slot
    // name.
    const QString newline = dir.filePath("new\nline.wav");
    QVERIFY(QFile::copy(cab, newline));
    const Run run = brindle({"check", newline});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.startsWith(dir.path() + "/new?line.wav: IR"), qPrintable(run.out));
    QVERIFY2(run.out.contains("  name: NEW_LINE\n"), qPrintable(run.out));
}

// The help for the whole program must mention each command listed here, and both ways of asking
// about one command must give the same usage line. Asking about a command that does not exist is a
// usage error, not a reason to print the general help with status 0.
void CliTest::helpForOneCommand()
{
    const Run all = brindle({"--help"});
    for (const char* command : {"list", "load-ir", "load-amp", "clear-ir", "check", "udev-rule", "help"})
        QVERIFY2(all.out.contains(QString("  %1").arg(command)), command);
    QVERIFY2(all.out.contains("7  interrupted"), qPrintable(all.out));
    for (const QStringList& arguments : {QStringList{"help", "clear-ir"}, QStringList{"clear-ir", "--help"}}) {
        const Run one = brindle(arguments);
        QCOMPARE(one.status, 0);
        QVERIFY2(one.out.startsWith("Usage: brindle clear-ir SLOT...\n"), qPrintable(one.out));
    }
    const Run unknown = brindle({"help", "frobnicate"});
    QCOMPARE(unknown.status, 2);
}

// Ctrl+C and SIGTERM: a batch finishes the slot being loaded and sends
// nothing after it, a second signal ends at once, a single upload ends at
// once; each says what it leaves, and the status is 7.
void CliTest::interruptions()
{
    QTemporaryDir dir;
    const QStringList three = {irFile(dir, "a.wav", 3), irFile(dir, "b.wav", 5), irFile(dir, "c.wav", 7)};
    // A unit of its own; a first run gives reload a record to work from.
    const QString unit = unitWithState(dir, "INTERRUPT01");
    // This run fills slots 27 to 29 and leaves records of them, without which the reload case
    // below would have nothing to send. It takes its time per frame from the same setting as the
    // cases.
    QCOMPARE(brindle(QStringList{"load-ir", "27"} + three, unit + ",frame_ms=250").status, 0);
    // Said as soon as the first signal arrives, while the slot is still being finished. The cases
    // add their closing sentence to it, so stderr is compared as a whole, in order.
    const QString finishing = "Interrupted: slot 27 is finished first; b.wav (slot 28) and c.wav (slot 29) will not be sent. "
                              "Press Ctrl+C again to end at once.\n";
    struct Case {
        const char* label;
        QStringList arguments;
        QList<int> signalsSent;  // one after another, once the first upload frame has gone out
        QString out, err;
        // Set to 1 where the slot under way must be completed and to 0 where the upload is cut off
        // in the middle.
        int wholeRows;           // rows 0, 1, … whose four frames went out
        // The unit's time per frame: a case that ends at once gets a slow
        // unit, so its slot cannot finish first however late the signal lands.
        int frameMs = 250;
    };
    // Four frames at 250 ms make a slot last about a second, enough for one signal to land inside
    // it. At 2500 ms a slot would take about 10 seconds, so a program that ended at once cannot be
    // confused with one that finished the slot first.
    const Case cases[] = {
        {"reload of three slots, Ctrl+C", {"reload", "27", "28", "29"}, {SIGINT}, "Slot 27 loaded: A\n",
         finishing + "Interrupted. b.wav (slot 28) and c.wav (slot 29) were not sent.\n", 1},
        {"batch, Ctrl+C", QStringList{"load-ir", "27"} + three, {SIGINT}, "Slot 27 loaded: A\n",
         finishing + "Interrupted. b.wav (slot 28) and c.wav (slot 29) were not sent.\n", 1},
        {"batch, SIGTERM", QStringList{"load-ir", "27"} + three, {SIGTERM}, "Slot 27 loaded: A\n",
         finishing + "Interrupted. b.wav (slot 28) and c.wav (slot 29) were not sent.\n", 1},
        {"batch, Ctrl+C twice", QStringList{"load-ir", "27"} + three, {SIGINT, SIGINT}, "",
         finishing + "Interrupted. Slot 27 may hold part of the new data: load it again. b.wav (slot 28) and c.wav (slot 29) were not sent.\n", 0, 2500},
        {"single upload, SIGTERM", {"load-ir", "27", three[0]}, {SIGTERM}, "",
         "Interrupted. Slot 27 may hold part of the new data: load it again.\n", 0, 2500},
    };
    for (const Case& c : cases) {
        // Each case has a log of its own, named by its label. The wait below looks for the first
        // upload frame, and a frame left by an earlier case would end that wait too soon.
        const QString log = dir.filePath(QString::fromLatin1(c.label) + ".log");
        QProcess child;
        child.setProcessEnvironment(childEnvironment(unit + QStringLiteral(",frame_ms=%1").arg(c.frameMs), log));
        child.start(QStringLiteral(BRINDLE_PROGRAM), c.arguments);
        QVERIFY(child.waitForStarted());
        // Signals are sent only when a frame for row 0 is in the log. Earlier ones could arrive
        // before the upload has begun, where the program would have nothing to finish and other
        // messages to give.
        QTRY_VERIFY_WITH_TIMEOUT(!uploadFrames(loggedFrames(log), 0xE1, 0).empty(), 10000);
        for (int signal : c.signalsSent) {
            ::kill(child.processId(), signal);
            // Two signals of the same kind do not queue in the kernel: if the second came before
            // the first was delivered, they would merge into one. The pause lets the program see
            // two.
            QTest::qWait(100);
        }
        // A second signal ends it at once, maybe while the test waited.
        QVERIFY2(child.state() == QProcess::NotRunning || child.waitForFinished(10000), c.label);
        QCOMPARE(child.exitCode(), 7);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), c.out);
        QCOMPARE(QString::fromUtf8(child.readAllStandardError()), c.err);
        // What the unit got: the whole rows, nothing after them, and no read-back.
        const auto frames = loggedFrames(log);
        for (int row = 0; row < 3; ++row) {
            // For a finished batch row 0 must have its 4 frames and rows 1 and 2 none. For a cut
            // one row 0 has fewer than 4, since the name frame that closes the upload did not go
            // out.
            const std::size_t got = uploadFrames(frames, 0xE1, row).size();
            QVERIFY2(row < c.wholeRows ? got == 4 : row == 0 ? got < 4 : got == 0, qPrintable(QString("%1: row %2 got %3 frames").arg(c.label).arg(row).arg(got)));
        }
        // The last frame still belongs to an IR upload, so the names were not asked for again
        // after the interruption.
        QCOMPARE(frames.back()[4], std::uint8_t(0xE1));
    }
}

// A slot name goes through three places: the report of check, the line load-ir prints and the
// frame the unit gets. This test holds them together for file names that cannot be sent as they
// are.
void CliTest::theNameShownIsTheNameSent()
{
    QTemporaryDir dir;
    struct Case { const char* file; const char* name; };
    // The three ways a name is changed: an accented letter loses its accent, a long name is cut at
    // ten characters and the space left at its end is dropped, and characters without an
    // equivalent become underscores, one for each character and not for each byte.
    const Case cases[] = {{"B\xc3\xa4ss.wav", "BASS"}, {"Greenback V30 long.wav", "GREENBACK"}, {"\xe4\xb8\xad\xe6\x96\x87 cab.wav", "__ CAB"}};
    QStringList files;
    for (const Case& c : cases)
        files << irFile(dir, QString::fromUtf8(c.file), 11);
    const QString log = dir.filePath("frames.log");
    const Run load = brindle(QStringList{"load-ir", "27"} + files, {}, log);
    QCOMPARE(load.status, 0);
    const Run check = brindle(QStringList{"check"} + files);
    const auto frames = loggedFrames(log);
    // The fourth frame of each upload carries the name. For the second file, i = 1, that is frame
    // 1 + 4 + 3 = 8.
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(load.out.contains(QString("Slot %1 loaded: %2\n").arg(27 + i).arg(cases[i].name)), qPrintable(load.out));
        QVERIFY2(check.out.contains(QString("  name: %1\n").arg(cases[i].name)), qPrintable(check.out));
        QCOMPARE(frames[1 + 4 * i + 3], vectors::nameFrame(0xE1, i, cases[i].name));
    }
}

void CliTest::qtOptionsOpenTheWindow()
{
    // With none but Qt's own options, Qt takes them: here the window opens on
    // the offscreen platform, without a display, and waits for its user.
    QProcess child;
    child.setProcessEnvironment(childEnvironment());
    child.start(QStringLiteral(BRINDLE_PROGRAM), {"-platform", "offscreen", "-reverse", "-style=fusion"});
    QVERIFY(child.waitForStarted());
    // Still running after a second and a half is the sign that the window opened. A program that
    // took these options for errors would have ended with status 2 long before.
    QVERIFY(!child.waitForFinished(1500));
    child.kill();
    child.waitForFinished();
    // What a killed window leaves, the next one would take over; the test tidies it.
    const QString serial = QStringLiteral("CLI%1").arg(QCoreApplication::applicationPid());
    QFile::remove(UnitLock::filePath(serial));
    QFile::remove(CommandChannel::socketPath(serial));
}


// Follows one setup through its life: save, change, plan, restore, move to another unit, stall,
// rename and reload. The steps build on each other, since the unit's state file and the records
// carry over from one run to the next, so their order matters.
void CliTest::setupRoundTripIsByteExact()
{
    QTemporaryDir dir;
    const QString unit = unitWithState(dir, "SETUP0001");
    const QString a = irFile(dir, "a.wav", 1), b = irFile(dir, "b.wav", -77), d = irFile(dir, "d.wav", 40503);
    const QString lead = wav::write(dir, "lead.amp", model::file(ampWords(5)));
    const QString first = dir.filePath("first.log");
    // Both loads write to the same log, which the unit appends to. firstFrames therefore holds the
    // IR uploads and the AMP upload, and serves as the reference for the later restores and
    // reloads.
    QCOMPARE(brindle({"load-ir", "27", a, b}, unit, first).status, 0);
    QCOMPARE(brindle({"load-amp", "56", lead}, unit, first).status, 0);
    const auto firstFrames = loggedFrames(first);

    const QString setup = dir.filePath("gig.brindle");
    const Run save = brindle({"save-setup", setup}, unit);
    QCOMPARE(save.status, 0);
    // Only content that Brindle loaded and recorded on this computer can be saved, because the
    // unit gives back names and not data. That leaves 3 of the 20 slots, and the other 17 are
    // listed as missing.
    QCOMPARE(save.out, "Saved 3 of 20 slots to " + setup + "\n");
    QVERIFY2(save.err.contains("Slots 29, 30, 31, 32, 33, 34, 35, 36, 57, 58, 59, 60, 61, 62, 63, 64, 65 are not in the setup: "
                               "not loaded by Brindle on this computer."), qPrintable(save.err));

    // Two slots change: one gets another file, one is cleared.
    QCOMPARE(brindle({"load-ir", "27", d}, unit).status, 0);
    QCOMPARE(brindle({"clear-ir", "28"}, unit).status, 0);

    const QString dryLog = dir.filePath("dry.log");
    // The dry run must still ask the unit for its names, because the plan compares what the slots
    // hold with what the setup wants. It has 20 lines, so plan[10] is slot 56.
    const Run dry = brindle({"restore-setup", setup, "--dry-run"}, unit, dryLog);
    QCOMPARE(dry.status, 0);
    const QStringList plan = dry.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(plan.size(), 20);
    QCOMPARE(plan[0], QString("27 load 27.D -> 27.A"));
    // A cleared slot is labelled 28EMPTY, without the full stop that follows the number in front
    // of a name.
    QCOMPARE(plan[1], QString("28 load 28EMPTY -> 28.B"));
    QVERIFY2(plan[2].startsWith("29 skip "), qPrintable(plan[2]));
    QCOMPARE(plan[10], QString("56 skip 56.LEAD (already holds it)"));
    QCOMPARE(loggedFrames(dryLog), std::vector<Bytes>{vectors::kSlotNameRequest}); // nothing but the names asked for

    const QString restoreLog = dir.filePath("restore.log");
    const Run restore = brindle({"restore-setup", setup}, unit, restoreLog);
    QCOMPARE(restore.status, 0);
    // Slot 56 was not touched since the setup was saved, so it is reported and left alone. That is
    // why the log holds ten frames and none of them for the AMP slot.
    QVERIFY2(restore.out.startsWith("Slot 56 already holds 56.LEAD\n"), qPrintable(restore.out));
    QVERIFY2(restore.out.contains("Slot 27 loaded: A\nSlot 28 loaded: B\n"), qPrintable(restore.out));
    QVERIFY2(restore.out.endsWith("names verified\n"), qPrintable(restore.out));
    const auto restored = loggedFrames(restoreLog);
    QCOMPARE(restored.size(), std::size_t{1 + 2 * 4 + 1}); // the names asked for, two IR uploads, the names read back
    for (int row : {0, 1})
        QCOMPARE(uploadFrames(restored, 0xE1, row), uploadFrames(firstFrames, 0xE1, row));
    QVERIFY(uploadFrames(restored, 0xE2, 0).empty());

    // The record of a restored slot names the setup's source, so a later save carries it on.
    const Run list = brindle({"list", "--json"}, unit);
    QCOMPARE(list.status, 0);
    QJsonParseError error;
    const QJsonArray listed = QJsonDocument::fromJson(list.out.toUtf8(), &error).array();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QCOMPARE(listed.size(), 20);
    const QJsonObject slot27 = listed[0].toObject();
    QCOMPARE(slot27.value("kind").toString(), QString("IR"));
    QCOMPARE(slot27.value("slot").toInt(), 27);
    QCOMPARE(slot27.value("label").toString(), QString("27.A"));
    // The source is the WAV file first loaded, not the setup it came back from. Otherwise each
    // round of saving and restoring would lose track of where the sound came from.
    QCOMPARE(slot27.value("source").toObject().value("file").toString(), QString("a.wav"));
    QCOMPARE(slot27.value("changed_outside").toBool(), false);
    QVERIFY(listed[2].toObject().value("source").isNull());
    const Run longList = brindle({"list", "--long"}, unit);
    // The unit's identity first, then a line per slot.
    QVERIFY2(longList.out.startsWith(QStringLiteral("Unit: Brindle virtual unit, serial number SETUP0001%1, release 200\n27.A  a.wav, ")
                                         .arg(QCoreApplication::applicationPid())),
             qPrintable(longList.out));

    // Onto a second, fresh unit on a computer with no record of it: every slot of the setup is loaded.
    QTemporaryDir otherData;
    // The fresh unit holds nothing and the empty data home knows nothing, so no slot can be
    // skipped: two IR uploads of 4 frames, one AMP upload of 5, the name request and the read-back
    // make 15 frames.
    const QString freshLog = dir.filePath("fresh.log");
    const Run fresh = brindle({"restore-setup", setup, "--quiet"}, unitWithState(dir, "FRESH0002"), freshLog, otherData.path());
    QCOMPARE(fresh.status, 0);
    QVERIFY2(fresh.out.contains("Slot 56 loaded: lead\n") && fresh.out.contains("Slot 27 loaded: A\n"), qPrintable(fresh.out));
    const auto freshFrames = loggedFrames(freshLog);
    QCOMPARE(freshFrames.size(), std::size_t{1 + 2 * 4 + 5 + 1});
    for (int row : {0, 1})
        QCOMPARE(uploadFrames(freshFrames, 0xE1, row), uploadFrames(firstFrames, 0xE1, row));
    QCOMPARE(uploadFrames(freshFrames, 0xE2, 0), uploadFrames(firstFrames, 0xE2, 0));

    // A stall stops its kind; the names are read back after it even with --no-verify.
    QTemporaryDir stallData;
    const QString stallLog = dir.filePath("stall.log");
    // The unit and the data home are new again, so the restore really has something to send when
    // the answers stop. On the first unit the slots would already match the setup and be skipped.
    const Run stalled = brindle({"restore-setup", setup, "--no-verify"}, unitWithState(dir, "STALL0003") + ",withhold_ack_from=3",
                                stallLog, stallData.path());
    QCOMPARE(stalled.status, 5);
    QVERIFY2(stalled.err.contains("was not loaded: the unit stopped answering. It may hold part of the new data: load it again."),
             qPrintable(stalled.err));
    QCOMPARE(loggedFrames(stallLog).back(), vectors::kSlotNameRequest);

    // rename sends the same data under the new name; reload puts the recorded content back.
    const QString renameLog = dir.filePath("rename.log");
    // The unit takes no name on its own, so a rename uploads the recorded data again with another
    // name. Slot 27 holds a.wav since the restore, hence the comparison with seed 1 below, and the
    // name goes out in capitals.
    const Run rename = brindle({"rename", "27", "Tone"}, unit, renameLog);
    QCOMPARE(rename.status, 0);
    QCOMPARE(rename.out, QString("Slot 27 loaded: TONE\nnames verified\n"));
    auto renamed = uploadFrames(loggedFrames(renameLog), 0xE1, 0);
    QCOMPARE(renamed.size(), std::size_t{4});
    for (int step = 1; step <= 3; ++step)
        QCOMPARE(renamed[step - 1], vectors::dataFrame(0xE1, 0, step, irWords(1)));
    QCOMPARE(renamed[3], vectors::nameFrame(0xE1, 0, "TONE"));

    const QString reloadLog = dir.filePath("reload.log");
    // Slot 28 has 4 IR frames and slot 56 has 5 AMP frames. With the name request in front that
    // makes 10, one fewer than a run that reads the names back.
    const Run reload = brindle({"reload", "28", "56", "--no-verify"}, unit, reloadLog);
    QCOMPARE(reload.status, 0);
    QVERIFY2(!reload.out.contains("verified"), qPrintable(reload.out)); // nothing read back, nothing claimed
    const auto reloaded = loggedFrames(reloadLog);
    QCOMPARE(reloaded.size(), std::size_t{1 + 4 + 5}); // no read-back at the end
    QCOMPARE(uploadFrames(reloaded, 0xE1, 1), uploadFrames(firstFrames, 0xE1, 1));
    QCOMPARE(uploadFrames(reloaded, 0xE2, 0), uploadFrames(firstFrames, 0xE2, 0));

    // A slot whose content is not known, and an empty name, are refused.
    const Run unknown = brindle({"rename", "29", "X"}, unit);
    QCOMPARE(unknown.status, 1);
    QVERIFY2(unknown.err.contains("Slot 29 cannot be renamed: what it holds is not known here (not loaded by Brindle on this computer)."),
             qPrintable(unknown.err));
    // A name of spaces is refused although the slot's content is known, and a reload of slot 30 is
    // refused although no name is involved, because nothing was ever recorded for it.
    QCOMPARE(brindle({"rename", "27", "  "}, unit).status, 1);
    QCOMPARE(brindle({"reload", "30"}, unit).status, 1);
}

// The first column picks what the test breaks in a good setup, and the second is how the refusal
// must begin. Each row breaks one thing, so the sentence has to name that one and not a later
// effect of it.
void CliTest::damagedSetupsAreRefusedBeforeAnythingIsSent_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("not a zip") << "not a zip" << "This is not a Brindle setup: it is not a zip archive.";
    QTest::newRow("truncated zip") << "truncated" << "This setup is damaged: its archive is cut short or inconsistent.";
    QTest::newRow("no manifest") << "no manifest" << "This is not a Brindle setup: it has no manifest.json.";
    QTest::newRow("manifest not JSON") << "manifest not JSON" << "This setup's manifest is not a JSON object";
    QTest::newRow("format 2") << "format 2" << "This setup is in format 2, newer than this Brindle reads (format 1)";
    QTest::newRow("member missing") << "member missing" << "This setup is damaged: ir/27.wav is missing.";
    QTest::newRow("wrong data_sha256") << "wrong sha" << "This setup is damaged: ir/27.wav does not match its SHA-256.";
    QTest::newRow("../x member") << "../x" << "This setup holds a member named “../x”, which a setup never holds.";
    QTest::newRow("absolute member") << "/etc/x" << "This setup holds a member named “/etc/x”, which a setup never holds.";
    QTest::newRow("slot 40") << "slot 40" << "This setup lists slot 40 as IR, but IR slots are 27 to 36.";
    QTest::newRow("duplicate slot") << "duplicate slot" << "This setup lists slot 27 twice.";
    QTest::newRow("IR member not a WAV") << "not a WAV" << "This setup's ir/27.wav is refused: This is not a WAV file.";
    QTest::newRow("IR member at 48000 Hz") << "48000 Hz" << "This setup's ir/27.wav is refused: It is not the 24-bit mono 44100 Hz file";
}

// Makes a real setup with the program, damages one part of it and tries to restore it. Starting
// from a good archive matters: whatever is not damaged is correct, so the refusal can only come
// from the part that was changed.
void CliTest::damagedSetupsAreRefusedBeforeAnythingIsSent()
{
    QFETCH(QString, damage);
    QFETCH(QString, sentence);
    QTemporaryDir dir;
    const QString unit = unitWithState(dir, "DAMAGE0001");
    // Two slots are filled, because the duplicate slot case turns the second entry, slot 28, into
    // another 27.
    QCOMPARE(brindle({"load-ir", "27", irFile(dir, "a.wav", 3), irFile(dir, "b.wav", 4)}, unit).status, 0);
    const QString good = dir.filePath("good.brindle");
    QCOMPARE(brindle({"save-setup", good}, unit).status, 0);
    QFile goodFile(good);
    QVERIFY(goodFile.open(QIODevice::ReadOnly));
    const QByteArray goodBytes = goodFile.readAll();

    archive::Members members = archive::read(good);
    QJsonObject manifest = QJsonDocument::fromJson(archive::member(members, "manifest.json")).object();
    QJsonArray entries = manifest.value("slots").toArray();
    // Replaces the content of a member that exists. An unknown name changes nothing, so the cases
    // that add or drop a member work on the list itself.
    auto setMember = [&](const QString& name, const QByteArray& bytes) {
        for (auto& [each, content] : members)
            if (each == name)
                content = bytes;
    };
    // Qt's JSON values are copies. The entry is taken out, changed and put back into the array,
    // and the array goes back into the manifest only further down.
    auto setEntry = [&](int index, const QString& key, const QJsonValue& value) {
        QJsonObject entry = entries[index].toObject();
        entry.insert(key, value);
        entries[index] = entry;
    };
    auto dataSha = [](const QByteArray& bytes) { return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()); };

    QByteArray bytes;
    if (damage == "not a zip") {
        bytes = "these are my notes, not a setup";
    } else if (damage == "truncated") {
        // The index of a zip archive stands at its end, so half of the file still begins like a
        // zip but has lost the list of its members.
        bytes = goodBytes.left(goodBytes.size() / 2);
    } else {
        if (damage == "no manifest")
            members.removeIf([](const auto& m) { return m.first == "manifest.json"; });
        else if (damage == "member missing")
            members.removeIf([](const auto& m) { return m.first == "ir/27.wav"; });
        else if (damage == "../x" || damage == "/etc/x")
            members.append({damage, "x"});
        else if (damage == "format 2")
            manifest.insert("format", 2);
        else if (damage == "wrong sha")
            setEntry(0, "data_sha256", QString(64, '0'));
        else if (damage == "slot 40")
            setEntry(0, "slot", 40);
        else if (damage == "duplicate slot")
            setEntry(1, "slot", 27);
        else if (damage == "not a WAV" || damage == "48000 Hz") {
            // Either replacement gets its own correct SHA-256 in the manifest. Without that the
            // check of the sum would refuse the member first, and the check of its format would
            // not be reached.
            const QByteArray other = damage == "not a WAV" ? QByteArray("these are my notes")
                                                           : wav::file({.rate = 48000}, wav::pcm(std::vector<std::int64_t>(600, 5), 3));
            setMember("ir/27.wav", other);
            setEntry(0, "data_sha256", dataSha(other));
        }
        // Puts the changed entries back. This has to come before the manifest is written to the
        // archive below, or the changes made by setEntry would be lost.
        manifest.insert("slots", entries);
        if (damage == "manifest not JSON")
            setMember("manifest.json", "{\"format\": 1, \"slots\": [");
        else if (damage != "no manifest")
            setMember("manifest.json", QJsonDocument(manifest).toJson());
        // The archive is written and read back as bytes, so the damaged file is made in one place
        // for all the cases, whether they begin from text, from half a file or from changed
        // members.
        const QString rebuilt = dir.filePath("rebuilt.brindle");
        QVERIFY(archive::write(rebuilt, members));
        QFile file(rebuilt);
        QVERIFY(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    const QString damaged = wav::write(dir, "damaged.brindle", bytes);
    const QString log = dir.filePath("frames.log");
    const Run run = brindle({"restore-setup", damaged}, unit, log);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith(damaged + ": " + sentence), qPrintable(run.err));
    QVERIFY2(run.err.endsWith("Nothing was sent.\n"), qPrintable(run.err));
    // Exactly two lines: the path with its reason, then "Nothing was sent." One damage must not
    // bring a chain of follow-up errors.
    QCOMPARE(run.err.count('\n'), 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY(loggedFrames(log).empty()); // the unit was not even asked for its names
}

// A record that cannot be parsed must not stop the program or be thrown away. It is set aside
// under another name, the user is told where, and the work goes on with status 0.
void CliTest::aDamagedRecordIsMovedAsideAndSaidOnce()
{
    QTemporaryDir data;
    // The window and the command line share one data folder: Brindle/Brindle.
    const QString records = data.filePath("Brindle/Brindle/records");
    QVERIFY(QDir().mkpath(records));
    // The record of the serial, named by the serial's bytes in hex.
    const QString serial = QStringLiteral("RECORD%1").arg(QCoreApplication::applicationPid());
    // Hex keeps the file name harmless whatever characters a serial holds. The serial RECORD
    // followed by the process number gives a name that begins with unit-5245434f5244.
    const QString path = records + "/unit-" + serial.toLatin1().toHex() + ".json";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // JSON that breaks off in the middle, as after a write that was cut short.
    file.write("{\"format\": 1, \"slots\": [ half a rec");
    file.close();

    const Run run = brindle({"list"}, "serial=" + serial, {}, data.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err.count("could not be read"), 1);
    QVERIFY2(run.err.contains("it was kept as " + path + ".damaged-"), qPrintable(run.err));
    // One copy and no more: the damaged file was moved once, not copied again each time the record
    // was needed in the same run.
    QCOMPARE(QDir(records).entryList({"*.damaged-*"}).size(), 1);

    // A fresh record starts: the next run has nothing to say about it.
    QCOMPARE(brindle({"list"}, "serial=" + serial, {}, data.path()).err, QString());
}

namespace {

// The 512 words of an exported WAV file, after checking that it is the
// 24-bit mono 44100 Hz PCM file of 512 frames it should be.
std::optional<std::array<std::uint32_t, 512>> exportedWords(const QString& path)
{
    // Any difference in size or header gives nullopt. A comparison with the expected words then
    // fails as well, since an empty optional does not equal a filled one.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // The sizes in a WAV header depend on the length of the data, so the expected header is cut
    // from a whole file with 512 * 3 = 1536 bytes of silence. The first 44 bytes can then be
    // compared as they stand.
    const QByteArray expected = wav::riff({wav::fmt({.channels = 1, .rate = 44100, .bits = 24}), wav::data(QByteArray(1536, '\0'))}).left(44);
    if (bytes.size() != 44 + 1536 || bytes.left(44) != expected)
        return std::nullopt;
    std::array<std::uint32_t, 512> words{};
    for (std::size_t k = 0; k < words.size(); ++k) {
        const auto at = static_cast<qsizetype>(44 + 3 * k);
        // WAV samples are little-endian. The bytes B3 FF FF make 0xFFFFB3, the word for -77. The
        // casts to unsigned bytes matter: a char above 0x7F could otherwise be negative and fill
        // the upper bits.
        words[k] = std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8 | std::uint32_t(std::uint8_t(bytes[at + 2])) << 16;
    }
    return words;
}

// The low 24 bits of a signed sample, as the unit's frames carry them: -100000 becomes 0xFE7960.
std::uint32_t word24(std::int64_t v)
{
    return static_cast<std::uint32_t>(v) & 0xFFFFFF;
}

} // namespace

// The rows without shaping check the samples themselves. The row with a fade and a level only
// checks that the export and the upload agree, since its points are no longer those of the file.
void CliTest::channelChoiceIsWhatTheUnitGets_data()
{
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QStringList>("shaping");
    QTest::addColumn<QString>("sent");  // how check says it
    QTest::newRow("1") << "1" << QStringList{} << "channel 1 of 2";
    QTest::newRow("2") << "2" << QStringList{} << "channel 2 of 2";
    QTest::newRow("mix") << "mix" << QStringList{} << "both channels of 2 mixed";
    QTest::newRow("2 shaped") << "2" << QStringList{"--fade", "--level", "energy"} << "channel 2 of 2";
}

void CliTest::channelChoiceIsWhatTheUnitGets()
{
    QFETCH(QString, channel);
    QFETCH(QStringList, shaping);
    QFETCH(QString, sent);
    // Two channels that differ at every frame, at 44100 Hz so the points are the samples.
    std::vector<std::int64_t> left, right, chosen;
    // 600 frames are more than the 512 that are sent. The two ramps run in opposite directions and
    // wrap at different places, so swapped channels or frames out of step would show at once.
    for (std::int64_t k = 0; k < 600; ++k) {
        left.push_back((k * 9001) % 200000 - 100000);
        right.push_back(50000 - (k * 777) % 90001);
        // The mix is the mean in whole numbers, rounded toward zero. Frame 116 has -55884 on the
        // left and 49869 on the right: the sum is -6015 and the point is -3007, not -3008. The
        // program has to round the same way to match bit for bit.
        chosen.push_back(channel == "1" ? left.back() : channel == "2" ? right.back() : (left.back() + right.back()) / 2);
    }
    QTemporaryDir dir;
    const QString file = wav::write(dir, "two mics.wav", wav::file({.channels = 2}, wav::pcm(wav::stereo(left, right), 3)));
    const QString out = dir.filePath("out.wav");
    const Run check = brindle(QStringList{"check", file, "--channel", channel, "--export", out} + shaping);
    QCOMPARE(check.status, 0);
    QVERIFY2(check.out.contains("first 11.6 ms of " + sent + ", at 44100 Hz"), qPrintable(check.out));
    const auto exported = exportedWords(out);
    QVERIFY(exported);
    // Each of the 512 points is compared with the chosen samples, but only where no shaping has
    // changed them.
    if (shaping.isEmpty())
        for (std::size_t k = 0; k < 512; ++k)
            QCOMPARE((*exported)[k], word24(chosen[k]));

    // What the unit gets from load-ir with the same options is what was exported.
    const QString log = dir.filePath("frames.log");
    const Run load = brindle(QStringList{"load-ir", "27", file, "--channel", channel} + shaping, {}, log);
    QCOMPARE(load.status, 0);
    // The exported words are the reference here, not the samples, so this part holds for the
    // shaped row too and ties check to load-ir: what the user heard in the exported file is what
    // the unit plays.
    const auto frames = uploadFrames(loggedFrames(log), 0xE1, 0);
    QCOMPARE(frames.size(), std::size_t{4});
    for (int step = 1; step <= 3; ++step)
        QCOMPARE(frames[step - 1], vectors::dataFrame(0xE1, 0, step, *exported));
}

// With several inputs the export target has to be a folder that exists. Each file keeps its base
// name and gets a .wav ending in small letters, so Two.WAV is written as Two.wav.
void CliTest::exportOfSeveralFilesReadsBackAsSent()
{
    QTemporaryDir dir;
    const QStringList files = {irFile(dir, "one.wav", 1), irFile(dir, "Two.WAV", -77)};
    QVERIFY(QDir(dir.path()).mkdir("export"));
    const QString folder = dir.filePath("export");
    const Run run = brindle(QStringList{"check"} + files + QStringList{"--export", folder});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains("  exported: " + folder + "/one.wav\n"), qPrintable(run.out));
    QCOMPARE(exportedWords(folder + "/one.wav"), std::optional(irWords(1)));
    QCOMPARE(exportedWords(folder + "/Two.wav"), std::optional(irWords(-77)));
}

// Three grades of quiet: points that are weak, the same points made loud enough by levelling, and
// points that are silent although the file is not. None of them is refused, unlike a file that is
// silent throughout.
void CliTest::quietPointsAreWarnedOf()
{
    QTemporaryDir dir;
    // A peak of 20000 / 2^23: -52.5 dBFS.
    std::vector<std::int64_t> quiet(600, 0);
    quiet[3] = 20000;
    const QString file = wav::write(dir, "quiet.wav", wav::file({}, wav::pcm(quiet, 3)));
    const Run run = brindle({"check", file});
    QCOMPARE(run.status, 0);
    // The escape takes exactly four hex digits, so this is the minus sign U+2212 followed by 52.5.
    // The program prints that sign in its sentences for people, while the loudness figures read by
    // textFigures use a plain hyphen.
    QVERIFY2(run.out.contains("  warning: the 512 points peak at \u221252.5 dBFS; the unit will play this IR very quietly.\n"), qPrintable(run.out));
    // Levelled to a peak of -1 dBFS it is loud enough.
    const Run levelled = brindle({"check", file, "--level", "peak"});
    QVERIFY2(!levelled.out.contains("warning"), qPrintable(levelled.out));
    // Sound only after the 512 points: the file is not silent, the points are.
    std::vector<std::int64_t> late(2000, 0);
    // Frame 1500 lies far behind the 512 points that are kept, so only zeros are left in them.
    // This earns a warning and status 0, because --fit or another cut could still make use of the
    // file.
    late[1500] = 100000;
    const Run silentPoints = brindle({"check", wav::write(dir, "late.wav", wav::file({}, wav::pcm(late, 3)))});
    QCOMPARE(silentPoints.status, 0);
    QVERIFY2(silentPoints.out.contains("warning: the 512 points are silent; the unit will play nothing with this IR."), qPrintable(silentPoints.out));
}

void CliTest::fitTheWholeIr()
{
    // A decaying IR three times longer than the 512 points, at 48 kHz.
    QTemporaryDir dir;
    // 4800 samples at 48000 Hz last 100 ms, while the 512 points hold only 11.6 ms. The decaying
    // tone with a little repeatable noise, from -300 to 300, gives the fit something broad to
    // match and stays well within 16 bits.
    std::vector<std::int64_t> samples;
    for (int k = 0; k < 4800; ++k)
        samples.push_back(static_cast<std::int64_t>(12000.0 * std::exp(-k / 600.0) * std::sin(k * 0.013) + ((k * 7919) % 601 - 300)));
    const QString cab = wav::write(dir, "long.wav", wav::file({.rate = 48000, .bits = 16}, wav::pcm(samples, 2)));
    const QString exported = dir.filePath("fitted.wav");
    const Run check = brindle({"check", "--fit", cab, "--export", exported});
    QCOMPARE(check.status, 0);
    QVERIFY2(check.out.contains("  sent: the whole 100.0 ms of channel 1 of 1, fitted into 512 points of 24 bits at 44100 Hz\n"), qPrintable(check.out));
    QVERIFY2(check.out.contains("  shaped: the whole file fitted into the 512 points\n"), qPrintable(check.out));
    // Only the form of the match line is checked, since the figures themselves depend on how good
    // the fit is and may change with it.
    QVERIFY2(QRegularExpression("  match: 80 Hz-10 kHz \\d+\\.\\d dB, 40-200 Hz \\d+\\.\\d dB \\(RMS").match(check.out).hasMatch(), qPrintable(check.out));
    // load-ir --fit sends exactly the points check exported.
    const QString log = dir.filePath("frames.log");
    QCOMPARE(brindle({"load-ir", "30", cab, "--fit", "--quiet"}, {}, log).status, 0);
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray wavBytes = file.readAll();
    std::array<std::uint32_t, 512> words{};
    // The samples begin 8 bytes after the start of the chunk's name: four for "data" and four for
    // its size.
    const int data = wavBytes.indexOf("data") + 8;
    for (int k = 0; k < 512; ++k)
        words[k] = static_cast<std::uint8_t>(wavBytes[data + 3 * k]) | static_cast<std::uint8_t>(wavBytes[data + 3 * k + 1]) << 8
                 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(wavBytes[data + 3 * k + 2])) << 16;
    const auto frames = loggedFrames(log);
    // Slot 30 is row 3. Frame 0 is the name request, so the data frames have the same numbers as
    // their steps.
    for (int step = 1; step <= 3; ++step)
        QCOMPARE(frames[step], vectors::dataFrame(0xE1, 3, step, words));
}

namespace {

// Output that is not a JSON array only prints a warning here, with the text that caused it, and
// gives an empty array. The test itself fails at its next check, on the count or on a field.
QJsonArray jsonArray(const Run& run)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        qWarning("not a JSON array (%s): %s", qPrintable(error.errorString()), qPrintable(run.out));
    return document.array();
}

QJsonObject jsonObject(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

// The figures plain `check` printed for each file, by its path: "energy",
// the match's "mid" and "low", and the "loudness" through the points and the
// whole file (what the JSON must carry).
QHash<QString, QHash<QString, double>> textFigures(const QString& out)
{
    // Plain check prints a heading for each file and indented lines under it. The path of the last
    // heading is remembered, and the figures that follow are filed under it, so the order of the
    // lines decides which file a figure belongs to.
    QHash<QString, QHash<QString, double>> figures;
    QString path;
    // The path may itself contain colons. The greedy match takes the last ": IR (" or ": AMP (" of
    // the line as the end of it.
    static const QRegularExpression head("^(.*): (IR|AMP) \\(");
    static const QRegularExpression energy("^  energy kept: (\\d+\\.\\d) %$");
    static const QRegularExpression match("^  match: 80 Hz-10 kHz (\\d+\\.\\d) dB, 40-200 Hz (\\d+\\.\\d) dB");
    static const QRegularExpression loudness("^  loudness: (-?\\d+\\.\\d) LUFS through the points, (-?\\d+\\.\\d) LUFS through the whole file");
    for (const QString& line : out.split('\n')) {
        if (const auto m = head.match(line); m.hasMatch())
            path = m.captured(1);
        if (const auto m = energy.match(line); m.hasMatch())
            figures[path]["energy"] = m.captured(1).toDouble();
        if (const auto m = match.match(line); m.hasMatch()) {
            figures[path]["mid"] = m.captured(1).toDouble();
            figures[path]["low"] = m.captured(2).toDouble();
        }
        if (const auto m = loudness.match(line); m.hasMatch()) {
            figures[path]["loudness"] = m.captured(1).toDouble();
            figures[path]["loudness_whole"] = m.captured(2).toDouble();
        }
    }
    return figures;
}

// The refusal sentences plain `check` printed on stderr, by path.
QHash<QString, QString> textRefusals(const QString& err)
{
    QHash<QString, QString> refusals;
    for (const QString& line : err.split('\n', Qt::SkipEmptyParts)) {
        // The separator is 11 characters long, and the sentence starts right behind it. Lines
        // without it, or with nothing in front of it, are not refusals of a file and are passed
        // over.
        const int at = line.indexOf(QStringLiteral(": refused: "));
        if (at > 0)
            refusals[line.left(at)] = line.mid(at + 11);
    }
    return refusals;
}

// `object` without the figures that are compared with the plain text.
QJsonObject withoutFigures(QJsonObject object)
{
    // The object is taken by value, so the caller's report keeps its figures for the separate
    // comparison with the plain text.
    for (const char* key : {"energy_kept_percent", "match", "loudness_lufs", "loudness_whole_lufs"})
        object.remove(key);
    return object;
}

} // namespace

// Runs check twice over the same files, plain and with --json, and requires both to tell the same
// story. Fixed fields are compared with the table, while the computed figures and the refusal
// sentences are taken from the plain run.
void CliTest::checkJsonFieldByField()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("sub");
    std::vector<std::int64_t> quiet(600, 0);
    // The one sounding sample is the fourth, so the sound starts 3 / 44100 s into the file, about
    // 0.07 ms, which the report rounds to an onset of 0.1 ms.
    quiet[3] = 20000; // -52.5 dBFS
    // Each file, and what its object holds besides "path" and the figures
    // compared with plain `check`.
    const struct {
        QString name;
        QByteArray bytes;
        // The numbers follow from the files: 24000 stereo frames of 16 bits are 96000 bytes, and
        // the header of 44 makes 96044. A sample of 1000 out of 32768 peaks at -30.3 dBFS, and
        // going from 48000 to 44100 Hz changes the level by 20 log10(44100/48000) = -0.7 dB.
        // Refused files list only their code, and the sentence is added later.
        const char* expected;
    } cases[] = {
        {"Big Stereo Cab.wav", wav::file({.channels = 2, .rate = 48000, .bits = 16}, wav::pcm(std::vector<std::int64_t>(48000, 1000), 2)),
         R"({"kind": "IR", "accepted": true, "reason": null, "reason_code": null,
             "file": {"rate": 48000, "bits": 16, "float": false, "channels": 2, "length_ms": 500.0, "analysed_ms": 500.0,
                      "internal": false, "bytes": 96044},
             "fit_keeps": null, "level_change_db": -0.7, "onset_ms": 0.0,
             "sent": {"name": "BIG STEREO", "channel": 1, "rate_conversion": {"from": 48000, "to": 44100}, "points": 512, "bits": 24,
                      "fit": false, "summary": "first 11.6 ms of channel 1 of 2, 48000 Hz converted to 44100 Hz, 512 points of 24 bits"},
             "shaping": {"fade": false, "level": null, "fit": false},
             "clipping": {"points": 0, "file_samples": 0}, "peak_dbfs": -30.3, "warnings": []})"},
        {"hot.wav", wav::file({.bits = 16}, wav::pcm(std::vector<std::int64_t>(4000, 0x7FFF), 2)),
         R"({"kind": "IR", "accepted": true, "reason": null, "reason_code": null,
             "file": {"rate": 44100, "bits": 16, "float": false, "channels": 1, "length_ms": 90.7, "analysed_ms": 90.7,
                      "internal": false, "bytes": 8044},
             "fit_keeps": null, "level_change_db": null, "onset_ms": 0.0,
             "sent": {"name": "HOT", "channel": 1, "rate_conversion": null, "points": 512, "bits": 24,
                      "fit": false, "summary": "first 11.6 ms of channel 1 of 1, at 44100 Hz, 512 points of 24 bits"},
             "shaping": {"fade": false, "level": null, "fit": false},
             "clipping": {"points": 512, "file_samples": 0}, "peak_dbfs": 0.0,
             "warnings": ["512 of the 512 points clip at full scale."]})"},
        {"quiet.wav", wav::file({}, wav::pcm(quiet, 3)),
         R"({"kind": "IR", "accepted": true, "reason": null, "reason_code": null,
             "file": {"rate": 44100, "bits": 24, "float": false, "channels": 1, "length_ms": 13.6, "analysed_ms": 13.6,
                      "internal": false, "bytes": 1844},
             "fit_keeps": null, "level_change_db": null, "onset_ms": 0.1,
             "sent": {"name": "QUIET", "channel": 1, "rate_conversion": null, "points": 512, "bits": 24,
                      "fit": false, "summary": "first 11.6 ms of channel 1 of 1, at 44100 Hz, 512 points of 24 bits"},
             "shaping": {"fade": false, "level": null, "fit": false},
             "clipping": {"points": 0, "file_samples": 0}, "peak_dbfs": -52.5,
             "warnings": ["the 512 points peak at \u221252.5 dBFS; the unit will play this IR very quietly."]})"},
        {"lead.amp", model::file({}),
         R"({"kind": "AMP", "accepted": true, "reason": null, "reason_code": null,
             "file": {"bytes": 2055}, "sent": {"name": "lead", "words": 512}})"},
        {"notes.wav", "just some words, not audio at all",
         R"({"kind": "IR", "accepted": false, "reason_code": "not_wav"})"},
        {"slow.wav", wav::file({.rate = 4000, .bits = 16}, wav::pcm(std::vector<std::int64_t>(600, 100), 2)),
         R"({"kind": "IR", "accepted": false, "reason_code": "rate"})"},
        {"three.wav", wav::file({.channels = 3, .bits = 16}, wav::pcm(std::vector<std::int64_t>(1800, 100), 2)),
         R"({"kind": "IR", "accepted": false, "reason_code": "channels"})"},
        {"nibbles.wav", wav::file({.bits = 4}, QByteArray(600, '\x11')),
         R"({"kind": "IR", "accepted": false, "reason_code": "bits"})"},
        {"adpcm.wav", wav::file({.tag = 2, .bits = 16}, QByteArray(1200, '\x11')),
         R"({"kind": "IR", "accepted": false, "reason_code": "compressed"})"},
        {"cut.wav", wav::riff({wav::fmt({.bits = 16}), wav::data(wav::pcm(std::vector<std::int64_t>(100, 100), 2), 1200)}),
         R"({"kind": "IR", "accepted": false, "reason_code": "cut_short"})"},
        {"empty.wav", "", R"({"kind": "IR", "accepted": false, "reason_code": "empty"})"},
        {"silent.wav", wav::file({.channels = 2}, QByteArray(6 * 600, '\0')),
         R"({"kind": "IR", "accepted": false, "reason_code": "silent"})"},
        {"broken.amp", model::file({}).chopped(1) + "1", R"({"kind": "AMP", "accepted": false, "reason_code": "damaged_model"})"},
        {"notes.amp", "not a model", R"({"kind": "AMP", "accepted": false, "reason_code": "not_model"})"},
    };
    QStringList paths;
    QHash<QString, QJsonObject> expected;
    // The expected objects are kept by path, so those of the three special files below can join
    // them without a place in the table.
    for (const auto& each : cases) {
        const QString path = wav::write(dir, each.name, each.bytes);
        QVERIFY2(!path.isEmpty(), qPrintable(each.name));
        paths << path;
        expected[path] = jsonObject(each.expected);
    }
    // Refused before anything is read: a folder, a missing file, a file too large (sparse, so cheap).
    const QString folder = dir.filePath("sub"), missing = dir.filePath("gone.wav"), huge = dir.filePath("huge.wav");
    QFile big(huge);
    // Resizing only sets the length: the 257 MiB take next to no room on a file system with sparse
    // files. The program has to refuse it by its size, without reading it.
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64{257} * 1024 * 1024));
    big.close();
    paths << folder << missing << huge;
    expected[folder] = jsonObject(R"({"kind": "IR", "accepted": false, "reason_code": "not_regular"})");
    expected[missing] = jsonObject(R"({"kind": "IR", "accepted": false, "reason_code": "not_found"})");
    expected[huge] = jsonObject(R"({"kind": "IR", "accepted": false, "reason_code": "too_large"})");

    const Run text = brindle(QStringList{"check"} + paths);
    const Run json = brindle(QStringList{"check", "--json"} + paths);
    // The output format must not change the verdict, so a script can use either form and get the
    // same status.
    QCOMPARE(json.status, text.status);
    QCOMPARE(json.status, 1);
    QVERIFY2(json.err.isEmpty(), qPrintable(json.err)); // every refusal is in the JSON
    const QJsonArray reports = jsonArray(json);
    QCOMPARE(reports.size(), paths.size());
    const auto figures = textFigures(text.out);
    const auto refusals = textRefusals(text.err);
    // The reports come in the order of the arguments, which is why they can be matched to the
    // paths by index.
    for (int i = 0; i < paths.size(); ++i) {
        const QJsonObject report = reports[i].toObject();
        QJsonObject want = expected[paths[i]];
        want.insert("path", paths[i]);
        if (!want.value("accepted").toBool()) {
            // The sentence is the one plain `check` says.
            QVERIFY2(refusals.contains(paths[i]), qPrintable(paths[i]));
            want.insert("reason", refusals[paths[i]]);
        }
        // Whole objects are compared, so a field that is missing, renamed or added makes this
        // fail. Whoever extends the JSON has to extend the table with it.
        QVERIFY2(withoutFigures(report) == want, qPrintable(QJsonDocument(report).toJson() + "\nexpected\n" + QJsonDocument(want).toJson()));
        // Models and refused files have no loudness, match or energy, so these figures are only
        // compared for accepted IRs.
        if (report.value("kind") == "IR" && report.value("accepted").toBool()) {
            const auto& shown = figures[paths[i]];
            QCOMPARE(report.value("energy_kept_percent").toDouble(), shown.value("energy"));
            QCOMPARE(report.value("match").toObject().value("mid_db").toDouble(), shown.value("mid"));
            QCOMPARE(report.value("match").toObject().value("low_db").toDouble(), shown.value("low"));
            QCOMPARE(report.value("loudness_lufs").toDouble(), shown.value("loudness"));
            QCOMPARE(report.value("loudness_whole_lufs").toDouble(), shown.value("loudness_whole"));
        }
    }
}

// Covers what checkJsonFieldByField leaves out: the shaping options, the export and a usage error,
// all as they appear in the JSON.
void CliTest::checkJsonOfTheShapingChosen()
{
    QTemporaryDir dir;
    std::vector<std::int64_t> left, right;
    // The channels differ in pitch, level and decay, so the figures for channel 2 and for the mix
    // belong to different signals.
    for (int k = 0; k < 4800; ++k) {
        left.push_back(static_cast<std::int64_t>(9000.0 * std::exp(-k / 400.0) * std::sin(k * 0.02)));
        right.push_back(static_cast<std::int64_t>(12000.0 * std::exp(-k / 700.0) * std::sin(k * 0.011)));
    }
    const QString cab = wav::write(dir, "room.wav", wav::file({.channels = 2, .rate = 48000, .bits = 16}, wav::pcm(wav::stereo(left, right), 2)));
    const struct {
        QStringList options;
        const char* sent;     // "sent" without "summary"
        const char* shaping;
    } cases[] = {
        {{"--channel", "2", "--fade", "--level", "peak"},
         R"({"name": "ROOM", "channel": 2, "rate_conversion": {"from": 48000, "to": 44100}, "points": 512, "bits": 24, "fit": false})",
         R"({"fade": true, "level": "peak", "fit": false})"},
        {{"--channel", "mix", "--fit"},
         R"({"name": "ROOM", "channel": "mix", "rate_conversion": {"from": 48000, "to": 44100}, "points": 512, "bits": 24, "fit": true})",
         R"({"fade": false, "level": null, "fit": true})"},
    };
    for (const auto& each : cases) {
        const Run text = brindle(QStringList{"check", cab} + each.options);
        const Run json = brindle(QStringList{"check", "--json", cab} + each.options);
        QCOMPARE(json.status, 0);
        QCOMPARE(text.status, 0);
        const QJsonObject report = jsonArray(json).at(0).toObject();
        // The summary is removed while it is compared with the text, so what remains can be
        // compared whole with the expected object below. The two steps cannot change places.
        QJsonObject sent = report.value("sent").toObject();
        // The summary is the text's "sent:" line.
        QVERIFY2(text.out.contains("  sent: " + sent.take("summary").toString() + "\n"), qPrintable(text.out));
        QCOMPARE(sent, jsonObject(each.sent));
        QCOMPARE(report.value("shaping").toObject(), jsonObject(each.shaping));
        const auto shown = textFigures(text.out)[cab];
        QCOMPARE(report.value("match").toObject().value("mid_db").toDouble(), shown.value("mid"));
        QCOMPARE(report.value("match").toObject().value("low_db").toDouble(), shown.value("low"));
        // The share of energy kept speaks of the cut only.
        QCOMPARE(report.value("energy_kept_percent").isNull(), each.options.contains("--fit"));
    }
    // --export writes what the JSON names; a model is not exported, and says so.
    QDir(dir.path()).mkpath("out");
    const QString lead = wav::write(dir, "lead.amp", model::file({}));
    const Run exported = brindle({"check", "--json", "--export", dir.filePath("out"), cab, lead});
    // The model is sound, but it cannot be exported, so with --export it counts as not accepted
    // and sets the status to 1. The WAV file before it is still written.
    QCOMPARE(exported.status, 1);
    const QJsonArray both = jsonArray(exported);
    QCOMPARE(both[0].toObject().value("exported").toString(), dir.filePath("out/room.wav"));
    QVERIFY(QFileInfo::exists(dir.filePath("out/room.wav")));
    QCOMPARE(both[1].toObject().value("accepted").toBool(), false);
    QCOMPARE(both[1].toObject().value("reason_code").toString(), QString("not_exportable"));

    // A mono file asked for its second channel: a usage error, said in the JSON too.
    const QString mono = irFile(dir, "mono.wav", 1000);
    const Run json = brindle({"check", "--json", "--channel", "2", mono});
    // Wrong usage keeps its status 2 with --json, but the array is printed all the same, so a
    // program that reads it finds the reason there.
    QCOMPARE(json.status, 2);
    const QJsonObject report = jsonArray(json).at(0).toObject();
    QCOMPARE(report.value("reason_code").toString(), QString("channel_missing"));
    QCOMPARE(report.value("reason").toString(),
             mono + " has one channel, so --channel 2 cannot be used with it: leave --channel out or use --channel 1.");
}

// Two data homes play two users of one unit: they share the state file, and so the slots, but each
// has its own records. This shows how list tells what the unit holds now from what this user
// loaded.
void CliTest::listJsonFieldByField()
{
    QTemporaryDir dir, home, otherHome;
    const QString unit = unitWithState(dir, "LIST0001");
    const QString a = irFile(dir, "a.wav", 11), b = irFile(dir, "b.wav", 22), c = irFile(dir, "c.wav", 33);
    const QString lead = wav::write(dir, "lead.amp", model::file(ampWords(5)));
    // The second taken off leaves room for a recorded time without fractions, which could
    // otherwise seem to lie before the load.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QCOMPARE(brindle({"load-ir", "27", a, b, "--quiet"}, unit, {}, home.path()).status, 0);
    QCOMPARE(brindle({"load-amp", "56", lead, "--quiet"}, unit, {}, home.path()).status, 0);
    // Another user (another record) overwrites slot 28: this record sees it changed.
    QCOMPARE(brindle({"load-ir", "28", c, "--quiet"}, unit, {}, otherHome.path()).status, 0);

    const Run plain = brindle({"list"}, unit, {}, home.path());
    const Run json = brindle({"list", "--json"}, unit, {}, home.path());
    QCOMPARE(json.status, 0);
    const QStringList lines = plain.out.split('\n', Qt::SkipEmptyParts);
    const QJsonArray listed = jsonArray(json);
    QCOMPARE(listed.size(), 20);
    QCOMPARE(lines.size(), 20);
    // The record keeps the sum of the source file as it lies on disk, header included, so the
    // expected value is taken over the whole file and not over its samples.
    auto sha256 = [](const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
    };
    // What this computer's record says Brindle loaded; slot 28's is flagged as changed since.
    const QHash<int, QString> sources = {{27, a}, {28, b}, {56, lead}};
    for (int i = 0; i < 20; ++i) {
        QJsonObject slot = listed[i].toObject();
        // The AMP half starts at i = 10, where 46 + i is slot 56, and ends at i = 19 with slot 65.
        const int number = i < 10 ? 27 + i : 46 + i;
        // The label is the plain line's.
        const QJsonObject want{{"kind", i < 10 ? "IR" : "AMP"}, {"slot", number}, {"label", lines[i]}, {"changed_outside", number == 28}};
        // The source is taken out first, so the remaining four fields can be compared as one
        // object and an unexpected fifth would be noticed.
        const QJsonValue source = slot.take("source");
        QCOMPARE(slot, want);
        if (!sources.contains(number)) {
            QVERIFY2(source.isNull(), qPrintable(QString::number(number)));
            continue;
        }
        const QJsonObject recorded = source.toObject();
        QCOMPARE(recorded.value("file").toString(), QFileInfo(sources[number]).fileName());
        QCOMPARE(recorded.value("sha256").toString(), sha256(sources[number]));
        const QDateTime loaded = QDateTime::fromString(recorded.value("loaded").toString(), Qt::ISODate);
        QVERIFY2(loaded.isValid() && loaded >= before.addSecs(-1) && loaded <= QDateTime::currentDateTimeUtc(),
                 qPrintable(recorded.value("loaded").toString()));
    }
    // The label comes from the unit, which now holds c.wav, while the recorded source of the slot
    // is still b.wav. That contradiction is what changed_outside reports.
    QCOMPARE(lines[1], QString("28.C"));

    // A table the unit did not send: its labels are null, the status 5.
    const Run unread = brindle({"list", "--json"}, unit + ",no_amp_names=1", {}, home.path());
    // The list still has its 20 entries. A label that could not be read is null and not an empty
    // text, so it cannot be taken for a slot without a name.
    QCOMPARE(unread.status, 5);
    const QJsonArray partial = jsonArray(unread);
    QCOMPARE(partial.size(), 20);
    QCOMPARE(partial[0].toObject().value("label").toString(), QString("27.A"));
    QVERIFY(partial[10].toObject().value("label").isNull());
}

// A unit belongs to one program at a time, guarded by a lock file named after its serial. The test
// looks at a live holder, at a second command that is turned away, and at a holder that died
// without tidying up.
void CliTest::oneOwnerPerUnit()
{
    QTemporaryDir dir;
    const QString unit = QStringLiteral("serial=OWNER%1").arg(QCoreApplication::applicationPid());
    // Drops the 7 characters of "serial=" to get the bare serial the lock is named by.
    const QString lockFile = UnitLock::filePath(unit.mid(7));
    // A command holds the unit (the unit takes its time), for longer than
    // QLockFile's default 30 s would have allowed: its lock file is dated an hour back.
    QProcess holder;
    // At a second per frame, two uploads of four frames keep this command busy for about 8
    // seconds, long enough for the checks below to meet it at work.
    holder.setProcessEnvironment(childEnvironment(unit + ",frame_ms=1000"));
    holder.start(QStringLiteral(BRINDLE_PROGRAM), {"load-ir", "27", irFile(dir, "a.wav", 1), irFile(dir, "b.wav", 2)});
    auto lockSays = [&] {
        QFile lock(lockFile);
        return lock.open(QIODevice::ReadOnly) ? lock.readAll() : QByteArray();
    };
    // The file holds the holder's process number and its role. Waiting for the full text means the
    // lock is really taken before the second command starts.
    QTRY_COMPARE_WITH_TIMEOUT(lockSays(), QByteArray::number(holder.processId()) + " command\n", 10000);
    const qint64 anHourAgo = QDateTime::currentSecsSinceEpoch() - 3600;
    const utimbuf times{anHourAgo, anHourAgo};
    // With its date an hour back the lock looks abandoned to anything that judges by age. The
    // holder is still running, so the lock must hold nonetheless.
    QCOMPARE(utime(QFile::encodeName(lockFile).constData(), &times), 0);

    // A second command says who holds it, and sends its own unit nothing.
    const QString log = dir.filePath("second.log");
    const Run second = brindle({"list"}, unit, log);
    // Status 4 is kept for a unit in use, so a script can tell "try again later" from a missing or
    // failing unit. The empty log shows that the command gave up before it sent any frame.
    QCOMPARE(second.status, 4);
    QCOMPARE(second.err, QString("The unit is in use by a Brindle command (process %1). Try again when it has finished.\n").arg(holder.processId()));
    QCOMPARE(second.out, QString());
    QVERIFY(loggedFrames(log).empty());

    // A holder that is killed leaves its file behind; the next command takes it over.
    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY(QFile::exists(lockFile));
    // The process named in the file no longer exists, so the lock may be taken over, and neither
    // the user nor the test has to delete anything first.
    const Run third = brindle({"list"}, unit);
    QCOMPARE(third.status, 0);
    QVERIFY(third.out.startsWith("27."));
    QVERIFY(!QFile::exists(lockFile)); // its holder removes it on leaving
}

// Here the command does not drive the unit itself but hands its batch to the window that holds it.
// When the window dies, the command must report what was done and admit that the rest is unknown.
void CliTest::aWindowThatClosesStillGetsAnAnswerSaid()
{
    // A window holds the unit; a batch from the terminal goes to it, and the
    // window ends half-way: the command says so rather than wait for ever.
    QTemporaryDir dir;
    const QString unit = QStringLiteral("serial=CLOSING%1").arg(QCoreApplication::applicationPid());
    QProcess window;
    window.setProcessEnvironment(childEnvironment(unit + ",frame_ms=400"));
    window.start(QStringLiteral(BRINDLE_PROGRAM), {"-platform", "offscreen"});
    // The lock file shows that the window owns the unit. Started earlier, the command could take
    // the unit for itself and the test would check something else.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(UnitLock::filePath(unit.mid(7))), 10000);
    QProcess command;
    command.setProcessEnvironment(childEnvironment(unit));
    command.start(QStringLiteral(BRINDLE_PROGRAM), {"load-ir", "27", irFile(dir, "a.wav", 1), irFile(dir, "b.wav", 2), irFile(dir, "c.wav", 3)});
    QString out;
    // Reading empties the pipe, so each attempt adds its piece to what was read before. The line
    // may arrive in parts, and the final comparison needs the whole output.
    QTRY_VERIFY_WITH_TIMEOUT((out += QString::fromUtf8(command.readAllStandardOutput())).contains("Slot 27 loaded: A\n"), 10000);
    // At 400 ms a frame the two remaining slots take more than 3 seconds, so the window is killed
    // while it still has work from the command.
    window.kill();
    QVERIFY(window.waitForFinished(10000));
    // What a killed window leaves, the next one would take over; the test tidies it.
    QFile::remove(UnitLock::filePath(unit.mid(7)));
    QFile::remove(CommandChannel::socketPath(unit.mid(7)));
    QVERIFY(command.waitForFinished(10000));
    // Status 5 again means that the unit's side failed during the work. Slot 27 stays reported as
    // loaded, since that was confirmed before the window went.
    QCOMPARE(command.exitCode(), 5);
    QCOMPARE(out + QString::fromUtf8(command.readAllStandardOutput()), QString("Slot 27 loaded: A\n"));
    QCOMPARE(QString::fromUtf8(command.readAllStandardError()),
             QString("The Brindle window that holds the unit closed before it had finished. Run “brindle list” to see what the slots hold.\n"));
}


// Checks what the report says about time and level: where the sound begins, how the conversion of
// the rate changes the loudness, and how much of a long file was looked at.
void CliTest::checkSaysOnsetLevelAndWhatWasAnalysed()
{
    QTemporaryDir dir;
    // 96 kHz stereo: 10 ms of silence, then 200 ms of a decaying IR.
    std::vector<std::int64_t> left(960, 0);
    // 19200 frames at 96000 Hz are 200 ms, and with the 960 silent ones in front the file lasts
    // 210 ms. Of the 11.6 ms that fit into the points, 10.0 are silence, which leaves the 1.6 ms
    // named in the warning.
    for (int k = 0; k < 19200; ++k)
        left.push_back(static_cast<std::int64_t>(3000000.0 * std::exp(-k / 2000.0) * std::sin(k * 0.01)));
    const QString late = wav::write(dir, "late.wav", wav::file({.channels = 2, .rate = 96000}, wav::pcm(wav::stereo(left, left), 3)));
    const Run cut = brindle({"check", late});
    QCOMPARE(cut.status, 0);
    QVERIFY2(cut.out.contains("  warning: The sound starts at 10.0 ms; the first 11.6 ms keep only 1.6 ms of it: use --fit, or trim the file.\n"),
             qPrintable(cut.out));
    // The unit plays the points at 44100 Hz, and the change of level follows the ratio of the
    // rates: 20 log10(44100/96000) is -6.8 dB. The text says "quieter" without a sign, while the
    // JSON gives the signed number.
    QVERIFY2(cut.out.contains("  level: converted from 96000 Hz, this IR plays about 6.8 dB quieter than at its own rate"), qPrintable(cut.out));
    // The match line keeps its form; what it means follows on a line of its own.
    QVERIFY2(QRegularExpression("\n  match: 80 Hz-10 kHz \\d+\\.\\d dB, 40-200 Hz \\d+\\.\\d dB \\(RMS[^\n]*\n"
                                "\\s+how far the 512 points are from the whole file, in dB: lower is closer\n")
                 .match(cut.out).hasMatch(), qPrintable(cut.out));
    // The file was used in full, so the line about a shortened analysis must not appear.
    QVERIFY2(!cut.out.contains("analysed:"), qPrintable(cut.out));

    const QJsonObject report = jsonArray(brindle({"check", "--json", late})).at(0).toObject();
    QCOMPARE(report.value("onset_ms").toDouble(), 10.0);
    QCOMPARE(report.value("level_change_db").toDouble(), -6.8);
    QCOMPARE(report.value("file").toObject().value("analysed_ms").toDouble(), 210.0);
    QVERIFY(report.value("warnings").toArray().contains(QJsonValue("The sound starts at 10.0 ms; the first 11.6 ms keep only 1.6 ms of it: "
                                                                   "use --fit, or trim the file.")));

    // The fit starts with the sound and keeps the tone, not the tail.
    const QString keeps = "keeps the tone of the whole 210.0 ms; its room and tail beyond 11.6 ms cannot be kept";
    const Run fitted = brindle({"check", "--fit", late});
    // Because the fit begins where the sound does, the advice to use --fit would make no sense
    // here and must be gone, from the text and from the JSON warnings alike.
    QVERIFY2(fitted.out.contains("  fit: " + keeps + "\n") && !fitted.out.contains("sound starts"), qPrintable(fitted.out));
    const QJsonObject fittedReport = jsonArray(brindle({"check", "--json", "--fit", late})).at(0).toObject();
    QCOMPARE(fittedReport.value("fit_keeps").toString(), keeps);
    QCOMPARE(fittedReport.value("warnings").toArray().size(), 0);

    // 15 s at 8000 Hz: only the first 10 s are analysed, and check says so.
    QByteArray samples(15 * 8000, '\x80');
    // In 8-bit WAV files the samples are unsigned and 0x80 is silence. A sample of 0xA0 at every
    // 50th place makes a train of clicks, so the file has sound from its first sample to its end.
    for (int k = 0; k < samples.size(); k += 50)
        samples[k] = '\xA0';
    const QString longFile = wav::write(dir, "long.wav", wav::file({.rate = 8000, .bits = 8}, samples));
    const Run analysed = brindle({"check", "--fit", longFile});
    QCOMPARE(analysed.status, 0);
    QVERIFY2(analysed.out.contains("  analysed: the first 10.0 s of 15.0 s were used\n"), qPrintable(analysed.out));
    QVERIFY2(analysed.out.contains("  sent: the first 10.0 s of channel 1 of 1, fitted into 512 points"), qPrintable(analysed.out));
    const QJsonObject longReport = jsonArray(brindle({"check", "--json", longFile})).at(0).toObject();
    // This run has no --fit, so the limit of 10 seconds applies to the analysis itself and not
    // only to the fit. The full length is still reported beside it.
    QCOMPARE(longReport.value("file").toObject().value("analysed_ms").toDouble(), 10000.0);
    QCOMPARE(longReport.value("file").toObject().value("length_ms").toDouble(), 15000.0);
    // At 8000 Hz the effect turns round: 20 log10(44100/8000) is 14.8, so the converted IR plays
    // louder and the sign is positive.
    QCOMPARE(longReport.value("level_change_db").toDouble(), 14.8);
}

// A file given to the wrong load command is still refused with status 1, but the message says
// which command would take it. The hint appears only when the other reader accepts the file.
void CliTest::loadPointsToTheOtherCommand()
{
    QTemporaryDir dir;
    const QString model = wav::write(dir, "lead.amp", model::file({}));
    const QString ir = irFile(dir, "cab.wav", 1000);
    const Run asIr = brindle({"load-ir", "27", model});
    QCOMPARE(asIr.status, 1);
    QVERIFY2(asIr.err.contains(model + ": This is not a WAV file. It is an amp model: load it with load-amp."), qPrintable(asIr.err));
    const Run asAmp = brindle({"load-amp", "56", ir});
    QCOMPARE(asAmp.status, 1);
    QVERIFY2(asAmp.err.contains(". It is an impulse response: load it with load-ir."), qPrintable(asAmp.err));
    // A file neither reader takes gets no pointer.
    const Run neither = brindle({"load-ir", "27", wav::write(dir, "notes.txt", "words")});
    QVERIFY2(!neither.err.contains("load it with"), qPrintable(neither.err));
}

// The test needs an event loop and child processes but no window, so the main function made here
// creates a QCoreApplication. That lets the tests themselves run on a machine without a display.
QTEST_GUILESS_MAIN(CliTest)
#include "test_cli.moc"

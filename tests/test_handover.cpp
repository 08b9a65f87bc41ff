// One owner per unit, and the command line through an open window: the
// window runs in this process against the virtual unit; the command line
// (and, where a test needs one, a second window) is the real program in a
// child process against a virtual unit of the same serial number, so it
// finds the unit held and hands its work to the window.
#include "BrindleAppDelegate.h"
#include "ChildProcess.h"
#include "CommandChannel.h"
#include "FrameVectors.h"
#include "ModelWriter.h"
#include "PreparedFile.h"
#include "PreviewDialog.h"
#include "ProcessExit.h"
#include "RestoreDialog.h"
#include "Setup.h"
#include "TestSettings.h"
#include "UnitLock.h"
#include "VirtualUnit.h"
#include "WavWriter.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QFile>
#include <QInputDialog>
#include <QThreadPool>
#include <QJsonArray>
#include <QLabel>
#include <QLocalSocket>
#include <QMainWindow>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <thread>
#include <utime.h>

using vectors::Bytes;

namespace {

constexpr int kWaitMs = 20000;

struct Run {
    int status = -1;
    QString out, err;
};

QString serial()
{
    return QString::fromStdString(testUnitSerial());
}

// The real program, run to its end on a thread of its own (through
// posix_spawn, which ThreadSanitizer follows) while this thread's event loop
// serves the window. The children's virtual unit has this test's serial
// number (set in main), not the window's other settings: it is a unit of
// their own, found held.
class Child {
public:
    explicit Child(const QStringList& arguments)
        : m_thread([this, arguments] {
              m_run = runChildProcess(QStringLiteral(BRINDLE_PROGRAM), arguments, kWaitMs);
              m_done.store(true);
          })
    {
    }
    ~Child() { m_thread.join(); }

    Run finished()
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_done.load() && waited.elapsed() < 2 * kWaitMs)
            QTest::qWait(10);
        if (!m_done.load())
            return {};
        return {m_run.finished ? m_run.exitCode : -1, QString::fromUtf8(m_run.out), QString::fromUtf8(m_run.err)};
    }

private:
    ChildRun m_run;
    std::atomic<bool> m_done{false};
    std::thread m_thread;  // last: starts once the others exist
};

Run runBrindle(const QStringList& arguments)
{
    return Child(arguments).finished();
}

// A window of the real program that runs until it is killed.
pid_t startWindow()
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    QByteArray program(BRINDLE_PROGRAM), platform("-platform"), offscreen("offscreen");
    char* argv[] = {program.data(), platform.data(), offscreen.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

bool startApp(BrindleAppDelegate& app, VirtualUnit& unit)
{
    HidAccess_Use(&unit);
    app.window()->show();
    QSignalSpy ready(&app, &BrindleAppDelegate::ready);
    app.applicationDidFinishLaunching();
    return ready.wait(kWaitMs);
}

VirtualUnitSettings unitSettings(int frameMs = 0)
{
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
    settings.loadingMs = 50;
    settings.frameDelayMs = frameMs;
    return settings;
}

QString label(BrindleAppDelegate& app, UploadKind kind, int row)
{
    QTableView* table = kind == UploadKind::IR ? app.ImportIRTableV() : app.ImportCabTableV();
    return table->model()->index(row, 0).data().toString();
}

// A stereo 24-bit file whose two channels differ, so the channel chosen shows in the words.
QString stereoIr(const QTemporaryDir& dir, const QString& name)
{
    std::vector<std::int64_t> samples;
    for (int k = 0; k < 700; ++k) {
        samples.push_back((k * 7919) % 4000000 - 2000000);  // channel 1
        samples.push_back(3000000 - (k * 104729) % 5000000); // channel 2
    }
    return wav::write(dir, name, wav::file({.channels = 2, .rate = 48000}, wav::pcm(samples, 3)));
}

QString monoIr(const QTemporaryDir& dir, const QString& name)
{
    return wav::write(dir, name, wav::file({}, wav::pcm(std::vector<std::int64_t>(600, 12345), 3)));
}

int nameRequests(const VirtualUnit& unit)
{
    int n = 0;
    for (const auto& frame : unit.receivedFrames())
        n += frame == vectors::kSlotNameRequest;
    return n;
}

// Sends `bytes` down the window's socket and reads every answer until it closes.
QList<QJsonObject> exchange(const QString& socketPath, const QByteArray& bytes)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(2000))
        return {};
    socket.write(bytes);
    QByteArray received;
    QList<QJsonObject> answers;
    QElapsedTimer waited;
    waited.start();
    while (socket.state() == QLocalSocket::ConnectedState && waited.elapsed() < kWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20); // the window answers from this event loop
        socket.waitForReadyRead(20);
        received += socket.readAll();
    }
    received += socket.readAll();
    QJsonObject answer;
    QString why;
    while (CommandChannel::takeMessage(received, &answer, &why) == CommandChannel::Take::Message)
        answers << answer;
    return answers;
}

QByteArray lengthPrefixed(const QByteArray& body)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(static_cast<quint32>(body.size()), bytes.data());
    return bytes + body;
}

// The unit alert on screen, if any (one that gave way may linger hidden).
QMessageBox* visibleAlert(BrindleAppDelegate& app)
{
    for (QMessageBox* box : app.window()->findChildren<QMessageBox*>())
        if (box->isVisible())
            return box;
    return nullptr;
}

// A handed load of one file into `slot`, and what the window answered:
// every stdout and stderr text, one a line, then the status.
struct Handed {
    QStringList said;
    int status = -1;
};
Handed handedLoad(BrindleAppDelegate& app, int slot)
{
    CommandChannel::Request load;
    load.command = CommandChannel::Request::Command::Load;
    load.kind = slot >= SlotNames::kFirstAmpSlot ? UploadKind::AMP : UploadKind::IR;
    load.firstRow = slot - SlotNames::firstSlot(load.kind);
    load.items.push_back({});
    load.items[0].name = "OK";
    Handed handed;
    for (const QJsonObject& answer : exchange(app.commandSocket(), CommandChannel::frame(load.toJson()))) {
        if (answer.contains("stdout") || answer.contains("stderr"))
            handed.said << answer.value("stdout").toString() + answer.value("stderr").toString();
        if (answer.contains("status"))
            handed.status = answer.value("status").toInt();
    }
    return handed;
}

int exits = 0;
void countExit()
{
    ++exits;
}

QStringList warnings;
void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

} // namespace

class HandOverTest : public QObject {
    Q_OBJECT
private slots:
    void commandLineWorkIsDoneByTheWindow();
    void setupCommandsAreCarriedOutByTheWindow();
    void malformedRequestsNeverReachTheUnit();
    void aSecondWindowSaysTheUnitIsInUse();
    void theWindowTakesTheUnitOnceItIsFree();
    void aFreedUnitThatMayNotBeOpenedSaysSo();
    void aSetupFileOpensItsPlanInTheWindowThatHoldsTheUnit();
    void panesHoldTheirKindAgainstHandedWork();
    void aPendingQuitTakesNoMoreWork();
    void aLargeSetupIsCheckedWhileTheWindowAnswers();
};

void HandOverTest::commandLineWorkIsDoneByTheWindow()
{
    // The unit's own time per frame keeps each upload on view long enough to see it run.
    VirtualUnit& unit = *new VirtualUnit(unitSettings(500));
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));
    QTemporaryDir dir;
    const QString stereo = stereoIr(dir, "stereo.wav");

    // load-ir with every shaping the command line takes: the window's unit
    // gets exactly the words the command line makes alone, and the window's
    // row shows the upload as it runs.
    Child load({"load-ir", "28", stereo, "--channel", "2", "--fade", "--level", "peak", "--name", "Böogie"});
    QTRY_COMPARE_WITH_TIMEOUT(label(app, UploadKind::IR, 1), QString("28.BOOGIE (loading…)"), kWaitMs);
    QVERIFY(app.statusLine(UploadKind::IR)->text().startsWith("Loading BOOGIE into slot 28"));
    const Run loaded = load.finished();
    QCOMPARE(loaded.err, QString());
    QCOMPARE(loaded.out, QString("Slot 28 loaded: BOOGIE\n"));
    QCOMPARE(loaded.status, 0);
    QCOMPARE(label(app, UploadKind::IR, 1), QString("28.BOOGIE"));
    QCOMPARE(app.statusLine(UploadKind::IR)->text(), QString("Slot 28 loaded"));
    const PreparedFile file = prepareFile(UploadKind::IR, stereo, QZIRFile::Channel::Second);
    const auto expected = pointsToSend(file, true, brindle::core::LevelMode::Peak, false);
    QVERIFY(expected);
    QCOMPARE(unit.irSlot(1).words, *expected);

    // list reads what the window shows.
    const Run list = runBrindle({"list"});
    QCOMPARE(list.status, 0);
    QCOMPARE(list.out.split('\n').size(), 21);
    QVERIFY2(list.out.contains("\n28.BOOGIE\n"), qPrintable(list.out));

    // While the window loads an IR, an IR from the terminal is refused with
    // the reason; an amp model is taken all the same (its kind is free), and
    // --no-verify travels: no names are read back after it.
    app.ImportIRTableV()->selectRow(0);
    app.importIrFile(monoIr(dir, "window.wav"));
    QVERIFY(app.session().sequencer(UploadKind::IR).isRunning());
    const QString amp = dir.filePath("model.amp");
    QFile ampFile(amp);
    QVERIFY(ampFile.open(QIODevice::WriteOnly) && ampFile.write(model::file(model::Words{7, 8, 9})) > 0);
    ampFile.close();
    const int requestsBefore = nameRequests(unit);
    Child ampLoad({"load-amp", "57", amp, "--no-verify"});
    const Run refused = runBrindle({"load-ir", "30", monoIr(dir, "late.wav")});
    QCOMPARE(refused.status, 4);
    QCOMPARE(refused.err, QString("Slot 27 is being loaded in the Brindle window: try again when it is done.\n"));
    QCOMPARE(refused.out, QString());
    const Run ampRun = ampLoad.finished();
    QCOMPARE(ampRun.status, 0);
    QCOMPARE(ampRun.out, QString("Slot 57 loaded: model\n"));
    QCOMPARE(label(app, UploadKind::AMP, 1), QString("57.MODEL"));
    QTRY_VERIFY_WITH_TIMEOUT(app.work().whyBusy(UploadKind::IR).isEmpty(), kWaitMs);
    QCOMPARE(nameRequests(unit), requestsBefore + 1); // the window's own IR batch only
    QCOMPARE(unit.irSlot(3).dataFramesReceived, 0);   // the refused file never went out

    // clear-ir is said cleared once the names read back say so, in the window too.
    const Run cleared = runBrindle({"clear-ir", "28"});
    QCOMPARE(cleared.out, QString("Slot 28 cleared\n"));
    QCOMPARE(cleared.status, 0);
    QCOMPARE(label(app, UploadKind::IR, 1), QString("28EMPTY"));
    QCOMPARE(app.statusLine(UploadKind::IR)->text(), QString("Slot 28 cleared"));

    // Stop in the window ends a batch from the terminal as it ends its own:
    // the slot being loaded finishes, and the command says what was not sent.
    Child batch({"load-ir", "32", monoIr(dir, "a.wav"), monoIr(dir, "b.wav"), monoIr(dir, "c.wav")});
    QTRY_VERIFY_WITH_TIMEOUT(app.statusLine(UploadKind::IR)->text().startsWith("Loading A into slot 32"), kWaitMs);
    QVERIFY(app.stopButton(UploadKind::IR)->isEnabled());
    app.stopButton(UploadKind::IR)->click();
    const Run stopped = batch.finished();
    QCOMPARE(stopped.out, QString("Slot 32 loaded: A\n"));
    QCOMPARE(stopped.err, QString("Stopped in the Brindle window. b.wav (slot 33) and c.wav (slot 34) were not sent.\n"));
    QCOMPARE(stopped.status, 7);
    QCOMPARE(unit.irSlot(6).dataFramesReceived, 0);

    // A file the command line refuses never reaches the window.
    const Run missing = runBrindle({"load-ir", "29", dir.filePath("none.wav")});
    QCOMPARE(missing.status, 1);
    QVERIFY(missing.err.endsWith("Nothing was sent.\n"));
}

void HandOverTest::setupCommandsAreCarriedOutByTheWindow()
{
    VirtualUnit& unit = *new VirtualUnit(unitSettings(200));
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));
    QTemporaryDir dir;
    const QString amp = dir.filePath("lead.amp");
    QFile ampFile(amp);
    QVERIFY(ampFile.open(QIODevice::WriteOnly) && ampFile.write(model::file(model::Words{7, 8, 9})) > 0);
    ampFile.close();
    // The window's record learns what 27 and 56 hold (the command line's
    // loads go through it too).
    QCOMPARE(runBrindle({"load-ir", "27", monoIr(dir, "a.wav")}).status, 0);
    QCOMPARE(runBrindle({"load-amp", "56", amp}).status, 0);
    const QString setup = dir.filePath("gig.brindle");

    // Each command as the window carries it out: what the command line
    // prints and its status (its own words alone), the window's labels, and
    // what the unit got.
    const struct {
        QStringList arguments;
        QString out;
        QString errStart;
        int status;
        int irRow;
        QString irLabel;  // empty: as it was
        int irFrames;   // data frames slot 27 has received so far
        int ampFrames;  // and slot 56
    } steps[] = {
        {{"save-setup", setup}, "Saved 2 of 20 slots to " + setup + ". Slots 28–36 are not in it: not loaded by Brindle on this computer.\n"
                                "Saved 2 of 20 slots to " + setup + ". Slots 57–65 are not in it: not loaded by Brindle on this computer.\n", "", 0, 0, "27.A", 3, 4},
        {{"rename", "27", "Tone"}, "Slot 27 loaded: TONE\nnames verified\n", "", 0, 0, "27.TONE", 6, 4},
        {{"reload", "56", "--no-verify"}, "Slot 56 loaded: lead\n", "", 0, 0, "27.TONE", 6, 8},
        {{"restore-setup", setup, "--dry-run"}, "", "", 0, 0, "27.TONE", 6, 8},
        {{"restore-setup", setup, "--changed-only"}, "Slot 56 skipped: it shows 56.LEAD (same name; content not checked)\nSlot 27 loaded: A\nnames verified\n",
         "Slots 28–36, 57–65", 0, 0, "27.A", 9, 8},
        {{"rename", "29", "X"}, "", "Slot 29 cannot be renamed: what it holds is not known here (not loaded by Brindle on this computer). Nothing was sent.\n", 1, 2, "", 9, 8},
        {{"reload", "30"}, "", "Slot 30 cannot be reloaded", 1, 3, "", 9, 8},
    };
    for (const auto& step : steps) {
        const auto framesBefore = unit.receivedFrames().size();
        const QString labelBefore = label(app, UploadKind::IR, step.irRow);
        const Run run = runBrindle(step.arguments);
        const QString what = step.arguments.join(' ');
        QVERIFY2(run.status == step.status, qPrintable(what + ": " + run.err));
        if (step.arguments.contains("--dry-run")) {
            // The plan, made against the window's record; nothing reaches the unit.
            const QStringList plan = run.out.split('\n', Qt::SkipEmptyParts);
            QCOMPARE(plan.size(), 20);
            QCOMPARE(plan[0], QString("27 load 27.TONE -> 27.A"));
            QCOMPARE(plan[10], QString("56 load 56.LEAD -> 56.LEAD")); // every slot by default
            QCOMPARE(unit.receivedFrames().size(), framesBefore);
        } else {
            QCOMPARE(run.out, step.out);
        }
        QVERIFY2(step.errStart.isEmpty() ? run.err.isEmpty() : run.err.startsWith(step.errStart), qPrintable(what + ": " + run.err));
        QCOMPARE(label(app, UploadKind::IR, step.irRow), step.irLabel.isEmpty() ? labelBefore : step.irLabel);
        QCOMPARE(unit.irSlot(0).dataFramesReceived, step.irFrames);
        QCOMPARE(unit.ampSlot(0).dataFramesReceived, step.ampFrames);
        if (step.arguments.first() == "save-setup") // the window says it as when saved there
            QCOMPARE(app.statusLine(UploadKind::AMP)->text(),
                     QString("Saved 2 of 20 slots to gig.brindle. Slots 57–65 are not in it: not loaded by Brindle on this computer."));
    }
    QCOMPARE(label(app, UploadKind::AMP, 0), QString("56.LEAD"));
    QCOMPARE(QString::fromLatin1(reinterpret_cast<const char*>(unit.irSlot(0).name.data()), 1), QString("A"));
    QCOMPARE(app.statusLine(UploadKind::IR)->text(), QString("Setup restored: 1 slot loaded, names verified."));

    // While the window loads IRs, a restore from the terminal starts only
    // its AMP part: it says which IR slot did not start and why, and ends
    // with status 4 although its AMP slot loaded.
    app.importFiles(UploadKind::IR, 1, {monoIr(dir, "b.wav"), monoIr(dir, "c.wav"), monoIr(dir, "d.wav")});
    QVERIFY(app.session().sequencer(UploadKind::IR).isRunning());
    Child dryWhileBusy({"restore-setup", setup, "--dry-run", "--changed-only"}); // the plan only: said all the same
    const Run refused = runBrindle({"restore-setup", setup, "--all"});
    QCOMPARE(refused.status, 4);
    QVERIFY2(refused.err.contains(QRegularExpression("^Slot 27 was not sent. Slot 2[89] is being loaded in the Brindle window: "
                                                     "try again when it is done.$", QRegularExpression::MultilineOption)),
             qPrintable(refused.err));
    QCOMPARE(refused.out, QString("Slot 56 loaded: lead\nnames verified\n"));
    const Run dry = dryWhileBusy.finished();
    QCOMPARE(dry.status, 0);
    QVERIFY2(dry.out.startsWith("27 skip 27.A (same name; content not checked)\n"), qPrintable(dry.out + dry.err));
    QTRY_VERIFY_WITH_TIMEOUT(app.work().whyBusy(UploadKind::IR).isEmpty(), kWaitMs);
    QCOMPARE(unit.irSlot(0).dataFramesReceived, 9);
    QCOMPARE(unit.ampSlot(0).dataFramesReceived, 12);

    // A plan is said while the window reloads slots for another command line.
    Child reload({"reload", "27", "56"});
    QTRY_COMPARE_WITH_TIMEOUT(app.work().whyBusy(UploadKind::AMP),
                              QString("The Brindle window is loading slots again from its record: try again when it is done."), kWaitMs);
    const Run planWhileReloading = runBrindle({"restore-setup", setup, "--dry-run"});
    QCOMPARE(planWhileReloading.status, 0);
    QCOMPARE(planWhileReloading.out.count('\n'), 20);
    QCOMPARE(reload.finished().status, 0);

    // History and undo go through the window, from its record: 27 held
    // a.wav as A, then as TONE, then A again (restore, then reload).
    const Run history = runBrindle({"history", "27"});
    QCOMPARE(history.status, 0);
    QVERIFY2(history.out.startsWith("Slot 27 now: a.wav, ") && history.out.contains("\n3. 27.TONE  a.wav, ") && history.out.contains("\n4. 27.A  a.wav, "),
             qPrintable(history.out));
    const Run undo = runBrindle({"undo", "27"});
    QCOMPARE(undo.status, 0);
    QVERIFY2(undo.out.startsWith("Slot 27: putting back a.wav (") && undo.out.endsWith("Slot 27 loaded: A\nnames verified\n"), qPrintable(undo.out));
    QTRY_COMPARE_WITH_TIMEOUT(label(app, UploadKind::IR, 0), QString("27.A"), kWaitMs);
}

void HandOverTest::malformedRequestsNeverReachTheUnit()
{
    VirtualUnit& unit = *new VirtualUnit(unitSettings());
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));
    const QString socket = app.commandSocket();
    QVERIFY2(QFileInfo(socket).fileName() == "brindle-" + UnitLock::fileNameOf(serial()) + ".socket", qPrintable(socket));
    // The socket is the user's only.
    QCOMPARE(QFileInfo(socket).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());

    CommandChannel::Request good;
    good.command = CommandChannel::Request::Command::Load;
    good.kind = UploadKind::IR;
    good.firstRow = 2;
    good.items.push_back({});
    good.items[0].name = "OK";
    const QJsonObject load = good.toJson();
    auto with = [&](const QString& key, const QJsonValue& value) {
        QJsonObject changed = load;
        changed.insert(key, value);
        return CommandChannel::frame(changed);
    };
    auto withItem = [&](const QString& key, const QJsonValue& value) {
        QJsonObject item = load.value("items").toArray().first().toObject();
        item.insert(key, value);
        return with("items", QJsonArray{item});
    };
    QByteArray wideWords(2048, '\0');
    wideWords[3] = 1; // word 0 is 0x01000000
    const struct {
        const char* what;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"not JSON", lengthPrefixed("hello"), "a message that is not a JSON object"},
        {"too long", QByteArray("\x7f\xff\xff\xff{", 5), "a message of 2147483647 bytes (at most 262144 are taken)"},
        {"another version", lengthPrefixed(R"({"version": 2, "command": "list", "format": "plain"})"), "a message of another version (2; this Brindle speaks 1)"},
        {"unknown command", CommandChannel::frame({{"command", "erase-all"}}), "a command the window does not carry out (“erase-all”)"},
        {"short words", withItem("words", QString::fromLatin1(QByteArray(100, 'A').toBase64())), "words that are not 512 words"},
        {"wide IR words", withItem("words", QString::fromLatin1(wideWords.toBase64())), "IR words beyond 24 bits"},
        {"a name not made by the rules", withItem("name", "lower"), "a slot name the unit is not sent"},
        {"a name with an escape sequence", withItem("name", "\u001b]0;PWNED\u0007"), "a slot name the unit is not sent"},
        {"an empty name", withItem("name", ""), "a slot name the unit is not sent"},
        {"a name with a leading space", withItem("name", " OK"), "a slot name the unit is not sent"},
        {"a rename of an AMP slot to a name outside ASCII", CommandChannel::frame({{"command", "rename"}, {"slot", 56}, {"name", "Léad"}, {"verify", true}}),
         "a slot name the unit is not sent"},
        {"a version that is not a whole number", lengthPrefixed(R"({"version": 1.0000001, "command": "list", "format": "plain"})"),
         "a message whose version is not a whole number"},
        {"past the last slot", with("first_slot", 37), "a load into slots outside the IR slots"},
        {"a clearing of an AMP slot", CommandChannel::frame({{"command", "clear-ir"}, {"slots", QJsonArray{60}}}),
         "a clearing of a slot that is not an IR slot, or of one twice"},
        {"a save to a relative path", CommandChannel::frame({{"command", "save-setup"}, {"path", "gig.brindle"}, {"shown", "gig.brindle"}, {"with_originals", false}}),
         "a save-setup without an absolute path or its options"},
        {"a restore without its options", CommandChannel::frame({{"command", "restore-setup"}, {"path", "/tmp/gig.brindle"}, {"shown", "gig.brindle"}}),
         "a restore-setup without an absolute path or its options"},
        {"a rename to a name not made by the rules", CommandChannel::frame({{"command", "rename"}, {"slot", 27}, {"name", "tone"}, {"verify", true}}),
         "a slot name the unit is not sent"},
        {"a rename of slot 40", CommandChannel::frame({{"command", "rename"}, {"slot", 40}, {"name", "TONE"}, {"verify", true}}),
         "a rename without a slot of the unit, a name or verify"},
        {"a reload of one slot twice", CommandChannel::frame({{"command", "reload"}, {"slots", QJsonArray{56, 56}}, {"verify", true}}),
         "a reload of a slot the unit does not have, or of one twice"},
    };
    qInstallMessageHandler(keepWarnings);
    const auto framesBefore = unit.receivedFrames().size();
    for (const auto& each : cases) {
        const QList<QJsonObject> answers = exchange(socket, each.bytes);
        QCOMPARE(answers.size(), 2);
        QCOMPARE(answers[0].value("stderr").toString(),
                 QString("The Brindle window that holds the unit refused the request: %1. Nothing was sent to the unit.").arg(each.reason));
        QCOMPARE(answers[1].value("status").toInt(), 4);
    }
    qInstallMessageHandler(nullptr);
    QCOMPARE(unit.receivedFrames().size(), framesBefore);
    QCOMPARE(warnings.filter("Refused a request from the command line:").size(), qsizetype(std::size(cases)));

    // The window goes on serving: the well-formed request is carried out.
    const QList<QJsonObject> answers = exchange(socket, CommandChannel::frame(load));
    QStringList lines;
    for (const QJsonObject& answer : answers)
        if (answer.contains("stdout") || answer.contains("stderr"))
            lines << answer.value("stdout").toString() + answer.value("stderr").toString();
    QCOMPARE(lines, QStringList{"Slot 29 loaded: OK"});
    QCOMPARE(answers.last(), QJsonObject({{"version", 1}, {"status", 0}}));
}

void HandOverTest::aSecondWindowSaysTheUnitIsInUse()
{
    // A window in a child process holds the unit, for longer than QLockFile's
    // default 30 s would have allowed (its lock file dated an hour back).
    const pid_t first = startWindow();
    QVERIFY(first > 0);
    const QString lockFile = UnitLock::filePath(serial());
    // The window is ended however the test ends; what a killed window leaves,
    // the next one would take over, but the test tidies it.
    bool firstEnded = false;
    const auto endFirst = qScopeGuard([&] {
        if (!firstEnded) {
            ::kill(first, SIGKILL);
            ::waitpid(first, nullptr, 0);
        }
        QFile::remove(lockFile);
        QFile::remove(CommandChannel::socketPath(serial()));
    });
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lockFile), kWaitMs);
    QFile lock(lockFile);
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readAll(), QByteArray::number(first) + " window\n");
    const qint64 anHourAgo = QDateTime::currentSecsSinceEpoch() - 3600;
    const utimbuf times{anHourAgo, anHourAgo};
    QCOMPARE(utime(QFile::encodeName(lockFile).constData(), &times), 0);

    // The window here finds the unit in use and says so in its alert.
    VirtualUnit& unit = *new VirtualUnit(unitSettings());
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    HidAccess_Use(&unit);
    app.window()->show();
    app.applicationDidFinishLaunching();
    QMessageBox* box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((box = app.window()->findChild<QMessageBox*>()) && box->isVisible(), kWaitMs);
    QCOMPARE(box->text(), QString("The unit is connected, but another program holds it."));
    QCOMPARE(box->informativeText(), QString("The unit is in use by Brindle (process %1).\n\n"
                                             "Brindle takes the unit as soon as it is free.").arg(first));
    QVERIFY(!app.isReady());
    QVERIFY(unit.receivedFrames().empty()); // nothing was sent to the unit
    QCOMPARE(app.commandSocket(), QString());

    // The command line goes to the window that holds the unit, not to this one.
    const Run list = runBrindle({"list"});
    QCOMPARE(list.status, 0);
    QVERIFY(list.out.startsWith("27."));

    // The first window dies (its lock file stays behind): this one takes the unit.
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    firstEnded = true;
    QTRY_VERIFY_WITH_TIMEOUT(app.isReady(), kWaitMs);
    QCOMPARE(label(app, UploadKind::IR, 0), QString("27.CLEAN"));
    QVERIFY(lock.seek(0));
    QCOMPARE(lock.readAll(), QByteArray::number(QCoreApplication::applicationPid()) + " window\n");
    QCOMPARE(app.commandSocket(), CommandChannel::socketPath(serial()));
}

void HandOverTest::theWindowTakesTheUnitOnceItIsFree()
{
    // A slow batch on the command line holds the unit (its unit answers each
    // frame only after 250 ms).
    QTemporaryDir dir;
    const QByteArray plain = qgetenv("BRINDLE_VIRTUAL_UNIT");
    qputenv("BRINDLE_VIRTUAL_UNIT", plain + ",frame_ms=250");
    Child batch({"load-ir", "27", monoIr(dir, "a.wav"), monoIr(dir, "b.wav"), monoIr(dir, "c.wav")});
    const QString lockFile = UnitLock::filePath(serial());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lockFile), kWaitMs);
    qputenv("BRINDLE_VIRTUAL_UNIT", plain);

    // The window finds the unit in use, says so, and that it takes the unit once it is free.
    VirtualUnit& unit = *new VirtualUnit(unitSettings());
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    HidAccess_Use(&unit);
    app.window()->show();
    QSignalSpy ready(&app, &BrindleAppDelegate::ready);
    app.applicationDidFinishLaunching();
    QPointer<QMessageBox> box;
    QTRY_VERIFY_WITH_TIMEOUT((box = app.window()->findChild<QMessageBox*>()) && box->isVisible(), kWaitMs);
    QCOMPARE(box->text(), QString("The unit is connected, but another program holds it."));
    QFile lock(lockFile);
    QVERIFY(lock.open(QIODevice::ReadOnly));
    const QByteArray holder = lock.readAll();
    QVERIFY2(holder.endsWith(" command\n"), holder.constData());
    QCOMPARE(box->informativeText(), QString("The unit is in use by a Brindle command (process %1).\n\n"
                                             "Brindle takes the unit as soon as it is free.").arg(holder.split(' ').first()));
    QVERIFY(ready.isEmpty());
    QVERIFY(unit.receivedFrames().empty());

    // Unplugged meanwhile, the unit is missing; plugged in again, it is
    // still in use, and waited for again.
    unit.unplug();
    QTRY_VERIFY_WITH_TIMEOUT((box = visibleAlert(app)) && box->text().startsWith("No unit connected."), kWaitMs);
    unit.replug();
    QTRY_VERIFY_WITH_TIMEOUT((box = visibleAlert(app)) && box->text() == "The unit is connected, but another program holds it.", kWaitMs);
    QVERIFY(ready.isEmpty());

    // The batch ends (while this event loop runs); the window takes the unit
    // at once: the kernel wakes its wait as the lock goes, no polling.
    const Run done = batch.finished();
    QCOMPARE(done.status, 0);
    QElapsedTimer sinceFree;
    sinceFree.start();
    QTRY_VERIFY_WITH_TIMEOUT(!ready.isEmpty(), 2000);
    qInfo("ready %lld ms after the command's end was seen", static_cast<long long>(sinceFree.elapsed()));
    QVERIFY(box.isNull() || !box->isVisible());
    QVERIFY(app.isReady());
    QCOMPARE(nameRequests(unit), 1);
    QCOMPARE(label(app, UploadKind::IR, 0), QString("27.CLEAN"));
    QCOMPARE(label(app, UploadKind::AMP, 9), QString("65.BASS AMP"));
    QCOMPARE(app.statusLine(UploadKind::IR)->text(), QString("The unit is free now. Choose a slot, then load a file into it."));
    // The window holds the unit now.
    QFile taken(lockFile);
    QVERIFY(taken.open(QIODevice::ReadOnly));
    QCOMPARE(taken.readAll(), QByteArray::number(QCoreApplication::applicationPid()) + " window\n");
}

void HandOverTest::aFreedUnitThatMayNotBeOpenedSaysSo()
{
    // A command holds the unit; the window's own view of it may not open it
    // (its device node's permissions, say).
    QTemporaryDir dir;
    const QByteArray plain = qgetenv("BRINDLE_VIRTUAL_UNIT");
    qputenv("BRINDLE_VIRTUAL_UNIT", plain + ",frame_ms=250");
    Child batch({"load-ir", "27", monoIr(dir, "a.wav")});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(UnitLock::filePath(serial())), kWaitMs);
    qputenv("BRINDLE_VIRTUAL_UNIT", plain);

    VirtualUnitSettings settings = unitSettings();
    settings.unopenable = true;
    VirtualUnit& unit = *new VirtualUnit(settings);
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    HidAccess_Use(&unit);
    app.window()->show();
    app.applicationDidFinishLaunching();
    QPointer<QMessageBox> box;
    QTRY_VERIFY_WITH_TIMEOUT((box = visibleAlert(app)) && box->text() == "The unit is connected, but another program holds it.", kWaitMs);

    // Once the command has let go, the alert says what is true now.
    QCOMPARE(batch.finished().status, 0);
    QTRY_VERIFY_WITH_TIMEOUT((box = visibleAlert(app)) && box->text() == "The unit is connected, but Brindle may not open it.", kWaitMs);
    QVERIFY2(box->informativeText().contains("permission denied"), qPrintable(box->informativeText()));
    QVERIFY(!app.isReady());
    QVERIFY(unit.receivedFrames().empty());
}

void HandOverTest::aSetupFileOpensItsPlanInTheWindowThatHoldsTheUnit()
{
    VirtualUnit& unit = *new VirtualUnit(unitSettings());
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));
    QTemporaryDir dir;
    const QString setup = dir.filePath("gig.brindle");
    QCOMPARE(runBrindle({"load-ir", "27", monoIr(dir, "a.wav")}).status, 0);
    QCOMPARE(runBrindle({"save-setup", setup}).status, 0);
    QCOMPARE(runBrindle({"load-ir", "27", monoIr(dir, "b.wav")}).status, 0);

    // "brindle gig.brindle" from the file manager: a second window, which
    // finds this one holding the unit, has this one show the plan, and ends.
    const Run second = runBrindle({"-platform", "offscreen", setup});
    QCOMPARE(second.status, 0);
    RestoreDialog* pane = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((pane = app.window()->findChild<RestoreDialog*>()) && pane->isVisible(), kWaitMs);
    QCOMPARE(pane->table()->item(0, 1)->text(), QString("27.B"));
    QCOMPARE(pane->table()->item(0, 2)->text(), QString("27.A"));
    QCOMPARE(pane->table()->item(0, 3)->text(), QString("load"));
    pane->reject();
    QTRY_VERIFY(!app.window()->findChild<RestoreDialog*>());

    // The window given the file itself shows it once its unit is ready (here: at once).
    app.openSetupWhenReady(setup);
    QTRY_VERIFY_WITH_TIMEOUT((pane = app.window()->findChild<RestoreDialog*>()) && pane->isVisible(), kWaitMs);
    QVERIFY(unit.receivedFrames().back() == vectors::kSlotNameRequest); // nothing is sent before the plan is accepted
}

void HandOverTest::panesHoldTheirKindAgainstHandedWork()
{
    VirtualUnit& unit = *new VirtualUnit(unitSettings());
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));
    QTemporaryDir dir;
    // Slot 27 holds a file the record knows (Rename needs one); a setup of it for the plan.
    app.showPreview()->setChecked(false);
    app.importFiles(UploadKind::IR, 0, {monoIr(dir, "known.wav")});
    QTRY_VERIFY_WITH_TIMEOUT(app.work().isFree(UploadKind::IR), kWaitMs);
    const QString setup = dir.filePath("gig.brindle");
    QCOMPARE(runBrindle({"save-setup", setup}).status, 0);

    // Each pane that will change the unit, opened as a user opens it, and
    // how it is answered without changing anything.
    const struct {
        const char* pane;
        std::function<void()> open;
        std::function<QWidget*()> shown;
        bool holdsIr, holdsAmp;
        QString reason;
    } panes[] = {
        {"preview",
         [&] {
             app.showPreview()->setChecked(true);
             app.importFiles(UploadKind::IR, 2, {monoIr(dir, "new.wav")});
         },
         [&]() -> QWidget* { return app.window()->findChild<PreviewDialog*>(); }, true, false,
         "The Brindle window's confirmation pane is open for IR files: answer it there, then try again."},
        {"restore plan", [&] { app.restoreSetupFrom(setup); },
         [&]() -> QWidget* { return app.window()->findChild<RestoreDialog*>(); }, true, true,
         "The Brindle window is asking whether to restore a setup: answer it there, then try again."},
        {"rename",
         [&] {
             app.ImportIRTableV()->selectRow(0);
             app.ImportIRTableV()->actions().first()->trigger();
         },
         [&]() -> QWidget* { return app.window()->findChild<QInputDialog*>(); }, true, false,
         "The Brindle window is asking for a new name for slot 27: answer it there, then try again."},
        {"clear question",
         [&] {
             app.ImportIRTableV()->selectRow(0);
             app.deleteCAB();
         },
         [&]() -> QWidget* { return visibleAlert(app); }, true, false,
         "The Brindle window is asking whether to clear slot 27: answer it there, then try again."},
    };
    for (const auto& each : panes) {
        const QString what = each.pane;
        each.open();
        QPointer<QWidget> pane;
        QTRY_VERIFY2_WITH_TIMEOUT((pane = each.shown()) && pane->isVisible(), qPrintable(what), kWaitMs);
        const auto framesBefore = unit.receivedFrames().size();
        for (int slot : {30, 60}) {
            const bool held = slot < SlotNames::kFirstAmpSlot ? each.holdsIr : each.holdsAmp;
            const Handed handed = handedLoad(app, slot);
            if (held) {
                QVERIFY2(handed.status == 4 && handed.said == QStringList{each.reason}, qPrintable(what + ": " + handed.said.join('|')));
            } else {
                QVERIFY2(handed.status == 0, qPrintable(what + ": " + handed.said.join('|')));
                QCOMPARE(handed.said.first(), QString("Slot %1 loaded: OK").arg(slot));
            }
        }
        if (each.holdsIr && each.holdsAmp)
            QCOMPARE(unit.receivedFrames().size(), framesBefore);
        // Answered without a change, the pane lets go of its kinds.
        if (auto* dialog = qobject_cast<QDialog*>(pane.data()))
            dialog->reject();
        QTRY_VERIFY2_WITH_TIMEOUT(!pane || !pane->isVisible(), qPrintable(what), kWaitMs);
        QVERIFY2(app.work().isFree(UploadKind::IR) && app.work().isFree(UploadKind::AMP), qPrintable(what));
        QCOMPARE(handedLoad(app, 31).status, 0);
    }
    QCOMPARE(unit.irSlot(3).dataFramesReceived, 0); // slot 30 was refused every time
    QCOMPARE(label(app, UploadKind::IR, 0), QString("27.KNOWN"));
}

void HandOverTest::aPendingQuitTakesNoMoreWork()
{
    VirtualUnit& unit = *new VirtualUnit(unitSettings(300));
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));
    setProcessExitHandler(countExit);
    auto noHandler = qScopeGuard([] { setProcessExitHandler(nullptr); });
    QTemporaryDir dir;
    app.showPreview()->setChecked(false);
    app.importFiles(UploadKind::IR, 0, {monoIr(dir, "a.wav"), monoIr(dir, "b.wav")});
    app.exit();
    QPointer<QMessageBox> question;
    QTRY_VERIFY_WITH_TIMEOUT((question = visibleAlert(app)) && question->text().startsWith("Slot 27 is being loaded"), kWaitMs);

    // Unanswered, the question takes nothing: the other kind is free, and the
    // work it was about ending does not end the window by itself.
    const Handed amp = handedLoad(app, 56);
    QCOMPARE(amp.status, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!app.work().uploadsRun(), kWaitMs);
    QTest::qWait(100);
    QCOMPARE(exits, 0);
    QVERIFY(question && question->isVisible());
    QCOMPARE(question->text(), QString("Nothing is being loaded now. Quit Brindle?"));
    question->reject();
    QTRY_VERIFY_WITH_TIMEOUT(app.work().isFree(UploadKind::IR) && app.work().isFree(UploadKind::AMP), kWaitMs);

    // Once "Quit after this slot" is chosen, both kinds are held for good,
    // and a batch from a terminal hears that it was stopped, not that the
    // window went away.
    Child batch({"load-ir", "30", monoIr(dir, "c.wav"), monoIr(dir, "d.wav")});
    QTRY_VERIFY_WITH_TIMEOUT(app.session().sequencer(UploadKind::IR).runningRow() == 3, kWaitMs);
    app.exit();
    QTRY_VERIFY_WITH_TIMEOUT((question = visibleAlert(app)) && question->text().startsWith("Slot 30 is being loaded"), kWaitMs);
    for (QAbstractButton* button : question->buttons())
        if (button->objectName() == "quitAfterSlot")
            button->click();
    const QString quitting = "The Brindle window quits once the slot it is loading is complete: nothing more is loaded there.";
    for (int slot : {33, 58}) {
        const Handed refused = handedLoad(app, slot);
        QCOMPARE(refused.status, 4);
        QCOMPARE(refused.said, QStringList{quitting});
    }
    QTRY_COMPARE_WITH_TIMEOUT(exits, 1, kWaitMs);
    const Run stopped = batch.finished();
    QCOMPARE(stopped.out, QString("Slot 30 loaded: C\n"));
    QCOMPARE(stopped.err, QString("Stopped in the Brindle window. d.wav (slot 31) was not sent.\n"
                                  "The Brindle window quit after the slot it was loading; the names were not read back.\n"));
    QCOMPARE(stopped.status, 7);
    QCOMPARE(unit.ampSlot(2).dataFramesReceived, 0);
    QCOMPARE(unit.irSlot(4).dataFramesReceived, 0); // d.wav was stopped, and 33 refused
    QCOMPARE(unit.irSlot(6).dataFramesReceived, 0);
}

void HandOverTest::aLargeSetupIsCheckedWhileTheWindowAnswers()
{
    VirtualUnit& unit = *new VirtualUnit(unitSettings());
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));
    // Twenty slots, each with a large original kept in the setup (sparse
    // files of zeros: quick to make, as slow to hash as any).
    QTemporaryDir dir;
    Setup setup;
    QList<SetupOriginal> originals;
    for (int i = 0; i < 2 * SlotNames::kRows; ++i) {
        const QString name = QString("big%1.wav").arg(i);
        QFile big(dir.filePath(name));
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(8 << 20));
        big.close();
        QVERIFY(big.open(QIODevice::ReadOnly));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        QVERIFY(hash.addData(&big));
        SetupSlot slot;
        slot.kind = i < SlotNames::kRows ? UploadKind::IR : UploadKind::AMP;
        slot.slot = SlotNames::firstSlot(slot.kind) + i % SlotNames::kRows;
        slot.held = true;
        slot.name = "BIG";
        slot.sourceFile = name;
        slot.sourceSha256 = hash.result().toHex();
        slot.words.fill(static_cast<std::uint32_t>(i + 1));
        setup.entries << slot;
        originals.append({name, big.fileName(), slot.sourceSha256});
    }
    const QString path = dir.filePath("large.brindle");
    QString error;
    QVERIFY2(writeSetup(setup, path, originals, nullptr, &error), qPrintable(error));

    CommandChannel::Request restore;
    restore.command = CommandChannel::Request::Command::RestoreSetup;
    restore.path = path;
    restore.shownPath = "large.brindle";
    QLocalSocket restoring;
    restoring.connectToServer(app.commandSocket());
    QVERIFY(restoring.waitForConnected(2000));
    restoring.write(CommandChannel::frame(restore.toJson()));
    restoring.flush();
    auto uploadsSent = [&] {
        for (const auto& frame : unit.receivedFrames())
            if (frame.size() > 4 && (frame[4] == 0xE1 || frame[4] == 0xE2))
                return true;
        return false;
    };
    // The window takes the request and starts on the originals.
    QTRY_VERIFY_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount() > 0 || uploadsSent(), kWaitMs);

    // A list sent meanwhile is answered before the restore sends anything.
    CommandChannel::Request list;
    const QList<QJsonObject> listed = exchange(app.commandSocket(), CommandChannel::frame(list.toJson()));
    QVERIFY(!listed.isEmpty());
    QCOMPARE(listed.last().value("status").toInt(), 0);
    QVERIFY(!uploadsSent());

    // The restore then goes on to its end.
    QByteArray received;
    QElapsedTimer waited;
    waited.start();
    while (restoring.state() == QLocalSocket::ConnectedState && waited.elapsed() < kWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        restoring.waitForReadyRead(20);
        received += restoring.readAll();
    }
    received += restoring.readAll();
    QJsonObject answer, last;
    QString why;
    int loaded = 0;
    while (CommandChannel::takeMessage(received, &answer, &why) == CommandChannel::Take::Message) {
        loaded += answer.value("stdout").toString().contains(" loaded: ");
        last = answer;
    }
    QCOMPARE(last.value("status").toInt(), 0);
    QCOMPARE(loaded, 20);
}

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    useTestSettings();
    // What every child gets: the virtual unit of this test's serial number, no display.
    qputenv("BRINDLE_HID", "virtual");
    qputenv("BRINDLE_VIRTUAL_UNIT", "loading_ms=50,serial=" + QByteArray::fromStdString(testUnitSerial()));
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    HandOverTest test;
    if (argc > 1)
        return QTest::qExec(&test, argc, argv);
    // The application starts its threads once per process, so with no test
    // function named each one runs in a process of its own.
    int failed = 0;
    const QMetaObject* meta = test.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Slot)
            failed += QProcess::execute(QCoreApplication::applicationFilePath(), {QString::fromLatin1(meta->method(i).name())}) != 0;
    return failed;
}

#include "test_handover.moc"

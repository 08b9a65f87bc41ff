// The application with the real hidapi backend, the way a user runs it,
// against an emulated hidraw unit that follows a script: it expects the
// slot-name request, answers with progress and both name lists, and
// acknowledges each frame of one IR upload. A write that differs from the
// script ends the process with umockdev's mismatch report.
// umockdev's GLib headers come before Qt's, whose "signals" macro they would trip over.
#include "UmockdevUnit.h"
#include "TestSettings.h"

#include "BrindleAppDelegate.h"
#include "FrameVectors.h"
#include "UnitLock.h"
#include "WavWriter.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using vectors::Bytes;

namespace {

const std::vector<std::string> kIrNames = {"clean", "room", "v30", "blue", "open",
                                           "closed", "bass", "tweed", "mic", "ribbon"};
const std::vector<std::string> kAmpNames = {"warm drive", "crunch", "jazz", "edge", "lead",
                                            "gain", "bright", "glassy", "thick", "bass amp"};

// Start-up as the unit answers it at once: the slot-name request, both
// lists and the last progress report in one go.
UmockdevScript startupScript()
{
    UmockdevScript script;
    script.expectFrame(vectors::kSlotNameRequest);
    Bytes answer;
    for (const Bytes& list : {vectors::nameListReply(0x85, kIrNames), vectors::nameListReply(0xE3, kAmpNames), vectors::shortReply(0xA5, 199)})
        answer.insert(answer.end(), list.begin(), list.end());
    script.answerFrame(answer, 5);
    return script;
}

// Starts the window and waits for the alert it shows instead of its tables.
QPointer<QMessageBox> startUntilAlert(BrindleAppDelegate& app)
{
    app.window()->show();
    app.applicationDidFinishLaunching();
    QPointer<QMessageBox> alert;
    if (!QTest::qWaitFor([&] { return (alert = app.window()->findChild<QMessageBox*>()) && alert->isVisible(); }, 5000))
        return nullptr;
    return alert;
}

} // namespace

class AppUmockdevTest : public QObject {
    Q_OBJECT
private slots:
    void startupAndIrUploadOverHidraw();
    void lateUnitClosesTheMissingUnitAlert();
    void unitInUseIsTakenOnceFree();
};

void AppUmockdevTest::startupAndIrUploadOverHidraw()
{
    std::vector<std::int32_t> samples(512);
    std::array<std::uint32_t, 512> words{};
    for (int k = 0; k < 512; ++k) {
        samples[k] = (k - 256) * 30011;
        words[k] = static_cast<std::uint32_t>(samples[k]) & 0xFFFFFF;
    }

    UmockdevScript script;
    script.expectFrame(vectors::kSlotNameRequest);
    Bytes answer;
    for (int k = 0; k <= 198; ++k) {
        const Bytes p = vectors::shortReply(0xA5, static_cast<std::uint8_t>(k));
        answer.insert(answer.end(), p.begin(), p.end());
    }
    for (const Bytes& list : {vectors::nameListReply(0x85, kIrNames), vectors::nameListReply(0xE3, kAmpNames), vectors::shortReply(0xA5, 199)})
        answer.insert(answer.end(), list.begin(), list.end());
    script.answerFrame(answer, 5);
    for (int step = 1; step <= 3; ++step)
        script.expectFrame(vectors::dataFrame(0xE1, 0, step, words)).answerFrame(vectors::shortReply(0xE1, step), 2);
    script.expectFrame(vectors::kIrNameFrameMycabRow0).answerFrame(vectors::shortReply(0xE1, 4), 2);
    // The names are read back after the upload.
    std::vector<std::string> after = kIrNames;
    after[0] = "MYCAB";
    Bytes names;
    for (const Bytes& list : {vectors::nameListReply(0x85, after), vectors::nameListReply(0xE3, kAmpNames)})
        names.insert(names.end(), list.begin(), list.end());
    script.expectFrame(vectors::kSlotNameRequest).answerFrame(names, 5);

    static UmockdevTestbed bed; // outlives the device thread
    UmockdevUnit& unit = bed.addUnit();
    bed.play(unit, script);

    auto& app = *new BrindleAppDelegate; // the threads outlive this function
    app.window()->show();
    QSignalSpy ready(&app, &BrindleAppDelegate::ready);
    app.applicationDidFinishLaunching();
    QVERIFY(ready.wait(20000));
    for (int row = 0; row < 10; ++row) {
        QCOMPARE(app.IRName(row), QString::fromStdString(std::to_string(27 + row) + "." + kIrNames[row]).toUpper());
        QCOMPARE(app.AMPName(row), QString::fromStdString(std::to_string(56 + row) + "." + kAmpNames[row]).toUpper());
    }

    QTemporaryDir dir;
    const QString path = wav::write(dir, "MYCAB.wav", wav::file({}, wav::pcm({samples.begin(), samples.end()}, 3)));
    QVERIFY(!path.isEmpty());
    app.ImportIRTableV()->selectRow(0);
    app.importIrFile(path);
    QTRY_COMPARE_WITH_TIMEOUT(app.statusLine(UploadKind::IR)->text(), QString("Slot 27 loaded"), 10000);
    QCOMPARE(app.IRName(0), QString("27.MYCAB"));
    QVERIFY(bed.takeWritten(unit, 200).empty());
}

void AppUmockdevTest::lateUnitClosesTheMissingUnitAlert()
{
    static UmockdevTestbed bed; // no unit yet; outlives the device thread
    auto& app = *new BrindleAppDelegate;
    QSignalSpy ready(&app, &BrindleAppDelegate::ready);
    const QPointer<QMessageBox> alert = startUntilAlert(app);
    QVERIFY(alert);
    QCOMPARE(alert->text(), QString("No unit connected. Connect the unit with its USB cable."));
    QCOMPARE(alert->informativeText(), QString("Brindle will continue when it is found."));

    // The unit is plugged in while the alert is up: start-up goes on.
    UmockdevScript script = startupScript();
    UmockdevUnit& unit = bed.addUnit();
    bed.play(unit, script);
    QVERIFY(ready.wait(10000));
    QTRY_VERIFY(!alert || !alert->isVisible()); // the alert gave way to the unit
    QCOMPARE(app.IRName(9), QString("36.RIBBON"));
    QCOMPARE(app.AMPName(0), QString("56.WARM DRIVE"));
}

void AppUmockdevTest::unitInUseIsTakenOnceFree()
{
    static UmockdevTestbed bed; // outlives the device thread
    UmockdevUnit& unit = bed.addUnit();
    // Another holder of the unit's lock, on its node (a descriptor of its own
    // conflicts with the window's as another process's would).
    UnitLock other;
    QVERIFY(other.acquire(QString::fromStdString(unit.info.serial), QString::fromStdString(unit.devnode), UnitLock::Role::Command));
    QVERIFY(other.held());

    UmockdevScript script = startupScript();
    bed.play(unit, script);

    auto& app = *new BrindleAppDelegate;
    QSignalSpy ready(&app, &BrindleAppDelegate::ready);
    const QPointer<QMessageBox> alert = startUntilAlert(app);
    QVERIFY(alert);
    QCOMPARE(alert->text(), QString("The unit is connected, but another program holds it."));
    QCOMPARE(alert->informativeText(), QString("The unit is in use by a Brindle command (process %1).\n\n"
                                               "Brindle takes the unit as soon as it is free.").arg(QCoreApplication::applicationPid()));

    // The holder lets go: the backend reports the unit again and the window takes it.
    other.release();
    QVERIFY(ready.wait(10000));
    QTRY_VERIFY(!alert || !alert->isVisible());
    QCOMPARE(app.IRName(0), QString("27.CLEAN"));
    QVERIFY(bed.takeWritten(unit, 200).empty());
}

int main(int argc, char** argv)
{
    UmockdevReexecUnderWrapper(argc, argv);
    QApplication app(argc, argv);
    useTestSettings(); // files go to the unit without the confirmation pane
    AppUmockdevTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_app_umockdev.moc"

// The application through its real event loop and threads, against the
// virtual unit. Exit paths run the program as a child process (this binary
// with --child=SCENARIO), because they end the process.
#include "BrindleAppDelegate.h"
#include "FrameVectors.h"
#include "ModelWriter.h"
#include "LoadDataWindowController.h"
#include "ProcessExit.h"
#include "QZHidClass.h"
#include "VirtualUnit.h"
#include "WavWriter.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using vectors::Bytes;

namespace {

constexpr int kLoadTimeoutMs = 15000;

// A mono 24-bit PCM WAV file with the given samples.
QByteArray wavFile(const std::vector<std::int32_t>& samples, std::uint32_t rate)
{
    return wav::file({.rate = rate}, wav::pcm({samples.begin(), samples.end()}, 3));
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = wav::write(dir, name, bytes);
    if (path.isEmpty())
        qFatal("cannot write fixture %s", qPrintable(name));
    return path;
}

QString expectedLabel(int slot, const std::array<std::uint8_t, 10>& record)
{
    QString name;
    for (std::uint8_t b : record) {
        if ((b & 0x7F) == 0)
            break;
        name += QChar(b & 0x7F);
    }
    return QString::number(slot) + '.' + name.toUpper();
}

QMessageBox* visibleMessageBox(QWidget* parent)
{
    for (QMessageBox* box : parent->findChildren<QMessageBox*>())
        if (box->isVisible())
            return box;
    return nullptr;
}

QPushButton* buttonTitled(QMessageBox* box, const QString& title)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text() == title)
            return qobject_cast<QPushButton*>(b);
    return nullptr;
}

void selectRow(QTableView* table, int row)
{
    table->selectRow(row);
    QCoreApplication::processEvents();
}

QStringList capturedLog;
void captureLog(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtInfoMsg) // the system log lines; platform warnings are not ours
        capturedLog << message;
}

// Starts the application against `unit` and waits until the tables are filled.
bool startApp(BrindleAppDelegate& app, VirtualUnit& unit)
{
    HidAccess_Use(&unit);
    app.window()->show();
    QSignalSpy ready(&app, &BrindleAppDelegate::ready);
    app.applicationDidFinishLaunching();
    return ready.wait(kLoadTimeoutMs);
}

std::array<std::uint32_t, 512> rampWords(std::uint32_t start, std::uint32_t step, std::uint32_t mask)
{
    std::array<std::uint32_t, 512> words{};
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k] = (start + step * static_cast<std::uint32_t>(k)) & mask;
    return words;
}

} // namespace

class AppTest : public QObject {
    Q_OBJECT
private slots:
    void startupUploadsAndClearing();
    void stalledUploadIsReported();
    void exitPaths_data();
    void exitPaths();
};

void AppTest::startupUploadsAndClearing()
{
    VirtualUnitSettings settings;
    settings.loadingMs = 100;
    // The device and receive threads outlive this function: never destroyed.
    VirtualUnit& unit = *new VirtualUnit(settings);
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));

    // The request is the first report, and the tables show the unit's names.
    const auto reports = unit.receivedReports();
    QVERIFY(!reports.empty());
    Bytes first(reports[0].begin(), reports[0].begin() + 9);
    QCOMPARE(first, (Bytes{8, 0xAA, 0x55, 0x02, 0x00, 0xE0, 0x00, 0x02, 0x25}));
    for (int row = 0; row < 10; ++row) {
        QCOMPARE(app.IRName(row), expectedLabel(27 + row, unit.irSlot(row).name));
        QCOMPARE(app.ImportIRTableV()->model()->index(row, 0).data().toString(), app.IRName(row));
    }
    QVERIFY(app.AMPName(0).startsWith("56."));

    // The main window offers no maximise button.
    QVERIFY(!(app.window()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(app.window()->windowFlags() & Qt::WindowCloseButtonHint);

    // Without a selected row the three buttons stay disabled.
    QVERIFY(!app.addIR()->isEnabled() && !app.deleteIR()->isEnabled() && !app.addAMP()->isEnabled());

    QTemporaryDir dir;
    std::vector<std::int32_t> samples;
    for (int k = 0; k < 600; ++k)
        samples.push_back(k * 9973 - 3000000);
    const QString wav = writeFile(dir, "MYCAB.wav", wavFile(samples, 44100));

    // IR import through the button and the file panel.
    selectRow(app.ImportIRTableV(), 0);
    QVERIFY(app.addIR()->isEnabled());
    app.addIR()->click();
    QFileDialog* panel = nullptr;
    QTRY_VERIFY((panel = app.window()->findChild<QFileDialog*>()) && panel->isVisible());
    QCOMPARE(panel->directory().absolutePath(), QDir::homePath());
    panel->selectFile(wav);
    QVERIFY(QMetaObject::invokeMethod(panel, "accept")); // what the Open button does
    QCOMPARE(app.IRName(0), QString("27.MYCAB"));
    QTRY_VERIFY_WITH_TIMEOUT(unit.irSlot(0).nameReceived, 5000);
    QTRY_COMPARE(app.statusLine()->text(), QString("Slot 27 loaded"));

    std::array<std::uint32_t, 512> irWords{};
    for (int k = 0; k < 512; ++k)
        irWords[k] = static_cast<std::uint32_t>(samples[k]) & 0xFFFFFF;
    auto frames = unit.receivedFrames();
    QCOMPARE(frames.size(), std::size_t{5});
    for (int step = 1; step <= 3; ++step)
        QCOMPARE(frames[step], vectors::dataFrame(0xE1, 0, step, irWords));
    QCOMPARE(frames[4], vectors::kIrNameFrameMycabRow0);
    QCOMPARE(unit.irSlot(0).words, irWords);

    // AMP import into the last row.
    const auto ampWords = rampWords(0x11223344, 0x01010101, 0xFFFFFFFF);
    const QString amp = writeFile(dir, "Clean.amp", model::file(ampWords));
    selectRow(app.ImportCabTableV(), 9);
    app.importAmpFile(amp);
    QCOMPARE(app.AMPName(9), QString("65.CLEAN"));
    QTRY_VERIFY_WITH_TIMEOUT(unit.ampSlot(9).nameReceived, 5000);
    frames = unit.receivedFrames();
    QCOMPARE(frames.size(), std::size_t{10});
    for (int step = 1; step <= 4; ++step)
        QCOMPARE(frames[4 + step], vectors::dataFrame(0xE2, 9, step, ampWords));
    QCOMPARE(frames[9], vectors::nameFrame(0xE2, 9, "Clean"));
    QCOMPARE(unit.ampSlot(9).words, ampWords);

    // Clearing: cancel first (one log line "2", no frame), then delete rows 9 and 0.
    capturedLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    selectRow(app.ImportIRTableV(), 9);
    app.deleteIR()->click();
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = visibleMessageBox(app.window())));
    QCOMPARE(box->text(), QString("Do you confirm deletion?"));
    buttonTitled(box, "cancel")->click();
    QTRY_COMPARE(capturedLog, QStringList{"2"});
    qInstallMessageHandler(previous);
    QCOMPARE(unit.receivedFrames().size(), std::size_t{10});

    for (const vectors::DeletionVector& v : {vectors::kDeletionRow9, vectors::kDeletionRow0}) {
        selectRow(app.ImportIRTableV(), v.row);
        app.deleteIR()->click();
        QTRY_VERIFY((box = visibleMessageBox(app.window())));
        buttonTitled(box, "delete")->click();
        QTRY_VERIFY(unit.irSlot(v.row).cleared);
        const Bytes frame = unit.receivedFrames().back();
        QCOMPARE(frame.size(), std::size_t{521});
        QCOMPARE(Bytes(frame.begin(), frame.begin() + 6), (Bytes{0xAA, 0x55, 0x03, 0x02, 0xE4, std::uint8_t(v.row)}));
        QCOMPARE(frame[519], v.checkHigh);
        QCOMPARE(frame[520], v.checkLow);
        QCOMPARE(app.IRName(v.row), QString::number(27 + v.row) + "EMPTY");
    }

    // Refused files: an alert names the file and the reason; nothing is sent.
    const QString lowRate = writeFile(dir, "Low.wav", wavFile(samples, 4000));
    const QString broken = writeFile(dir, "Broken.amp", model::file(ampWords).chopped(1) + "1");
    struct Refusal { QTableView* table; QString path; QString reason; QString label; };
    for (const Refusal& r : {Refusal{app.ImportIRTableV(), lowRate, "Sample rate 4000 Hz is not supported", app.IRName(1)},
                             Refusal{app.ImportCabTableV(), broken, "damaged", app.AMPName(1)}}) {
        const std::size_t before = unit.receivedFrames().size();
        selectRow(r.table, 1);
        r.table == app.ImportIRTableV() ? app.importIrFile(r.path) : app.importAmpFile(r.path);
        QTRY_VERIFY((box = visibleMessageBox(app.window())));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QVERIFY2(box->text().contains(QFileInfo(r.path).fileName()), qPrintable(box->text()));
        QVERIFY2(box->informativeText().contains(r.reason), qPrintable(box->informativeText()));
        box->accept();
        QTest::qWait(100);
        QCOMPARE(unit.receivedFrames().size(), before);
        QCOMPARE(r.table == app.ImportIRTableV() ? app.IRName(1) : app.AMPName(1), r.label);
    }
}

void AppTest::stalledUploadIsReported()
{
    VirtualUnitSettings settings;
    settings.loadingMs = 50;
    settings.withholdAckFrom = 2;
    // The device and receive threads outlive this function: never destroyed.
    VirtualUnit& unit = *new VirtualUnit(settings);
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));

    QTemporaryDir dir;
    const QString wav = writeFile(dir, "MYCAB.wav", wavFile(std::vector<std::int32_t>(512, 1000), 44100));
    selectRow(app.ImportIRTableV(), 4);
    app.importIrFile(wav);
    QTRY_COMPARE(app.statusLine()->text(), QString("Loading MYCAB into slot 31: 2 of 4"));
    QTRY_VERIFY_WITH_TIMEOUT(app.statusLine()->text().contains("did not load"), 6000);
    QVERIFY(app.statusLine()->text().contains("Slot 31"));
    // The label changed when the upload started.
    QCOMPARE(app.IRName(4), QString("31.MYCAB"));
}

void AppTest::exitPaths_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("expected"); // text the child saw, or the log line it wrote
    QTest::newRow("no unit") << "missing" << "alert:No device connected. Please connected your Oblen|exit";
    QTest::newRow("unit arriving after the wait") << "late" << "alert:No device connected. Please connected your Oblen|exit";
    QTest::newRow("unit removed") << "removed" << "alert:No device connected. Please connected your Oblen|Exit";
    QTest::newRow("unit may not be opened") << "unopenable" << "alert:The unit is connected, but Brindle may not open it.|exit";
    QTest::newRow("close button") << "close" << "\"27.";
}

void AppTest::exitPaths()
{
    QFETCH(QString, scenario);
    QFETCH(QString, expected);
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({"--child=" + scenario});
    child.start();
    QVERIFY(child.waitForFinished(30000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput() + child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY2(output.contains(expected), qPrintable(output));
    QVERIFY2(!output.contains("child: unexpected"), qPrintable(output));
}

// ---- child scenarios: each ends the process through the application itself ----

namespace {

int runChild(const QString& scenario, int argc, char** argv)
{
    qSetMessagePattern("%{message}");
    QApplication qapp(argc, argv);
    VirtualUnitSettings settings;
    settings.loadingMs = 50;
    settings.absent = scenario == "missing";
    settings.unopenable = scenario == "unopenable";
    if (scenario == "late") {
        settings.absent = true;
        settings.attachAfterMs = 2500;
    }
    static VirtualUnit unit(settings);
    HidAccess_Use(&unit);
    static BrindleAppDelegate app;
    app.window()->show();
    QObject::connect(&app, &BrindleAppDelegate::ready, [&] {
        if (scenario == "removed")
            unit.unplug();
        else if (scenario == "close")
            app.window()->close();
    });
    // Answers the first alert with its only button, as a user would.
    auto* poll = new QTimer(&qapp);
    QObject::connect(poll, &QTimer::timeout, [&] {
        if (QMessageBox* box = visibleMessageBox(app.window())) {
            poll->stop();
            std::printf("alert:%s|%s\n", qPrintable(box->text()), qPrintable(box->buttons().value(0)->text()));
            std::fflush(stdout);
            box->buttons().value(0)->click();
        }
    });
    poll->start(50);
    QTimer::singleShot(20000, [] { std::printf("child: unexpected time-out\n"); std::fflush(stdout); std::_Exit(3); });
    app.applicationDidFinishLaunching();
    qapp.exec();
    std::printf("child: unexpected return from the event loop\n");
    return 4;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strncmp(argv[1], "--child=", 8) == 0)
        return runChild(QString::fromLatin1(argv[1] + 8), argc, argv);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    AppTest test;
    if (argc > 1)
        return QTest::qExec(&test, argc, argv);
    // The application starts its threads once per process, so with no test
    // function named each one runs in a process of its own.
    int failed = 0;
    const QMetaObject* meta = test.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QByteArray name = meta->method(i).name();
        if (meta->method(i).methodType() != QMetaMethod::Slot || name.endsWith("_data"))
            continue;
        const int code = QProcess::execute(QCoreApplication::applicationFilePath(), {QString::fromLatin1(name)});
        failed += code != 0;
    }
    return failed;
}

#include "test_app.moc"

// The application through its real event loop and threads, against the
// virtual unit. Exit paths run the program as a child process (this binary
// with --child=SCENARIO), because they end the process.
#include "AboutDialog.h"
#include "AboutText.h"
#include "BrindleAppDelegate.h"
#include "ChildProcess.h"
#include "TestSettings.h"
#include "FrameVectors.h"
#include "ModelWriter.h"
#include "LoadDataWindowController.h"
#include "PreparedFile.h"
#include "PreviewDialog.h"
#include "RestoreDialog.h"
#include "ProcessExit.h"
#include "QZHidClass.h"
#include "VirtualUnit.h"
#include "WavWriter.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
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
    void removedUnitComesBack();
    void stopInABatch();
    void keyboardOnlyUploadAndClearing();
    void previewComesBeforeAnythingIsSent();
    void rowsSayWhereTheirContentCameFrom();
    void namesThatComeLateAreTheTruth();
    void setupSavedAndRestored();
    void batchesAndDrops();
    void exitPaths_data();
    void exitPaths();
    void quittingDuringAnUpload_data();
    void quittingDuringAnUpload();
    void startupSurvivesALostReply_data();
    void startupSurvivesALostReply();
    void aboutShowsTheProgramAndTheUnit();
};

void AppTest::startupUploadsAndClearing()
{
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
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

    // The window has its icon: drawn, not an empty or transparent pixmap.
    const QIcon icon = app.window()->windowIcon();
    QVERIFY(!icon.isNull());
    const QImage drawn = icon.pixmap(64, 64).toImage();
    QVERIFY(!drawn.isNull());
    int opaque = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            opaque += qAlpha(drawn.pixel(x, y)) > 128;
    QVERIFY2(opaque > 64 * 64 / 4, qPrintable(QString::number(opaque)));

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
    // The row says the slot is loading until the unit has the name frame.
    QCOMPARE(app.IRName(0), QString("27.MYCAB (loading…)"));
    QVERIFY(!app.addIR()->isEnabled() && !app.deleteIR()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(unit.irSlot(0).nameReceived, 5000);
    QTRY_COMPARE(app.statusLine(UploadKind::IR)->text(), QString("Slot 27 loaded"));
    QCOMPARE(app.IRName(0), QString("27.MYCAB"));
    // The names are read back before the kind takes the next file.
    QTRY_VERIFY(app.addIR()->isEnabled());
    QCOMPARE(app.statusLine(UploadKind::IR)->text(), QString("Slot 27 loaded"));

    std::array<std::uint32_t, 512> irWords{};
    for (int k = 0; k < 512; ++k)
        irWords[k] = static_cast<std::uint32_t>(samples[k]) & 0xFFFFFF;
    auto frames = unit.receivedFrames();
    QCOMPARE(frames.size(), std::size_t{6});
    for (int step = 1; step <= 3; ++step)
        QCOMPARE(frames[step], vectors::dataFrame(0xE1, 0, step, irWords));
    QCOMPARE(frames[4], vectors::kIrNameFrameMycabRow0);
    QCOMPARE(frames[5], vectors::kSlotNameRequest);
    QCOMPARE(unit.irSlot(0).words, irWords);

    // AMP import into the last row.
    const auto ampWords = rampWords(0x11223344, 0x01010101, 0xFFFFFFFF);
    const QString amp = writeFile(dir, "Clean.amp", model::file(ampWords));
    selectRow(app.ImportCabTableV(), 9);
    app.importAmpFile(amp);
    QCOMPARE(app.AMPName(9), QString("65.CLEAN (loading…)"));
    QTRY_VERIFY_WITH_TIMEOUT(unit.ampSlot(9).nameReceived, 5000);
    QTRY_COMPARE(app.AMPName(9), QString("65.CLEAN"));
    QTRY_VERIFY(app.addAMP()->isEnabled());
    frames = unit.receivedFrames();
    QCOMPARE(frames.size(), std::size_t{12});
    for (int step = 1; step <= 4; ++step)
        QCOMPARE(frames[5 + step], vectors::dataFrame(0xE2, 9, step, ampWords));
    QCOMPARE(frames[10], vectors::nameFrame(0xE2, 9, "Clean"));
    QCOMPARE(frames[11], vectors::kSlotNameRequest);
    QCOMPARE(unit.ampSlot(9).words, ampWords);

    // Clearing: cancel first (one log line "2", no frame), then delete rows 9 and 0.
    capturedLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    selectRow(app.ImportIRTableV(), 9);
    app.deleteIR()->click();
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = visibleMessageBox(app.window())));
    QCOMPARE(box->text(), QString("Do you confirm deletion?"));
    // Its buttons say what they do; Cancel is the default and answers Escape.
    QVERIFY(buttonTitled(box, "Delete") && buttonTitled(box, "Cancel"));
    QCOMPARE(box->defaultButton(), buttonTitled(box, "Cancel"));
    QCOMPARE(box->escapeButton(), static_cast<QAbstractButton*>(buttonTitled(box, "Cancel")));
    QCOMPARE(box->informativeText(), QString("Slot 36 holds “%1”; it will be cleared.").arg(app.IRName(9)));
    buttonTitled(box, "Cancel")->click();
    QTRY_COMPARE(capturedLog, QStringList{"2"});
    qInstallMessageHandler(previous);
    QCOMPARE(unit.receivedFrames().size(), std::size_t{12});

    for (const vectors::DeletionVector& v : {vectors::kDeletionRow9, vectors::kDeletionRow0}) {
        selectRow(app.ImportIRTableV(), v.row);
        app.deleteIR()->click();
        QTRY_VERIFY((box = visibleMessageBox(app.window())));
        const std::size_t sent = unit.receivedFrames().size();
        buttonTitled(box, "Delete")->click();
        QTRY_VERIFY(unit.irSlot(v.row).cleared);
        // Cleared is said once the names read back say so.
        QCOMPARE(app.statusLine(UploadKind::IR)->text(), QString("Clearing slot %1…").arg(27 + v.row));
        QTRY_COMPARE(app.statusLine(UploadKind::IR)->text(), QString("Slot %1 cleared").arg(27 + v.row));
        QCOMPARE(unit.receivedFrames().size(), sent + 2);
        QCOMPARE(unit.receivedFrames().back(), vectors::kSlotNameRequest);
        const Bytes frame = unit.receivedFrames()[sent];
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
        // The kind's status line says it too, and stays so.
        const UploadKind kind = r.table == app.ImportIRTableV() ? UploadKind::IR : UploadKind::AMP;
        const QString status = app.statusLine(kind)->text();
        QVERIFY2(status.contains("nothing was loaded") && status.contains(r.reason), qPrintable(status));
        box->accept();
        QTest::qWait(100);
        QCOMPARE(unit.receivedFrames().size(), before);
        QCOMPARE(r.table == app.ImportIRTableV() ? app.IRName(1) : app.AMPName(1), r.label);
    }
}

void AppTest::stalledUploadIsReported()
{
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
    settings.loadingMs = 50;
    settings.withholdAckFrom = 2;
    // The device and receive threads outlive this function: never destroyed.
    VirtualUnit& unit = *new VirtualUnit(settings);
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));
    QTest::qWait(50);
    const QSize windowSize = app.window()->size();
    const int lineHeight = app.statusLine(UploadKind::IR)->height();

    QTemporaryDir dir;
    const QString wav = writeFile(dir, "MYCAB.wav", wavFile(std::vector<std::int32_t>(512, 1000), 44100));
    selectRow(app.ImportIRTableV(), 4);
    const QString before = app.IRName(4);
    app.importIrFile(wav);
    QTRY_COMPARE(app.statusLine(UploadKind::IR)->text(), QString("Loading MYCAB into slot 31: step 2 of 4"));
    QCOMPARE(app.IRName(4), QString("31.MYCAB (loading…)"));
    QTRY_VERIFY_WITH_TIMEOUT(app.statusLine(UploadKind::IR)->text().contains("was not loaded"), 6000);
    QLabel* irStatus = app.statusLine(UploadKind::IR);
    const QString warning = irStatus->text();
    QVERIFY(warning.contains("Slot 31 was not loaded: the unit stopped answering, and the slot may hold part of the new data. Load the file again."));
    // The row shows what the slot held, marked, and the kind can be used again once the names are back.
    QCOMPARE(app.IRName(4), before + " (incomplete: load it again)");
    QTRY_VERIFY(app.addIR()->isEnabled());

    // The warning wraps inside the window, which keeps its size, and its
    // line keeps its height (the whole text is its tooltip where it is cut).
    QTest::qWait(50);
    QVERIFY(irStatus->wordWrap());
    const QRect inWindow(irStatus->mapTo(app.window(), QPoint(0, 0)), irStatus->size());
    QVERIFY2(app.window()->rect().contains(inWindow), qPrintable(QString("%1,%2 %3x%4").arg(inWindow.x()).arg(inWindow.y()).arg(inWindow.width()).arg(inWindow.height())));
    QCOMPARE(app.window()->size(), windowSize);
    QCOMPARE(irStatus->height(), lineHeight);

    // An AMP message has a line of its own: the IR warning stays.
    const QString amp = writeFile(dir, "Clean.amp", model::file(rampWords(1, 1, 0xFFFFFFFF)));
    selectRow(app.ImportCabTableV(), 0);
    app.importAmpFile(amp);
    QTRY_VERIFY2(app.statusLine(UploadKind::AMP)->text().startsWith("Loading Clean into slot 56"), qPrintable(app.statusLine(UploadKind::AMP)->text()));
    QTest::qWait(1200);
    QCOMPARE(irStatus->text(), warning);
    QCOMPARE(irStatus->accessibleDescription(), QString("IR status"));
    QCOMPARE(app.statusLine(UploadKind::AMP)->accessibleDescription(), QString("AMP status"));
}

// The removal alert names the slot it cut off; a unit that comes back closes
// it, its names are read again, and what the removal cut short is still said.
void AppTest::removedUnitComesBack()
{
    QTemporaryDir dir;
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
    settings.loadingMs = 50;
    settings.unplugAfterFrames = 3; // the request and two data frames
    settings.stateFile = dir.filePath("unit.state").toStdString();
    VirtualUnit& unit = *new VirtualUnit(settings);
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));
    const QString before = app.IRName(1);
    selectRow(app.ImportIRTableV(), 1);
    app.importIrFiles({writeFile(dir, "MYCAB.wav", wavFile(std::vector<std::int32_t>(512, 1000), 44100)),
                       writeFile(dir, "NEXT.wav", wavFile(std::vector<std::int32_t>(512, 2000), 44100))});
    QMessageBox* box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((box = visibleMessageBox(app.window())), 5000);
    QCOMPARE(box->text(), QString("No unit connected. Please connect your Oblen."));
    QCOMPARE(box->informativeText(), QString("Slot 28 was not loaded.\nPlug the unit in again and Brindle will carry on."));
    QCOMPARE(box->buttons().value(0)->text(), QString("Exit"));
    QCOMPARE(app.IRName(1), before + " (incomplete: load it again)");
    // No watchdog later tells the user to load the file again.
    QTest::qWait(3500);
    QVERIFY2(!app.statusLine(UploadKind::IR)->text().contains("Load the file again"), qPrintable(app.statusLine(UploadKind::IR)->text()));

    // Meanwhile slot 27 got another name (as the unit's state file now says).
    {
        QFile state(dir.filePath("unit.state"));
        QVERIFY(state.open(QIODevice::WriteOnly | QIODevice::Truncate));
        state.write("IR 0 " + QByteArray("backagain\0", 10).toHex() + ' ' + QByteArray(512 * 8, '0') + " 0\n");
    }
    const std::size_t sent = unit.receivedFrames().size();
    QSignalSpy loading(&app.session(), &UnitSession::loadingStarted);
    QSignalSpy ready(&app, &BrindleAppDelegate::ready);
    unit.replug();
    QVERIFY(ready.wait(kLoadTimeoutMs));
    QCOMPARE(loading.size(), 1);
    QVERIFY(!visibleMessageBox(app.window()));
    QVERIFY(!app.loadWindow()->isVisible());
    QCOMPARE(unit.receivedFrames().at(sent), vectors::kSlotNameRequest);
    QCOMPARE(app.IRName(0), QString("27.BACKAGAIN"));
    QCOMPARE(app.ImportIRTableV()->model()->index(0, 0).data().toString(), QString("27.BACKAGAIN"));
    QCOMPARE(app.IRName(1), before + " (incomplete: load it again)");
    QCOMPARE(app.statusLine(UploadKind::IR)->text(),
             QString("⚠ The unit is back. Slot 28 was not loaded: the unit was removed during its upload, and the slot may hold "
                     "part of the new data. Load the file again. NEXT.wav (slot 29) was not sent."));
    QCOMPARE(app.statusLine(UploadKind::AMP)->text(), QString("The unit is back."));
    QVERIFY(app.addIR()->isEnabled());

    // It serves again: the slot loads whole, and its mark goes.
    app.importIrFile(dir.filePath("MYCAB.wav"));
    QTRY_COMPARE_WITH_TIMEOUT(app.statusLine(UploadKind::IR)->text(), QString("Slot 28 loaded"), 5000);
    QCOMPARE(app.IRName(1), QString("28.MYCAB"));
}

// Stop in a batch: the slot being loaded finishes, the files after it never
// reach the unit, and the status line names them. The button is there while
// a batch runs, usable while files wait after the one loading, and the
// keyboard reaches it.
void AppTest::stopInABatch()
{
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial(); // a unit of its own: parallel tests do not contend for it
    settings.loadingMs = 50;
    settings.frameDelayMs = 150; // an upload takes 0.6 s
    VirtualUnit& unit = *new VirtualUnit(settings);
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));
    app.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.window()));
    QTemporaryDir dir;
    QStringList cabs;
    for (int i = 0; i < 3; ++i)
        cabs << writeFile(dir, QString("cab%1.wav").arg(i), wavFile(std::vector<std::int32_t>(512, 1000 * (i + 1)), 44100));
    QPushButton* stop = app.stopButton(UploadKind::IR);
    QVERIFY(!stop->isVisible());
    QCOMPARE(app.deleteIR()->nextInFocusChain(), static_cast<QWidget*>(stop)); // Tab after Clear slot

    selectRow(app.ImportIRTableV(), 5);
    const QString untouched[] = {app.IRName(6), app.IRName(7)};
    const std::size_t before = unit.receivedFrames().size();
    app.importIrFiles(cabs);
    QTRY_VERIFY(stop->isVisible() && stop->isEnabled());
    QVERIFY(!app.stopButton(UploadKind::AMP)->isVisible());
    QTest::keyClick(app.window(), Qt::Key_T, Qt::AltModifier); // its mnemonic (a button's click follows its press)
    QTRY_VERIFY(!stop->isEnabled());
    // Said at once, and kept by the progress reports that come after it.
    const QString stopping = app.statusLine(UploadKind::IR)->text();
    QVERIFY2(stopping.startsWith("Stopping after slot 32")
                 || (stopping.startsWith("Loading CAB0 into slot 32") && stopping.endsWith("Stopping after this slot.")),
             qPrintable(stopping));
    const QString stopped = "Stopped after 1 of 3 files: cab1.wav (slot 33) and cab2.wav (slot 34) were not sent.";
    QTRY_COMPARE_WITH_TIMEOUT(app.statusLine(UploadKind::IR)->text(), stopped, 5000);
    QTRY_VERIFY(app.addIR()->isEnabled()); // the batch ends with its names read back
    QVERIFY(!stop->isVisible());
    QCOMPARE(app.statusLine(UploadKind::IR)->text(), stopped);
    // The unit got slot 32 whole, then the read-back: nothing for 33 and 34.
    auto frames = unit.receivedFrames();
    frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(before));
    QCOMPARE(frames.size(), std::size_t(5));
    for (int step = 0; step < 4; ++step)
        QCOMPARE((std::pair<int, int>(frames[step][4], frames[step][5])), (std::pair<int, int>(0xE1, 5)));
    QCOMPARE(frames[3], vectors::nameFrame(0xE1, 5, "CAB0"));
    QCOMPARE(frames[4], vectors::kSlotNameRequest);
    QCOMPARE(app.IRName(5), QString("32.CAB0"));
    QCOMPARE(app.IRName(6), untouched[0]);
    QCOMPARE(app.IRName(7), untouched[1]);

    // On a batch's last file there is nothing left to stop.
    selectRow(app.ImportIRTableV(), 0);
    app.importIrFiles({cabs[0], cabs[1]});
    QTRY_VERIFY(app.statusLine(UploadKind::IR)->text().startsWith("Loading CAB1") && app.statusLine(UploadKind::IR)->text().endsWith("(2 of 2)"));
    QVERIFY(stop->isVisible() && !stop->isEnabled());
    QTRY_VERIFY(app.addIR()->isEnabled());
    QVERIFY(!stop->isVisible());
}

void AppTest::keyboardOnlyUploadAndClearing()
{
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
    settings.loadingMs = 50;
    VirtualUnit& unit = *new VirtualUnit(settings);
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));
    app.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.window()));
    QTemporaryDir dir;
    const QString wav = writeFile(dir, "KEYCAB.wav", wavFile(std::vector<std::int32_t>(512, 4242), 44100));
    auto focused = [] { return QApplication::focusWidget(); };
    auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focused(), static_cast<Qt::Key>(key), modifiers);
        QCoreApplication::processEvents();
    };

    // Alt+I (the heading's mnemonic) reaches the IR table; arrows pick a row.
    QTest::keyClick(app.window(), Qt::Key_I, Qt::AltModifier);
    QTRY_COMPARE(focused(), static_cast<QWidget*>(app.ImportIRTableV()));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QTRY_VERIFY(app.addIR()->isEnabled());
    const int row = app.ImportIRTableV()->selectionModel()->selectedRows().value(0).row();
    QVERIFY(row >= 0);
    // Tab leaves the table for the buttons, Shift+Tab comes back.
    press(Qt::Key_Tab);
    QCOMPARE(focused(), static_cast<QWidget*>(app.addIR()));
    press(Qt::Key_Tab);
    QCOMPARE(focused(), static_cast<QWidget*>(app.deleteIR()));
    press(Qt::Key_Tab);
    QCOMPARE(focused(), static_cast<QWidget*>(app.ImportCabTableV()));
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    QCOMPARE(focused(), static_cast<QWidget*>(app.ImportIRTableV()));

    // Enter on the row opens the file panel; typing the path and Enter loads it.
    press(Qt::Key_Return);
    QFileDialog* panel = nullptr;
    QTRY_VERIFY((panel = app.window()->findChild<QFileDialog*>()) && panel->isVisible());
    QTRY_VERIFY(focused() && panel->isAncestorOf(focused()));
    QTest::keyClicks(focused(), wav);
    press(Qt::Key_Return);
    const int slot = 27 + row;
    QTRY_COMPARE_WITH_TIMEOUT(app.statusLine(UploadKind::IR)->text(), QString("Slot %1 loaded").arg(slot), 5000);
    QCOMPARE(app.IRName(row), QString("%1.KEYCAB").arg(slot));
    QTRY_VERIFY(focused() == app.ImportIRTableV()); // the keyboard goes on where it was
    QTRY_VERIFY(app.addIR()->isEnabled());                // once the names are read back
    // The panel opens again in the folder of the last file.
    press(Qt::Key_Return);
    QTRY_VERIFY((panel = app.window()->findChild<QFileDialog*>()) && panel->isVisible());
    QCOMPARE(panel->directory().absolutePath(), QFileInfo(wav).absolutePath());
    QTRY_VERIFY(focused() && panel->isAncestorOf(focused()));
    press(Qt::Key_Escape);
    QTRY_VERIFY(!app.window()->findChild<QFileDialog*>());
    QTRY_VERIFY(focused() == app.ImportIRTableV());

    // Delete asks first; Enter takes the default, Cancel.
    press(Qt::Key_Delete);
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = visibleMessageBox(app.window())));
    QVERIFY2(box->informativeText().contains(QString("Slot %1").arg(slot)) && box->informativeText().contains("KEYCAB"),
             qPrintable(box->informativeText()));
    QTRY_VERIFY(focused() == buttonTitled(box, "Cancel"));
    press(Qt::Key_Return);
    QTRY_VERIFY(!visibleMessageBox(app.window()));
    QVERIFY(!unit.irSlot(row).cleared);
    // Delete again, move to Delete and press it with Enter.
    QTRY_VERIFY(focused() == app.ImportIRTableV());
    press(Qt::Key_Delete);
    QTRY_VERIFY((box = visibleMessageBox(app.window())));
    QPushButton* deleteButton = buttonTitled(box, "Delete");
    for (int i = 0; i < 3 && focused() != deleteButton; ++i)
        press(Qt::Key_Backtab);
    QCOMPARE(focused(), static_cast<QWidget*>(deleteButton));
    press(Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(unit.irSlot(row).cleared, 5000);
    QTRY_COMPARE(app.IRName(row), QString("%1EMPTY").arg(slot)); // once the names read back

    // Delete on an AMP row says why nothing happens.
    QTest::keyClick(app.window(), Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(focused(), static_cast<QWidget*>(app.ImportCabTableV()));
    press(Qt::Key_Down);
    const std::size_t framesBefore = unit.receivedFrames().size();
    press(Qt::Key_Delete);
    QCOMPARE(app.statusLine(UploadKind::AMP)->text(), QString("AMP slots cannot be cleared; load another model into the slot instead."));
    QVERIFY(!visibleMessageBox(app.window()));
    QCOMPARE(unit.receivedFrames().size(), framesBefore);
    QTest::keyClick(app.window(), Qt::Key_I, Qt::AltModifier);

    // Enter on a focused button presses it, as Space does.
    QTRY_VERIFY(focused() == app.ImportIRTableV());
    press(Qt::Key_Tab);
    QCOMPARE(focused(), static_cast<QWidget*>(app.addIR()));
    press(Qt::Key_Return);
    QTRY_VERIFY((panel = app.window()->findChild<QFileDialog*>()) && panel->isVisible());
    QTRY_VERIFY(focused() && panel->isAncestorOf(focused()));
    press(Qt::Key_Escape);
    QTRY_VERIFY(!app.window()->findChild<QFileDialog*>());
}

void AppTest::rowsSayWhereTheirContentCameFrom()
{
    // A record damaged on disk is moved aside, said once, and a fresh one started.
    const SlotRecord damaged(QString::fromStdString(testUnitSerial()));
    QVERIFY(QDir().mkpath(QFileInfo(damaged.filePath()).absolutePath()));
    QFile file(damaged.filePath());
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{ half a rec") > 0);
    file.close();

    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
    settings.loadingMs = 50;
    VirtualUnit& unit = *new VirtualUnit(settings);
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));
    QVERIFY2(app.statusLine(UploadKind::IR)->text().contains("could not be read; it was kept as"), qPrintable(app.statusLine(UploadKind::IR)->text()));
    auto tooltip = [&](int row) { return app.ImportIRTableV()->model()->index(row, 0).data(Qt::ToolTipRole).toString(); };
    QCOMPARE(tooltip(0), QString("27.CLEAN\nnot loaded by Brindle on this computer"));

    QTemporaryDir dir;
    selectRow(app.ImportIRTableV(), 0);
    app.importIrFile(writeFile(dir, "MyCab.wav", wavFile(std::vector<std::int32_t>(512, 1000), 44100)));
    QTRY_VERIFY_WITH_TIMEOUT(!app.session().readingBack() && app.addIR()->isEnabled(), 5000);
    QVERIFY2(tooltip(0).startsWith("27.MYCAB\nMyCab.wav, "), qPrintable(tooltip(0)));
    // The record is on disk for the next run.
    SlotRecord again(QString::fromStdString(testUnitSerial()));
    QVERIFY(again.load());
    QCOMPARE(again.slot(UploadKind::IR, 0).source.fileName, QString("MyCab.wav"));
    QCOMPARE(again.slot(UploadKind::IR, 0).words, unit.irSlot(0).words);

    // Rename… sends the recorded data again under the new name; Load again sends it as it is.
    const auto first = unit.receivedFrames();
    const std::vector<Bytes> data(first.end() - 5, first.end() - 2); // the three data frames of the upload
    auto action = [&](const QString& text) {
        for (QAction* a : app.ImportIRTableV()->actions())
            if (a->text() == text)
                return a;
        return static_cast<QAction*>(nullptr);
    };
    QVERIFY(action("&Rename…") && action("&Rename…")->isEnabled());
    action("&Rename…")->trigger();
    QInputDialog* ask = nullptr;
    QTRY_VERIFY((ask = app.window()->findChild<QInputDialog*>()) && ask->isVisible());
    ask->setTextValue("  Böogie  ");
    ask->accept();
    QTRY_VERIFY_WITH_TIMEOUT(!app.session().readingBack() && app.addIR()->isEnabled(), 5000);
    QCOMPARE(app.IRName(0), QString("27.BOOGIE"));
    action("Load &again")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(unit.receivedFrames().size() == first.size() + 10 && !app.session().readingBack(), 5000);
    const auto frames = unit.receivedFrames();
    for (std::size_t upload : {first.size(), first.size() + 5}) {
        for (std::size_t k = 0; k < 3; ++k)
            QCOMPARE(frames[upload + k], data[k]);
        QCOMPARE(frames[upload + 3], vectors::nameFrame(0xE1, 0, "BOOGIE"));
        QCOMPARE(frames[upload + 4], vectors::kSlotNameRequest);
    }
}

void AppTest::setupSavedAndRestored()
{
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
    settings.loadingMs = 50;
    VirtualUnit& unit = *new VirtualUnit(settings);
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));
    QTemporaryDir dir;
    auto load = [&](int row, const QString& name, std::int32_t seed) {
        std::vector<std::int32_t> samples(512);
        for (int k = 0; k < 512; ++k)
            samples[k] = (seed * (k + 1)) % 0x7FFFFF;
        selectRow(app.ImportIRTableV(), row);
        app.importIrFile(writeFile(dir, name, wavFile(samples, 44100)));
        QTRY_VERIFY_WITH_TIMEOUT(!app.session().readingBack() && app.addIR()->isEnabled(), 5000);
    };
    load(0, "Alpha.wav", 101);
    load(1, "Beta.wav", 202);
    const auto first = unit.receivedFrames();
    const std::vector<Bytes> alpha(first.begin() + 1, first.begin() + 5); // after the start-up request

    // Before saving, Brindle says which slots the setup cannot hold, and why.
    app.saveSetup();
    QMessageBox* ask = nullptr;
    QTRY_VERIFY((ask = visibleMessageBox(app.window())));
    QCOMPARE(ask->text(), QString("The setup will hold 2 of the 20 slots."));
    QVERIFY2(ask->informativeText().contains("Slots 29, 30, 31, 32, 33, 34, 35, 36, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65: "
                                             "not loaded by Brindle on this computer."), qPrintable(ask->informativeText()));
    buttonTitled(ask, "Cancel")->click();
    QTest::qWait(50);
    QVERIFY(!app.window()->findChild<QFileDialog*>());

    const QString path = dir.filePath("mine.brindle");
    app.saveSetupTo(path);
    QVERIFY2(app.statusLine(UploadKind::IR)->text().startsWith("Setup saved to mine.brindle with 2 of the 20 slots."),
             qPrintable(app.statusLine(UploadKind::IR)->text()));

    load(0, "Other.wav", 303); // slot 27 changes; 28 stays
    app.restoreSetupFrom(path);
    RestoreDialog* pane = nullptr;
    QTRY_VERIFY((pane = app.window()->findChild<RestoreDialog*>()) && pane->isVisible());
    QCOMPARE(pane->table()->item(0, 3)->text(), QString("load"));
    QCOMPARE(pane->table()->item(0, 1)->text(), QString("27.OTHER"));
    QCOMPARE(pane->table()->item(0, 2)->text(), QString("27.ALPHA"));
    QCOMPARE(pane->table()->item(1, 3)->text(), QString("already the same: skip"));
    QCOMPARE(pane->table()->item(2, 3)->text(), QString("its data is not in the setup: untouched"));
    // Every slot of the setup, matching or not, with the box ticked (keyboard only).
    pane->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pane));
    QTest::keyClick(pane, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(pane->loadAll()->isChecked()); // a mnemonic clicks after a short animation
    QCOMPARE(pane->table()->item(1, 3)->text(), QString("load"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!pane->loadAll()->isChecked());
    const std::size_t before = unit.receivedFrames().size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier); // Restore
    QTRY_VERIFY_WITH_TIMEOUT(app.statusLine(UploadKind::IR)->text() == "Setup restored: 1 slot loaded, names verified.", 5000);
    // Slot 27 got the very frames of its first upload.
    const auto frames = unit.receivedFrames();
    QCOMPARE(frames.size(), before + 5);
    for (std::size_t k = 0; k < 4; ++k)
        QCOMPARE(frames[before + k], alpha[k]);
    QCOMPARE(frames.back(), vectors::kSlotNameRequest);
    QCOMPARE(app.IRName(0), QString("27.ALPHA"));
}

void AppTest::namesThatComeLateAreTheTruth()
{
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
    settings.loadingMs = 50;
    settings.withholdAmpNames = true;
    VirtualUnit& unit = *new VirtualUnit(settings);
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));
    QVERIFY(app.statusLine(UploadKind::AMP)->text().contains("The AMP slot names could not be read"));
    // The list comes after all: the rows take it and the warning goes.
    unit.injectBytes(vectors::nameListReply(0xE3, {"late one", "late two"}));
    QTRY_COMPARE(app.AMPName(1), QString("57.LATE TWO"));
    QTRY_COMPARE(app.statusLine(UploadKind::AMP)->text(), QString("The AMP slot names have been read."));
    QVERIFY(app.statusLine(UploadKind::IR)->text().startsWith("Ready."));
}

void AppTest::previewComesBeforeAnythingIsSent()
{
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
    settings.loadingMs = 50;
    VirtualUnit& unit = *new VirtualUnit(settings);
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));
    app.showPreview()->setChecked(true);
    QTemporaryDir dir;
    std::vector<std::int32_t> samples(2000);
    for (std::size_t k = 0; k < samples.size(); ++k)
        samples[k] = static_cast<std::int32_t>(4000000 * std::exp(-double(k) / 300) * std::cos(double(k) / 5));
    const QString wav = writeFile(dir, "long cabinet.wav", wavFile(samples, 48000));
    const std::size_t before = unit.receivedFrames().size();
    const QString label = app.IRName(2);

    // Cancel: nothing is sent and no label changes.
    selectRow(app.ImportIRTableV(), 2);
    app.importIrFile(wav);
    PreviewDialog* pane = nullptr;
    QTRY_VERIFY((pane = app.window()->findChild<PreviewDialog*>()) && pane->isVisible());
    QVERIFY(!app.addIR()->isEnabled()); // the kind waits for the pane
    QVERIFY2(pane->findChild<QLabel*>("usedValue")->text().contains("48000 Hz converted to 44100 Hz"),
             qPrintable(pane->findChild<QLabel*>("usedValue")->text()));
    pane->reject();
    QTest::qWait(200);
    QCOMPARE(unit.receivedFrames().size(), before);
    QCOMPARE(app.IRName(2), label);
    QVERIFY(app.addIR()->isEnabled());

    // Load with an edited name: the unit gets it, byte for byte.
    app.importIrFile(wav);
    QTRY_VERIFY((pane = app.window()->findChild<PreviewDialog*>()) && pane->isVisible());
    auto* name = pane->findChild<QLineEdit*>("nameEdit");
    QVERIFY(name);
    QCOMPARE(name->text(), QString("LONG CABIN"));
    name->selectAll();
    QTest::keyClicks(name, "my 4x12");
    QCOMPARE(name->text(), QString("my 4x12"));
    QCOMPARE(pane->findChild<QLabel*>("labelValue")->text(), QString("29.MY 4X12"));
    // Fitted: Load waits for the fit, and the unit gets the fit's points.
    pane->findChild<QCheckBox*>("fit")->setChecked(true);
    QVERIFY(!pane->findChild<QPushButton*>("load")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(pane->findChild<QPushButton*>("load")->isEnabled(), 120000);
    QTest::mouseClick(pane->findChild<QPushButton*>("load"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(unit.irSlot(2).nameReceived, 5000);
    const PreparedFile prepared = prepareFile(UploadKind::IR, wav);
    QCOMPARE(unit.irSlot(2).words, *pointsToSend(prepared, false, brindle::core::LevelMode::AsIs, true));
    QVERIFY(unit.irSlot(2).words != prepared.words);
    QTRY_VERIFY(app.ImportIRTableV()->model()->index(2, 0).data(Qt::ToolTipRole).toString().endsWith("fit"));
    QSettings().remove("preview/fit");
    QTRY_COMPARE(unit.receivedFrames().back(), vectors::kSlotNameRequest); // the names read back
    const auto frames = unit.receivedFrames();
    QCOMPARE(frames[frames.size() - 2], vectors::nameFrame(0xE1, 2, "MY 4X12"));
    QTRY_COMPARE(app.IRName(2), QString("29.MY 4X12"));
}

void AppTest::batchesAndDrops()
{
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
    settings.loadingMs = 50;
    settings.frameDelayMs = 20; // slow enough to see the count in the status line
    VirtualUnit& unit = *new VirtualUnit(settings);
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));
    QTemporaryDir dir;
    auto words = [](std::int32_t seed) {
        std::vector<std::int32_t> samples(512);
        for (int k = 0; k < 512; ++k)
            samples[k] = (seed * (k + 1)) % 0x7FFFFF;
        return samples;
    };
    QStringList cabs;
    for (int i = 0; i < 3; ++i)
        cabs << writeFile(dir, QString("cab%1.wav").arg(i), wavFile(words(1000 + i), 44100));

    // Three files from the panel go into the selected slot and the two after it.
    selectRow(app.ImportIRTableV(), 5);
    app.importIrFiles(cabs);
    QTRY_VERIFY_WITH_TIMEOUT(app.statusLine(UploadKind::IR)->text().endsWith("(2 of 3)"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(app.statusLine(UploadKind::IR)->text(), QString("Slot 34 loaded (3 of 3)"), 10000);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(app.IRName(5 + i), QString("%1.CAB%2").arg(32 + i).arg(i));
        QCOMPARE(unit.receivedFrames()[1 + 4 * i + 3], vectors::nameFrame(0xE1, 5 + i, QString("CAB%1").arg(i).toStdString()));
    }
    QTRY_VERIFY(app.addIR()->isEnabled()); // the names were read back after the batch
    QCOMPARE(unit.receivedFrames()[13], vectors::kSlotNameRequest);

    // Too many files for the slots left, and a refused file among good ones: nothing is sent.
    const std::size_t before = unit.receivedFrames().size();
    selectRow(app.ImportIRTableV(), 8);
    app.importIrFiles(cabs);
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = visibleMessageBox(app.window())));
    QVERIFY2(box->informativeText().contains("only 2 fit from slot 35"), qPrintable(box->informativeText()));
    box->accept();
    // Every refused file is named with its reason, in the alert and on the IR status line.
    const QString notAudio = writeFile(dir, "notes.wav", "some words, no audio");
    const QString empty = writeFile(dir, "empty.wav", "");
    selectRow(app.ImportIRTableV(), 0);
    app.importIrFiles({cabs[0], notAudio, cabs[1], empty});
    QTRY_VERIFY((box = visibleMessageBox(app.window())));
    QCOMPARE(box->text(), QString("Nothing was loaded: 2 of the 4 files cannot be used."));
    QCOMPARE(box->informativeText(), QString("“notes.wav”: This is not a WAV file.\n“empty.wav”: This file is empty."));
    QCOMPARE(app.statusLine(UploadKind::IR)->text(),
             QString("⚠ Nothing was loaded: 2 of the 4 files cannot be used. “notes.wav”: This is not a WAV file. “empty.wav”: This file is empty."));
    box->accept();
    QTest::qWait(100);
    QCOMPARE(unit.receivedFrames().size(), before);

    // Dropping model files on a row of the AMP table loads them from that row on;
    // a WAV file dropped there is refused.
    std::array<std::uint32_t, 512> ampWords{};
    ampWords.fill(0x01020304);
    const QStringList amps = {writeFile(dir, "Drive.amp", model::file(ampWords)), writeFile(dir, "Fuzz.AMP", model::file(ampWords))};
    auto drop = [&](QTableView* table, const QStringList& paths, int row) {
        auto* mime = new QMimeData;
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls << QUrl::fromLocalFile(p);
        mime->setUrls(urls);
        const QPoint at = table->visualRect(table->model()->index(row, 0)).center();
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &enter);
        const bool accepted = enter.isAccepted();
        QDropEvent dropEvent(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &dropEvent);
        delete mime;
        return accepted;
    };
    QVERIFY(drop(app.ImportCabTableV(), amps, 3));
    QTRY_COMPARE_WITH_TIMEOUT(app.statusLine(UploadKind::AMP)->text(), QString("Slot 60 loaded (2 of 2)"), 10000);
    QCOMPARE(app.AMPName(3), QString("59.DRIVE"));
    QCOMPARE(app.AMPName(4), QString("60.FUZZ"));
    QCOMPARE(unit.ampSlot(4).words, ampWords);
    QTRY_VERIFY(!app.session().readingBack()); // the batch ends with its names read back

    // A file dropped on the other kind's table says where it belongs; nothing is sent.
    struct WrongTable { QTableView* table; QString path; QString says; };
    for (const WrongTable& w : {WrongTable{app.ImportCabTableV(), cabs[0], "“cab0.wav” is an impulse response: drop it on the IR table."},
                                WrongTable{app.ImportIRTableV(), amps[0], "“Drive.amp” is an amp model: drop it on the AMP table."}}) {
        const UploadKind kind = w.table == app.ImportIRTableV() ? UploadKind::IR : UploadKind::AMP;
        const QString label = kind == UploadKind::IR ? app.IRName(6) : app.AMPName(6);
        const std::size_t sent = unit.receivedFrames().size();
        drop(w.table, {w.path}, 6);
        QTRY_VERIFY((box = visibleMessageBox(app.window())));
        QCOMPARE(box->informativeText(), w.says);
        QVERIFY2(app.statusLine(kind)->text().endsWith(w.says), qPrintable(app.statusLine(kind)->text()));
        box->accept();
        QTest::qWait(100);
        QCOMPARE(kind == UploadKind::IR ? app.IRName(6) : app.AMPName(6), label);
        QCOMPARE(unit.receivedFrames().size(), sent);
    }
}

void AppTest::exitPaths_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("expected"); // text the child saw, or the log line it wrote
    const QString noUnit = "alert:No unit connected. Please connect your Oblen.|Exit|";
    QTest::newRow("no unit") << "missing" << noUnit + "Connect the unit with its USB cable; Brindle will continue when it is found.";
    QTest::newRow("unit arriving after the wait") << "late" << "late unit taken: alert closed, tables filled";
    QTest::newRow("unit removed") << "removed" << noUnit;
    // The reason once, the node path unbroken, then the advice.
    QTest::newRow("unit may not be opened") << "unopenable"
        << "alert:The unit is connected, but Brindle may not open it.|Exit|<p>This user may not open <span style=\"white-space:pre\">/dev/hidraw0</span> (permission denied).</p><p>";
    // The unit that could not be opened goes: what was said of it goes too.
    QTest::newRow("unopenable unit gone before the wait's end") << "unopenable:500" << noUnit;
    QTest::newRow("unopenable unit gone under its alert") << "unopenable:2600"
        << "seen:The unit is connected, but Brindle may not open it.\n" + noUnit;
    // A unit that arrives after the wait but may not be opened: the missing
    // unit's alert gives way to the one that says so.
    QTest::newRow("unopenable unit arriving after the wait") << "late-unopenable"
        << "seen:No unit connected. Please connect your Oblen.\nalert:The unit is connected, but Brindle may not open it.|Exit|<p>This user may not open";
    QTest::newRow("close button") << "close" << "\"27.";
    QTest::newRow("Ctrl+Q") << "ctrl-q" << "\"27.";
}

void AppTest::exitPaths()
{
    QFETCH(QString, scenario);
    QFETCH(QString, expected);
    const ChildRun child = runChildProcess(QCoreApplication::applicationFilePath(), {"--child=" + scenario});
    QVERIFY(child.finished);
    const QString output = QString::fromUtf8(child.out + child.err);
    QCOMPARE(child.signal, 0);
    QCOMPARE(child.exitCode, 0);
    QVERIFY2(output.contains(expected), qPrintable(output));
    QVERIFY2(!output.contains("child: unexpected"), qPrintable(output));
}

void AppTest::quittingDuringAnUpload_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("question"); // text, informative text, buttons, default
    QTest::addColumn<QList<int>>("frames"); // upload frames each of rows 5, 6, 7 got
    QTest::addColumn<bool>("readBack");     // the names were asked for after the uploads
    const QString batch = "question:Slot 33 is being loaded (2 of 3 files). Quit after this slot?|"
                          "Brindle ends as soon as the unit has the whole slot; cab2.wav (slot 34) will not be sent.|"
                          "Quit after this slot,Keep loading|default:Keep loading";
    QTest::newRow("keep loading") << "quit:keep" << batch << QList<int>{4, 4, 4} << true;
    QTest::newRow("quit after this slot") << "quit:quit" << batch << QList<int>{4, 4, 0} << false;
    // Asked during slot 32 and answered while 33 loads: the question says 33 by then.
    QTest::newRow("answered after the batch moved on") << "quit:moved-on" << batch << QList<int>{4, 4, 0} << false;
    // A single upload that stalls once quitting was chosen: the process ends with the stall.
    QTest::newRow("quit, then the slot stalls") << "quit:stall"
        << "question:Slot 32 is being loaded. Quit after this slot?|Brindle ends as soon as the unit has the whole slot.|"
           "Quit after this slot,Keep loading|default:Keep loading"
        << QList<int>{3, 0, 0} << false;
}

// Closing the window or Ctrl+Q while an upload runs asks first; quitting
// then waits for the slot and sends nothing after it, keeping on loads all.
void AppTest::quittingDuringAnUpload()
{
    QFETCH(QString, scenario);
    QFETCH(QString, question);
    QFETCH(QList<int>, frames);
    QFETCH(bool, readBack);
    QTemporaryDir dir;
    const QString log = dir.filePath("frames.log");
    qputenv("BRINDLE_VIRTUAL_UNIT_LOG", QFile::encodeName(log));  // the child's environment
    const ChildRun child = runChildProcess(QCoreApplication::applicationFilePath(), {"--child=" + scenario});
    qunsetenv("BRINDLE_VIRTUAL_UNIT_LOG");
    QVERIFY(child.finished);
    const QString output = QString::fromUtf8(child.out + child.err);
    QCOMPARE(child.signal, 0);
    QCOMPARE(child.exitCode, 0);
    QVERIFY2(output.contains(question + "\n"), qPrintable(output));
    QVERIFY2(!output.contains("child: unexpected"), qPrintable(output));

    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<int> perRow{0, 0, 0};
    bool requestAfterUploads = false;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QByteArray frame = QByteArray::fromHex(line.trimmed());
        if (frame.size() > 6 && static_cast<std::uint8_t>(frame[4]) == 0xE1 && frame[5] >= 5 && frame[5] <= 7)
            ++perRow[frame[5] - 5];
        else if (frame.size() > 4 && static_cast<std::uint8_t>(frame[4]) == 0xE0 && perRow[0] > 0)
            requestAfterUploads = true;
    }
    QCOMPARE(perRow, frames);
    QCOMPARE(requestAfterUploads, readBack);
}

void AppTest::startupSurvivesALostReply_data()
{
    // The unit's replies to the slot-name request: progress 0..198 (replies
    // 1..199), the IR list (200), the AMP list (201), then progress 199 (202).
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("status");
    const QString ready = "Ready. Choose a slot, then load a file into it.";
    for (const char* fault : {"drop", "corrupt"})
        for (int reply : {1, 100, 199, 200, 201, 202})
            QTest::addRow("%s reply %d", fault, reply) << QString("startup:%1=%2").arg(fault).arg(reply)
                                                        << ready + " | " + ready;
    // A list that never comes, even when asked for again: the tables show
    // what did come, and that kind's status line says it could not be read.
    QTest::newRow("AMP list never sent") << "startup:no_amp_names=1"
        << ready + " | ⚠ The AMP slot names could not be read from the unit. Unplug the unit and connect it again to read them.";
}

void AppTest::startupSurvivesALostReply()
{
    QFETCH(QString, scenario);
    QFETCH(QString, status);
    const ChildRun child = runChildProcess(QCoreApplication::applicationFilePath(), {"--child=" + scenario});
    QVERIFY(child.finished);
    const QString output = QString::fromUtf8(child.out);
    QCOMPARE(child.exitCode, 0);
    const QRegularExpressionMatch ready = QRegularExpression("ready after (\\d+) ms: (.*)").match(output);
    QVERIFY2(ready.hasMatch(), qPrintable(output));
    // A lost list is asked for again after 3 s; nothing waits without a limit.
    QVERIFY2(ready.captured(1).toInt() < 8000, qPrintable(output));
    const bool ampMissing = scenario.contains("no_amp_names");
    QCOMPARE(ready.captured(2), QString("loading window closed, %1, %2").arg(ampMissing ? "IR table filled" : "tables filled", status));
}

// ---- child scenarios: each ends the process through the application itself ----

void AppTest::aboutShowsTheProgramAndTheUnit()
{
    VirtualUnitSettings settings;
    settings.loadingMs = 50;
    settings.serial = "ABOUT0001";
    VirtualUnit& unit = *new VirtualUnit(settings);
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    QVERIFY(startApp(app, unit));

    // Help ▸ About Brindle, as the menu offers it.
    QAction* about = nullptr;
    for (QAction* menu : app.window()->menuBar()->actions())
        if (menu->text() == "&Help")
            for (QAction* item : menu->menu()->actions())
                if (item->text() == "&About Brindle")
                    about = item;
    QVERIFY(about);
    about->trigger();
    AboutDialog* box = nullptr;
    QTRY_VERIFY((box = app.window()->findChild<AboutDialog*>()) && box->isVisible());
    QCOMPARE(box->windowTitle(), QString("About Brindle"));
    // The words of `brindle --version`, and the unit as its USB device names it.
    const QStringList facts = brindle::core::programFacts();
    QCOMPARE(box->heading()->text(), QString("Brindle " BRINDLE_VERSION));
    QCOMPARE(box->heading()->text(), facts.first());
    QCOMPARE(box->programFacts()->text(), facts.mid(1).join('\n'));
    QVERIFY2(box->programFacts()->text().contains("GNU General Public License, version 3 or later"), qPrintable(box->programFacts()->text()));
    QCOMPARE(box->unitIdentity()->text(), QString("Unit: Brindle virtual unit, serial number ABOUT0001, release 200"));
    // The manual page as this build made it, readable in the box.
    const QString manual = box->manual()->toPlainText();
    QVERIFY2(manual.contains("SYNOPSIS") && manual.contains("reason_code"), qPrintable(manual.left(400)));
    QVERIFY(box->manual()->isReadOnly());
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_VERIFY(!app.window()->findChild<AboutDialog*>());
}

namespace {

int runChild(const QString& scenario, int argc, char** argv)
{
    qSetMessagePattern("%{message}");
    QLoggingCategory::setFilterRules("brindle.unit=true");
    QApplication qapp(argc, argv);
    useTestSettings();
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
    settings.loadingMs = 50;
    settings.absent = scenario == "missing";
    settings.unopenable = scenario.startsWith("unopenable");
    if (scenario.startsWith("unopenable:"))
        settings.unplugAfterMs = scenario.mid(11).toInt();
    if (scenario == "late" || scenario == "late-unopenable") {
        settings.absent = true;
        settings.attachAfterMs = 2500;
        settings.unopenable = scenario == "late-unopenable";
    }
    const bool quitting = scenario.startsWith("quit:");
    if (quitting)
        settings.frameDelayMs = 150; // an upload takes 0.6 s
    if (scenario == "quit:stall")
        settings.withholdAckFrom = 3;
    if (scenario.startsWith("startup:")) {
        const QStringList fault = scenario.mid(8).split('=');
        if (fault[0] == "no_amp_names")
            settings.withholdAmpNames = true;
        else
            (fault[0] == "drop" ? settings.dropReply : settings.corruptReply) = fault[1].toInt();
    }
    static QElapsedTimer sinceStart;
    sinceStart.start();
    static VirtualUnit unit(settings);
    HidAccess_Use(&unit);
    static BrindleAppDelegate app;
    app.window()->show();
    QObject::connect(&app, &BrindleAppDelegate::ready, [&] {
        if (scenario == "late") {
            // The missing-unit alert was up and gave way to the unit.
            std::printf("late unit taken: %s, %s\n", visibleMessageBox(app.window()) ? "alert still up" : "alert closed",
                        app.IRName(0).startsWith("27.") ? "tables filled" : "tables empty");
            std::fflush(stdout);
            app.window()->close();
        } else if (scenario.startsWith("startup:")) {
            const bool loadingOpen = app.loadWindow() && app.loadWindow()->isVisible();
            const bool ir = !app.IRName(9).isEmpty();
            const bool amp = !app.AMPName(9).isEmpty();
            std::printf("ready after %lld ms: %s, %s, %s\n", static_cast<long long>(sinceStart.elapsed()),
                        loadingOpen ? "loading window open" : "loading window closed",
                        ir && amp ? "tables filled" : ir ? "IR table filled" : "tables empty", qPrintable(app.statusLine(UploadKind::IR)->text() + " | " + app.statusLine(UploadKind::AMP)->text()));
            std::fflush(stdout);
            app.window()->close();
        } else if (scenario == "removed")
            unit.unplug();
        else if (quitting) {
            // Slot 33 (the second of three) or, for the stall, frame 2 of a single upload.
            static QTemporaryDir files;
            QStringList cabs;
            for (int i = 0; i < (scenario == "quit:stall" ? 1 : 3); ++i)
                cabs << writeFile(files, QString("cab%1.wav").arg(i), wavFile(std::vector<std::int32_t>(512, 1000 * (i + 1)), 44100));
            QObject::connect(&app.session(), &UnitSession::uploadProgress, [&](UploadKind, int slot, int step) {
                static bool asked = false;
                const int askAt = scenario == "quit:moved-on" ? 32 : 33;
                if (asked || (scenario == "quit:stall" ? step != 2 : slot != askAt))
                    return;
                asked = true;
                QTimer::singleShot(0, [&] {
                    if (scenario == "quit:quit") {
                        app.window()->activateWindow();
                        if (QTest::qWaitForWindowActive(app.window()))
                            QTest::keyClick(app.window(), Qt::Key_Q, Qt::ControlModifier);
                    } else {
                        app.window()->close();
                    }
                });
            });
            if (scenario == "quit:keep")
                QObject::connect(&app.session(), &UnitSession::namesReadBack, [&] {
                    std::printf("went on: %s\n", qPrintable(app.statusLine(UploadKind::IR)->text()));
                    std::fflush(stdout);
                    app.window()->close(); // nothing runs now: ends at once
                });
            selectRow(app.ImportIRTableV(), 5);
            app.importIrFiles(cabs);
        } else if (scenario == "close")
            app.window()->close();
        else if (scenario == "ctrl-q") {
            app.window()->activateWindow();
            if (QTest::qWaitForWindowActive(app.window()))
                QTest::keyClick(app.window(), Qt::Key_Q, Qt::ControlModifier);
        }
    });
    // Answers the first alert with its only button, as a user would.
    auto* poll = new QTimer(&qapp);
    QObject::connect(poll, &QTimer::timeout, [&] {
        QMessageBox* box = visibleMessageBox(app.window());
        // The user who asked during slot 32 answers once 33 has begun.
        const bool answerNow = scenario != "quit:moved-on" || app.session().sequencer(UploadKind::IR).runningRow() == 6;
        if (box && quitting && answerNow) {
            poll->stop();
            QStringList buttons;
            for (QAbstractButton* b : box->buttons())
                buttons << b->text().remove('&');
            std::printf("question:%s|%s|%s|default:%s\n", qPrintable(box->text()), qPrintable(box->informativeText()),
                        qPrintable(buttons.join(',')), qPrintable(box->defaultButton()->text().remove('&')));
            std::fflush(stdout);
            buttonTitled(box, scenario == "quit:keep" ? "&Keep loading" : "&Quit after this slot")->click();
        } else if (box && scenario == "late") {
            static bool seen = false;
            if (!seen)
                std::printf("alert:%s|%s|%s\n", qPrintable(box->text()), qPrintable(box->buttons().value(0)->text()),
                            qPrintable(box->informativeText()));
            seen = true;
        } else if (box && ((scenario == "late-unopenable" && box->text().startsWith("No unit"))
                           || (scenario == "unopenable:2600" && box->text().contains("may not open")))) {
            // The alert that gives way later: seen, not answered.
            static bool seen = false;
            if (!seen) {
                std::printf("seen:%s\n", qPrintable(box->text()));
                std::fflush(stdout);
            }
            seen = true;
        } else if (box && !quitting) {
            poll->stop();
            std::printf("alert:%s|%s|%s\n", qPrintable(box->text()), qPrintable(box->buttons().value(0)->text()),
                        qPrintable(box->informativeText()));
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
    QLoggingCategory::setFilterRules("brindle.unit=true");
    QApplication app(argc, argv);
    useTestSettings();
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

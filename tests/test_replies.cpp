// The application's handling of the unit's replies, one frame at a time, on
// the test's own thread: labels, log lines, progress, and the upload steps
// that acknowledgements drive.
#include "BrindleAppDelegate.h"
#include "TestSettings.h"
#include "FakeHid.h"
#include "FrameVectors.h"
#include "ModelWriter.h"
#include "WavWriter.h"

#include <QApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using vectors::Bytes;

namespace {

// A name list reply: the command, then `names` bytes as given (10 per record).
Bytes nameReply(std::uint8_t command, const Bytes& names)
{
    // The length field counts the command byte plus the name bytes: a full list of 100 gives 101.
    // It is written as one byte with a zero high byte, so names must stay at 254 bytes or fewer.
    Bytes frame = {0xAA, 0x55, static_cast<std::uint8_t>(names.size() + 1), 0x00, command};
    frame.insert(frame.end(), names.begin(), names.end());
    return vectors::withCheck(frame);
}

// Pads or cuts each name to its ten-byte record, then zero-fills to the full ten records, so rows
// not given arrive as all zeros rather than being absent.
Bytes records(std::initializer_list<Bytes> list)
{
    Bytes all;
    for (Bytes r : list) {
        r.resize(10, 0);
        all.insert(all.end(), r.begin(), r.end());
    }
    all.resize(100, 0);
    return all;
}

// The terminating zero is left out, so a ten-character name fills its record completely.
Bytes text(const char* s)
{
    return Bytes(s, s + std::strlen(s));
}

// Global because a Qt message handler is a plain function pointer and cannot carry state; a test
// must clear it before capturing.
QStringList infoLog;
void captureInfo(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtInfoMsg)
        infoLog << message;
}

// The frames a FakeHid received, reassembled by their length fields.
std::vector<Bytes> framesSent(const FakeHid& hid)
{
    const Bytes bytes = hid.sentBytes();
    std::vector<Bytes> frames;
    // Four bytes are needed before the length field can be read; a shorter tail is dropped.
    for (std::size_t at = 0; at + 4 <= bytes.size();) {
        // The length leaves out six bytes: two of header, two of length and two after the payload.
        // An acknowledgement with length 2 therefore takes 8 bytes.
        const std::size_t size = (bytes[at + 2] | (bytes[at + 3] << 8)) + 6;
        // The end is clamped, so a cut-off last frame comes out short and fails its comparison
        // instead of reading past the buffer.
        frames.emplace_back(bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + size));
        at += size;
    }
    return frames;
}

} // namespace

class RepliesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Without this rule the category's info lines could be filtered out before they reach
        // captureInfo, and the count of log lines would fail.
        QLoggingCategory::setFilterRules("brindle.unit=true");
        useTestSettings(); // files go to the unit without the confirmation pane
    }
    void irNames_data();
    void irNames();
    void ampNamesTakeAllTenBytesAndLogEachStep();
    void shortNameListKeepsTheMissingNames();
    void laterListOverwritesAndOtherCommandsChangeNothing();
    void progressValues();
    void acknowledgements_data();
    void acknowledgements();
    void eachUploadKeepsItsOwnRow();
};

void RepliesTest::irNames_data()
{
    QTest::addColumn<Bytes>("record");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::newRow("name then zeros") << text("clean") << 0 << "27.CLEAN";
    // The last row with no zero byte to end it: the name occupies bytes 90 to 99, so reading must
    // stop at the record's edge. The label number is 27 + 9 = 36.
    QTest::newRow("ten characters") << text("abcdefghij") << 9 << "36.ABCDEFGHIJ";
    // 0xC1 without its top bit is 0x41, 'A'; 0xE2 becomes 0x62, 'b', which is then upper-cased.
    QTest::newRow("bit 7 cleared") << Bytes{0xC1, 0xE2} << 0 << "27.AB";
    QTest::newRow("ends at the first zero") << Bytes{'a', 'b', 0, 'c', 'd'} << 0 << "27.AB";
    // An empty name gives a label with no dot between number and text.
    QTest::newRow("all zeros") << Bytes{} << 0 << "27EMPTY";
}

void RepliesTest::irNames()
{
    QFETCH(Bytes, record);
    QFETCH(int, row);
    QFETCH(QString, label);
    BrindleAppDelegate app;
    Bytes names(100, 0);
    record.resize(10, 0);
    std::copy(record.begin(), record.end(), names.begin() + 10 * row);
    // The callback receives a bare pointer, so the frame's own length field is what bounds the
    // read. The temporary frame lives until the call returns.
    app.CMD_CallBack(nameReply(0x85, names).data());
    QCOMPARE(app.IRName(row), label);
}

void RepliesTest::ampNamesTakeAllTenBytesAndLogEachStep()
{
    BrindleAppDelegate app;
    Bytes names = records({text("warm drive"), Bytes{'a', 0, 'b', 0xE9}});
    std::copy_n("last slot!", 10, names.begin() + 90);
    infoLog.clear();
    // Installed just around the one call, and put back before the comparisons so that their
    // failures reach Qt Test's own handler.
    const QtMessageHandler previous = qInstallMessageHandler(captureInfo);
    app.CMD_CallBack(nameReply(0xE3, names).data());
    qInstallMessageHandler(previous);

    // AMP rows count from 56, where IR rows count from 27.
    QCOMPARE(app.AMPName(0), QString("56.WARM DRIVE"));
    // A zero byte adds nothing; 0xE9 is the Latin-1 é.
    QCOMPARE(app.AMPName(1), QString("57.AB") + QChar(0xC9));
    QCOMPARE(app.AMPName(9), QString("65.LAST SLOT!"));
    // One line for each of the 100 name bytes, showing the record's text so far: index 3 follows
    // the fourth byte, and index 10 starts afresh with the second record.
    QCOMPARE(infoLog.size(), 100);
    QCOMPARE(infoLog[3], QString("warm"));  // before upper-casing
    QCOMPARE(infoLog[9], QString("warm drive"));
    QCOMPARE(infoLog[10], QString("a"));
}

void RepliesTest::shortNameListKeepsTheMissingNames()
{
    BrindleAppDelegate app;
    app.CMD_CallBack(nameReply(0x85, records({text("one"), text("two"), text("three")})).data());
    // A reply carrying only two records: no byte past the frame is read and
    // the other entries stay as they were.
    Bytes shortList = text("uno");
    shortList.resize(10, 0);
    Bytes second = text("dos");
    second.resize(10, 0);
    shortList.insert(shortList.end(), second.begin(), second.end());
    shortList.push_back('x'); // a record's first byte alone is not a record
    // The frame holds 21 name bytes, which is two whole records and one spare byte, so row 2 must
    // keep the name from the first list.
    app.CMD_CallBack(nameReply(0x85, shortList).data());
    QCOMPARE(app.IRName(0), QString("27.UNO"));
    QCOMPARE(app.IRName(1), QString("28.DOS"));
    QCOMPARE(app.IRName(2), QString("29.THREE"));
}

void RepliesTest::laterListOverwritesAndOtherCommandsChangeNothing()
{
    BrindleAppDelegate app;
    app.CMD_CallBack(nameReply(0x85, records({text("first")})).data());
    app.CMD_CallBack(nameReply(0x85, records({text("second")})).data());
    QCOMPARE(app.IRName(0), QString("27.SECOND"));
    // Row 5 was all zeros in both lists, so it has the empty label; an entry no list has reached
    // is an empty string, as AMPName(0) shows below.
    QCOMPARE(app.IRName(5), QString("32EMPTY"));

    FakeHid hid;
    for (std::uint8_t command : {std::uint8_t{0xE0}, std::uint8_t{0xE4}, std::uint8_t{0x00}}) {
        Bytes frame = nameReply(command, records({text("other")}));
        app.CMD_CallBack(frame.data());
    }
    QCOMPARE(app.IRName(0), QString("27.SECOND"));
    QCOMPARE(app.AMPName(0), QString());
    QVERIFY(hid.sent.empty());
}

void RepliesTest::progressValues()
{
    QCOMPARE(BrindleAppDelegate::progressOfReport(0), 0.0);
    // The divisor is a double because integer division would give 0.
    QCOMPARE(BrindleAppDelegate::progressOfReport(100), 100 / 199.0);
    // QCOMPARE allows doubles a small tolerance, so a value just under 1 could pass it; == does
    // not.
    QVERIFY(BrindleAppDelegate::progressOfReport(199) == 1.0); // exactly: it ends the loading
    QVERIFY(BrindleAppDelegate::progressOfReport(255) == 1.0); // beyond the range counts as complete

    BrindleAppDelegate app;
    const Bytes report = vectors::withCheck({0xAA, 0x55, 0x02, 0x00, 0xA5, 123});
    app.CMD_CallBack(report.data()); // no loading window: only the stored value changes
    QCOMPARE(int(app.PRESET_PARAValue()), 123);
}

using Ack = std::pair<std::uint8_t, std::uint8_t>; // command, step
// Lets the list travel through a test data column. The alias also keeps the pair's comma out of
// the macro argument.
Q_DECLARE_METATYPE(std::vector<Ack>)

void RepliesTest::acknowledgements_data()
{
    QTest::addColumn<bool>("upload");           // an IR upload into row 3 is started first
    QTest::addColumn<std::vector<Ack>>("acks");
    QTest::addColumn<int>("frames");            // IR frames the unit then has, in order from step 1
    QTest::addColumn<QString>("label");         // row 3 afterwards
    QTest::addColumn<QString>("status");
    const QString loading = "30.MYCAB (loading…)";
    // Acknowledging step n releases frame n + 1, so steps 1 to 3 bring out frames 2 to 4, and step
    // 4 ends the upload.
    QTest::newRow("in order") << true << std::vector<Ack>{{0xE1, 1}, {0xE1, 2}, {0xE1, 3}, {0xE1, 4}}
                              << 4 << "30.MYCAB" << "Slot 30 loaded";
    // The first acknowledgement moves the upload to step 2; the other two still name step 1, which
    // is no longer awaited, and send nothing.
    QTest::newRow("repeated") << true << std::vector<Ack>{{0xE1, 1}, {0xE1, 1}, {0xE1, 1}}
                              << 2 << loading << "Loading MYCAB into slot 30: step 2 of 4";
    QTest::newRow("late, after the next frame went out") << true << std::vector<Ack>{{0xE1, 1}, {0xE1, 2}, {0xE1, 1}}
                              << 3 << loading << "Loading MYCAB into slot 30: step 3 of 4";
    // Step 1 is still awaited, so none of these match, and the upload must not skip ahead.
    QTest::newRow("ahead of the frame sent") << true << std::vector<Ack>{{0xE1, 2}, {0xE1, 3}, {0xE1, 4}}
                              << 1 << loading << "Loading MYCAB into slot 30: step 1 of 4";
    QTest::newRow("of the other kind") << true << std::vector<Ack>{{0xE2, 1}, {0xE2, 5}}
                              << 1 << loading << "Loading MYCAB into slot 30: step 1 of 4";
    QTest::newRow("steps no kind has") << true << std::vector<Ack>{{0xE1, 0}, {0xE1, 5}, {0xE1, 255}}
                              << 1 << loading << "Loading MYCAB into slot 30: step 1 of 4";
    // Once finished, the upload must neither restart nor lose its final label and status.
    QTest::newRow("repeated after the end") << true << std::vector<Ack>{{0xE1, 1}, {0xE1, 2}, {0xE1, 3}, {0xE1, 4}, {0xE1, 4}, {0xE1, 1}}
                              << 4 << "30.MYCAB" << "Slot 30 loaded";
    QTest::newRow("no upload running") << false << std::vector<Ack>{{0xE1, 2}, {0xE1, 3}, {0xE2, 1}}
                              << 0 << "30.OLD" << "Looking for the unit…";
}

void RepliesTest::acknowledgements()
{
    QFETCH(bool, upload);
    QFETCH(std::vector<Ack>, acks);
    QFETCH(int, frames);
    QFETCH(QString, label);
    QFETCH(QString, status);
    BrindleAppDelegate app;
    FakeHid hid;
    // Gives row 3 a known label, "30.OLD", and the other rows the empty one, so any change by an
    // upload is visible.
    app.CMD_CallBack(nameReply(0x85, records({{}, {}, {}, text("old")})).data());
    std::array<std::uint32_t, 512> words{};
    // The words all differ, so swapped or repeated data shows up. From k = 128 (0x810180) bit 23
    // is set, which also exercises negative samples.
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k] = static_cast<std::uint32_t>(k * 0x10203) & 0xFFFFFF;
    QTemporaryDir dir;
    if (upload) {
        std::vector<std::int64_t> samples(words.begin(), words.end());
        // Turns each 24-bit word into the signed sample it stands for: 0x810180 becomes -8322688.
        // The frames are later compared with the unsigned words.
        for (std::int64_t& s : samples)
            s = s >= 0x800000 ? s - 0x1000000 : s;
        // The import goes to the selected row, so the selection has to come first.
        app.ImportIRTableV()->selectRow(3);
        app.importIrFile(wav::write(dir, "MyCab.wav", wav::file({}, wav::pcm(samples, 3))));
    }
    for (auto [command, step] : acks) {
        const Bytes frame = vectors::withCheck({0xAA, 0x55, 0x02, 0x00, command, step});
        app.CMD_CallBack(frame.data());
        QCoreApplication::processEvents(); // the queued news of each frame, as between real replies
    }
    const auto sent = framesSent(hid);
    // Must precede the loop: a failed QCOMPARE leaves the function, which keeps the indexing below
    // within the list.
    QCOMPARE(sent.size(), std::size_t(frames));
    // Steps 1 to 3 carry the sample words and step 4 carries the name, taken from the file name in
    // capitals.
    for (int step = 1; step <= frames; ++step)
        QCOMPARE(sent[step - 1], step == 4 ? vectors::nameFrame(0xE1, 3, "MYCAB") : vectors::dataFrame(0xE1, 3, step, words));
    QCOMPARE(app.IRName(3), label);
    QCOMPARE(app.statusLine(UploadKind::IR)->text(), status);
    // One upload per kind: a second IR import while one runs sends nothing.
    if (upload && frames < 4) {
        app.ImportIRTableV()->selectRow(5);
        app.importIrFile(wav::write(dir, "Other.wav", wav::file({}, wav::pcm(std::vector<std::int64_t>(512, 7), 3))));
        QCOMPARE(framesSent(hid).size(), std::size_t(frames));
        QCOMPARE(app.IRName(5), QString("32EMPTY"));
        QVERIFY(!app.addIR()->isEnabled() && !app.deleteIR()->isEnabled());
    }
}

// Both kinds upload at once, and the selection moves while they run. Each later frame must still
// carry the row chosen when its upload began.
void RepliesTest::eachUploadKeepsItsOwnRow()
{
    BrindleAppDelegate app;
    FakeHid hid;
    QTemporaryDir dir;
    const QString ir = wav::write(dir, "Cab.wav", wav::file({}, wav::pcm(std::vector<std::int64_t>(512, 0x123456), 3)));
    const QString amp = wav::write(dir, "Lead.amp", model::file({}));
    const QString refused = wav::write(dir, "Bad.amp", model::file({}, 0, "1.0"));

    app.ImportIRTableV()->selectRow(3);
    app.importIrFile(ir);
    // An AMP upload into another row, and a refused AMP file, while the IR upload runs.
    app.ImportCabTableV()->selectRow(7);
    app.importAmpFile(amp);
    // Row 8 is now selected, yet the acknowledgement below must still continue the AMP upload in
    // row 7.
    app.ImportCabTableV()->selectRow(8);
    app.importAmpFile(refused);
    // Both acknowledgements name step 1, so the command byte alone tells which upload moves on.
    const Bytes irAck = vectors::withCheck({0xAA, 0x55, 0x02, 0x00, 0xE1, 1});
    const Bytes ampAck = vectors::withCheck({0xAA, 0x55, 0x02, 0x00, 0xE2, 1});
    app.CMD_CallBack(irAck.data());
    app.CMD_CallBack(ampAck.data());

    const auto frames = framesSent(hid);
    // Two first frames from the imports and two second frames from the acknowledgements; the
    // refused file adds none.
    QCOMPARE(frames.size(), std::size_t{4});
    const std::array<std::uint32_t, 512> cab = [] {
        std::array<std::uint32_t, 512> w{};
        w.fill(0x123456);
        return w;
    }();
    QCOMPARE(frames[0], vectors::dataFrame(0xE1, 3, 1, cab));
    // The empty braces stand for 512 zero words, the data expected from the default model file.
    QCOMPARE(frames[1], vectors::dataFrame(0xE2, 7, 1, {}));
    QCOMPARE(frames[2], vectors::dataFrame(0xE1, 3, 2, cab));
    QCOMPARE(frames[3], vectors::dataFrame(0xE2, 7, 2, {}));
    QCOMPARE(app.AMPName(8), QString()); // the refused file changed no label
    // Runs the event loop briefly, so queued work is handled while the app, the fake device and
    // the folder still exist.
    QTest::qWait(10);
}

// This main creates a QApplication, which the tables, labels and buttons need; a guiless one would
// not do.
QTEST_MAIN(RepliesTest)
#include "test_replies.moc"

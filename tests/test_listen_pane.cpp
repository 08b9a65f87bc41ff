// The preview pane's Listen group, headless: Play through a PulseAudio
// daemon of the test's own, compared with the render; the A/B switch found
// in what the server received, and how soon after the key; a change of the
// points while B plays; the phrase remembered; and no sound output.
#include "Audition.h"
#include "BrindleAppDelegate.h"
#include "QZHidClass.h"
#include "VirtualUnit.h"
#include "WavWriter.h"
#include "IrFit.h"
#include "Listening.h"
#include "LoopMixer.h"
#include "Phrases.h"
#include "PreviewDialog.h"
#include "PrivatePulse.h"
#include "TestSettings.h"

#include <QComboBox>
#include <QMainWindow>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <random>

namespace core = brindle::core;

namespace {

// A long stereo 96 kHz IR, as the pane gets it: channel 1 at its own rate and
// the points the reader would make (here the first samples, taken as they are).
PreviewItem longIr()
{
    PreviewItem item;
    item.kind = PreviewItem::Kind::Ir;
    item.fileName = QStringLiteral("hall.wav");
    item.slot = 31;
    item.slotLabel = QStringLiteral("31.EMPTY");
    item.name = QStringLiteral("hall");
    item.sampleRate = 96000;
    item.bitsPerSample = 24;
    item.channels = 1;
    item.lengthMs = 500;
    std::mt19937 gen(3);
    item.original.resize(48000);
    for (std::size_t i = 0; i < item.original.size(); ++i)
        item.original[i] = float((double(gen()) / double(gen.max()) * 2 - 1) * 0.5 * std::exp(-double(i) / 9600.0));
    item.points = core::floatsToPoints(item.original);
    return item;
}

core::Sound heard(const PreviewDialog& pane, bool whole, const PreviewItem& item)
{
    const auto drive = core::phrase(core::Phrase::Drive);
    const std::vector<double> ir = whole ? core::resampleWhole(item.original, item.sampleRate) : core::pointsAsIr(pane.pointsToSend(0));
    return std::make_shared<const std::vector<float>>(core::heardThrough(drive, ir, true).samples);
}

// Where `sound` (looped) lines up with the stream: the lag that best
// matches a second of it from 0.2 s on (clear of the fade-in, and of the
// switch 1.5 s in), searched over the stream's first `within` samples, and
// how well (normalised correlation).
std::pair<std::size_t, double> alignment(const std::vector<float>& stream, const std::vector<float>& sound, std::size_t within)
{
    const std::size_t span = 44100;  // a second, from 0.2 s
    std::pair<std::size_t, double> best{0, 0};
    for (std::size_t lag = 0; lag + span < stream.size() && lag < within; ++lag) {
        double cross = 0, a = 0, b = 0;
        for (std::size_t i = 0; i < span; i += 2) {
            const double x = stream[lag + 8820 + i], y = sound[(8820 + i) % sound.size()];
            cross += x * y;
            a += x * x;
            b += y * y;
        }
        if (a > 0 && b > 0 && cross / std::sqrt(a * b) > best.second)
            best = {lag, cross / std::sqrt(a * b)};
    }
    return best;
}

// The first millisecond window, from `from` on, where the stream is nearer
// to `to` than to `from_` at the same place of the loop.
std::optional<std::size_t> switchAt(const std::vector<float>& stream, std::size_t lag, const std::vector<float>& before,
                                    const std::vector<float>& after, std::size_t from)
{
    constexpr std::size_t kWindow = 44;
    for (std::size_t at = from; at + kWindow < stream.size(); at += kWindow) {
        double toBefore = 0, toAfter = 0;
        for (std::size_t i = at; i < at + kWindow; ++i) {
            const std::size_t place = (i - lag) % before.size();
            toBefore += std::pow(stream[i] - before[place], 2);
            toAfter += std::pow(stream[i] - after[place], 2);
        }
        if (toAfter < 0.25 * toBefore)
            return at;
    }
    return std::nullopt;
}

// The stream's sample that was playing at `when`, from the blocks' arrival.
std::size_t sampleAt(const std::vector<PrivatePulse::Block>& blocks, PrivatePulse::Clock::time_point when)
{
    std::size_t sample = 0;
    for (const auto& block : blocks) {
        if (block.arrived > when)
            break;
        sample = block.firstSample + std::size_t(std::chrono::duration<double>(when - block.arrived).count() * 44100.0);
    }
    return sample;
}

}  // namespace

class TestListenPane : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useTestSettings(); }
    void playsWhatTheRenderHoldsAndSwitchesAtOnce();
    void noSoundOutputDisablesPlay();
    void thePhraseIsRemembered();
    void theSlotNowIsAThirdChoice();
    void spaceInTheTablePlaysWhatASlotHolds();
    void aBoxReachedWithTabIsTickedBySpace();
};

void TestListenPane::aBoxReachedWithTabIsTickedBySpace()
{
    PreviewDialog pane({longIr()}, nullptr);
    pane.show();
    pane.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&pane));
    auto* fade = pane.findChild<QCheckBox*>("fade");
    auto* play = pane.findChild<QPushButton*>("play");
    QVERIFY(fade && play);
    // Ticked with the mouse, the box does not take the focus: Space is left to Play.
    QTest::mouseClick(fade, Qt::LeftButton, {}, QPoint(4, fade->height() / 2));
    QVERIFY(fade->isChecked());
    QVERIFY(!fade->hasFocus());
    // Reached with Tab, Space ticks it, and nothing plays.
    fade->setFocus(Qt::TabFocusReason);
    QTest::keyClick(&pane, Qt::Key_Space);
    QVERIFY(!fade->isChecked());
    QVERIFY(!play->isChecked());
}

void TestListenPane::playsWhatTheRenderHoldsAndSwitchesAtOnce()
{
    PrivatePulse pulse;
    if (!pulse.start())
        QSKIP(qPrintable(QStringLiteral("no PulseAudio daemon could be started here: ") + pulse.why()));
    const PreviewItem item = longIr();
    PreviewDialog pane({item}, nullptr);
    pane.show();
    pane.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&pane));
    pane.findChild<QPushButton*>("play")->setFocus();  // out of the name field, which takes Space as text
    auto* play = pane.findChild<QPushButton*>("play");
    auto* difference = pane.findChild<QLabel*>("listenDifference");
    QVERIFY(play && difference);
    QVERIFY(pane.findChild<QPushButton*>("listenPoints")->isChecked());  // B first: what the unit will play

    QTest::keyClick(&pane, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(!difference->text().isEmpty(), 10000);
    static const QRegularExpression said("^the 512 points play \\d+\\.\\d LU (quieter|louder); matched for listening$");
    QVERIFY2(said.match(difference->text()).hasMatch(), qPrintable(difference->text()));
    QTest::qWait(1500);
    const auto keyA = PrivatePulse::Clock::now();
    QTest::keyClick(&pane, Qt::Key_A);
    QTest::qWait(1200);
    // Fade on while B plays: the new points are heard at once.
    QTest::keyClick(&pane, Qt::Key_B);
    const core::Sound pointsBefore = heard(pane, false, item);
    pane.findChild<QCheckBox*>("fade")->setChecked(true);
    QTest::qWait(1200);
    QTest::keyClick(&pane, Qt::Key_Space);
    QTRY_VERIFY(!play->isChecked());
    QTest::qWait(300);

    const auto stream = pulse.samples();
    const auto blocks = pulse.blocks();
    const core::Sound b = pointsBefore, a = heard(pane, true, item);
    std::size_t firstSound = 0;
    while (firstSound < stream.size() && std::abs(stream[firstSound]) < 1e-4f)
        ++firstSound;
    QVERIFY2(firstSound < stream.size(), "the server received only silence");
    const auto [lagFound, correlation] = alignment(stream, *b, firstSound + 1000);
    const std::size_t lag = lagFound;  // a plain variable, which the lambda below can capture
    QVERIFY2(correlation >= 0.99, qPrintable(QStringLiteral("%1 at lag %2, first sound at %3 of %4").arg(correlation).arg(lag).arg(firstSound).arg(stream.size())));
    const std::size_t keyed = sampleAt(blocks, keyA);
    const auto switched = switchAt(stream, lag, *b, *a, lag + 44100);
    QVERIFY(switched);
    const double late = (double(*switched) - double(keyed)) / 44100.0;
    qInfo("the A/B switch was heard %.1f ms of sound after the key", late * 1000);
    QVERIFY2(late >= -0.005 && late <= 0.060, qPrintable(QStringLiteral("the switch came %1 ms after the key").arg(late * 1000)));
    // Before the switch the stream is B, after it A, sample for sample.
    const auto aligned = [&](const std::vector<float>& sound, std::size_t from, std::size_t count) {
        double cross = 0, x2 = 0, y2 = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            const double x = stream[i], y = sound[(i - lag) % sound.size()];
            cross += x * y, x2 += x * x, y2 += y * y;
        }
        return cross / std::sqrt(x2 * y2);
    };
    QVERIFY(aligned(*b, *switched - 22050, 22050) >= 0.99);
    QVERIFY(aligned(*a, *switched + 1000, 22050) >= 0.99);
    // The faded points were heard after B was chosen again.
    const core::Sound faded = heard(pane, false, item);
    QVERIFY(switchAt(stream, lag, *a, *faded, *switched + 44100));
}

void TestListenPane::noSoundOutputDisablesPlay()
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse");
    PreviewDialog pane({longIr()}, nullptr);
    pane.show();
    pane.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&pane));
    pane.findChild<QPushButton*>("play")->setFocus();
    auto* play = pane.findChild<QPushButton*>("play");
    auto* status = pane.findChild<QLabel*>("listenStatus");
    QVERIFY(play->isEnabled());
    QTest::keyClick(&pane, Qt::Key_Space);
    QVERIFY(!play->isEnabled());
    QCOMPARE(play->toolTip(), QStringLiteral("No sound output: no sound server is running."));
    QCOMPARE(status->text(), play->toolTip());
    QVERIFY(status->isVisible());
    // The pane is not held up by it: Escape still closes it.
    QTest::keyClick(&pane, Qt::Key_Escape);
    QCOMPARE(pane.result(), int(QDialog::Rejected));
}

void TestListenPane::thePhraseIsRemembered()
{
    {
        PreviewDialog pane({longIr()}, nullptr);
        auto* phrase = pane.findChild<QComboBox*>("phrase");
        QCOMPARE(phrase->currentText(), QStringLiteral("Drive"));
        phrase->setCurrentIndex(0);
        emit phrase->activated(0);
    }
    PreviewDialog again({longIr()}, nullptr);
    QCOMPARE(again.findChild<QComboBox*>("phrase")->currentText(), QStringLiteral("Clean"));
}

void TestListenPane::theSlotNowIsAThirdChoice()
{
    PreviewItem known = longIr();
    known.slotNow = core::IrPoints{};
    known.slotNow->at(0) = core::floatToPoint(0.5);
    PreviewDialog pane({known, longIr()}, nullptr);
    auto* slotNow = pane.findChild<QPushButton*>("listenSlotNow");
    QVERIFY(!slotNow->isHidden());
    QCOMPARE(slotNow->text(), QStringLiteral("C: Slot 31 now"));
    // The second file's slot holds nothing the record knows: no third choice.
    pane.findChild<QTableWidget*>("items")->setCurrentCell(1, 0);
    QVERIFY(slotNow->isHidden());
}

// Space on an IR row: a row the record does not know says so; one it knows
// plays what the slot holds through the phrase, and the server receives it.
void TestListenPane::spaceInTheTablePlaysWhatASlotHolds()
{
    PrivatePulse pulse;
    if (!pulse.start())
        QSKIP(qPrintable(QStringLiteral("no PulseAudio daemon could be started here: ") + pulse.why()));
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
    settings.loadingMs = 50;
    // The device and receive threads outlive this function: never destroyed.
    VirtualUnit& unit = *new VirtualUnit(settings);
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    HidAccess_Use(&unit);
    app.window()->show();
    QSignalSpy ready(&app, &BrindleAppDelegate::ready);
    app.applicationDidFinishLaunching();
    QVERIFY(ready.wait(10000));
    QTableView* table = app.ImportIRTableV();
    table->setFocus();
    table->selectRow(0);
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(app.statusLine(UploadKind::IR)->text(),
             QStringLiteral("Brindle cannot play slot 27: this computer's record does not know what it holds."));

    QTemporaryDir dir;
    std::vector<std::int64_t> samples(600);
    for (std::size_t k = 0; k < samples.size(); ++k)
        samples[k] = std::llround(4000000 * std::exp(-double(k) / 80.0) * std::cos(double(k) / 4.0));
    app.importIrFile(wav::write(dir, "cab.wav", wav::file({}, wav::pcm(samples, 3))));
    QTRY_VERIFY_WITH_TIMEOUT(app.addIR()->isEnabled() && app.statusLine(UploadKind::IR)->text() == "Slot 27 loaded", 10000);
    const std::size_t before = pulse.sampleCount();
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(app.statusLine(UploadKind::IR)->text(), QStringLiteral("Playing what slot 27 holds; Space stops."));
    QTest::qWait(2000);
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(app.statusLine(UploadKind::IR)->text(), QStringLiteral("Slot 27 is no longer playing."));
    QTest::qWait(300);

    std::vector<std::int64_t> kept(samples.begin(), samples.begin() + 512);
    std::vector<float> points(512);
    for (std::size_t k = 0; k < 512; ++k)
        points[k] = float(kept[k]) / 8388608.0f;
    const auto drive = core::phrase(core::Phrase::Drive);
    const std::vector<float> render =
        core::heardThrough(drive, std::vector<double>(points.begin(), points.end()), true).samples;
    const auto all = pulse.samples();
    const std::vector<float> stream(all.begin() + std::ptrdiff_t(before), all.end());
    std::size_t firstSound = 0;
    while (firstSound < stream.size() && std::abs(stream[firstSound]) < 1e-4f)
        ++firstSound;
    const auto [lag, correlation] = alignment(stream, render, firstSound + 1000);
    QVERIFY2(correlation >= 0.99, qPrintable(QString::number(correlation)));
}

QTEST_MAIN(TestListenPane)
#include "test_listen_pane.moc"

// The preview shown before an upload, headless: its facts for generated
// files, the name field's rules, the shapings, the buttons and the batch
// table. With BRINDLE_PREVIEW_SHOTS set to a folder, it also saves
// screenshots of the pane there (run under Xvfb or offscreen, at any
// QT_SCALE_FACTOR).
#include "PlotWidget.h"
#include "PreparedFile.h"
#include "IrFit.h"
#include "IrFitPoints.h"
#include "PreviewDialog.h"
#include "TestSettings.h"
#include "WavWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QProgressBar>
#include <QTableWidget>
#include <QThreadPool>
#include <QtTest>

#include <cmath>
#include <random>

namespace core = brindle::core;

namespace {

// A cabinet-like IR: noise at `rate`, `lengthMs` long, starting at `peak`
// and decaying with the time constant `tau` (s); `clipped` leading samples
// sit at full scale.
std::vector<float> decayingNoise(double rate, double lengthMs, double peak, int clipped, double tau)
{
    // The seed is fixed, so each call starts the same noise sequence over: two calls with equal
    // arguments give equal samples, and the figures checked below do not change from run to run.
    std::mt19937 random(12);
    std::uniform_real_distribution<double> noise(-1, 1);
    // lround settles lengths that are not a whole number of samples: 5 ms at 44100 Hz is 220.5 and
    // gives 221 samples, and 512 / 44.1 ms comes back as 512 in spite of floating-point error.
    const auto n = std::size_t(std::lround(lengthMs * rate / 1000));
    std::vector<float> x(n);
    // Sample 0 takes no noise factor, so it equals `peak` exactly. Every later one is scaled by
    // noise within ±1 and by a decay below 1, so without clipping the first sample is also the
    // largest, which the peak checks rely on.
    for (std::size_t i = 0; i < n; ++i)
        x[i] = float(peak * std::exp(-double(i) / rate / tau) * (i == 0 ? 1.0 : noise(random)));
    // Clipping overwrites the leading samples after the noise is drawn. The second condition keeps
    // a count larger than the file from writing past its end.
    for (int i = 0; i < clipped && std::size_t(i) < n; ++i)
        x[std::size_t(i)] = 0.99999f;  // a flattened peak
    return x;
}

// What the reader would make of it: linear interpolation to 44100 Hz.
core::IrPoints toUnitPoints(const std::vector<float>& x, double rate)
{
    // Starts out as silence, so a file shorter than the unit's window leaves the remaining points
    // at zero.
    std::vector<float> out(core::kUnitPoints, 0.0f);
    for (std::size_t k = 0; k < core::kUnitPoints; ++k) {
        // Position of point k in source samples. At 96000 Hz, point 1 lies at 2.18, so it is
        // sample 2 plus 0.18 of the step to sample 3.
        const double at = double(k) * rate / core::kUnitRate;
        const auto i = std::size_t(at);
        // The last sample has no right neighbour to interpolate towards; a point that falls there
        // takes its value unchanged, and points further on stay zero.
        if (i + 1 < x.size())
            out[k] = float(x[i] + (x[i + 1] - x[i]) * (at - double(i)));
        else if (i < x.size())
            out[k] = x[i];
    }
    return core::floatsToPoints(out);
}

// The defaults give a file at half of full scale, unclipped, with a 4 ms decay. `original` and
// `points` come from the same samples, so a test that edits `original` afterwards has to rebuild
// `points` itself.
PreviewItem irItem(std::uint32_t rate, int channels, int bits, double lengthMs, double peak = 0.5, int clipped = 0,
                   double tau = 0.004)
{
    PreviewItem item;
    item.kind = PreviewItem::Kind::Ir;
    item.fileName = QStringLiteral("Cab %1k.wav").arg(rate / 1000);
    item.slot = 28;
    item.slotLabel = QStringLiteral("28.CLEAN");
    item.name = QStringLiteral("Cab");
    item.sampleRate = rate;
    item.bitsPerSample = bits;
    item.channels = channels;
    item.lengthMs = lengthMs;
    item.conversionSummary = QStringLiteral("first 11.6 ms of channel 1 of %1, %2 Hz").arg(channels).arg(rate);
    item.channelText = QStringLiteral("channel 1 of %1").arg(channels);
    item.original = decayingNoise(rate, lengthMs, peak, clipped, tau);
    item.points = toUnitPoints(item.original, rate);
    return item;
}

// Sets no samples, points or rate, only what a model file has. Tests use it to check that the
// IR-only fields stay hidden, and as the non-IR line of a batch.
PreviewItem ampItem(qint64 size = 2070)
{
    PreviewItem item;
    item.kind = PreviewItem::Kind::Amp;
    item.fileName = QStringLiteral("Crunch.amp");
    item.slot = 57;
    item.slotLabel = QStringLiteral("57.LEAD");
    item.name = QStringLiteral("Crunch");
    item.fileSize = size;
    return item;
}

// Looks the widget up by object name and type at any depth. A miss ends the whole run through
// qFatal, so callers use the result without a null check; renaming an object in the pane therefore
// breaks these tests at once.
template <typename T>
T* child(const QWidget& w, const char* name)
{
    T* found = w.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

QString text(const QWidget& w, const char* name) { return child<QLabel>(w, name)->text(); }
// isVisibleTo asks whether the child would be visible if `w` were shown, so this also works for
// dialogs that a test never shows.
bool shown(const QWidget& w, const char* name) { return child<QWidget>(w, name)->isVisibleTo(&w); }

// Types `text` as key presses carrying each character, which QTest's
// keyClicks cannot do beyond Latin-1.
void type(QWidget* w, const QString& text)
{
    // Goes by code points, not UTF-16 units: U+1F3B8 is two units in a QString but must arrive in
    // one key event, not as two halves of a surrogate pair.
    for (const uint c : text.toUcs4()) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
        // The widget gets the character from the event's text; Key_unknown keeps the key code from
        // meaning anything by itself. sendEvent delivers synchronously, so callers can check the
        // result straight after type() returns.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
        QCoreApplication::sendEvent(w, &press);
        QCoreApplication::sendEvent(w, &release);
    }
}

// Where a vertical curve at x = `at` lands on a plot drawn at `ratio`
// device pixels per logical pixel: the mean device column of its blue
// pixels along the middle row, in logical pixels.
double curveColumn(const PlotWidget::Axis& x, double at, qreal ratio)
{
    // Drawn and measured from pixels instead of asking the widget for its mapping, so the check
    // covers what is really painted, including at a device pixel ratio other than 1.
    PlotWidget plot;
    plot.resize(400, 240);
    plot.setAxes(x, PlotWidget::levelAxisDb(0));
    // A vertical line from -60 to 0 dB, long enough to cross the middle row that is scanned below.
    // Pure blue sets it apart from white and grey.
    plot.setCurves({{QStringLiteral("c"), {{at, -60}, {at, 0}}, QColor(0, 0, 255)}});
    QImage image((QSizeF(plot.size()) * ratio).toSize(), QImage::Format_ARGB32);
    // With the ratio set, render() paints in logical coordinates on the larger image: at ratio 2,
    // a 400 x 240 plot fills 800 x 480 device pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    plot.render(&image);
    const int row = image.height() / 2;
    double sum = 0;
    double weight = 0;
    for (int col = 0; col < image.width(); ++col) {
        const QColor c = image.pixelColor(col, row);
        // White and grey give 0 here and full blue gives 255. A pixel half blended with white,
        // about (127, 127, 255), gives 128, so antialiased edges count by their share of the line.
        const double blue = c.blue() - std::max(c.red(), c.green());
        if (blue > 40) {
            // The 0.5 takes the pixel's centre. Columns 399 and 400, equally blue, average to 400
            // device pixels, which is 200 logical pixels at ratio 2.
            sum += (col + 0.5) * blue;
            weight += blue;
        }
    }
    // -1 means no blue was found on the row; the caller's test for a position above 0 turns that
    // into a failure.
    return weight > 0 ? sum / weight / ratio : -1;
}

double peakOf(const core::IrPoints& p)
{
    double peak = 0;
    for (auto word : p)
        peak = std::max(peak, double(std::abs(core::pointToFloat(word))));
    return peak;
}

// A stereo 44100 Hz file whose channels differ, as the window prepares it
// for the pane: channel 1, then channel 2 and the mix as other choices.
struct StereoFixture {
    // Owns the folder the WAV lies in and deletes it on destruction, so the fixture has to live as
    // long as anything that reads `path`.
    QTemporaryDir dir;
    QString path;
    PreviewItem item;

    // A scale of 0 writes a silent second channel, which makes prepareFile refuse that choice.
    explicit StereoFixture(std::int64_t rightScale = 3)
    {
        std::vector<std::int64_t> left, right;
        // Deterministic, noise-like values that differ between the channels and stay well inside
        // 24 bits: left runs from -200000 to 199999. 700 frames are more than the 512 points, so
        // something is cut off and the energy kept differs by channel.
        for (std::int64_t k = 0; k < 700; ++k) {
            left.push_back(((k * 7919) % 400000) - 200000);
            right.push_back(rightScale * (((k * 104729) % 100000) - 50000));
        }
        path = wav::write(dir, QStringLiteral("two mics.wav"), wav::file({.channels = 2}, wav::pcm(wav::stereo(left, right), 3)));
        const PreparedFile first = prepareFile(UploadKind::IR, path);
        // irItem supplies the labels and slot; its generated samples and points are then replaced
        // by what prepareFile read from the real file, so that pane and file agree.
        item = irItem(44100, 2, 24, first.facts.lengthMs);
        item.path = path;
        item.conversionSummary = first.conversionSummary;
        item.original = first.original;
        item.points = first.words;
        // The order matters: entry 0 is the second channel and entry 1 the mix, matching indexes 1
        // and 2 of the channel box. Tests look a choice up as otherChannels[index - 1].
        for (const QZIRFile::Channel other : {QZIRFile::Channel::Second, QZIRFile::Channel::Mixed}) {
            const PreparedFile chosen = prepareFile(UploadKind::IR, path, other);
            // A channel that cannot be used is still added, with its error as the refusal, so the
            // list keeps its positions.
            item.otherChannels << PreviewChannel{chosen.error, chosen.conversionSummary, chosen.original, chosen.words, 0};
        }
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the test of the same name. A new test must be declared here to run.
class TestPreview : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test. It has to come first because panes and tests
    // below read and write QSettings.
    void initTestCase() { useTestSettings(); }
    void irFacts_data();
    void irFacts();
    void modelFileFacts();
    void nameFieldShowsTheLabel_data();
    void nameFieldShowsTheLabel();
    void emptyNameCannotBeSent_data();
    void emptyNameCannotBeSent();
    void shapingsChangeWhatIsSent();
    void buttons_data();
    void buttons();
    void irWithoutSamples();
    void plotPlacesCurvesOnItsAxes_data();
    void plotPlacesCurvesOnItsAxes();
    void batchShowsOneLinePerFile();
    void closingWithAnEditorOpen();
    void channelChoiceChangesWhatIsSent();
    void quietPointsAndTheRateConversionAreSaid();
    void savedWavReadsBackAsSent();
    void fitTheWholeIr();
    void closingStopsTheFit();
    void screenshots();
};

// The rows cover a file shorter than the unit's window, one that fills it exactly, and longer ones
// at several rates, which take the different branches of irFacts().
void TestPreview::irFacts_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::addColumn<double>("lengthMs");
    QTest::addColumn<int>("clipped");
    QTest::addColumn<QString>("format");

    QTest::newRow("44.1 kHz mono, 5 ms") << 44100 << 1 << 16 << 5.0 << 0 << "44100 Hz, 16 bits, 1 channel, 5.0 ms";
    QTest::newRow("44.1 kHz, exactly 512 points") << 44100 << 1 << 24 << 512 / 44.1 << 0
                                                  << "44100 Hz, 24 bits, 1 channel, 11.6 ms";
    QTest::newRow("48 kHz stereo, 500 ms") << 48000 << 2 << 24 << 500.0 << 0 << "48000 Hz, 24 bits, 2 channels, 500.0 ms";
    QTest::newRow("88.2 kHz, 100 ms") << 88200 << 1 << 32 << 100.0 << 0 << "88200 Hz, 32 bits, 1 channel, 100.0 ms";
    // Six clipped samples at 96000 Hz become three clipped points: points 0, 1 and 2 lie at
    // samples 0, 2.18 and 4.35, between full-scale neighbours, while point 3 at 6.53 is past them.
    QTest::newRow("96 kHz, clipping") << 96000 << 2 << 32 << 250.0 << 6 << "96000 Hz, 32 bits, 2 channels, 250.0 ms";
}

// Builds one generated file per row and compares the pane's texts and plots with the row and with
// figures taken straight from the core functions. The dialog is never shown; visibility is asked
// relative to it.
void TestPreview::irFacts()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, bits);
    QFETCH(double, lengthMs);
    QFETCH(int, clipped);
    QFETCH(QString, format);

    const PreviewItem item = irItem(std::uint32_t(rate), channels, bits, lengthMs, 0.5, clipped);
    PreviewDialog dialog({item}, nullptr);

    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Load %1 into slot 28").arg(item.fileName));
    QCOMPARE(text(dialog, "fileValue"), item.fileName);
    QCOMPARE(text(dialog, "slotValue"), QStringLiteral("28, now 28.CLEAN"));
    QCOMPARE(text(dialog, "formatValue"), format);
    QCOMPARE(text(dialog, "usedValue"), item.conversionSummary);
    QVERIFY(!shown(dialog, "sizeValue"));
    QCOMPARE(child<QLineEdit>(dialog, "nameEdit")->text(), QStringLiteral("CAB"));

    // Energy kept: everything for a file within 11.6 ms, a share for a
    // longer one (a 4 ms decay keeps most but not all of it).
    const QString energy = text(dialog, "energyValue");
    // The share comes from the core on the same samples, so the test checks how the pane words the
    // figure and not only that it shows one.
    const double kept = core::energyKeptPercent(item.original, rate);
    if (lengthMs <= 512 / 44.1 + 1e-9) {
        QCOMPARE(energy, QStringLiteral("100 % of the file's energy"));
    } else {
        // With a 4 ms time constant the energy left after 11.6 ms is about exp(-2 * 11.6 / 4), or
        // 0.3 %. The kept share therefore lies just under 100, where careless rounding would show.
        QVERIFY2(kept < 100 && kept > 90, qPrintable(QString::number(kept)));
        // Rounded down to one decimal: 99.96 must read 99.9, because 100.0 would claim that
        // nothing was lost.
        QVERIFY2(energy.startsWith(QStringLiteral("%1 % of the file's energy (the rest comes after 11.6 ms")
                                       .arg(std::floor(kept * 10) / 10, 0, 'f', 1)),
                 qPrintable(energy));
    }

    QCOMPARE(shown(dialog, "clipWarning"), clipped > 0);
    if (clipped > 0) {
        const int count = core::clippedPointCount(item.points);
        // More than one point is needed, as the expected sentence is in the plural; it also proves
        // that the flattened peak survived the rate conversion.
        QVERIFY(count > 1);
        QCOMPARE(text(dialog, "clipWarning"),
                 QStringLiteral("Warning: %1 of the 512 points are at full scale; the file clips.").arg(count));
    }

    // The plots: the original over the unit's 11.6 ms at its own rate, and the 512 points.
    const auto* time = child<PlotWidget>(dialog, "timePlot");
    QCOMPARE(time->curves().size(), 2);
    QCOMPARE(time->curves()[0].label, QStringLiteral("Original (%1 Hz)").arg(rate));
    // A file shorter than the window gives all of its samples: the 5 ms row has 221, fewer than
    // its rate's share of 11.6 ms.
    QCOMPARE(time->curves()[0].points.size(),
             qsizetype(std::min(core::keptSampleCount(rate), item.original.size())));
    // The last sample must lie before the window's end at 11.61 ms. At 96000 Hz that is at most
    // sample 1114, at 11.604 ms, since 1115 would already be past it.
    QVERIFY(time->curves()[0].points.last().x() < 512 / 44.1);
    QCOMPARE(time->curves()[1].points.size(), qsizetype(512));
    // The sent points are spaced at 44100 Hz whatever the file's rate, so point 511 stands at
    // 11.587 ms.
    QCOMPARE(time->curves()[1].points[511].x(), 511 / 44.1);
    QCOMPARE(time->xAxis().title, QStringLiteral("Time (ms)"));

    const auto* response = child<PlotWidget>(dialog, "responsePlot");
    QCOMPARE(response->xAxis().scale, PlotWidget::Axis::Scale::Log);
    QCOMPARE(response->xAxis().min, 20.0);
    QCOMPARE(response->xAxis().max, 20000.0);
    QCOMPARE(response->xAxis().ticks, (QList<double>{20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000}));
    QCOMPARE(response->yAxis().title, QStringLiteral("Level (dB)"));
    // The whole file's response comes from the background, beside the points'.
    QTRY_COMPARE(response->curves().size(), 2);
    // The whole file's curve comes first once it has arrived, so index 0 is not the sent points,
    // as it is when the item has no samples.
    QCOMPARE(response->curves()[0].label, QStringLiteral("Whole file"));
    // The highest point of either curve lies inside the dB axis.
    for (const auto& curve : response->curves()) {
        // Starts far below any level on the plot, so the first point replaces it. A curve whose
        // top lay outside the axis would be cut off at its peak.
        double top = -1e9;
        for (const QPointF& p : curve.points)
            top = std::max(top, p.y());
        QVERIFY(top <= response->yAxis().max);
        QVERIFY(top > response->yAxis().min);
    }
    QVERIFY(!child<QLabel>(dialog, "energyValue")->accessibleName().isEmpty());
    QVERIFY(!time->accessibleName().isEmpty());
    QVERIFY(time->accessibleDescription().contains(QStringLiteral("Time (ms)")));
}

void TestPreview::modelFileFacts()
{
    PreviewDialog dialog({ampItem(2070)}, nullptr);
    // The expected number goes through QLocale as well, because the grouping of 2070 depends on
    // the machine's locale.
    QCOMPARE(text(dialog, "sizeValue"), QStringLiteral("%1 bytes").arg(QLocale().toString(2070)));
    QCOMPARE(text(dialog, "slotValue"), QStringLiteral("57, now 57.LEAD"));
    QCOMPARE(child<QLineEdit>(dialog, "nameEdit")->text(), QStringLiteral("Crunch"));  // case kept
    for (const char* irOnly : {"formatValue", "usedValue", "energyValue", "clipWarning", "timePlot", "fade", "level"})
        QVERIFY2(!shown(dialog, irOnly), irOnly);
    // A model file has no points to shape, so it gives a value-initialised IrPoints and not an
    // error.
    QCOMPARE(dialog.pointsToSend(0), core::IrPoints{});
}

// Each row pairs what is typed with two results, which differ for a model: the label is in
// capitals while the name sent keeps its case.
void TestPreview::nameFieldShowsTheLabel_data()
{
    QTest::addColumn<bool>("ir");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");  // beside the field, as the table will show it
    QTest::addColumn<QString>("sent");   // names(): what the unit gets

    QTest::newRow("IR: accent dropped, upper-cased") << true << "Böogie" << "27.BOOGIE" << "BOOGIE";
    QTest::newRow("AMP: stored as typed, shown in capitals") << false << "Plexi Lead" << "57.PLEXI LEAD" << "Plexi Lead";
    // "my ir 1234" is exactly ten characters with its spaces counted, so the cut falls just before
    // the second space and "5678" is lost.
    QTest::newRow("cut to ten, then trimmed") << true << "my ir 1234 5678" << "27.MY IR 1234" << "MY IR 1234";
    QTest::newRow("spaces at both ends") << false << "  Room  " << "57.ROOM" << "Room";
    // The guitar emoji takes two UTF-16 units but must give a single underscore, so the rule has
    // to count characters and not units. The sharp s gives one as well, not the "SS" that
    // upper-casing would make.
    QTest::newRow("one _ per other character") << true << "a\U0001F3B8\u00df" << "27.A__" << "A__";
}

void TestPreview::nameFieldShowsTheLabel()
{
    QFETCH(bool, ir);
    QFETCH(QString, typed);
    QFETCH(QString, label);
    QFETCH(QString, sent);
    PreviewItem item = ir ? irItem(44100, 1, 24, 5) : ampItem();
    item.slot = ir ? 27 : 57;
    PreviewDialog dialog({item}, nullptr);
    auto* edit = child<QLineEdit>(dialog, "nameEdit");
    edit->clear();
    type(edit, typed);
    // The field keeps the raw text; the naming rules apply only to the label and to names().
    // Rewriting the field while the user types would move the cursor and lose characters.
    QCOMPARE(edit->text(), typed);  // any text may be typed
    QCOMPARE(text(dialog, "labelValue"), label);
    QCOMPARE(dialog.names(), QStringList{sent});
    QVERIFY(child<QPushButton>(dialog, "load")->isEnabled());
    QVERIFY(!shown(dialog, "nameProblem"));
}

void TestPreview::emptyNameCannotBeSent_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << "";
    QTest::newRow("spaces only") << "   ";
}

// Begins with a valid name to prove that Load was enabled, then empties it, then types one
// character to see that the pane recovers.
void TestPreview::emptyNameCannotBeSent()
{
    QFETCH(QString, typed);
    PreviewItem item = irItem(44100, 1, 24, 5);
    item.name = QStringLiteral("Café crème");
    PreviewDialog dialog({item}, nullptr);
    auto* edit = child<QLineEdit>(dialog, "nameEdit");
    auto* load = child<QPushButton>(dialog, "load");
    // The reader's name under the rules to start with.
    QCOMPARE(edit->text(), QStringLiteral("CAFE CREME"));
    QCOMPARE(text(dialog, "labelValue"), QStringLiteral("28.CAFE CREME"));
    QVERIFY(load->isEnabled());

    // In the "empty" row type() sends nothing, so clear() alone must already switch Load off.
    edit->clear();
    type(edit, typed);
    QVERIFY(!load->isEnabled());
    QVERIFY(shown(dialog, "nameProblem"));
    QCOMPARE(text(dialog, "nameProblem"),
             QStringLiteral("The name is empty: type at least one character that is not a space."));
    // The list keeps one entry for each item even when a name is empty, so its indexes still match
    // the items.
    QCOMPARE(dialog.names(), QStringList{QString()});
    // A character that is not a space brings Load back.
    type(edit, QStringLiteral("x"));
    QVERIFY(load->isEnabled());
    QVERIFY(!shown(dialog, "nameProblem"));
    // In the "spaces only" row the field now holds three spaces and an x; the leading spaces are
    // trimmed, so both rows give the same label.
    QCOMPARE(text(dialog, "labelValue"), QStringLiteral("28.X"));
}

void TestPreview::shapingsChangeWhatIsSent()
{
    // A long IR cut at 11.6 ms, still loud at the cut.
    PreviewItem item = irItem(44100, 1, 24, 100, 0.3);
    // Only `points` is changed, not `original`. By the cut the generated decay would be down to
    // about 0.3 * exp(-2.9) = 0.016; raising the last 112 points to 0.2 gives the fade something
    // clear to remove.
    for (std::size_t i = 400; i < 512; ++i)
        item.points[i] = core::floatToPoint(0.2);
    PreviewDialog dialog({item}, nullptr);
    auto* fade = child<QCheckBox>(dialog, "fade");
    auto* level = child<QComboBox>(dialog, "level");
    const auto* time = child<PlotWidget>(dialog, "timePlot");

    // Off by default: the unit gets the points as they stand.
    QVERIFY(!dialog.fade());
    QCOMPARE(dialog.level(), LevelMode::AsIs);
    QCOMPARE(dialog.pointsToSend(0), item.points);
    // The ampersand marks the keyboard mnemonic and is not shown as such, so it is taken out
    // before the text is compared.
    QCOMPARE(fade->text().remove(QLatin1Char('&')), QStringLiteral("Fade out the end"));
    QCOMPARE(level->count(), 4);
    QCOMPARE(level->itemText(1), QStringLiteral("Peak at \u22121 dBFS"));
    QCOMPARE(level->itemText(2), QStringLiteral("Same energy as a full-scale impulse"));
    QCOMPARE(level->itemText(3), QStringLiteral("Same loudness (Drive at \u221218 LUFS)"));
    QCOMPARE(time->curves()[1].points[511].y(), double(core::pointToFloat(item.points[511])));

    fade->setChecked(true);
    QCOMPARE(dialog.pointsToSend(0), core::fadeOut(item.points));
    // The fade must end on exactly zero, not merely near it, so the unit gets no step at the last
    // point.
    QCOMPARE(dialog.pointsToSend(0)[511], 0u);
    QCOMPARE(time->curves()[1].points[511].y(), 0.0);  // the plot follows

    level->setCurrentIndex(1);
    QCOMPARE(dialog.level(), LevelMode::Peak);
    QCOMPARE(dialog.pointsToSend(0), core::shapePoints(item.points, true, LevelMode::Peak));
    // A peak at -1 dBFS is 10^(-1/20), about 0.891; the sum is then 0 apart from the rounding of
    // the points.
    QVERIFY(std::abs(20 * std::log10(peakOf(dialog.pointsToSend(0))) + 1) < 1e-4);
    double plotted = 0;
    for (const QPointF& p : time->curves()[1].points)
        plotted = std::max(plotted, std::abs(p.y()));
    // The plot has to show the levelled points too, otherwise the user would judge a level other
    // than the one sent.
    QCOMPARE(plotted, peakOf(dialog.pointsToSend(0)));

    fade->setChecked(false);
    level->setCurrentIndex(2);
    const core::IrPoints energy = dialog.pointsToSend(0);
    double sum = 0;
    for (auto w : energy)
        sum += std::pow(double(core::pointToFloat(w)), 2);
    // A full-scale impulse is a single sample of 1.0, so its sum of squares is 1. Points levelled
    // to the same energy must reach that sum, apart from rounding.
    QVERIFY(std::abs(sum - 1) < 1e-5);
    level->setCurrentIndex(3);
    QCOMPARE(dialog.pointsToSend(0), core::shapePoints(item.points, false, LevelMode::Loudness));
    // The original stays the file's own.
    QCOMPARE(time->curves()[0].points[0].y(), double(item.original[0]));
}

void TestPreview::buttons_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("result");
    QTest::newRow("Load") << "load" << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "cancel" << int(QDialog::Rejected);
    QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
    QTest::newRow("Return") << "return" << int(QDialog::Accepted);
}

// Opens the dialog the way a window would, modal to a visible parent, and closes it by one route
// per row. Each route must finish it once, with the right result.
void TestPreview::buttons()
{
    QFETCH(QString, press);
    QFETCH(int, result);
    QWidget parent;
    parent.show();
    auto* dialog = new PreviewDialog({irItem(48000, 2, 24, 50)}, &parent);
    // The dialog deletes itself after closing, so the outcome is read from the two spies, which
    // keep their records without it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QSignalSpy finished(dialog, &QDialog::finished);
    QSignalSpy accepted(dialog, &QDialog::accepted);
    dialog->open();
    // The clicks and keys below need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(child<QPushButton>(*dialog, "load")->text(), QStringLiteral("Load"));
    QCOMPARE(child<QPushButton>(*dialog, "cancel")->text(), QStringLiteral("Cancel"));
    // Being the default button is what lets Return in the name field, the last row, act as Load.
    QVERIFY(child<QPushButton>(*dialog, "load")->isDefault());

    if (press == QLatin1String("escape"))
        QTest::keyClick(dialog, Qt::Key_Escape);
    else if (press == QLatin1String("return"))
        QTest::keyClick(child<QLineEdit>(*dialog, "nameEdit"), Qt::Key_Return);
    else
        QTest::mouseClick(child<QPushButton>(*dialog, qPrintable(press)), Qt::LeftButton);

    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].toInt(), result);
    QCOMPARE(accepted.size(), result == QDialog::Accepted ? 1 : 0);
}

void TestPreview::irWithoutSamples()
{
    // An internal IR file has 512 points and nothing else.
    PreviewItem item = irItem(44100, 1, 24, 512 / 44.1);
    // Cleared only after irItem has derived the points from the samples, so the item keeps valid
    // points with nothing to compare them to.
    item.original.clear();
    // The second item makes this a batch, which is needed for the table whose column 3 is checked.
    PreviewDialog dialog({item, ampItem()}, nullptr);
    QCOMPARE(text(dialog, "energyValue"), QStringLiteral("not known: no samples of the file given"));
    QCOMPARE(child<QTableWidget>(dialog, "items")->item(0, 3)->text(), QStringLiteral("\u2014"));
    for (const char* plot : {"timePlot", "responsePlot"}) {
        QCOMPARE(child<PlotWidget>(dialog, plot)->curves().size(), 1);
        QCOMPARE(child<PlotWidget>(dialog, plot)->curves()[0].label, QStringLiteral("Sent (44100 Hz)"));
    }
}

// `middle` is the value that must land halfway between the other two: on a log axis the geometric
// mean, sqrt(40 * 10000) = 632.5 Hz, and on a linear one the plain mean of 1 and 9.
void TestPreview::plotPlacesCurvesOnItsAxes_data()
{
    QTest::addColumn<bool>("log");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("middle");
    QTest::newRow("log Hz") << true << 40.0 << 10000.0 << std::sqrt(40.0 * 10000.0);
    QTest::newRow("linear ms") << false << 1.0 << 9.0 << 5.0;
}

void TestPreview::plotPlacesCurvesOnItsAxes()
{
    QFETCH(bool, log);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, middle);
    const PlotWidget::Axis x = log ? PlotWidget::frequencyAxisHz() : PlotWidget::timeAxisMs(10);
    for (qreal ratio : {1.0, 2.0}) {
        const double a = curveColumn(x, low, ratio);
        const double b = curveColumn(x, high, ratio);
        const double m = curveColumn(x, middle, ratio);
        // Rejects the -1 of a curve that was not found, and a plot so narrow that the halfway test
        // would pass by chance.
        QVERIFY2(a > 0 && b > a + 100, qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
        // Within one logical pixel. On a linear axis 632.5 Hz would sit only about 6 % of the way
        // from 40 to 10000, so a wrong scale fails clearly.
        QVERIFY2(std::abs(m - (a + b) / 2) < 1.0, qPrintable(QStringLiteral("%1 %2 %3").arg(a).arg(m).arg(b)));
    }
    // The same logical place at either scale.
    QVERIFY(std::abs(curveColumn(x, middle, 1.0) - curveColumn(x, middle, 2.0)) < 1.0);
}

void TestPreview::batchShowsOneLinePerFile()
{
    PreviewItem shortIr = irItem(44100, 1, 16, 5);
    shortIr.fileName = QStringLiteral("Short.wav");
    PreviewItem longIr = irItem(48000, 2, 24, 500);
    longIr.fileName = QStringLiteral("Long.wav");
    longIr.slot = 29;
    longIr.slotLabel = QStringLiteral("29EMPTY");
    longIr.name = QStringLiteral("Long");
    // Three kinds of line: an IR kept whole, an IR that is cut, and a model, which has no energy
    // figure. Row numbers below follow this order.
    PreviewDialog dialog({shortIr, longIr, ampItem()}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Load 3 files"));
    // In a batch, names are edited in the table, so the single field must not exist at all; two
    // places to edit could disagree.
    QVERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("nameEdit")));
    auto* table = child<QTableWidget>(dialog, "items");
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Short.wav"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("29, now 29EMPTY"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("CAB"));
    QCOMPARE(table->item(2, 2)->text(), QStringLiteral("Crunch"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("100.0 %"));
    QVERIFY(table->item(1, 3)->text().endsWith(QStringLiteral(" %")));
    // Nearly all of the 500 ms file's energy is kept, but not all, so it must not read like the
    // short file's.
    QVERIFY(table->item(1, 3)->text() != QStringLiteral("100.0 %"));
    QCOMPARE(table->item(2, 3)->text(), QStringLiteral("\u2014"));

    // The details follow the selected line.
    QCOMPARE(text(dialog, "fileValue"), QStringLiteral("Short.wav"));
    table->setCurrentCell(1, 0);
    QCOMPARE(text(dialog, "fileValue"), QStringLiteral("Long.wav"));
    QCOMPARE(child<PlotWidget>(dialog, "timePlot")->curves()[0].label, QStringLiteral("Original (48000 Hz)"));
    table->setCurrentCell(2, 0);
    QVERIFY(!shown(dialog, "timePlot"));
    QVERIFY(shown(dialog, "sizeValue"));
    QVERIFY(shown(dialog, "fade"));  // the IRs of the batch can still be shaped

    // Editing a name in the table, with the same rules as the single field:
    // typed as it comes, shown as the unit gets it.
    auto editName = [&](int row, const QString& typed) {
        table->setCurrentCell(row, 2);
        table->editItem(table->item(row, 2));
        auto* editor = table->findChild<QLineEdit*>();
        QVERIFY(editor);
        // With everything selected, the typed text replaces the old name and is not added to it.
        editor->selectAll();
        type(editor, typed);
        QCOMPARE(editor->text(), typed);
        QTest::keyClick(editor, Qt::Key_Return);  // commits through a queued call
    };
    // Ten characters are kept, "new éname " with its trailing space, which is then trimmed; in
    // capitals without the accent that leaves "NEW ENAME".
    editName(1, QStringLiteral("new éname 123"));
    QTRY_COMPARE(dialog.names(), (QStringList{QStringLiteral("CAB"), QStringLiteral("NEW ENAME"), QStringLiteral("Crunch")}));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("NEW ENAME"));
    // The label follows the edited line, as editName made it the current one; hence slot 29.
    QCOMPARE(text(dialog, "labelValue"), QStringLiteral("29.NEW ENAME"));
    auto* load = child<QPushButton>(dialog, "load");
    QVERIFY(load->isEnabled());
    // A name of spaces only: Load is off and the pane names the file.
    editName(1, QStringLiteral("  "));
    QTRY_VERIFY(!load->isEnabled());
    QCOMPARE(text(dialog, "nameProblem"),
             QStringLiteral("The name of “Long.wav” is empty: type at least one character that is not a space."));
    editName(1, QStringLiteral("Long"));
    QTRY_VERIFY(load->isEnabled());

    // One shaping choice for every IR of the batch.
    child<QCheckBox>(dialog, "fade")->setChecked(true);
    QCOMPARE(dialog.pointsToSend(0), core::fadeOut(shortIr.points));
    QCOMPARE(dialog.pointsToSend(1), core::fadeOut(longIr.points));
}

// Deletes the pane while a table cell is still being edited, so that the editor's commit meets a
// dialog that is already being destroyed.
void TestPreview::closingWithAnEditorOpen()
{
    auto* dialog = new PreviewDialog({irItem(44100, 1, 16, 5), ampItem()}, nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* table = child<QTableWidget>(*dialog, "items");
    table->editItem(table->item(1, 2));
    auto* editor = table->findChild<QLineEdit*>();
    QVERIFY(editor);
    type(editor, QStringLiteral("X"));
    delete dialog;  // the editor commits on its way out
    // Delivers whatever the closing editor queued, so a call into the deleted dialog would show up
    // here and not in a later test.
    QCoreApplication::processEvents();
}

// Skipped unless the folder is named. Saves one image per entry in `shots`, after the background
// work has finished.
void TestPreview::screenshots()
{
    const QString dir = qEnvironmentVariable("BRINDLE_PREVIEW_SHOTS");
    if (dir.isEmpty())
        QSKIP("set BRINDLE_PREVIEW_SHOTS to a folder to save screenshots");
    QDir().mkpath(dir);
    // A cabinet's sharp start with a quiet room tail that runs past 11.6 ms.
    PreviewItem longIr = irItem(48000, 2, 24, 500, 0.7, 0, 0.0015);
    const std::vector<float> tail = decayingNoise(48000, 500, 0.08, 0, 0.06);
    // Both signals are 500 ms at 48000 Hz, 24000 samples each, so the index stays within
    // `original`.
    for (std::size_t i = 0; i < tail.size(); ++i)
        longIr.original[i] += tail[i];
    // irItem made the points before the tail was added, so they are built again from the sum.
    longIr.points = toUnitPoints(longIr.original, 48000);
    longIr.fileName = QStringLiteral("Greenback 4x12 SM57.wav");
    longIr.name = QStringLiteral("Greenback 4x12");
    longIr.conversionSummary = QStringLiteral("first 11.6 ms of channel 1 of 2, 48000 Hz converted to 44100 Hz");
    PreviewItem clipping = irItem(96000, 1, 32, 30, 0.9, 4);
    clipping.fileName = QStringLiteral("Hot.wav");
    clipping.conversionSummary = QStringLiteral("first 11.6 ms of channel 1 of 1, 96000 Hz converted to 44100 Hz");

    const struct { const char* name; QList<PreviewItem> items; bool shape; bool fit; } shots[] = {
        {"ir", {longIr}, false, false},
        {"ir-shaped", {longIr}, true, false},
        {"ir-fitted", {longIr}, false, true},
        {"ir-clipping", {clipping}, false, false},
        {"amp", {ampItem()}, false, false},
        {"batch", {longIr, clipping, ampItem()}, false, false},
    };
    // Used only to name the files, so that runs at different scales do not overwrite each other.
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    for (const auto& shot : shots) {
        PreviewDialog dialog(shot.items, nullptr);
        if (shot.shape) {
            child<QCheckBox>(dialog, "fade")->setChecked(true);
            child<QComboBox>(dialog, "level")->setCurrentIndex(1);
        }
        // Set for every shot, checked or not, because a pane starts with the remembered choice:
        // the box checked for "ir-fitted" would otherwise carry over to the shots after it.
        child<QCheckBox>(dialog, "fit")->setChecked(shot.fit);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // With the background's figures in.
        QTRY_VERIFY_WITH_TIMEOUT(!text(dialog, "matchFit").contains(QLatin1String("working")), 60000);
        QTRY_VERIFY(!text(dialog, "matchCut").contains(QLatin1String("working")));
        QTest::qWait(50);
        const QString path = QStringLiteral("%1/preview-%2@%3x.png").arg(dir, QLatin1String(shot.name), scale);
        QVERIFY(dialog.grab().save(path));
        qInfo("%s", qPrintable(path));
    }
}


void TestPreview::channelChoiceChangesWhatIsSent()
{
    // A mono file has no choice.
    PreviewDialog mono({irItem(44100, 1, 24, 20)}, nullptr);
    QVERIFY(!child<QComboBox>(mono, "channel")->isVisibleTo(&mono));
    QCOMPARE(mono.channel(0), QZIRFile::Channel::First);

    StereoFixture stereo;
    PreviewDialog dialog({stereo.item}, nullptr);
    auto* box = child<QComboBox>(dialog, "channel");
    QVERIFY(box->isVisibleTo(&dialog));
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->itemText(2), QStringLiteral("Both mixed"));
    QCOMPARE(dialog.pointsToSend(0), stereo.item.points);
    // Read before the channel is changed, as the reference the loop compares with.
    const QString firstEnergy = text(dialog, "energyValue");

    const struct {
        int index;
        QZIRFile::Channel channel;
        const char* used;
    } choices[] = {{1, QZIRFile::Channel::Second, "channel 2 of 2"}, {2, QZIRFile::Channel::Mixed, "both channels of 2 mixed"}};
    for (const auto& c : choices) {
        box->setCurrentIndex(c.index);
        QCOMPARE(dialog.channel(0), c.channel);
        // Box index 0 is the item's own channel, so the other choices sit one place lower in
        // otherChannels.
        QCOMPARE(dialog.pointsToSend(0), stereo.item.otherChannels[c.index - 1].points);
        QVERIFY2(text(dialog, "usedValue").contains(QLatin1String(c.used)), qPrintable(text(dialog, "usedValue")));
        // The plot's original curve follows the channel.
        const auto* time = child<PlotWidget>(dialog, "timePlot");
        QCOMPARE(time->curves()[0].points[5].y(), double(stereo.item.otherChannels[c.index - 1].original[5]));
        // So does the energy kept (the channels' tails differ).
        QVERIFY2(text(dialog, "energyValue") != firstEnergy, qPrintable(firstEnergy));
    }
    // Shaping applies to the chosen channel.
    child<QCheckBox>(dialog, "fade")->setChecked(true);
    // The loop left the box at index 2, the mix, so the faded points are those of entry 1.
    QCOMPARE(dialog.pointsToSend(0), core::fadeOut(stereo.item.otherChannels[1].points));
}

void TestPreview::quietPointsAndTheRateConversionAreSaid()
{
    // The first sample is the peak and point 0 takes it unchanged, so 0.002 gives 20 *
    // log10(0.002), about -54.0 dBFS.
    PreviewItem quiet = irItem(192000, 1, 24, 20, 0.002);
    PreviewDialog dialog({quiet}, nullptr);
    QVERIFY(shown(dialog, "quietWarning"));
    const double peak = 20 * std::log10(peakOf(quiet.points));
    QCOMPARE(text(dialog, "quietWarning"),
             QStringLiteral("Warning: the 512 points peak at \u2212%1 dBFS; the unit will play this IR very quietly.").arg(-peak, 0, 'f', 1));
    QVERIFY(shown(dialog, "levelNote"));
    // The figure is the ratio of the rates in decibels: 20 * log10(192000 / 44100) = 12.8. The
    // 22050 Hz file further down goes the other way, 20 * log10(2) = 6.0 dB louder.
    QVERIFY2(text(dialog, "levelNote").contains(QLatin1String("about 12.8 dB quieter")), qPrintable(text(dialog, "levelNote")));
    QVERIFY(text(dialog, "levelNote").contains(QStringLiteral("“Level” (peak or energy) evens it out.")));
    // Levelled to a peak of -1 dBFS it is loud enough.
    child<QComboBox>(dialog, "level")->setCurrentIndex(1);
    QVERIFY(!shown(dialog, "quietWarning"));

    PreviewDialog loud({irItem(44100, 1, 24, 20, 0.5)}, nullptr);
    QVERIFY(!shown(loud, "quietWarning"));
    QVERIFY(!shown(loud, "levelNote"));
    PreviewDialog low({irItem(22050, 1, 24, 20, 0.5)}, nullptr);
    QVERIFY2(text(low, "levelNote").contains(QLatin1String("about 6.0 dB louder")), qPrintable(text(low, "levelNote")));

    // A stereo file whose second channel is silent: that choice cannot be sent.
    StereoFixture halfSilent(0);
    QCOMPARE(halfSilent.item.otherChannels[0].refusal, QStringLiteral("This file is silent."));
    PreviewDialog pane({halfSilent.item}, nullptr);
    // The silent channel blocks Load only while it is the chosen one; offering it does not spoil
    // the first channel.
    QVERIFY(child<QPushButton>(pane, "load")->isEnabled());
    child<QComboBox>(pane, "channel")->setCurrentIndex(1);
    QVERIFY(!child<QPushButton>(pane, "load")->isEnabled());
    QVERIFY2(text(pane, "nameProblem").contains(QLatin1String("This file is silent.")), qPrintable(text(pane, "nameProblem")));
    child<QComboBox>(pane, "channel")->setCurrentIndex(2);
    // The mix still carries the first channel's sound, so choosing it brings Load back.
    QVERIFY(child<QPushButton>(pane, "load")->isEnabled());
    // Silent throughout: refused before the pane opens.
    QTemporaryDir dir;
    const QString silent = wav::write(dir, QStringLiteral("silent.wav"), wav::file({}, QByteArray(3 * 600, '\0')));
    QCOMPARE(prepareFile(UploadKind::IR, silent).error, QStringLiteral("This file is silent."));
}

// Saves with the channel, fade and level all changed from their defaults, so a saved file that
// ignored any of them would differ from what the unit gets.
void TestPreview::savedWavReadsBackAsSent()
{
    StereoFixture stereo;
    PreviewDialog dialog({stereo.item}, nullptr);
    QVERIFY(shown(dialog, "saveWav"));
    QCOMPARE(child<QPushButton>(dialog, "saveWav")->text(), QStringLiteral("Save as WAV\u2026"));
    child<QComboBox>(dialog, "channel")->setCurrentIndex(1);
    child<QCheckBox>(dialog, "fade")->setChecked(true);
    child<QComboBox>(dialog, "level")->setCurrentIndex(2);
    const QString out = stereo.dir.filePath(QStringLiteral("as sent.wav"));
    // saveWav gives an empty string on success and otherwise the reason as text.
    QCOMPARE(dialog.saveWav(0, out), QString());

    // Read back by the reader, the file gives exactly the points the unit gets.
    QZIRFile reader;
    QVERIFY(reader.OpenFilePath(out));
    const QZIRFile::IrFacts facts = reader.facts();
    // The file is already at the unit's rate, with 512 frames and one channel, so reading it back
    // needs no conversion or cut; that is what makes an exact comparison possible.
    QCOMPARE(facts.sampleRate, 44100u);
    QCOMPARE(facts.bitsPerSample, std::uint16_t{24});
    QCOMPARE(facts.channels, std::uint16_t{1});
    QCOMPARE(facts.frames, 512u);
    core::IrPoints back{};
    QVERIFY(reader.GetIRDataBuffer(back.data()));
    QCOMPARE(back, dialog.pointsToSend(0));
    const PreparedFile second = prepareFile(UploadKind::IR, stereo.path, QZIRFile::Channel::Second);
    // Derives the points a second way, from the source file through prepareFile and shapePoints,
    // so the test does not depend on the dialog alone.
    QCOMPARE(back, core::shapePoints(second.words, true, LevelMode::Energy));

    // The file being loaded is never overwritten.
    const QByteArray before = [&] { QFile f(stereo.path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // The refusal must come before anything is written; comparing the bytes below proves that the
    // source was not truncated first.
    QVERIFY(dialog.saveWav(0, stereo.path).contains(QLatin1String("is the file being loaded")));
    QFile f(stereo.path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

// A long IR with 10 ms of silence before its onset: the cut keeps 1.6 ms of
// sound, the fit the whole of it.
PreviewItem delayedLongIr()
{
    PreviewItem item = irItem(48000, 1, 24, 200, 0.5, 0, 0.03);
    // 480 samples at 48000 Hz are 10 ms of silence. Of the 11.61 ms window, 1.6 ms are left for
    // the sound, and the whole file becomes 210 ms long.
    item.original.insert(item.original.begin(), 480, 0.0f);
    item.lengthMs += 10;
    // The points irItem made belong to the samples before the shift, so they are built again.
    item.points = toUnitPoints(item.original, 48000);
    return item;
}

void TestPreview::fitTheWholeIr()
{
    // A pane takes its starting choice from this setting, so a value left from before would make
    // the default check fail.
    QSettings().remove("preview/fit");
    const PreviewItem item = delayedLongIr();
    PreviewDialog dialog({item}, nullptr);
    auto* fit = child<QCheckBox>(dialog, "fit");
    auto* load = child<QPushButton>(dialog, "load");
    QCOMPARE(fit->text().remove(QLatin1Char('&')), QStringLiteral("Fit the whole IR"));
    QVERIFY(!dialog.fit());
    QCOMPARE(dialog.pointsToSend(0), item.points);  // the default is the cut
    // The cut keeps 1.6 ms of a sound that starts at 10 ms: the pane says so,
    // and says how to read the match figures.
    auto* onset = child<QLabel>(dialog, "onsetWarning");
    QCOMPARE(onset->text(), QStringLiteral("The sound starts at 10.0 ms; the first 11.6 ms keep only 1.6 ms of it: "
                                           "use Fit the whole IR, or trim the file."));
    QVERIFY(onset->isVisibleTo(&dialog));
    QCOMPARE(text(dialog, "matchNote"), QStringLiteral("how far the 512 points are from the whole file, in dB: lower is closer"));

    // Chosen before the fit has come: Load waits, the busy bar shows why,
    // and the cut's points are not taken for the fit's.
    fit->setChecked(true);
    // No event loop has run since the box was checked, so the fit cannot have been taken in yet
    // and the waiting state can be tested reliably.
    QVERIFY(!dialog.fitsReady());
    QVERIFY(!load->isEnabled());
    QVERIFY(child<QProgressBar>(dialog, "fitBusy")->isVisibleTo(&dialog));
    // Saving has to fail as Load does while the fit is missing; otherwise it would write the cut's
    // points under the fit's name.
    QVERIFY(!dialog.saveWav(0, QDir::temp().filePath("never.wav")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(dialog.fitsReady(), 120000);
    QVERIFY(load->isEnabled());
    QVERIFY(!child<QProgressBar>(dialog, "fitBusy")->isVisibleTo(&dialog));
    QVERIFY(!onset->isVisibleTo(&dialog));  // the fit starts with the sound

    // What is sent is the core's fit, shaped as chosen: the bytes `check --fit` and `load-ir --fit` send.
    const auto fitted = core::fittedPoints(item.original, 48000);
    // The result may be empty, so it is checked before being dereferenced below.
    QVERIFY(fitted);
    QCOMPARE(dialog.pointsToSend(0), *fitted);
    child<QComboBox>(dialog, "level")->setCurrentIndex(1);
    QCOMPARE(dialog.pointsToSend(0), core::shapePoints(*fitted, false, LevelMode::Peak));
    QCOMPARE(text(dialog, "usedValue"), fittedSummary(210, 210, QStringLiteral("channel 1 of 1")));

    // Both figures side by side, each of what it would send, and the fit closer.
    QTRY_VERIFY(!text(dialog, "matchCut").contains(QLatin1String("working")));
    const std::vector<double> whole = core::resampleWhole(item.original, 48000);
    // The pane measures the points as it would send them, so the same level, Peak without a fade,
    // is applied before comparing with the whole file. Both candidates pass through the same
    // steps.
    auto figures = [&](const core::IrPoints& p) {
        const auto floats = core::pointsToFloats(core::shapePoints(p, false, LevelMode::Peak));
        return core::matchFigures(std::vector<double>(floats.begin(), floats.end()), whole);
    };
    const core::MatchFigures cut = figures(item.points), fitFigures = figures(*fitted);
    QCOMPARE(text(dialog, "matchCut"), QStringLiteral("Cut at 11.6 ms: %1").arg(core::matchBandsText(cut)));
    QCOMPARE(text(dialog, "matchFit"), QStringLiteral("Fitted: %1").arg(core::matchBandsText(fitFigures)));
    // The figures are distances in dB, so smaller is better; the fit has to beat the cut in both
    // of these bands.
    QVERIFY2(fitFigures.mid < cut.mid && fitFigures.low < cut.low, qPrintable(text(dialog, "matchCut") + text(dialog, "matchFit")));

    // The response plot overlays the whole file's response, not its first 11.6 ms.
    const auto* response = child<PlotWidget>(dialog, "responsePlot");
    QCOMPARE(response->curves()[0].label, QStringLiteral("Whole file"));
    const auto& wholeCurve = response->curves()[0].points;
    // Picks the plotted point nearest 1000 Hz, as the curve need not have one exactly there. The
    // expected level is then computed at that point's own frequency.
    const auto at1k = std::min_element(wholeCurve.begin(), wholeCurve.end(),
                                       [](QPointF a, QPointF b) { return std::abs(a.x() - 1000) < std::abs(b.x() - 1000); });
    QVERIFY(std::abs(at1k->x() - 1000) < 30);
    QVERIFY(std::abs(at1k->y() - core::smoothedResponseDb(whole, std::vector<double>{at1k->x()})[0]) < 1e-9);

    // A fitted long IR keeps its tone, never "all" of its energy.
    QCOMPARE(text(dialog, "energyValue"), QStringLiteral("the fit %1").arg(fitKeepsText(210, 210)));
    QVERIFY(text(dialog, "energyValue").contains(QLatin1String("keeps the tone of the whole 210.0 ms")));
    // This pane takes "fit" from the settings the first pane has just written, so the table says
    // so without the box being touched here.
    PreviewDialog batch({delayedLongIr(), ampItem()}, nullptr);
    QCOMPARE(child<QTableWidget>(batch, "items")->item(0, 3)->text(), QStringLiteral("tone only (fitted)"));
    QCOMPARE(child<QTableWidget>(batch, "items")->item(1, 3)->text(), QStringLiteral("\u2014"));

    // Remembered: the next pane starts with it.
    QCOMPARE(QSettings().value("preview/fit").toBool(), true);
    PreviewDialog next({irItem(44100, 1, 24, 20)}, nullptr);
    QVERIFY(next.fit());
    fit->setChecked(false);
    QCOMPARE(QSettings().value("preview/fit").toBool(), false);
    // Unchecking returns to the cut, but the level chosen earlier stays, hence the Peak shaping.
    QCOMPARE(dialog.pointsToSend(0), core::shapePoints(item.points, false, LevelMode::Peak));
}

// Covers three ways a pane can end while fits are running: cancelled, accepted too early, and
// deleted.
void TestPreview::closingStopsTheFit()
{
    QSettings().setValue("preview/fit", true);
    // Cancel before any fit came: nothing arrives afterwards.
    PreviewDialog cancelled({delayedLongIr(), delayedLongIr()}, nullptr);
    QSignalSpy arrived(&cancelled, &PreviewDialog::workArrived);
    QVERIFY(!child<QPushButton>(cancelled, "load")->isEnabled());
    cancelled.reject();
    // Waits for the pool to empty and then delivers the queued events, so a late result would have
    // reached the spy by the time it is counted.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(arrived.size(), 0);
    // Return pressed while the fits run does not load the cut instead.
    PreviewDialog waiting({delayedLongIr()}, nullptr);
    QSignalSpy accepted(&waiting, &QDialog::accepted);
    // Calls done() directly, past the disabled button, so the dialog itself has to refuse to
    // accept while the fit is missing.
    waiting.done(QDialog::Accepted);
    QCOMPARE(accepted.size(), 0);
    // A pane that goes while its work runs takes nothing with it.
    delete new PreviewDialog({delayedLongIr()}, nullptr);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    // The setting outlives this test, so it is removed to let later panes start with the cut
    // again.
    QSettings().remove("preview/fit");
}

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestPreview)
#include "test_preview.moc"

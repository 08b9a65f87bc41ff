#include "PreviewDialog.h"

#include "IrFit.h"
#include "IrFitPoints.h"
#include "NumberText.h"
#include "ListenPanel.h"
#include "PlotWidget.h"
#include "PreparedFile.h"
#include "ShortName.h"
#include "ShownText.h"
#include "SlotNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QThreadPool>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <functional>
#include <mutex>

namespace core = brindle::core;

namespace {

// ColumnCount has to stay last: buildTable() passes it as the number of columns.
enum Column { FileColumn, SlotColumn, NameColumn, EnergyColumn, ColumnCount };
// Holds the flag that NameDelegate hands to shortName(); buildTable() sets it to true for an IR,
// matching the flag that analyse() and setName() use.
constexpr int kUpperCaseRole = Qt::UserRole + 1;
constexpr int kTypedRole = Qt::UserRole + 2;  // the name as typed, before the rules
constexpr int kResponsePoints = 241;  // about 80 per decade
constexpr double kLowestHz = 20;
constexpr double kHighestHz = 20000;
// The time the unit's points cover. With the 512 points and 44100 Hz named in the pane's texts,
// 1000 × 512 / 44100 gives about 11.6 ms.
const double kUnitSpanMs = 1000.0 * core::kUnitPoints / core::kUnitRate;

// Both plots use this pair, so grey is the file and blue is what goes out in the time view and the
// response view alike.
const QColor kOriginalColor(0x90, 0x90, 0x90);
const QColor kSentColor(0x15, 0x65, 0xC0);
// Read in buildShaping() and written in fitToggled(); the two must use the same key, or the choice
// is not found the next time.
const QString kFitKey = QStringLiteral("preview/fit");

std::vector<double> toDoubles(const core::IrPoints& points)
{
    const std::vector<float> floats = core::pointsToFloats(points);
    return {floats.begin(), floats.end()};
}

QString percentText(double percent)
{
    return QStringLiteral("%1 %").arg(decimalText(core::shownKeptPercent(percent), 1));
}

QString energyText(double percent)
{
    // Tests the unrounded figure, so 99.97 still takes the second text and the user learns that
    // something was cut.
    if (percent >= 100)
        return PreviewDialog::tr("100 % of the file's energy");
    return PreviewDialog::tr("%1 of the file's energy (the rest comes after %2 ms and is cut off)")
        .arg(percentText(percent), decimalText(kUnitSpanMs, 1));
}

QString slotText(const PreviewItem& item)
{
    if (item.slotLabel.isEmpty())
        return QString::number(item.slot);
    // The label goes in last, so a “%1” or “%2” inside it stays as plain text and is not taken for
    // a placeholder.
    return PreviewDialog::tr("%1, now %2").arg(item.slot).arg(item.slotLabel);
}

QString formatText(const PreviewItem& item)
{
    const QString channels = PreviewDialog::tr("%n channel(s)", nullptr, item.channels);
    return PreviewDialog::tr("%1 Hz, %2 bits, %3, %4 ms")
        .arg(item.sampleRate)
        .arg(item.bitsPerSample)
        .arg(channels, decimalText(item.lengthMs, 1));
}

// Picks one of two counts. With clipped = 0 and outOfRange = 7 the text speaks of 7 samples of the
// file; with clipped = 3 and outOfRange = 7 it speaks of 3 points. With both at 0 it still returns
// a text, so the caller decides whether to show it.
QString clipText(int clipped, std::uint32_t outOfRange)
{
    if (clipped == 0 && outOfRange > 0)
        return PreviewDialog::tr("Warning: %n of the file's samples are beyond full scale or not a number; the file clips.", nullptr,
                                 static_cast<int>(outOfRange));
    return PreviewDialog::tr("Warning: %n of the 512 points are at full scale; the file clips.", nullptr, clipped);
}

// Converting keeps the sample values, so an IR at another rate changes level.
QString levelNoteText(std::uint32_t rate)
{
    // The sign picks the sentence and the size goes in without it: a drop of −3 reads as 3 dB
    // louder. Zero would also land in the “louder” text, but showItem() hides the note when the
    // rate is already the unit's.
    const double drop = conversionLevelDropDb(rate);
    const QString figure = decimalText(std::abs(drop), 1);
    return (drop > 0 ? PreviewDialog::tr("Converted from %1 Hz to 44100 Hz, this IR plays about %2 dB quieter than at its own rate: "
                                         "Brindle keeps the sample values, and fewer of them cover the same time. "
                                         "“Level” (peak or energy) evens it out.")
                     : PreviewDialog::tr("Converted from %1 Hz to 44100 Hz, this IR plays about %2 dB louder than at its own rate: "
                                         "Brindle keeps the sample values, and more of them cover the same time. "
                                         "“Level” (peak or energy) evens it out."))
        .arg(rate)
        .arg(figure);
}

// The command line's warning, as a sentence of the pane.
QString quietText(const core::IrPoints& points)
{
    QString warning = quietPointsWarning(points);
    // An empty warning means there is nothing to say, and it has no first character to change, so
    // it is returned untouched.
    if (!warning.isEmpty())
        warning[0] = warning[0].toUpper();
    return warning;
}

QString titleText(const QList<PreviewItem>& items)
{
    if (items.size() > 1)
        return PreviewDialog::tr("Load %1 files").arg(items.size());
    if (items.isEmpty())
        return PreviewDialog::tr("Load");
    return PreviewDialog::tr("Load %1 into slot %2").arg(items[0].fileName).arg(items[0].slot);
}

QString headingText(const QList<PreviewItem>& items)
{
    if (items.size() > 1)
        return PreviewDialog::tr("Load these %1 files into the unit?").arg(items.size());
    if (items.isEmpty())
        return {};
    if (items[0].kind == PreviewItem::Kind::Ir)
        return PreviewDialog::tr("Load this impulse response into slot %1?").arg(items[0].slot);
    return PreviewDialog::tr("Load this amplifier model into slot %1?").arg(items[0].slot);
}

// The highest level in either response, for the top of the level axis. Values at or below
// kSilenceDb are passed over, and so is NaN, which fails the comparison. With both lists empty or
// silent the result is minus infinity.
double highestFinite(const std::vector<double>& a, const std::vector<double>& b)
{
    double top = -std::numeric_limits<double>::infinity();
    for (const auto* v : {&a, &b}) {
        for (double x : *v) {
            if (x > core::kSilenceDb)
                top = std::max(top, x);
        }
    }
    return top;
}

// The name column: edited as typed, shown as the unit will get it.
class NameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Makes a plain QLineEdit; the static casts in setEditorData() and setModelData() rely on that
    // type, so all three have to change together.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* edit = new QLineEdit(parent);
        edit->setAccessibleName(PreviewDialog::tr("Slot name"));
        return edit;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // Starts from the typed text and not from the cell's, so reopening the editor brings back
        // characters that the rules dropped.
        static_cast<QLineEdit*>(editor)->setText(index.data(kTypedRole).toString());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QString typed = static_cast<QLineEdit*>(editor)->text();
        // Two values are kept for one entry: the typed text under its own role for the next edit,
        // then the shortened name as the cell's text. Writing the text makes the table emit
        // itemChanged, which carries the short name on to setName().
        model->setData(index, typed, kTypedRole);
        model->setData(index, brindle::files::shortName(typed, index.data(kUpperCaseRole).toBool()));
    }
};

} // namespace

// Shared by the pane and its background tasks. `cancel` tells the tasks to
// stop; `pane` is where their results go, null once the pane is done.
struct PreviewDialog::Work {
    std::atomic<bool> cancel{false};
    std::mutex lock;  // guards pane, fits and fitting
    PreviewDialog* pane = nullptr;

    // Fits waiting for their turn: a pane runs one fit at a time, so a batch
    // of long files costs one fit's memory and one core, not one each.
    std::deque<std::function<void()>> fits;
    bool fitting = false;  // a task is working through `fits`

    // Runs `fit` after the fits queued before it, on the global pool; none
    // once the pane is done.
    static void queueFit(const std::shared_ptr<Work>& work, std::function<void()> fit)
    {
        {
            const std::lock_guard guard(work->lock);
            work->fits.push_back(std::move(fit));
            if (work->fitting)
                return;
            work->fitting = true;
        }
        QThreadPool::globalInstance()->start([work] {
            for (;;) {
                std::function<void()> next;
                {
                    const std::lock_guard guard(work->lock);
                    if (work->cancel || work->fits.empty()) {
                        work->fits.clear();
                        work->fitting = false;
                        return;
                    }
                    next = std::move(work->fits.front());
                    work->fits.pop_front();
                }
                next();
            }
        });
    }

    // Queues `take` on the main thread, unless the pane is done by now. A
    // call queued before the pane goes is dropped with it.
    void deliver(std::function<void(PreviewDialog*)> take)
    {
        // Held across the check and the queuing. The destructor takes the same lock before it
        // clears `pane`, so the pane cannot go between the two steps.
        const std::lock_guard guard(lock);
        if (cancel || !pane)
            return;
        PreviewDialog* to = pane;
        // Runs `take` in the thread the pane lives in, so tasks never touch a widget. The call may
        // still run after done() while the pane exists, which is why takeWhole() and takeFit()
        // look at `cancel` again.
        QMetaObject::invokeMethod(to, [to, take = std::move(take)] { take(to); }, Qt::QueuedConnection);
    }
};

QString PreviewDialog::energyReference()
{
    return tr("a full-scale impulse");
}

PreviewDialog::PreviewDialog(QList<PreviewItem> items, QWidget* parent)
    : QDialog(parent)
    , m_items(std::move(items))
    , m_derived(std::size_t(m_items.size()))
    , m_work(std::make_shared<Work>())
    , m_frequencies(core::logFrequencies(kLowestHz, kHighestHz, kResponsePoints))
{
    m_work->pane = this;
    // The file names are shown in the title, the table and the messages: as outside text.
    for (PreviewItem& item : m_items)
        item.fileName = core::shownText(item.fileName);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(titleText(m_items));
    analyse();

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(headingText(m_items), this);
    heading->setObjectName(QStringLiteral("heading"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    const bool batch = m_items.size() > 1;
    if (batch)
        layout->addWidget(buildTable());
    layout->addLayout(buildFacts(batch));
    layout->addSpacing(fontMetrics().height() / 2);

    m_nameProblem = new QLabel(this);
    m_nameProblem->setObjectName(QStringLiteral("nameProblem"));
    m_nameProblem->setWordWrap(true);
    m_nameProblem->setFont(bold);
    m_nameProblem->hide();
    layout->addWidget(m_nameProblem);

    m_clip = new QLabel(this);
    m_clip->setObjectName(QStringLiteral("clipWarning"));
    m_clip->setAccessibleName(tr("Clipping warning"));
    m_clip->setWordWrap(true);
    m_clip->setFont(bold);
    layout->addWidget(m_clip);

    m_quiet = new QLabel(this);
    m_quiet->setObjectName(QStringLiteral("quietWarning"));
    m_quiet->setAccessibleName(tr("Level warning"));
    m_quiet->setWordWrap(true);
    m_quiet->setFont(bold);
    layout->addWidget(m_quiet);

    m_onset = new QLabel(this);
    m_onset->setObjectName(QStringLiteral("onsetWarning"));
    m_onset->setAccessibleName(tr("Onset warning"));
    m_onset->setWordWrap(true);
    m_onset->setFont(bold);
    layout->addWidget(m_onset);

    m_levelNote = new QLabel(this);
    m_levelNote->setObjectName(QStringLiteral("levelNote"));
    m_levelNote->setWordWrap(true);
    layout->addWidget(m_levelNote);

    layout->addWidget(buildPlots(), 1);
    layout->addWidget(buildShaping());
    layout->addWidget(buildListen());
    for (int i = 0; m_table && i < m_items.size(); ++i)
        showEnergyCell(i);  // the fit remembered from last time counts too
    layout->addWidget(buildButtons());

    if (m_table)
        m_table->setCurrentCell(0, NameColumn);
    if (!m_items.isEmpty())
        showItem(0);
    updateLoadButton();
    // Never smaller than what its texts and plots need.
    setMinimumSize(layout->sizeHint());
}

// Appends one entry per item to m_names, m_channel and m_analysis, in the order of m_items, so one
// index serves all four lists. Each item starts on channel choice 0, its own samples and points.
void PreviewDialog::analyse()
{
    for (const PreviewItem& item : m_items) {
        const bool ir = item.kind == PreviewItem::Kind::Ir;
        m_names << brindle::files::shortName(item.name, ir);
        m_channel << 0;
        m_analysis.append(analysisOf(item, 0));
    }
}

PreviewDialog::Analysis PreviewDialog::analysisOf(const PreviewItem& item, int choice) const
{
    const bool ir = item.kind == PreviewItem::Kind::Ir;
    const PreviewChannel chosen = choice > 0 && choice <= item.otherChannels.size()
                                      ? item.otherChannels[choice - 1]
                                      : PreviewChannel{{}, item.conversionSummary, item.original, item.points, item.outOfRangeSamples,
                                                       item.channelText};
    Analysis a;
    a.hasOriginal = ir && !chosen.original.empty() && item.sampleRate > 0;
    if (ir)
        a.clipped = core::clippedPointCount(chosen.points);
    if (a.hasOriginal) {
        a.energyKept = core::energyKeptPercent(chosen.original, item.sampleRate);
        a.onsetMs = core::onsetMs(chosen.original, item.sampleRate);
        a.analysedMs = 1000.0 * double(chosen.original.size()) / item.sampleRate;
        const std::size_t n = std::min(core::keptSampleCount(item.sampleRate), chosen.original.size());
        a.head.assign(chosen.original.begin(), chosen.original.begin() + std::ptrdiff_t(n));
    }
    return a;
}

// Gives the chosen channel of an item as one value, with the item's own fields standing in as
// choice 0, which carries no refusal. The samples are copied on each call, and `i` must be a valid
// index, as it is not checked here.
PreviewChannel PreviewDialog::view(int i) const
{
    const PreviewItem& item = m_items[i];
    const int choice = m_channel.value(i);
    if (choice > 0 && choice <= item.otherChannels.size())
        return item.otherChannels[choice - 1];
    return {{}, item.conversionSummary, item.original, item.points, item.outOfRangeSamples, item.channelText};
}

// Switches the channel of the item on show. The analysis is renewed before the refresh, because
// showItem() and showEnergyCell() read it. Load is looked at again, since another channel may be
// refused or still lack its fit. An item with two other channels accepts 0, 1 and 2; one with none
// accepts 0 alone.
void PreviewDialog::chooseChannel(int choice)
{
    if (m_current >= m_items.size() || choice < 0 || choice > m_items[m_current].otherChannels.size())
        return;
    m_channel[m_current] = choice;
    m_analysis[m_current] = analysisOf(m_items[m_current], choice);
    askForWork();
    if (m_table)
        showEnergyCell(m_current);
    showItem(m_current);
    updateLoadButton();
}

// Turns the stored choice into the file reader's channel: 1 is Second, 2 is Mixed, and anything
// else is First. setChannel() holds the reverse mapping, and the entries of m_channelBox follow
// the same order.
QZIRFile::Channel PreviewDialog::channel(int i) const
{
    switch (m_channel.value(i)) {
    case 1: return QZIRFile::Channel::Second;
    case 2: return QZIRFile::Channel::Mixed;
    default: return QZIRFile::Channel::First;
    }
}

void PreviewDialog::setChannel(int i, QZIRFile::Channel channel)
{
    if (i < 0 || i >= m_items.size())
        return;
    const int choice = channel == QZIRFile::Channel::Second ? 1 : channel == QZIRFile::Channel::Mixed ? 2 : 0;
    // chooseChannel() works on m_current, so the item has to be on show before the choice is made.
    // The table's current row is then moved along with it.
    if (i != m_current)
        showItem(i);
    if (m_table)
        m_table->setCurrentCell(i, NameColumn);
    chooseChannel(choice);
}

// Writes the points of item `i` as a WAV file and returns the text of what went wrong;
// askAndSaveWav() takes an empty text as success.
QString PreviewDialog::saveWav(int i, const QString& path) const
{
    if (i < 0 || i >= m_items.size() || m_items[i].kind != PreviewItem::Kind::Ir)
        return tr("Only impulse responses are saved as WAV files.");
    const QFileInfo target(path), input(m_items[i].path);
    // Canonical paths resolve links and “..”, so the input is recognised under another spelling.
    // Both files must exist for this: the canonical path of a missing file is empty, and two empty
    // paths would compare equal.
    if (!m_items[i].path.isEmpty() && target.exists() && input.exists() && target.canonicalFilePath() == input.canonicalFilePath())
        return tr("“%1” is the file being loaded: save the WAV file under another name.").arg(target.fileName());
    // Until the fit arrives, basePoints() answers with the cut, and the file would hold other
    // points than the ones the user asked for.
    if (fit() && fittable(i) && !derived(i, m_channel[i]).fitted)
        return tr("The fit is not ready yet: save again in a moment.");
    return writePointsWav(path, pointsToSend(i));
}

void PreviewDialog::askAndSaveWav()
{
    const PreviewItem& item = m_items[m_current];
    const QFileInfo input(item.path.isEmpty() ? item.fileName : item.path);
    // Suggests a name beside the input. Just the last suffix is dropped, so “hall.v2.wav” becomes
    // “hall.v2 as sent.wav”.
    const QString suggested = input.dir().filePath(input.completeBaseName() + tr(" as sent.wav"));
    const QString path = QFileDialog::getSaveFileName(this, tr("Save the points as sent"), suggested, tr("WAV files (*.wav)"));
    if (path.isEmpty())
        return;
    if (const QString failed = saveWav(m_current, path); !failed.isEmpty())
        QMessageBox::warning(this, tr("Not saved"), failed);
}

QFormLayout* PreviewDialog::buildFacts(bool batch)
{
    m_facts = new QFormLayout;
    m_facts->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    // The row's label is translated whole: languages put their own space before the colon.
    auto addFact = [this](const char* objectName, const QString& title, const QString& label) {
        auto* value = new QLabel(this);
        value->setObjectName(QLatin1String(objectName));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setAccessibleName(title);
        m_facts->addRow(label, value);
        return value;
    };
    m_file = addFact("fileValue", tr("File"), tr("File:"));
    m_slot = addFact("slotValue", tr("Slot"), tr("Slot:"));
    // What the slot will show, beside the field (a batch edits its names in
    // the table and shows the selected line's label here).
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("labelValue"));
    m_label->setAccessibleName(tr("The slot will show"));
    if (!batch && !m_items.isEmpty()) {
        m_nameEdit = new QLineEdit(m_names[0], this);
        m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
        m_nameEdit->setAccessibleName(tr("Slot name"));
        m_nameEdit->setToolTip(tr("The unit keeps 10 characters of plain ASCII; beside the field is what the slot will show"));
        m_nameEdit->setMaximumWidth(m_nameEdit->fontMetrics().averageCharWidth() * 24);
        connect(m_nameEdit, &QLineEdit::textChanged, this, [this](const QString& text) { setName(0, text); });
        auto* row = new QHBoxLayout;
        row->addWidget(m_nameEdit);
        row->addWidget(new QLabel(tr("shown as"), this));
        row->addWidget(m_label, 1);
        auto* title = new QLabel(tr("&Name:"), this);
        title->setBuddy(m_nameEdit);
        m_facts->addRow(title, row);
    } else {
        m_facts->addRow(tr("Shown as:"), m_label);
    }
    m_format = addFact("formatValue", tr("Format"), tr("Format:"));
    m_used = addFact("usedValue", tr("Used"), tr("Used:"));
    m_energy = addFact("energyValue", tr("Energy kept"), tr("Energy kept:"));
    // How close the cut and the fit come to the whole file, side by side.
    m_matchCut = new QLabel(this);
    m_matchCut->setObjectName(QStringLiteral("matchCut"));
    m_matchFit = new QLabel(this);
    m_matchFit->setObjectName(QStringLiteral("matchFit"));
    const QString method = tr("Difference from the whole file's response (%1): lower is closer").arg(core::matchMethodText());
    for (QLabel* figures : {m_matchCut, m_matchFit}) {
        figures->setTextInteractionFlags(Qt::TextSelectableByMouse);
        figures->setToolTip(method);
    }
    m_matchCut->setAccessibleName(tr("Match of the cut"));
    m_matchFit->setAccessibleName(tr("Match of the fit"));
    m_fitBusy = new QProgressBar(this);
    m_fitBusy->setObjectName(QStringLiteral("fitBusy"));
    m_fitBusy->setAccessibleName(tr("Fitting the whole IR"));
    m_fitBusy->setRange(0, 0);  // busy: no end known
    m_fitBusy->setTextVisible(false);
    m_fitBusy->setMaximumWidth(fontMetrics().averageCharWidth() * 10);
    m_fitBusy->hide();
    // One line each, the fit's under the cut's, so the figures line up.
    auto* match = new QWidget(this);
    match->setObjectName(QStringLiteral("matchRow"));
    auto* lines = new QVBoxLayout(match);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    lines->addWidget(m_matchCut);
    auto* fitLine = new QHBoxLayout;
    fitLine->addWidget(m_matchFit);
    fitLine->addWidget(m_fitBusy);
    fitLine->addStretch();
    lines->addLayout(fitLine);
    m_matchNote = new QLabel(matchExplanation(), this);
    m_matchNote->setObjectName(QStringLiteral("matchNote"));
    m_matchNote->setWordWrap(true);
    lines->addWidget(m_matchNote);
    m_facts->addRow(tr("Match:"), match);
    m_size = addFact("sizeValue", tr("Size"), tr("Size:"));
    return m_facts;
}

QWidget* PreviewDialog::buildPlots()
{
    // One container for both plots, so showItem() can hide them together for an amplifier model.
    m_plots = new QWidget(this);
    auto* row = new QHBoxLayout(m_plots);
    row->setContentsMargins(0, 0, 0, 0);
    m_timePlot = new PlotWidget(m_plots);
    m_timePlot->setObjectName(QStringLiteral("timePlot"));
    m_timePlot->setAccessibleName(tr("The 512 points against time"));
    m_responsePlot = new PlotWidget(m_plots);
    m_responsePlot->setObjectName(QStringLiteral("responsePlot"));
    m_responsePlot->setAccessibleName(tr("Magnitude response against frequency"));
    row->addWidget(m_timePlot);
    row->addWidget(m_responsePlot);
    return m_plots;
}

QWidget* PreviewDialog::buildShaping()
{
    // Off by default, so the unit gets what the file holds.
    auto* shaping = new QWidget(this);
    auto* row = new QHBoxLayout(shaping);
    row->setContentsMargins(0, 0, 0, 0);
    m_fade = new QCheckBox(tr("&Fade out the end"), shaping);
    m_fade->setObjectName(QStringLiteral("fade"));
    m_fade->setToolTip(tr("A half-cosine over the last 64 points, so a cut IR does not end in a step"));
    m_level = new QComboBox(shaping);
    m_level->setObjectName(QStringLiteral("level"));
    m_level->setAccessibleName(tr("Level"));
    m_level->addItem(tr("As is"), int(LevelMode::AsIs));
    m_level->addItem(tr("Peak at −1 dBFS"), int(LevelMode::Peak));
    m_level->addItem(tr("Same energy as %1").arg(energyReference()), int(LevelMode::Energy));
    m_level->setItemData(2, tr("The energy of one full-scale point: 0 dB average gain, never clips"), Qt::ToolTipRole);
    m_level->addItem(tr("Same loudness (Drive at −18 LUFS)"), int(LevelMode::Loudness));
    m_level->setItemData(3, tr("Scaled so the Drive phrase through the points plays at −18 LUFS: slots loaded this way play "
                               "equally loud. A quiet IR is raised only as far as its points stay below full scale"),
                         Qt::ToolTipRole);
    auto* levelLabel = new QLabel(tr("&Level:"), shaping);
    levelLabel->setBuddy(m_level);
    // A stereo file's channel; hidden for files with one.
    m_channelRow = new QWidget(shaping);
    auto* channelRow = new QHBoxLayout(m_channelRow);
    channelRow->setContentsMargins(0, 0, 0, 0);
    m_channelBox = new QComboBox(m_channelRow);
    m_channelBox->setObjectName(QStringLiteral("channel"));
    m_channelBox->setAccessibleName(tr("Channel"));
    m_channelBox->addItems({tr("1"), tr("2"), tr("Both mixed")});
    m_channelBox->setItemData(2, tr("The mean of the two channels"), Qt::ToolTipRole);
    auto* channelLabel = new QLabel(tr("C&hannel:"), m_channelRow);
    channelLabel->setBuddy(m_channelBox);
    channelRow->addWidget(channelLabel);
    channelRow->addWidget(m_channelBox);
    channelRow->addSpacing(fontMetrics().averageCharWidth() * 3);
    connect(m_channelBox, &QComboBox::currentIndexChanged, this, &PreviewDialog::chooseChannel);
    row->addWidget(m_channelRow);
    row->addWidget(m_fade);
    row->addSpacing(fontMetrics().averageCharWidth() * 3);
    row->addWidget(levelLabel);
    row->addWidget(m_level);
    row->addSpacing(fontMetrics().averageCharWidth() * 3);
    // The one shaping remembered: a user who fits once likely fits every IR.
    m_fit = new QCheckBox(tr("Fit the &whole IR"), shaping);
    m_fit->setObjectName(QStringLiteral("fit"));
    m_fit->setToolTip(tr("Send the whole file, taken to minimum phase and fitted into the 512 points, "
                         "instead of its first 11.6 ms: closer in the low end. The points are held to the file's own peak, "
                         "so the fit never clips where the file does not; “Level” evens out the loudness"));
    m_fit->setChecked(QSettings().value(kFitKey, false).toBool());
    row->addWidget(m_fit);
    // A click ticks a box without taking the focus, so Space goes on playing;
    // Tab still reaches each box, and Space then ticks it.
    m_fade->setFocusPolicy(Qt::TabFocus);
    m_fit->setFocusPolicy(Qt::TabFocus);
    row->addStretch();
    shaping->setVisible(anyIr());
    connect(m_fade, &QCheckBox::toggled, this, &PreviewDialog::updatePlots);
    connect(m_level, &QComboBox::currentIndexChanged, this, &PreviewDialog::updatePlots);
    connect(m_fit, &QCheckBox::toggled, this, &PreviewDialog::fitToggled);
    return shaping;
}

QWidget* PreviewDialog::buildListen()
{
    m_listen = new ListenPanel(this);
    m_listen->setVisible(anyIr());
    return m_listen;
}

void PreviewDialog::listenToCurrent()
{
    if (!m_listen || m_current >= m_items.size() || m_items[m_current].kind != PreviewItem::Kind::Ir)
        return;
    const int shown = m_current;
    m_listen->setSource({view(shown).original, double(m_items[shown].sampleRate), [this, shown] { return pointsToSend(shown); },
                         m_items[shown].slotNow, m_items[shown].slot});
}

void PreviewDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_listen && m_listen->isPlaying()) {
        m_listen->stop();
        return;
    }
    QDialog::keyPressEvent(event);
}

QDialogButtonBox* PreviewDialog::buildButtons()
{
    auto* buttons = new QDialogButtonBox(this);
    m_saveWav = buttons->addButton(tr("Save as WAV\u2026"), QDialogButtonBox::ActionRole);
    m_saveWav->setObjectName(QStringLiteral("saveWav"));
    m_saveWav->setToolTip(tr("Write the 512 points exactly as they would be sent, as a 24-bit WAV file at 44100 Hz"));
    // Push buttons in a dialog are auto-default unless told otherwise, and a focused one would
    // then take the Return key from Load.
    m_saveWav->setAutoDefault(false);
    connect(m_saveWav, &QPushButton::clicked, this, &PreviewDialog::askAndSaveWav);
    m_load = buttons->addButton(tr("Load"), QDialogButtonBox::AcceptRole);
    m_load->setObjectName(QStringLiteral("load"));
    m_load->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    // Accepting ends up in done(), which may still turn it down while fits are being made.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

PreviewDialog::~PreviewDialog()
{
    // A name editor still open commits when the children go, after the
    // buttons it would update are gone.
    if (m_table)
        m_table->disconnect(this);
    // Waits for a deliver() in progress, and after it none can reach the pane. This repeats what
    // done() does, for a pane destroyed without being closed that way; doing it twice changes
    // nothing.
    const std::lock_guard guard(m_work->lock);
    m_work->cancel = true;
    m_work->pane = nullptr;
}

QTableWidget* PreviewDialog::buildTable()
{
    m_table = new QTableWidget(int(m_items.size()), ColumnCount, this);
    m_table->setObjectName(QStringLiteral("items"));
    m_table->setAccessibleName(tr("Files to load"));
    m_table->setHorizontalHeaderLabels({tr("File"), tr("Slot"), tr("Name"), tr("Energy kept")});
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::SelectedClicked | QAbstractItemView::AnyKeyPressed);
    m_table->setItemDelegateForColumn(NameColumn, new NameDelegate(m_table));
    for (int row = 0; row < m_items.size(); ++row) {
        const PreviewItem& item = m_items[row];
        const bool ir = item.kind == PreviewItem::Kind::Ir;
        // Cells made here lack the editable flag, which leaves the name column as the one that
        // opens an editor.
        auto fixed = [](const QString& text) {
            auto* cell = new QTableWidgetItem(text);
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            return cell;
        };
        m_table->setItem(row, FileColumn, fixed(item.fileName));
        m_table->setItem(row, SlotColumn, fixed(slotText(item)));
        auto* name = new QTableWidgetItem(m_names[row]);
        name->setData(kUpperCaseRole, ir);
        name->setData(kTypedRole, m_names[row]);
        name->setToolTip(tr("Double-click to change the name"));
        m_table->setItem(row, NameColumn, name);
        auto* energy = fixed(QString());
        energy->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The cell has to be in the table before showEnergyCell() runs, because that method
        // fetches it and writes to it without a null check.
        m_table->setItem(row, EnergyColumn, energy);
        showEnergyCell(row);
    }
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Tall enough for a few lines; more scroll.
    const int rows = std::min(int(m_items.size()), 5);
    // Header, visible rows and the frame's top and bottom edge: 3 files give room for 3 rows, and
    // 12 files give room for 5. The row size comes from the vertical header, which still knows it
    // while hidden.
    m_table->setFixedHeight(m_table->horizontalHeader()->sizeHint().height()
                            + rows * m_table->verticalHeader()->defaultSectionSize() + 2 * m_table->frameWidth());

    // Both connections come after the cells are filled, so filling them does not call back into
    // showItem() or setName() while the pane is half built.
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0)
            showItem(row);
    });
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // The table emits this for the energy cells too, whenever showEnergyCell() writes one;
        // without the test their text would become a name.
        if (item->column() == NameColumn)
            setName(item->row(), item->text());
    });
    return m_table;
}

void PreviewDialog::showItem(int i)
{
    if (i < 0 || i >= m_items.size())
        return;
    m_current = i;
    const PreviewItem& item = m_items[i];
    const Analysis& a = m_analysis[i];
    const bool ir = item.kind == PreviewItem::Kind::Ir;

    m_file->setText(item.fileName);
    m_slot->setText(slotText(item));
    showLabel();
    const PreviewChannel chosen = view(i);
    if (ir) {
        const QString analysed = analysedText(item.lengthMs, m_analysis[i].analysedMs);
        m_format->setText(analysed.isEmpty() ? formatText(item) : tr("%1 (%2)").arg(formatText(item), analysed));
        m_levelNote->setText(levelNoteText(item.sampleRate));
        const QSignalBlocker quiet(m_channelBox);  // showing the choice is not making one
        m_channelBox->setCurrentIndex(m_channel[i]);
    } else {
        m_size->setText(tr("%1 bytes").arg(QLocale().toString(item.fileSize)));
        m_clip->hide();
        m_quiet->hide();
        m_onset->hide();
    }
    m_facts->setRowVisible(m_format, ir);
    m_facts->setRowVisible(m_used, ir);
    m_facts->setRowVisible(m_energy, ir);
    m_facts->setRowVisible(m_matchCut->parentWidget(), ir && a.hasOriginal);
    m_facts->setRowVisible(m_size, !ir);
    m_levelNote->setVisible(ir && item.sampleRate > 0 && item.sampleRate != kIrRate);
    m_channelRow->setVisible(ir && item.otherChannels.size() == 2);
    m_saveWav->setVisible(ir);
    m_plots->setVisible(ir);
    if (m_listen)
        m_listen->setVisible(ir);
    listenToCurrent();
    askForWork();
    updatePlots();
}

void PreviewDialog::updatePlots()
{
    if (m_current >= m_items.size() || m_items[m_current].kind != PreviewItem::Kind::Ir)
        return;
    const PreviewItem& item = m_items[m_current];
    const Analysis& a = m_analysis[m_current];
    const PreviewChannel chosen = view(m_current);
    const bool fitted = fit() && a.hasOriginal;
    m_used->setText(fitted ? fittedSummary(item.lengthMs, a.analysedMs, chosen.channelText) : chosen.conversionSummary);
    // A fit keeps the tone of a long IR, not its energy in time.
    const QString keeps = fitted ? fitKeepsText(item.lengthMs, a.analysedMs) : QString();
    m_energy->setText(!a.hasOriginal    ? tr("not known: no samples of the file given")
                      : !keeps.isEmpty() ? tr("the fit %1").arg(keeps)
                                         : energyText(a.energyKept));
    // Silence before the onset is the cut's: a fit starts with the sound.
    const QString late = a.hasOriginal && !fitted && chosen.refusal.isEmpty() ? lateOnsetWarning(a.onsetMs, FitAdvice::Pane) : QString();
    m_onset->setText(late);
    m_onset->setVisible(!late.isEmpty());
    // Clipping is the points' own, before level: the file's, or the fit's.
    const int clipped = core::clippedPointCount(basePoints(m_current));
    m_clip->setText(clipText(clipped, chosen.outOfRangeSamples));
    m_clip->setVisible(chosen.refusal.isEmpty() && (clipped > 0 || chosen.outOfRangeSamples > 0));
    const bool waiting = fitted && fittable(m_current) && !derived(m_current, m_channel[m_current]).fitted;
    m_saveWav->setEnabled(chosen.refusal.isEmpty() && !waiting);

    const core::IrPoints points = pointsToSend(m_current);
    const std::vector<float> sent = core::pointsToFloats(points);
    const QString quiet = chosen.refusal.isEmpty() ? quietText(points) : QString();
    m_quiet->setText(quiet);
    m_quiet->setVisible(!quiet.isEmpty());
    showMatch();

    const QString originalLabel = tr("Original (%1 Hz)").arg(item.sampleRate);
    const QString wholeLabel = tr("Whole file");
    const QString sentLabel = tr("Sent (44100 Hz)");

    PlotWidget::Curve originalTime{originalLabel, {}, kOriginalColor};
    PlotWidget::Curve sentTime{sentLabel, {}, kSentColor};
    double peak = 0;
    for (std::size_t n = 0; n < a.head.size(); ++n) {
        originalTime.points.append({1000.0 * double(n) / item.sampleRate, a.head[n]});
        peak = std::max(peak, double(std::abs(a.head[n])));
    }
    for (std::size_t n = 0; n < sent.size(); ++n) {
        sentTime.points.append({1000.0 * double(n) / core::kUnitRate, sent[n]});
        peak = std::max(peak, double(std::abs(sent[n])));
    }
    m_timePlot->setAxes(PlotWidget::timeAxisMs(kUnitSpanMs), PlotWidget::amplitudeAxis(peak));
    m_timePlot->setCurves(a.hasOriginal ? QList{originalTime, sentTime} : QList{sentTime});

    // Both responses smoothed as the match figures read them, so the plot
    // shows what the figures measure.
    const std::vector<double> sentResponse = core::smoothedResponseDb(std::vector<double>(sent.begin(), sent.end()), m_frequencies);
    const std::vector<double>& wholeResponse = derived(m_current, m_channel[m_current]).wholeResponse;
    PlotWidget::Curve wholeFreq{wholeLabel, {}, kOriginalColor};
    PlotWidget::Curve sentFreq{sentLabel, {}, kSentColor};
    for (std::size_t k = 0; k < m_frequencies.size(); ++k) {
        if (k < wholeResponse.size())
            wholeFreq.points.append({m_frequencies[k], wholeResponse[k]});
        sentFreq.points.append({m_frequencies[k], sentResponse[k]});
    }
    m_responsePlot->setAxes(PlotWidget::frequencyAxisHz(), PlotWidget::levelAxisDb(highestFinite(wholeResponse, sentResponse)));
    m_responsePlot->setCurves(wholeResponse.empty() ? QList{sentFreq} : QList{wholeFreq, sentFreq});
    // What B plays follows the points shown.
    if (m_listen)
        m_listen->pointsChanged();
}

// Writes the two match lines. The cut and the fit are both measured whatever the Fit box says, so
// the user can compare them before choosing.
void PreviewDialog::showMatch()
{
    const Derived& d = derived(m_current, m_channel[m_current]);
    const bool known = d.whole && !d.whole->empty();
    // Applies the current fade and level before measuring, so the figures follow those controls.
    // It reads d.reference, and is called just when the whole file's data is in.
    auto figuresOf = [&](const core::IrPoints& points) {
        return core::matchBandsText(core::matchFigures(toDoubles(core::shapePoints(points, fade(), level())), d.reference));
    };
    // Binding the reference to a member of the returned value keeps that whole copy alive until
    // the method ends.
    const core::IrPoints& cut = view(m_current).points;
    m_matchCut->setText(tr("Cut at %1 ms: %2").arg(decimalText(kUnitSpanMs, 1), known ? figuresOf(cut) : tr("working it out\u2026")));
    // `fitted` is an optional inside an optional: the outer one is unset while the task runs, set
    // with an empty inner one when no fit could be made, and set with points on success. The tests
    // below take these in that order, which keeps the double dereference in the last branch valid.
    QString fitText;
    if (!fittable(m_current))
        fitText = tr("not possible for this channel");
    else if (!d.fitted)
        fitText = tr("working it out\u2026");
    else if (!*d.fitted)
        fitText = tr("the whole file could not be converted to 44100 Hz");
    else
        fitText = known ? figuresOf(**d.fitted) : tr("working it out\u2026");
    m_matchFit->setText(tr("Fitted: %1").arg(fitText));
    m_fitBusy->setVisible(fittable(m_current) && !d.fitted);
    // The figures of what will be sent stand out.
    QFont chosen = m_matchCut->font();
    chosen.setBold(true);
    QFont other = chosen;
    other.setBold(false);
    m_matchCut->setFont(fit() ? other : chosen);
    m_matchFit->setFont(fit() ? chosen : other);
}

void PreviewDialog::showEnergyCell(int i)
{
    const Analysis& a = m_analysis[i];
    // A fit of a long IR keeps its tone, not a share of its energy.
    const bool keepsTone = fit() && fittable(i) && m_items[i].lengthMs > kUnitSpanMs;
    const QString text = !a.hasOriginal ? QStringLiteral("\u2014")
                         : keepsTone    ? tr("tone only (fitted)")
                                        : percentText(a.energyKept);
    m_table->item(i, EnergyColumn)->setText(text);
}

// Tells whether a fit can be asked for: an IR with a known rate, with samples for the chosen
// channel and no refusal of it. Items that fail this are skipped by the waiting checks, so they do
// not hold Load back for ever.
bool PreviewDialog::fittable(int i) const
{
    const PreviewItem& item = m_items[i];
    if (item.kind != PreviewItem::Kind::Ir || item.sampleRate == 0)
        return false;
    // Read in place: view() copies the samples.
    const int choice = m_channel.value(i);
    if (choice > 0 && choice <= item.otherChannels.size()) {
        const PreviewChannel& other = item.otherChannels[choice - 1];
        return !other.original.empty() && other.refusal.isEmpty();
    }
    return !item.original.empty();
}

// Starts what is still missing. The item on show gets its whole-file response and its fit even
// with the box off, for the match lines; the other items get their fit once the box is on.
// Repeated calls are cheap, as a task already asked for is not started again.
void PreviewDialog::askForWork()
{
    if (m_current < m_items.size() && fittable(m_current)) {
        askForWhole(m_current, m_channel[m_current]);
        askForFit(m_current, m_channel[m_current]);
    }
    if (fit())
        for (int i = 0; i < m_items.size(); ++i)
            if (fittable(i))
                askForFit(i, m_channel[i]);
}

void PreviewDialog::askForWhole(int i, int choice)
{
    Derived& d = derived(i, choice);
    if (d.wholeAsked)
        return;
    // Set on the main thread before the task starts, so a second call made while it runs returns
    // early.
    d.wholeAsked = true;
    // The task gets copies of what it needs and a share of m_work, and touches no member of the
    // pane, which may be gone before the task ends.
    QThreadPool::globalInstance()->start([work = m_work, samples = view(i).original, rate = double(m_items[i].sampleRate),
                                          frequencies = m_frequencies, i, choice] {
        if (work->cancel)
            return;
        // Held by shared pointers because std::function needs a callable that can be copied. The
        // large vectors are then moved out once in the queued call, not copied along with it.
        auto whole = std::make_shared<std::vector<double>>(core::resampleWhole(samples, rate));
        auto response = std::make_shared<std::vector<double>>();
        auto reference = std::make_shared<core::MatchReference>();
        if (!whole->empty()) {
            *response = core::smoothedResponseDb(*whole, frequencies);
            *reference = core::matchReference(*whole);
        }
        work->deliver([i, choice, whole, response, reference](PreviewDialog* pane) {
            pane->takeWhole(i, choice, std::move(*whole), std::move(*response), std::move(*reference));
        });
    });
}

void PreviewDialog::askForFit(int i, int choice)
{
    Derived& d = derived(i, choice);
    if (d.fitAsked)
        return;
    d.fitAsked = true;
    Work::queueFit(m_work, [work = m_work, samples = view(i).original, rate = double(m_items[i].sampleRate), i, choice] {
        if (work->cancel)
            return;
        const std::optional<core::IrPoints> fitted = core::fittedPoints(samples, rate, &work->cancel);
        work->deliver([i, choice, fitted](PreviewDialog* pane) { pane->takeFit(i, choice, fitted); });
    });
}

void PreviewDialog::takeWhole(int i, int choice, std::vector<double> whole, std::vector<double> response,
                              core::MatchReference reference)
{
    if (m_work->cancel)  // came in after the pane was done
        return;
    Derived& d = derived(i, choice);
    d.whole = std::move(whole);
    d.wholeResponse = std::move(response);
    d.reference = std::move(reference);
    // A result for another item or channel is stored without a redraw; it is picked up when that
    // item and channel are shown.
    if (i == m_current && choice == m_channel[m_current])
        updatePlots();
    emit workArrived();
}

void PreviewDialog::takeFit(int i, int choice, std::optional<core::IrPoints> fitted)
{
    if (m_work->cancel)  // came in after the pane was done
        return;
    // Assigning sets the outer optional even if `fitted` itself is empty, which is how a failed
    // fit is told from one still running.
    derived(i, choice).fitted = fitted;
    if (i == m_current && choice == m_channel[m_current])
        updatePlots();
    // Called for items not on show as well, because Load waits for the fits of the whole list.
    updateLoadButton();
    emit workArrived();
}

// Stores the choice at once, so it is remembered even if the pane is cancelled. The tasks are
// asked for before Load is judged, and Load goes off if any of those fits is still to come.
void PreviewDialog::fitToggled(bool on)
{
    QSettings().setValue(kFitKey, on);
    for (int i = 0; m_table && i < m_items.size(); ++i)
        showEnergyCell(i);
    askForWork();
    updatePlots();
    updateLoadButton();
}

// A fit that failed counts as ready here, since nothing more will arrive for it;
// updateLoadButton() reports that case as a problem of its own.
bool PreviewDialog::fitsReady() const
{
    if (!fit())
        return true;
    for (int i = 0; i < m_items.size(); ++i)
        if (fittable(i) && !derived(i, m_channel[i]).fitted)
            return false;
    return true;
}

void PreviewDialog::done(int result)
{
    // Load waits for the fits; a Return pressed before them does nothing.
    if (result == QDialog::Accepted && !fitsReady())
        return;
    {
        const std::lock_guard guard(m_work->lock);
        m_work->cancel = true;
        m_work->pane = nullptr;
    }
    if (m_listen)
        m_listen->stop();
    QDialog::done(result);
}

// Takes the text from the edit field or a table cell. The shortened form goes to m_names, and the
// field itself is not rewritten, so typing is not disturbed.
void PreviewDialog::setName(int i, const QString& name)
{
    if (i < 0 || i >= m_names.size())
        return;
    // What is kept is what the unit will get.
    m_names[i] = brindle::files::shortName(name, m_items[i].kind == PreviewItem::Kind::Ir);
    if (i == m_current)
        showLabel();
    updateLoadButton();
}

QString PreviewDialog::labelFor(int i, const QString& name) const
{
    return name.isEmpty() ? QStringLiteral("\u2014") : SlotNames::slotLabel(m_items[i].slot, name);
}

void PreviewDialog::showLabel()
{
    if (m_current < m_names.size())
        m_label->setText(labelFor(m_current, m_names[m_current]));
}

// Collects the reasons against loading, shows them together and sets the Load button from them. It
// has to be called after any change to a name, a channel, the Fit box or a finished fit.
void PreviewDialog::updateLoadButton()
{
    // Each name that is empty under the rules is named, with what to do.
    QStringList problems;
    for (int i = 0; i < m_names.size(); ++i) {
        if (!m_names[i].isEmpty())
            continue;
        problems << (m_items.size() == 1
                         ? tr("The name is empty: type at least one character that is not a space.")
                         : tr("The name of “%1” is empty: type at least one character that is not a space.")
                               .arg(m_items[i].fileName));
    }
    // A channel choice that cannot be sent (a silent channel) holds Load back too.
    for (int i = 0; i < m_items.size(); ++i) {
        const QString refusal = view(i).refusal;
        if (refusal.isEmpty())
            continue;
        problems << (m_items.size() == 1 ? tr("The channel chosen cannot be sent: %1").arg(refusal)
                                         : tr("The channel chosen for “%1” cannot be sent: %2").arg(m_items[i].fileName, refusal));
    }
    // A fit that could not be made holds Load back while "Fit" is on.
    if (fit())
        for (int i = 0; i < m_items.size(); ++i) {
            // Skips items that cannot be fitted, are still waiting or have their points. What is
            // left is a fit that came back empty.
            if (!fittable(i) || !derived(i, m_channel[i]).fitted || *derived(i, m_channel[i]).fitted)
                continue;
            problems << (m_items.size() == 1 ? tr("The whole file could not be converted to 44100 Hz for the fit.")
                                             : tr("The whole of “%1” could not be converted to 44100 Hz for the fit.").arg(m_items[i].fileName));
        }
    m_nameProblem->setText(problems.join(QLatin1Char('\n')));
    m_nameProblem->setVisible(!problems.isEmpty());
    // Load waits for the fits while "Fit" is on, with the busy bar showing why.
    m_load->setEnabled(problems.isEmpty() && !m_items.isEmpty() && fitsReady());
}

bool PreviewDialog::anyIr() const
{
    return std::any_of(m_items.begin(), m_items.end(),
                       [](const PreviewItem& item) { return item.kind == PreviewItem::Kind::Ir; });
}

// The points exactly as they would go out. Fade and level are applied to an IR; an amplifier
// model's points are returned as they are, and an index out of range gives an empty result.
core::IrPoints PreviewDialog::pointsToSend(int i) const
{
    if (i < 0 || i >= m_items.size())
        return {};
    const PreviewItem& item = m_items[i];
    if (item.kind != PreviewItem::Kind::Ir)
        return item.points;
    return core::shapePoints(basePoints(i), fade(), level());
}

// The points before fade and level: the fit when it is wanted and there, otherwise the cut. A fit
// still on its way silently gives the cut, so code that must not take it has to check first, as
// saveWav() and done() do.
core::IrPoints PreviewDialog::basePoints(int i) const
{
    if (fit() && fittable(i)) {
        const Derived& d = derived(i, m_channel[i]);
        if (d.fitted && *d.fitted)
            return **d.fitted;
    }
    return view(i).points;
}

bool PreviewDialog::fit() const
{
    // The null test matters while the pane is being built: buildTable() gets here through
    // showEnergyCell() before buildShaping() has made the box.
    return m_fit && m_fit->isChecked();
}

bool PreviewDialog::fade() const
{
    // Has no null test, unlike fit(), so it may be called only once buildShaping() has run; the
    // same holds for level().
    return m_fade->isChecked();
}

LevelMode PreviewDialog::level() const
{
    return LevelMode(m_level->currentData().toInt());
}

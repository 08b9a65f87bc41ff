// The confirmation shown after files are read and before the first frame
// goes out: for each file, what the unit will receive and under which name.
//
// An IR shows the file's facts, what is taken from it, the 512 points
// against time (overlaid on the file's own first 11.6 ms) and their
// 1/6-octave smoothed response against log frequency (overlaid on the whole
// file's, at 44100 Hz), how close the cut and the fit come to the whole file,
// the share of the file's energy kept, and a warning when the points clip. A model file shows its size. Both
// show the slot with its current label and the name field: any text may be
// typed, and beside it the pane shows the label the table will show, made by
// the slot-name rules (a name that is empty under them cannot be sent, and
// the pane says why). Two shapings for the IRs, off by default: "Fade out the end"
// and "Level"; a third, "Fit the whole IR", remembered once chosen, sends the
// whole file fitted into the 512 points. Several files show one line each,
// and the details of the selected line.
//
// The whole file's response and the fit are worked out in the background
// (the global thread pool, one fit at a time per pane): the pane shows the
// cut at once and the fit when it is ready, with a busy bar; Load waits for
// the fits it needs. Closing the pane stops the work. The samples given are
// the reader's (the first 10 s of a longer file), which bounds both.
//
// Use: fill one PreviewItem per file, open() the dialog (window-modal), and
// on accepted() read names() and pointsToSend(i). Rejected (Cancel, Escape,
// closing): nothing is to be sent.
//
// Children that tests find by object name: "items" (the table, batch only),
// "nameEdit" (single file only), "labelValue" (the label the slot will
// show), "nameProblem" (why a name cannot be sent), "fileValue", "slotValue", "formatValue",
// "usedValue", "sizeValue", "energyValue", "clipWarning", "quietWarning",
// "levelNote", "onsetWarning", "channel", "fade", "level", "fit", "matchCut",
// "matchFit", "matchNote",
// "fitBusy", "timePlot", "responsePlot", "saveWav", "load", "cancel", and
// those of the Listen group (ListenPanel.h).
//
// A stereo IR offers its channel ("1", "2", "Both mixed"): what is shown,
// the energy kept and what is sent follow the choice; a choice that cannot be
// sent (a silent channel) is said under the name and holds Load back. "Save as WAV…" writes
// the item's points exactly as they would be sent.
//
// Threads: main thread only; the background tasks hand their results over
// through queued calls.
#pragma once

#include "IrAnalysis.h"
#include "IrFit.h"
#include "QZIRFile.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class PlotWidget;
class ListenPanel;

using brindle::core::LevelMode;

// What one channel choice of a stereo IR gives.
struct PreviewChannel {
    QString refusal;            // why this choice cannot be sent ("This file is silent."); empty when it can
    QString conversionSummary;
    std::vector<float> original;
    brindle::core::IrPoints points{};
    std::uint32_t outOfRangeSamples = 0;
    QString channelText{};      // "channel 2 of 2"
};

struct PreviewItem {
    enum class Kind { Ir, Amp } kind = Kind::Ir;
    QString fileName;   // the file's name as shown
    int slot = 0;       // 27..36 or 56..65
    QString slotLabel;  // the slot's current label, e.g. "28.CLEAN"
    QString name;       // the name the reader made; the starting point of the edit
    QString path;       // the file itself, which Save as WAV never overwrites
    // IR only
    std::uint32_t sampleRate = 0;
    int bitsPerSample = 0;
    int channels = 0;
    double lengthMs = 0;
    QString conversionSummary;  // e.g. "first 11.6 ms of channel 1 of 2, 48000 Hz converted to 44100 Hz"
    QString channelText;        // "channel 1 of 2"
    // The file's first channel at its own rate, floats in [-1, 1). Empty (an
    // internal IR file): no original curve, energy kept not known.
    std::vector<float> original;
    brindle::core::IrPoints points{};  // what the unit gets with no shaping
    // Float samples beyond full scale or not a number, which clip even where
    // the converted points do not show it.
    std::uint32_t outOfRangeSamples = 0;
    // A stereo file's channel 2 and the mix of both, in that order; empty
    // when there is no choice (the fields above are channel 1).
    QList<PreviewChannel> otherChannels;
    // IR only: what the slot holds now, when this computer's record knows it
    // (the pane's Listen group compares the candidate with it).
    std::optional<brindle::core::IrPoints> slotNow;
    // Model file only
    qint64 fileSize = 0;
};

class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    // The names start from each item's name under the slot-name rules.
    // `items` must not be empty.
    PreviewDialog(QList<PreviewItem> items, QWidget* parent);
    ~PreviewDialog() override;

    int count() const { return int(m_items.size()); }
    // What the unit will get, one per item: the names as typed under the
    // slot-name rules (an empty one cannot be sent; Load is off then).
    QStringList names() const { return m_names; }
    // What item i's slot receives: its points after fade and level. A
    // model item's points field is returned as it stands (models are not shaped).
    brindle::core::IrPoints pointsToSend(int i) const;
    bool fade() const;
    LevelMode level() const;
    bool fit() const;
    // False while a fit that Load needs is still being worked out.
    bool fitsReady() const;
    // The channel chosen for item i (First when it has no choice).
    QZIRFile::Channel channel(int i) const;
    void setChannel(int i, QZIRFile::Channel channel);

    // Writes item i's points as they would be sent to `path` as a WAV file.
    // Empty on success, else why not, as a sentence (the item's own file is
    // never overwritten).
    QString saveWav(int i, const QString& path) const;

    // What the level choice "energy" matches, as the pane says it.
    static QString energyReference();

    // Stops the background work and the sound: nothing they make is needed any more.
    void done(int result) override;

protected:
    // Escape stops the sound first, while it plays; then it closes the pane.
    void keyPressEvent(QKeyEvent* event) override;

signals:
    // A background result has been taken in (tests wait for it).
    void workArrived();

private:
    struct Work;  // what the background tasks share with the pane
    // What the background works out for one channel choice of one item.
    struct Derived {
        bool wholeAsked = false;
        bool fitAsked = false;
        std::optional<std::vector<double>> whole;  // the whole channel at 44100 Hz; empty: not convertible
        std::vector<double> wholeResponse;         // its smoothed response at m_frequencies
        brindle::core::MatchReference reference;   // its side of the match figures
        std::optional<std::optional<brindle::core::IrPoints>> fitted;  // set once done; inner empty: failed
    };

    struct Analysis {
        bool hasOriginal = false;  // an IR with samples at a known rate
        double energyKept = 100;   // percent
        int clipped = 0;          // points at full scale
        double onsetMs = 0;       // when the original's sound starts
        double analysedMs = 0;    // the length of the original given (the first 10 s at most)
        std::vector<float> head;  // the original's first 11.6 ms
    };

    void analyse();
    Derived& derived(int i, int choice) { return m_derived[std::size_t(i)][std::size_t(choice)]; }
    const Derived& derived(int i, int choice) const { return m_derived[std::size_t(i)][std::size_t(choice)]; }
    // Whether item i can be fitted (an IR with samples whose chosen channel can be sent).
    bool fittable(int i) const;
    // Starts what the pane needs and has not asked for: the shown item's
    // whole response and fit, and every item's fit while "Fit" is on.
    void askForWork();
    void askForWhole(int i, int choice);
    void askForFit(int i, int choice);
    void takeWhole(int i, int choice, std::vector<double> whole, std::vector<double> response,
                   brindle::core::MatchReference reference);
    void takeFit(int i, int choice, std::optional<brindle::core::IrPoints> fitted);
    void fitToggled(bool on);
    // Item i's points before fade and level: the fit's when chosen and ready.
    brindle::core::IrPoints basePoints(int i) const;
    void showMatch();
    // The batch table's "Energy kept" cell of item i, for its channel and the fit.
    void showEnergyCell(int i);
    Analysis analysisOf(const PreviewItem& item, int choice) const;
    // Item i's channel 1 or its chosen other channel.
    PreviewChannel view(int i) const;
    void chooseChannel(int choice);
    void askAndSaveWav();
    QTableWidget* buildTable();
    QFormLayout* buildFacts(bool batch);
    QWidget* buildPlots();
    QWidget* buildShaping();
    // The Listen group, and what it plays for the item shown.
    QWidget* buildListen();
    void listenToCurrent();
    QDialogButtonBox* buildButtons();
    void showItem(int i);
    void updatePlots();
    void setName(int i, const QString& name);
    void updateLoadButton();
    void showLabel();
    // The label item i's slot will show with `name`, as the tables show it.
    QString labelFor(int i, const QString& name) const;
    bool anyIr() const;

    QList<PreviewItem> m_items;
    QList<Analysis> m_analysis;   // of each item's chosen channel
    QList<int> m_channel;         // 0 channel 1, 1 channel 2, 2 both mixed
    std::vector<std::array<Derived, 3>> m_derived;  // per item, per channel choice
    std::shared_ptr<Work> m_work;
    QStringList m_names;
    std::vector<double> m_frequencies;  // where responses are evaluated
    int m_current = 0;

    QTableWidget* m_table = nullptr;
    QFormLayout* m_facts = nullptr;
    QLabel* m_file = nullptr;
    QLabel* m_slot = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QLabel* m_label = nullptr;
    QLabel* m_nameProblem = nullptr;
    QLabel* m_format = nullptr;
    QLabel* m_used = nullptr;
    QLabel* m_size = nullptr;
    QLabel* m_energy = nullptr;
    QLabel* m_clip = nullptr;
    QLabel* m_quiet = nullptr;
    QLabel* m_levelNote = nullptr;
    QLabel* m_onset = nullptr;
    QLabel* m_matchNote = nullptr;
    QWidget* m_channelRow = nullptr;
    QComboBox* m_channelBox = nullptr;
    QPushButton* m_saveWav = nullptr;
    QWidget* m_plots = nullptr;
    PlotWidget* m_timePlot = nullptr;
    PlotWidget* m_responsePlot = nullptr;
    QCheckBox* m_fade = nullptr;
    QComboBox* m_level = nullptr;
    QCheckBox* m_fit = nullptr;
    QLabel* m_matchCut = nullptr;
    QLabel* m_matchFit = nullptr;
    QProgressBar* m_fitBusy = nullptr;
    QPushButton* m_load = nullptr;
    ListenPanel* m_listen = nullptr;
};

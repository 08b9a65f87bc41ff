// The preview pane's Listen group: Play (Space) loops a guitar phrase
// through the IR until Space again, Escape or the pane closes; "Whole file"
// (A) and "What the unit plays" (B) switch between the phrase through the
// whole file and through the 512 points as shaped, both matched in loudness,
// with the difference said ("the 512 points play 1.8 LU quieter; matched for
// listening"). A change of the points while B plays is heard at once. The
// phrase ("Clean", "Drive", "Your own recording…") is remembered.
//
// The sound output starts on the first Play only. Without one, Play is
// disabled with the reason in its tooltip and on the group's status line
// ("No sound output: …").
//
// A slot whose content this computer's record knows adds a third choice,
// "C: Slot 31 now" (key C): the candidate against what it would replace.
//
// Children that tests find by object name: "play", "phrase", "listenWhole",
// "listenPoints", "listenSlotNow", "listenDifference", "listenStatus".
//
// Threads: main thread; the renders run on the global thread pool and come
// back through queued calls.
#pragma once

#include "IrAnalysis.h"
#include "LoopMixer.h"

#include <QGroupBox>
#include <QString>

#include <functional>
#include <optional>
#include <memory>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;

namespace brindle::core {
class Player;
}

class ListenPanel : public QGroupBox {
    Q_OBJECT
public:
    // What is played through: the file's chosen channel at its own rate
    // (empty for an internal IR file) and the points as they would be sent.
    struct Source {
        std::vector<float> original;
        double rate = 0;
        std::function<brindle::core::IrPoints()> points;
        std::optional<brindle::core::IrPoints> slotNow;  // what the slot holds now, when known
        int slot = 0;
    };

    // The phrase chosen (remembered across panes and by the main window) at
    // 44100 Hz; empty with `error` set when one's own recording cannot be read.
    static std::vector<float> chosenPhrase(QString& error);

    explicit ListenPanel(QWidget* parent);
    ~ListenPanel() override;

    // Another file or channel: what plays follows it at once.
    void setSource(Source source);
    // The points changed (fade, level, fit): heard at once while B plays.
    void pointsChanged();

    bool isPlaying() const { return m_playing; }
    void togglePlay();
    void stop();
    // Chooses A (whole file), B (what the unit plays) or C (the slot now).
    enum class Side { Whole, Points, SlotNow };
    void choose(Side side);
    Side chosen() const;

signals:
    // A render has been taken in, or playing started or stopped (tests wait for it).
    void listenChanged();

private:
    struct Renders;
    void buildPhraseChoice();
    void phraseChosen(int index);
    // The phrase's samples at 44100 Hz; empty (with the reason on the status
    // line) when a recording cannot be read.
    std::vector<float> phraseSamples();
    // Renders what is needed (both sides, or the points' side only) in the
    // background and plays it when it comes back.
    void render(bool pointsOnly);
    void forgetRenders();
    void takeRenders(int generation, int wholeGeneration, std::shared_ptr<const Renders> renders);
    void playChosen();
    void noSoundOutput(const QString& reason);
    void say(const QString& text);
    brindle::core::Player& player();

    Source m_source;
    std::shared_ptr<const std::vector<float>> m_phrase;     // the input, made once per choice
    std::shared_ptr<const std::vector<double>> m_wholeIr;   // the source's whole file at 44100 Hz
    brindle::core::Sound m_whole;   // the phrase through the whole file, matched
    brindle::core::Sound m_points;  // through the points, matched
    brindle::core::Sound m_slotNow; // through what the slot holds now, matched
    double m_wholeLufs = 0;
    double m_pointsLufs = 0;
    int m_generation = 0;       // renders asked for
    int m_wholeGeneration = 0;  // of them, those with the whole file's side
    bool m_playing = false;
    int m_lastPhrase = 0;
    std::unique_ptr<brindle::core::Player> m_player;

    QPushButton* m_play = nullptr;
    QComboBox* m_phraseBox = nullptr;
    QPushButton* m_wholeButton = nullptr;
    QPushButton* m_pointsButton = nullptr;
    QPushButton* m_slotNowButton = nullptr;
    QButtonGroup* m_sides = nullptr;
    QLabel* m_difference = nullptr;
    QLabel* m_status = nullptr;
};

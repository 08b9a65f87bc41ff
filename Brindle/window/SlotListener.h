// Space on a row of the IR table whose content this computer's record knows:
// plays what the slot holds now (its 512 words) through the phrase the pane
// last chose, looped, matched in loudness; Space again stops it. A row whose
// content is not known says so on the IR status line.
//
// The sound output starts on the first Space only.
//
// Threads: main thread only.
#pragma once

#include <QObject>

#include <memory>

class BrindleAppDelegate;

namespace brindle::core {
class Player;
}

class SlotListener : public QObject {
    Q_OBJECT
public:
    explicit SlotListener(BrindleAppDelegate& app);
    ~SlotListener() override;

    // Plays IR row `row`'s content, or stops when something plays.
    void toggle(int row);
    bool isPlaying() const { return m_row >= 0; }

private:
    BrindleAppDelegate& m_app;
    std::unique_ptr<brindle::core::Player> m_player;
    int m_row = -1;  // the row playing
};

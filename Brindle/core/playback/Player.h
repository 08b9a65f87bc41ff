// The sound output: plays what LoopMixer makes through the desktop's sound
// server with RtAudio (PulseAudio, which PipeWire also serves, or JACK), in
// two buffers of 512 frames, so a switch reaches the speakers within about
// 30 ms. Nothing is opened until the first play, so whoever owns a Player
// starts as fast as without one; the output is open only while something
// plays (closed again once a stop has faded out), so an idle player costs no
// wakeups.
//
// Thread rule: a Player lives on one thread (its owner's, with an event
// loop); RtAudio's callback runs on its own thread and reaches the owner
// only through queued calls.
#pragma once

#include "LoopMixer.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class RtAudio;

namespace brindle::core {

struct CallbackContext;

class Player : public QObject {
    Q_OBJECT
public:
    explicit Player(QObject* parent = nullptr);
    ~Player() override;

    // Opens the sound output if it is not open yet. False when there is
    // none; unavailableReason() then says why. It closes again when the
    // sound has stopped.
    bool open();
    // Why there is no sound output ("no sound server is running"), as a
    // clause to follow "No sound output: "; empty when open or not tried.
    QString unavailableReason() const { return m_reason; }

    // Plays `sound` from its start, looped or once (opening the output
    // first). False when there is no sound output.
    bool play(Sound sound, bool loop);
    // Crossfades to `sound` at the same place in it; plays it when nothing plays.
    bool switchTo(Sound sound);
    // Fades out; the stream stops once the fade has been played.
    void stop();
    bool isPlaying() const { return m_playing; }

    // Frames the output has taken of the current sound since the last play
    // or switch: how far it has got.
    std::size_t framesSinceChange() const { return m_mixer.framesSinceChange(); }

signals:
    // A sound played once reached its end, or a stop has faded out.
    void stopped();
    // The output went away while playing (a server that ended, a device
    // unplugged): the sound has stopped. `reason` is a clause as above.
    void failed(const QString& reason);

private:
    // The audio thread's callback: the mixer's next frames.
    static int fillOutput(void* output, void* input, unsigned frames, double time, unsigned status, void* user);
    bool startStream();
    void stopStream();
    void closeOutput();
    // Owner thread: the callback saw the mixer fall idle.
    void mixerIdle();
    void streamFailed(const QString& reason);

    LoopMixer m_mixer;
    std::unique_ptr<CallbackContext> m_context;
    std::unique_ptr<RtAudio> m_audio;
    QString m_reason;
    bool m_playing = false;
    bool m_streamRunning = false;
    // Set by the callback when it has reported the mixer idle once.
    std::atomic<bool> m_idleReported{false};
};

}  // namespace brindle::core

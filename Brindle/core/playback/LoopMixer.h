// What the sound output plays, sample by sample: one sound (looped, or once),
// switched to another with a 10 ms crossfade at the same place in the phrase,
// faded in and out over 10 ms at a start, a stop and the loop's seam, so no
// step in the signal is ever heard as a click.
//
// Thread rule: play, switchTo and stop are called on one thread (the
// owner's); fill is called on the audio thread. They share only what the
// mutex guards, held for a few pointer copies.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace brindle::core {

using Sound = std::shared_ptr<const std::vector<float>>;

class LoopMixer {
public:
    // Samples a crossfade or a fade takes: 10 ms at 44100 Hz.
    static constexpr std::size_t kFadeFrames = 441;

    // Starts `sound` from its beginning (fading in), looping it or playing it once.
    void play(Sound sound, bool loop);
    // Crossfades to `sound` at the same position (wrapped to its length).
    // Without a sound playing, the same as play with the last loop setting.
    void switchTo(Sound sound);
    // Fades out and falls silent.
    void stop();

    // Writes `out.size()` samples of what plays next: silence when nothing
    // plays. Never blocks on the owner for longer than its pointer copies.
    void fill(std::span<float> out);

    // Nothing plays: stopped, or a single play reached its end.
    bool idle() const { return m_idle.load(std::memory_order_acquire); }
    // Frames written by fill since the sound last changed (play, switchTo):
    // how far the output has got with it.
    std::size_t framesSinceChange() const { return m_sinceChange.load(std::memory_order_acquire); }

private:
    struct State {
        Sound current;
        Sound previous;            // the one being faded out in a crossfade
        std::size_t position = 0;  // in current (and previous, wrapped)
        std::size_t crossfade = 0; // frames of the crossfade left
        std::size_t fadeIn = 0;    // frames of the fade-in left
        std::size_t fadeOut = 0;   // frames of a stop's fade-out left
        bool stopping = false;
        bool loop = true;
    };
    float next(State& s);

    std::mutex m_mutex;
    State m_state;
    std::atomic<bool> m_idle{true};
    std::atomic<std::size_t> m_sinceChange{0};
};

}  // namespace brindle::core

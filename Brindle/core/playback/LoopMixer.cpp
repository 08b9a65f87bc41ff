/*
 * Mixes the current sound into output buffers. play, switchTo and stop only set up the state under
 * the mutex; fill, under the same mutex, draws samples one at a time through next, which applies
 * the fades and counts them down. The idle flag and the frame count are atomics, so they can be
 * read without the lock.
 */
#include "LoopMixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brindle::core {

namespace {

// The rising half of a raised cosine over the fade: 0 at the start, 1 at
// the end, with no corner at either end.
float rising(std::size_t done)
{
    const double t = double(done) / double(LoopMixer::kFadeFrames);
    return float(0.5 - 0.5 * std::cos(std::numbers::pi * t));
}

float sampleAt(const Sound& sound, std::size_t position)
{
    if (!sound || sound->empty())
        return 0.0f;
    return (*sound)[position % sound->size()];
}

}  // namespace

void LoopMixer::play(Sound sound, bool loop)
{
    const std::lock_guard lock(m_mutex);
    m_state = State{};
    m_state.current = std::move(sound);
    m_state.loop = loop;
    m_state.fadeIn = kFadeFrames;
    m_sinceChange.store(0, std::memory_order_release);
    m_idle.store(!m_state.current || m_state.current->empty(), std::memory_order_release);
}

void LoopMixer::switchTo(Sound sound)
{
    const std::lock_guard lock(m_mutex);
    if (!m_state.current || m_state.stopping || m_idle.load(std::memory_order_relaxed)) {
        // A fresh State has loop on, so the last setting is carried across the reset.
        const bool loop = m_state.loop;
        m_state = State{};
        m_state.current = std::move(sound);
        m_state.loop = loop;
        m_state.fadeIn = kFadeFrames;
    } else {
        m_state.previous = m_state.current;
        m_state.current = std::move(sound);
        m_state.crossfade = kFadeFrames;
    }
    m_sinceChange.store(0, std::memory_order_release);
    m_idle.store(!m_state.current || m_state.current->empty(), std::memory_order_release);
}

void LoopMixer::stop()
{
    const std::lock_guard lock(m_mutex);
    // A second stop during the fade would set fadeOut back to 441 and make the gain jump up again.
    if (m_idle.load(std::memory_order_relaxed) || m_state.stopping)
        return;
    m_state.stopping = true;
    m_state.fadeOut = kFadeFrames;
}

// Needs the mutex held and a current sound that is not empty, as its length is a divisor here.
float LoopMixer::next(State& s)
{
    const std::size_t length = s.current->size();
    if (!s.loop && s.position >= length)
        return 0.0f;
    float gain = 1.0f;
    // The seam of a loop: the last fade's worth of frames fall to silence,
    // the first rise from it, so the end never jumps to the start.
    if (s.loop && length > 2 * kFadeFrames) {
        // With a length of 1000, frame 559 gets rising(440) and frame 999 rising(0). Loops of 882
        // frames or fewer get no seam fade, as the two ramps would overlap.
        const std::size_t at = s.position % length;
        if (at >= length - kFadeFrames)
            gain = rising(length - 1 - at);
        else if (at < kFadeFrames)
            gain = rising(at);
    }
    if (s.fadeIn > 0)
        gain *= rising(kFadeFrames - s.fadeIn--);
    // Counted down before use, so the fade's 441 frames run from rising(440) to rising(0) and end
    // on silence.
    if (s.stopping)
        gain *= rising(s.fadeOut > 0 ? --s.fadeOut : 0);
    float value = sampleAt(s.current, s.position);
    if (s.crossfade > 0) {
        const float in = rising(kFadeFrames - s.crossfade--);
        value = in * value + (1.0f - in) * sampleAt(s.previous, s.position);
        if (s.crossfade == 0)
            s.previous.reset();
    }
    if (++s.position >= length && s.loop)
        s.position = 0;
    return gain * value;
}

void LoopMixer::fill(std::span<float> out)
{
    const std::lock_guard lock(m_mutex);
    State& s = m_state;
    std::size_t i = 0;
    if (!m_idle.load(std::memory_order_relaxed) && s.current) {
        for (; i < out.size(); ++i) {
            if ((s.stopping && s.fadeOut == 0) || (!s.loop && s.position >= s.current->size()))
                break;
            out[i] = next(s);
        }
        m_sinceChange.fetch_add(i, std::memory_order_acq_rel);
        // A sound ending exactly with the buffer turns idle one call later: 1024 frames played
        // once fill two buffers of 512, and the third call finds the end.
        if (i < out.size())
            m_idle.store(true, std::memory_order_release);
    }
    std::fill(out.begin() + std::ptrdiff_t(i), out.end(), 0.0f);
}

}  // namespace brindle::core

#include "Phrases.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace brindle::core {
namespace {

// A note of a phrase: when it starts, its pitch, how loud, how long the
// string rings before it is damped.
struct Note {
    double startSeconds;
    double frequency;
    double amplitude;
    double heldSeconds;
};

constexpr double kRingAfterDamp = 0.08;  // seconds a damped string still sounds
constexpr double kPeakLevel = 0.5;       // the phrases peak at about -6 dBFS

// Open-string and fretted pitches in Hz (equal temperament, A4 = 440 Hz).
constexpr double E2 = 82.41, A2 = 110.00, B2 = 123.47, D3 = 146.83, E3 = 164.81, G3 = 196.00, A3 = 220.00,
                 B3 = 246.94, C4 = 261.63, D4 = 293.66, E4 = 329.63, G4 = 392.00, A4 = 440.00, B4 = 493.88,
                 F2s = 92.50, C3s = 138.59, G2 = 98.00;

// An E minor arpeggio, a C and a D chord strummed, a short line to finish.
const std::vector<Note>& cleanNotes()
{
    static const std::vector<Note> notes = [] {
        std::vector<Note> n;
        const double arpeggio[] = {E2, B2, E3, G3, B3, E4};
        for (int i = 0; i < 6; ++i)
            n.push_back({0.15 * i, arpeggio[i], 0.8, 2.2 - 0.15 * i});
        const double c[] = {130.81, E3, G3, C4, E4};  // C major, strummed down
        for (int i = 0; i < 5; ++i)
            n.push_back({1.6 + 0.018 * i, c[i], 0.7, 0.9});
        const double d[] = {D3, A3, D4, 369.99};
        for (int i = 0; i < 4; ++i)
            n.push_back({2.6 + 0.018 * i, d[i], 0.7, 0.7});
        const double line[] = {G4, A4, B4, A4, G4, E4};
        for (int i = 0; i < 6; ++i)
            n.push_back({3.4 + 0.16 * i, line[i], 0.9, i == 5 ? 0.9 : 0.15});
        return n;
    }();
    return notes;
}

// Power chords: a palm-muted E5 chug, G5 and A5 let ring, F#5 and E5 to end.
const std::vector<Note>& driveNotes()
{
    static const std::vector<Note> notes = [] {
        std::vector<Note> n;
        auto chord = [&n](double start, double root, double fifth, double held, double amplitude) {
            n.push_back({start, root, amplitude, held});
            n.push_back({start + 0.006, fifth, amplitude, held});
            n.push_back({start + 0.012, 2.0 * root, amplitude * 0.8, held});
        };
        for (int i = 0; i < 8; ++i)
            chord(0.18 * i, E2, B2, 0.09, 0.9);
        chord(1.44, G2, D3, 0.55, 1.0);
        chord(2.0, A2, E3, 0.55, 1.0);
        for (int i = 0; i < 4; ++i)
            chord(2.6 + 0.18 * i, E2, B2, 0.09, 0.9);
        chord(3.32, F2s, C3s, 0.3, 1.0);
        chord(3.68, E2, B2, 1.1, 1.0);
        return n;
    }();
    return notes;
}

constexpr double kPhraseSeconds = 5.0;

std::vector<double> strings(const std::vector<Note>& notes)
{
    std::vector<double> out(std::size_t(kPhraseSeconds * kPhraseRate), 0.0);
    unsigned seed = 1;
    for (const Note& note : notes) {
        const auto start = std::size_t(note.startSeconds * kPhraseRate);
        if (start >= out.size())
            continue;
        const auto held = std::size_t(note.heldSeconds * kPhraseRate);
        const auto length = std::min(out.size() - start, held + std::size_t(kRingAfterDamp * kPhraseRate));
        const auto string = pluckedString(note.frequency, length, held, seed++);
        for (std::size_t i = 0; i < length; ++i)
            out[start + i] += note.amplitude * string[i];
    }
    return out;
}

std::vector<float> toPeak(std::span<const double> samples)
{
    double peak = 0.0;
    for (double x : samples)
        peak = std::max(peak, std::abs(x));
    const double gain = peak > 0.0 ? kPeakLevel / peak : 0.0;
    std::vector<float> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [gain](double x) { return float(x * gain); });
    return out;
}

}  // namespace

std::vector<double> pluckedString(double frequency, std::size_t samples, std::size_t heldSamples, unsigned seed)
{
    const auto period = std::max<std::size_t>(2, std::size_t(std::lround(kPhraseRate / frequency)));
    // minstd_rand's sequence is fixed by the standard; its raw output is
    // scaled by hand, since the distributions are not.
    std::minstd_rand noise(seed);
    std::vector<double> line(period);
    for (double& x : line)
        x = 2.0 * double(noise() - noise.min()) / double(noise.max() - noise.min()) - 1.0;
    // A pick is brighter than noise alone: remove the line's mean, which
    // would otherwise circulate as a DC offset.
    double mean = 0.0;
    for (double x : line)
        mean += x / double(period);
    for (double& x : line)
        x -= mean;

    constexpr double kRinging = 0.996;  // loss per pass while the string rings
    constexpr double kDamped = 0.90;    // per pass once damped
    std::vector<double> out(samples);
    std::size_t at = 0;
    for (std::size_t i = 0; i < samples; ++i) {
        const std::size_t next = (at + 1) % period;
        const double loss = i < heldSamples ? kRinging : kDamped;
        out[i] = line[at];
        line[at] = loss * 0.5 * (line[at] + line[next]);
        at = next;
    }
    return out;
}

std::vector<double> amplifierStage(std::span<const double> input, double gain, double toneHz)
{
    // One-pole coefficients: a high-pass at 90 Hz keeps the low strings from
    // swamping the clipper, the tone low-pass takes off the fizz.
    const double highPass = std::exp(-2.0 * std::numbers::pi * 90.0 / kPhraseRate);
    const double lowPass = std::exp(-2.0 * std::numbers::pi * toneHz / kPhraseRate);
    std::vector<double> out(input.size());
    double previousIn = 0.0;
    double high = 0.0;
    double low = 0.0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        high = highPass * (high + input[i] - previousIn);
        previousIn = input[i];
        const double clipped = std::tanh(gain * high);
        low = (1.0 - lowPass) * clipped + lowPass * low;
        out[i] = low;
    }
    return out;
}

std::span<const float> phrase(Phrase which)
{
    if (which == Phrase::Clean) {
        static const std::vector<float> clean = toPeak(strings(cleanNotes()));
        return clean;
    }
    static const std::vector<float> drive = toPeak(amplifierStage(strings(driveNotes()), 12.0, 4500.0));
    return drive;
}

}  // namespace brindle::core

#include "engine/audio/SoundSynthesizer.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace Korvel::Engine {
namespace {

constexpr double RATE = SoundSynthesizer::SAMPLE_RATE;
constexpr double TWO_PI = 2.0 * std::numbers::pi;

std::vector<float> Silence(double seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * RATE));
}

// Raised-cosine ramp from 0 to 1 over the given time: no corner at the start, so no click.
double Ramp(double t, double length) {
    // A length of 0 returns 1 at once for any t from 0 up, so it never divides by zero. Halfway
    // through, the result is 0.5.
    return t >= length ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

struct Tone {
    double start = 0;         // seconds into the clip
    double frequency = 440;   // Hz at the start
    double endFrequency = 0;  // Hz at `glideTime`; 0 = no glide
    double glideTime = 0;
    double amplitude = 1;
    double attack = 0.003;
    double decay = 0.2;  // exponential time constant, seconds
    // Relative levels of the 2nd and 3rd harmonics; upper harmonics fade twice and three times as fast.
    double second = 0;
    double third = 0;
};

// Mixes the tone from its start to the end of the buffer; only the decay quietens it. A start
// beyond the end adds nothing.
void AddTone(std::vector<float>& buffer, const Tone& tone) {
    double phase = 0;
    for (std::size_t i = static_cast<std::size_t>(tone.start * RATE); i < buffer.size(); ++i) {
        double t = static_cast<double>(i) / RATE - tone.start;
        double frequency = tone.frequency;
        if (tone.endFrequency > 0 && tone.glideTime > 0) {
            // The glide moves by equal ratios in equal times and then holds. From 150 to 80 Hz
            // over 0.2 s, it passes about 109.5 Hz at 0.1 s.
            frequency *= std::pow(tone.endFrequency / tone.frequency, std::min(t / tone.glideTime, 1.0));
        }
        // Phase is accumulated rather than computed as frequency times t, which would give the
        // wrong pitch during a glide.
        phase += TWO_PI * frequency / RATE;
        double envelope = tone.amplitude * Ramp(t, tone.attack) * std::exp(-t / tone.decay);
        // The envelope multiplies these extra decays too. Once t equals decay, the fundamental is
        // at about 0.37 of its level, the second harmonic at 0.14 and the third at 0.05.
        double value = std::sin(phase) + tone.second * std::sin(2 * phase) * std::exp(-t / tone.decay) +
                       tone.third * std::sin(3 * phase) * std::exp(-2 * t / tone.decay);
        buffer[i] += static_cast<float>(envelope * value);
    }
}

// Band-passed noise whose centre sweeps from one frequency to another, under a sin² swell.
void AddWhoosh(std::vector<float>& buffer, double fromHz, double toHz, double amplitude) {
    // The xorshift steps below would stay at 0 forever from a zero seed. A fixed seed makes every
    // call produce the same noise.
    std::uint32_t noise = 0x9E3779B9u;
    double low = 0, band = 0;
    const double length = static_cast<double>(buffer.size()) / RATE;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        // Maps the 32-bit value onto -1 to 1, with 2147483648 landing on 0.
        double white = static_cast<double>(noise) / 2147483648.0 - 1.0;
        // Sweeps by equal ratios, so halfway from 500 to 2500 Hz is about 1118 Hz, not 1500.
        double centre = fromHz * std::pow(toHz / fromHz, t / length);
        // Chamberlin state-variable filter; damping 0.6 keeps the band wide and airy.
        double f = 2.0 * std::sin(std::numbers::pi * centre / RATE);
        double high = white - low - 0.6 * band;
        // Band is updated first and low then uses the new band; the filter depends on this order.
        band += f * high;
        low += f * band;
        double swell = std::sin(std::numbers::pi * t / length);
        buffer[i] += static_cast<float>(amplitude * swell * swell * band);
    }
}

// Fades the last milliseconds out and scales the clip to the given peak.
std::shared_ptr<AudioClip> Finish(std::string name, std::vector<float> samples, float peak) {
    // 529 samples at this rate, or the whole clip if it is shorter.
    const std::size_t fade = std::min(samples.size(), static_cast<std::size_t>(0.012 * RATE));
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts back from the end, so the last sample is multiplied by exactly 0.
        samples[samples.size() - 1 - i] *=
            static_cast<float>(Ramp(static_cast<double>(i), static_cast<double>(fade)));
    }
    // Measured after the fade, so the peak holds for the samples as delivered. A loudest of 1.2
    // with a peak of 0.35 scales by about 0.29; an all-zero clip is left alone to avoid dividing
    // by zero.
    float loudest = 0;
    for (float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest > 0) {
        for (float& sample : samples) {
            sample *= peak / loudest;
        }
    }
    return std::make_shared<AudioClip>(std::move(name), 1, SoundSynthesizer::SAMPLE_RATE, std::move(samples));
}

// A soft note in a looped buffer: it stops once it has faded below hearing, and what rings past the
// buffer's end wraps to its start, so the loop has no seam.
void AddLoopedNote(std::vector<float>& buffer, double start, double frequency, double amplitude,
                   double attack, double decay) {
    const auto length = static_cast<std::size_t>(8 * decay * RATE);
    const auto first = static_cast<std::size_t>(start * RATE);
    for (std::size_t n = 0; n < length; ++n) {
        double t = static_cast<double>(n) / RATE;
        double phase = TWO_PI * frequency * t;
        double value = std::sin(phase) + 0.2 * std::sin(2 * phase) * std::exp(-t / decay);
        buffer[(first + n) % buffer.size()] +=
            static_cast<float>(amplitude * Ramp(t, attack) * std::exp(-t / decay) * value);
    }
}

}  // namespace

std::shared_ptr<AudioClip> SoundSynthesizer::Music() {
    // 72 beats a minute, four chords of four beats: C, A minor, F, G.
    constexpr double BEAT = 60.0 / 72.0;
    constexpr double CHORDS[4][3] = {{261.63, 329.63, 392.00},
                                     {220.00, 261.63, 329.63},
                                     {174.61, 220.00, 261.63},
                                     {196.00, 246.94, 293.66}};
    auto samples = Silence(16 * BEAT);
    for (int chord = 0; chord < 4; ++chord) {
        const double start = 4 * BEAT * chord;
        AddLoopedNote(samples, start, CHORDS[chord][0] / 2, 0.5, 0.05, 1.6);  // the bass
        for (double note : CHORDS[chord])
            AddLoopedNote(samples, start, note, 0.25, 0.35, 1.2);  // the pad swells in
        // Eighth notes up and down the chord, an octave higher, quieter on the off-beats.
        constexpr int STEPS[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int step = 0; step < 8; ++step)
            AddLoopedNote(samples, start + step * BEAT / 2, 2 * CHORDS[chord][STEPS[step]],
                          step % 2 == 0 ? 0.22 : 0.14, 0.01, 0.3);
    }
    // No fade at the end: the loop runs on into its start.
    float loudest = 0;
    for (float sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    for (float& sample : samples)
        sample *= 0.2f / loudest;
    return std::make_shared<AudioClip>("music", 1, SAMPLE_RATE, std::move(samples));
}

std::shared_ptr<AudioClip> SoundSynthesizer::Tap() {
    auto samples = Silence(0.09);
    // The clip lasts five decay times, so the tone is below 1% before it ends. Designated
    // initialisers must follow the order of Tone's fields.
    AddTone(samples, {.frequency = 880, .attack = 0.0015, .decay = 0.018, .second = 0.25});
    return Finish("tap", std::move(samples), 0.35f);
}

std::shared_ptr<AudioClip> SoundSynthesizer::Tick() {
    auto samples = Silence(0.06);
    // High and very short, a clock's escapement rather than a note.
    AddTone(samples, {.frequency = 2200, .attack = 0.0005, .decay = 0.008, .second = 0.4, .third = 0.2});
    return Finish("tick", std::move(samples), 0.3f);
}

std::shared_ptr<AudioClip> SoundSynthesizer::Merge() {
    auto samples = Silence(0.75);
    // C6 then G6: an open fifth reads as "yes" without being shrill.
    AddTone(samples, {.frequency = 1046.5, .attack = 0.003, .decay = 0.16, .second = 0.3, .third = 0.1});
    // Enters while the first note is still at about 0.57 of its level, so the two overlap.
    AddTone(
        samples,
        {.start = 0.09, .frequency = 1568.0, .attack = 0.003, .decay = 0.22, .second = 0.25, .third = 0.08});
    return Finish("merge", std::move(samples), 0.45f);
}

std::shared_ptr<AudioClip> SoundSynthesizer::MergeFail() {
    auto samples = Silence(0.3);
    AddTone(samples, {.frequency = 150,
                      .endFrequency = 80,
                      .glideTime = 0.2,
                      .attack = 0.006,
                      .decay = 0.08,
                      .second = 0.35,
                      .third = 0.2});
    return Finish("merge_fail", std::move(samples), 0.5f);
}

std::shared_ptr<AudioClip> SoundSynthesizer::Victory() {
    auto samples = Silence(1.3);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};  // C5 E5 G5 C6
    // Notes start at 0, 0.11, 0.22 and 0.33 s. The last is louder and decays more slowly, with
    // 0.97 s left to ring.
    for (int i = 0; i < 4; ++i) {
        bool last = i == 3;
        AddTone(samples, {.start = 0.11 * i,
                          .frequency = notes[i],
                          .amplitude = last ? 1.0 : 0.8,
                          .attack = 0.004,
                          .decay = last ? 0.35 : 0.15,
                          .second = 0.25,
                          .third = 0.08});
    }
    return Finish("victory", std::move(samples), 0.5f);
}

std::shared_ptr<AudioClip> SoundSynthesizer::PopupShow() {
    auto samples = Silence(0.32);
    AddWhoosh(samples, 500, 2500, 1.0);
    return Finish("popup_show", std::move(samples), 0.25f);
}

std::shared_ptr<AudioClip> SoundSynthesizer::PopupClose() {
    auto samples = Silence(0.28);
    // The sweep of PopupShow reversed, over a slightly shorter clip.
    AddWhoosh(samples, 2500, 500, 1.0);
    return Finish("popup_close", std::move(samples), 0.25f);
}

std::shared_ptr<AudioClip> SoundSynthesizer::Star() {
    auto samples = Silence(0.3);
    const double notes[] = {2637.0, 3136.0, 3951.1};  // E7 G7 B7
    // Starts are 0, 0.035 and 0.07 s, with amplitudes 1.0, 0.8 and 0.6.
    for (int i = 0; i < 3; ++i) {
        AddTone(samples, {.start = 0.035 * i,
                          .frequency = notes[i],
                          .amplitude = 1.0 - 0.2 * i,
                          .attack = 0.0015,
                          .decay = 0.04});
    }
    return Finish("star", std::move(samples), 0.3f);
}

}  // namespace Korvel::Engine

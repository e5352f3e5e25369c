#pragma once

#include <memory>

namespace Korvel::Engine {

class AudioClip;

// The game's sound effects, made in code (mono, 44.1 kHz): every part of a sound ramps in and the
// clip fades out, so nothing clicks, and each is normalised to a gentle peak well below full scale.
// Deterministic: the same call gives the same samples.
class SoundSynthesizer {
public:
    static constexpr int SAMPLE_RATE = 44100;

    static std::shared_ptr<AudioClip> Tap();         // short soft pluck
    static std::shared_ptr<AudioClip> Merge();       // two-note chime
    static std::shared_ptr<AudioClip> MergeFail();   // low dull thud
    static std::shared_ptr<AudioClip> Victory();     // rising arpeggio
    static std::shared_ptr<AudioClip> PopupShow();   // soft whoosh up
    static std::shared_ptr<AudioClip> PopupClose();  // soft whoosh down
    static std::shared_ptr<AudioClip> Star();        // tiny sparkle
    static std::shared_ptr<AudioClip> Tick();        // dry clock tick
    // The background music: a quiet loop of soft chords and a slow arpeggio, made to be played looped
    // (its end runs on into its start, so the seam makes no click).
    static std::shared_ptr<AudioClip> Music();
};

}  // namespace Korvel::Engine

/*
 * Takes over the clip's name and samples, then rejects formats that do not divide into frames and
 * seconds.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace Korvel::Engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels), _sampleRate(sampleRate), _samples(std::move(samples)) {
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument("AudioClip: channels must be 1 or 2");
    }
    if (sampleRate <= 0) {
        throw std::invalid_argument("AudioClip: sampleRate must be positive");
    }
    // The channel check above rules out a division by zero here. Five stereo samples throw; an
    // empty vector passes as zero frames.
    if (_samples.size() % static_cast<std::size_t>(channels) != 0) {
        throw std::invalid_argument("AudioClip: samples must hold whole frames");
    }
}

AudioClip::~AudioClip() = default;

}  // namespace Korvel::Engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Korvel::Engine {

class AudioClip;

// Writes clips as 16-bit PCM WAV files, so that a developer can listen to a synthesised sound.
class WavWriter {
public:
    // The whole file: RIFF header, "fmt " and "data" chunks, little-endian samples.
    static std::vector<std::uint8_t> Encode(const AudioClip& clip);
    // False, with a log line, when the file cannot be written.
    static bool Write(const AudioClip& clip, const std::filesystem::path& path);
};

}  // namespace Korvel::Engine

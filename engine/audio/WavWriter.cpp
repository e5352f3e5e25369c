/*
 * Turns a clip into the bytes of a WAV file in memory, then writes them to disk in one go. Encode
 * lays down a fixed 44-byte header followed by the samples, and the small helpers append each
 * field low byte first, whatever the byte order of the machine.
 */
#include "engine/audio/WavWriter.h"

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Korvel::Engine {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(value >> 16));
}

// The array of five admits exactly four characters and a terminator, which is not written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    // Byte by byte: GCC 12 warns falsely about a range insert into a reserved vector.
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

}  // namespace

std::vector<std::uint8_t> WavWriter::Encode(const AudioClip& clip) {
    const auto channels = static_cast<std::uint16_t>(clip.Channels());
    const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
    const auto dataSize = static_cast<std::uint32_t>(clip.Samples().size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // Counts all that follows this field, so the file size less 8: for 22050 samples, 44100 bytes
    // of data give 44136 here and a file of 44144.
    Put32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // integer PCM
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * 2);
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataSize);
    for (float sample : clip.Samples()) {
        // Clamping keeps loud samples from wrapping round in 16 bits. 0.5 becomes 16383.5, rounded
        // to 16384; -1 becomes -32767.
        auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        Put16(out, static_cast<std::uint16_t>(value));
    }
    return out;
}

bool WavWriter::Write(const AudioClip& clip, const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes = Encode(clip);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Tested after close, which flushes the buffer, so one check covers a failed open, write or
    // flush.
    if (!file) {
        Log::Error(Format("<b>[WavWriter]</b> Could not write '{0}'", path.string()));
        return false;
    }
    return true;
}

}  // namespace Korvel::Engine

/*
 * Checks the bytes WavWriter produces and how it writes them to disk. The encoding test reads
 * header fields and samples back from fixed offsets with the little readers below, independently
 * of the writer. The file test then compares what is on disk with Encode's result and provokes a
 * failing write.
 */
#include "engine/audio/WavWriter.h"

#include "engine/audio/AudioClip.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace Korvel::Engine {
namespace {

// Little-endian. The top byte is made unsigned before the shift, since a byte of 128 or more would
// otherwise reach the sign bit of an int.
std::uint32_t Read32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The cast restores the sign: the bytes 01 80 make 0x8001, or 32769, which becomes -32767.
std::int16_t Read16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::string Tag(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4);
}

TEST(WavWriter, EncodesA16BitPcmFileWithClampedSamples) {
    // Six samples in two channels are three frames; at two bytes a sample that is 12 bytes after
    // the 44-byte header.
    AudioClip clip("c", 2, 22050, {0.0f, 1.0f, -1.0f, 0.5f, 1.5f, -2.0f});
    auto bytes = WavWriter::Encode(clip);
    ASSERT_EQ(44u + 12u, bytes.size());
    EXPECT_EQ("RIFF", Tag(bytes, 0));
    // The RIFF size leaves out its own tag and size field: 56 - 8 = 48.
    EXPECT_EQ(bytes.size() - 8, Read32(bytes, 4));
    EXPECT_EQ("WAVE", Tag(bytes, 8));
    EXPECT_EQ("fmt ", Tag(bytes, 12));
    EXPECT_EQ(1, Read16(bytes, 20));           // PCM
    EXPECT_EQ(2, Read16(bytes, 22));           // channels
    EXPECT_EQ(22050u, Read32(bytes, 24));      // sample rate
    EXPECT_EQ(22050u * 4, Read32(bytes, 28));  // bytes per second
    EXPECT_EQ(4, Read16(bytes, 32));           // bytes per frame
    EXPECT_EQ(16, Read16(bytes, 34));          // bits per sample
    EXPECT_EQ("data", Tag(bytes, 36));
    EXPECT_EQ(12u, Read32(bytes, 40));
    // Full scale is 32767 on both sides, so -1 gives -32767 and not -32768. 0.5 gives 16383.5,
    // which rounds to 16384, and the last two samples are clamped first.
    const std::int16_t expected[] = {0, 32767, -32767, 16384, 32767, -32767};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(expected[i], Read16(bytes, 44 + 2 * i)) << "sample " << i;
    }
}

TEST(WavWriter, WritesTheFileOrReportsWhyNot) {
    auto folder = std::filesystem::temp_directory_path() / ("korvel-wav-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    AudioClip clip("c", 1, 8000, std::vector<float>(800, 0.25f));
    ASSERT_TRUE(WavWriter::Write(clip, folder / "c.wav"));
    std::ifstream file(folder / "c.wav", std::ios::binary);
    std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(WavWriter::Encode(clip), written);

    LogCapture capture;
    // The folder "missing" does not exist, and Write is expected to fail rather than create it.
    EXPECT_FALSE(WavWriter::Write(clip, folder / "missing" / "c.wav"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Could not write"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Korvel::Engine

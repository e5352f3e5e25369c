/*
 * Sends an image through PngWriter and PngReader and compares every pixel, then checks that
 * unreadable input, missing places and an empty image end in a failed result instead of a crash. A
 * LogCapture confirms that reading and opening errors are reported.
 */
#include "engine/image/PngWriter.h"
#include "support/LogCapture.h"
#include "support/PngReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Korvel::Engine {
namespace {

std::filesystem::path TempFile(const char* name) {
    return std::filesystem::path(::testing::TempDir()) / name;
}

TEST(Png, WrittenImageReadsBackPixelForPixel) {
    Image image(7, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            // Each channel follows its own formula, alpha included, so swapped channels or rows
            // would show. The far corner, x 6 and y 4, gives 180, 200, 24 and 255 - 144 = 111, so
            // no value overflows its byte.
            image.At(x, y) = {std::uint8_t(x * 30), std::uint8_t(y * 50), std::uint8_t(x * y),
                              std::uint8_t(255 - x * y * 6)};
        }
    }
    const auto file = TempFile("korvel_png_roundtrip.png");
    ASSERT_TRUE(PngWriter::Write(image, file));
    const auto read = PngReader::Read(file);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(7, read->Width());
    ASSERT_EQ(5, read->Height());
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(image.At(x, y), read->At(x, y)) << x << "," << y;
    }
}

TEST(Png, BadFilesAndPlacesAreReportedNotFatal) {
    LogCapture capture;
    const auto garbage = TempFile("korvel_png_garbage.png");
    // The temporary stream closes at the end of this statement, which puts the text on disk before
    // the read.
    std::ofstream(garbage) << "not a picture";
    EXPECT_FALSE(PngReader::Read(garbage).has_value());
    EXPECT_FALSE(PngReader::Read(TempFile("korvel_png_missing.png")).has_value());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot read"));

    EXPECT_FALSE(PngWriter::Write(Image(2, 2), TempFile("korvel_no_such_folder") / "x.png"));
    EXPECT_FALSE(PngWriter::Write(Image(), TempFile("korvel_png_empty.png")));
    EXPECT_FALSE(std::filesystem::exists(TempFile("korvel_png_empty.png")));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot open"));
}

}  // namespace
}  // namespace Korvel::Engine

/*
 * Writes animations with GifWriter and reads them back with giflib, so the checks rest on what a
 * separate decoder sees and not on the writer's own state. ReadGif loads the file, and its At
 * works out the colour shown at a pixel by searching back through the frames. The tests cover
 * frame order, colours, delay, looping, the cropping of later frames to what changed, and the
 * refusals with their log lines.
 */
#include "engine/image/GifWriter.h"

#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Image.h"
#include "support/LogCapture.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace Korvel::Engine {
namespace {

// The whole file as giflib reads it.
struct ReadGif {
    // The deleter lets giflib close the file and free the decoded frames; unique_ptr does not call
    // it for a null pointer.
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif{nullptr, [](GifFileType* file) {
                                                                 int error = 0;
                                                                 DGifCloseFile(file, &error);
                                                             }};

    explicit ReadGif(const std::filesystem::path& path) {
        int error = 0;
        // A file that cannot be opened leaves null here, and one that opens but cannot be decoded
        // is dropped by the next step, so a non-null gif means that the frames were read.
        gif.reset(DGifOpenFileName(path.c_str(), &error));
        if (gif && DGifSlurp(gif.get()) == GIF_ERROR)
            gif.reset();
    }

    // The colour a viewer shows at a pixel once the frames up to this one are drawn, each over the
    // last at its own place, through its own palette.
    GifColorType At(int frame, int x, int y) const {
        // The newest frame whose rectangle covers the pixel decides its colour. With a second
        // frame of 4x4 at 5,10, pixel 6,11 is found there at raster index (11 - 10) * 4 + (6 - 5)
        // = 5, while pixel 30,25 falls through to the first frame.
        for (int f = frame; f >= 0; --f) {
            const SavedImage& image = gif->SavedImages[f];
            const GifImageDesc& place = image.ImageDesc;
            if (x < place.Left || y < place.Top || x >= place.Left + place.Width ||
                y >= place.Top + place.Height)
                continue;
            // A frame's own palette goes before the file-wide one, which applies only when the
            // frame has none.
            const ColorMapObject* map = place.ColorMap ? place.ColorMap : gif->SColorMap;
            return map->Colors[image.RasterBits[(y - place.Top) * place.Width + (x - place.Left)]];
        }
        // Reached when no frame up to the asked one covers the pixel; the zeroed colour is black.
        return {};
    }
};

// A GIF palette holds at most 256 colours, so a colour may come back slightly moved. A difference
// of up to 8 in each channel still passes.
bool Near(GifColorType colour, Pixel expected) {
    return std::abs(colour.Red - expected.r) <= 8 && std::abs(colour.Green - expected.g) <= 8 &&
           std::abs(colour.Blue - expected.b) <= 8;
}

TEST(GifWriter, FramesReadBackInOrderWithTheirColoursDelayAndLoop) {
    const Pixel colours[] = {{230, 40, 40, 255}, {40, 200, 90, 255}, {50, 60, 220, 255}};
    GifWriter writer(24, 16, 10);
    for (const Pixel& colour : colours) {
        Image frame(24, 16, colour);
        // A white corner, so each frame holds two colours.
        frame.At(0, 0) = {255, 255, 255, 255};
        ASSERT_TRUE(writer.AddFrame(frame));
    }
    TemporaryFolder folder("korvel-gif");
    const auto file = folder.Path() / "play.gif";
    ASSERT_TRUE(writer.Write(file));

    const ReadGif read(file);
    ASSERT_TRUE(read.gif);
    EXPECT_EQ(24, read.gif->SWidth);
    EXPECT_EQ(16, read.gif->SHeight);
    ASSERT_EQ(3, read.gif->ImageCount);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_TRUE(Near(read.At(frame, 12, 8), colours[frame]));
        EXPECT_TRUE(Near(read.At(frame, 0, 0), {255, 255, 255, 255}));
        GraphicsControlBlock control;
        ASSERT_EQ(GIF_OK, DGifSavedExtensionToGCB(read.gif.get(), frame, &control));
        // GIF counts delays in hundredths of a second, so 10 is a tenth of a second per frame.
        EXPECT_EQ(10, control.DelayTime);
    }
    bool loops = false;
    for (int i = 0; i < read.gif->SavedImages[0].ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = read.gif->SavedImages[0].ExtensionBlocks[i];
        // Bytes is not a terminated string, so the length is checked first and then exactly 11
        // characters are compared.
        loops = loops || (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                          std::string(reinterpret_cast<const char*>(block.Bytes), 11) == "NETSCAPE2.0");
    }
    EXPECT_TRUE(loops) << "a viewer plays it on and on";
}

// A frame that changes a little of the picture carries only that part; the rest stays as shown.
TEST(GifWriter, ALaterFrameCarriesOnlyTheRectangleThatChanged) {
    Image first(40, 30, {20, 30, 120, 255});
    Image second = first;
    // Columns 5 to 8 and rows 10 to 13 change, which gives the 4x4 rectangle at 5,10 expected
    // below.
    for (int y = 10; y < 14; ++y)
        for (int x = 5; x < 9; ++x)
            second.At(x, y) = {250, 220, 40, 255};
    // A drift too small to see is not a change.
    second.At(30, 25) = {22, 31, 121, 255};
    GifWriter writer(40, 30, 10);
    ASSERT_TRUE(writer.AddFrame(first));
    ASSERT_TRUE(writer.AddFrame(second));
    ASSERT_TRUE(writer.AddFrame(second));
    TemporaryFolder folder("korvel-gif");
    const auto file = folder.Path() / "changed.gif";
    ASSERT_TRUE(writer.Write(file));

    const ReadGif read(file);
    ASSERT_TRUE(read.gif);
    ASSERT_EQ(3, read.gif->ImageCount);
    const GifImageDesc& changed = read.gif->SavedImages[1].ImageDesc;
    EXPECT_EQ(5, changed.Left);
    EXPECT_EQ(10, changed.Top);
    // Had the small drift counted as a change, the rectangle would reach to 30,25 and measure
    // 26x16.
    EXPECT_EQ(4, changed.Width);
    EXPECT_EQ(4, changed.Height);
    EXPECT_TRUE(Near(read.At(1, 6, 11), {250, 220, 40, 255}));
    EXPECT_TRUE(Near(read.At(1, 30, 25), {20, 30, 120, 255}));
    EXPECT_EQ(1, read.gif->SavedImages[2].ImageDesc.Width * read.gif->SavedImages[2].ImageDesc.Height)
        << "an unchanged frame keeps its time with a single pixel";
}

TEST(GifWriter, AFrameOfAnotherSizeOrNoFrameAtAllIsRefusedWithAReason) {
    LogCapture log;
    GifWriter writer(8, 8, 10);
    TemporaryFolder folder("korvel-gif");
    EXPECT_FALSE(writer.Write(folder.Path() / "empty.gif"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No frame to write"));
    EXPECT_FALSE(writer.AddFrame(Image(9, 8, {0, 0, 0, 255})));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A frame of 9x8 in an animation of 8x8 is left out"));
    // The refused frame must not be counted, or a later Write would find something to save.
    EXPECT_EQ(0u, writer.FrameCount());
    ASSERT_TRUE(writer.AddFrame(Image(8, 8, {0, 0, 0, 255})));
    // One good frame is held by now, so the missing folder is what makes this fail; the writer
    // does not create it.
    EXPECT_FALSE(writer.Write(folder.Path() / "no-such-folder" / "a.gif"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot write"));
}

}  // namespace
}  // namespace Korvel::Engine

/*
 * Writes small animations with GifWriter and reads them back through giflib to compare size,
 * colours, delay and looping. Frames are added first and then written to a file in one call. Both
 * steps return false on failure and log the reason, which the second test looks for.
 */
#include "engine/render/GifWriter.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Image.h"

#include <gif_lib.h>

#include <cstdlib>
#include <memory>

namespace Korvel::Engine {
namespace {

// The whole file as giflib reads it.
struct ReadGif {
    // Closes the giflib handle however the reader ends, a failed read included. The deleter is not
    // called for null.
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif{nullptr, [](GifFileType* file) {
                                                                 int error = 0;
                                                                 DGifCloseFile(file, &error);
                                                             }};

    explicit ReadGif(const std::filesystem::path& path) {
        int error = 0;
        gif.reset(DGifOpenFileName(path.c_str(), &error));
        // DGifSlurp loads the frames and their extension blocks into SavedImages. A file that
        // fails here is dropped, so a null gif tells the test it could not be read.
        if (gif && DGifSlurp(gif.get()) == GIF_ERROR)
            gif.reset();
    }

    // The colour of a pixel of a frame, through the frame's own palette.
    GifColorType At(int frame, int x, int y) const {
        // Nothing is checked here: the frame must be below ImageCount and the point inside the
        // picture.
        const SavedImage& image = gif->SavedImages[frame];
        // A frame without its own palette uses the one shared by the file.
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        // The raster holds palette indices row by row, so (12, 8) in a frame 24 wide is entry 8 x
        // 24 + 12 = 204.
        return map->Colors[image.RasterBits[y * image.ImageDesc.Width + x]];
    }
};

// A palette may hold a slightly different shade, so each channel may be off by up to 8. Alpha is
// left out, as palette entries have none.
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
    // Stops the test here, since the lines below go through the pointer.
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
        // GIF delays count hundredths of a second, so 10 is a tenth of a second per frame.
        EXPECT_EQ(10, control.DelayTime);
    }
    bool loops = false;
    for (int i = 0; i < read.gif->SavedImages[0].ExtensionBlockCount; ++i) {
        // The loop request is an application extension ahead of the first frame, so giflib keeps
        // it with that frame. Its name is 11 bytes with no terminator, hence the explicit length.
        const ExtensionBlock& block = read.gif->SavedImages[0].ExtensionBlocks[i];
        loops = loops || (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                          std::string(reinterpret_cast<const char*>(block.Bytes), 11) == "NETSCAPE2.0");
    }
    EXPECT_TRUE(loops) << "a viewer plays it on and on";
}

TEST(GifWriter, AFrameOfAnotherSizeOrNoFrameAtAllIsRefusedWithAReason) {
    LogCapture log;
    GifWriter writer(8, 8, 10);
    TemporaryFolder folder("korvel-gif");
    EXPECT_FALSE(writer.Write(folder.Path() / "empty.gif"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No frame to write"));
    EXPECT_FALSE(writer.AddFrame(Image(9, 8, {0, 0, 0, 255})));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A frame of 9x8 in an animation of 8x8 is left out"));
    // The refused frame must not count, or a later Write would have something to write.
    EXPECT_EQ(0u, writer.FrameCount());
    ASSERT_TRUE(writer.AddFrame(Image(8, 8, {0, 0, 0, 255})));
    // The writer holds a frame by now, so the missing folder is what makes this fail.
    EXPECT_FALSE(writer.Write(folder.Path() / "no-such-folder" / "a.gif"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot write"));
}

}  // namespace
}  // namespace Korvel::Engine

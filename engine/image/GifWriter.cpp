/*
 * Builds an animated GIF in memory and writes it with giflib in one go. Adding a frame compares it
 * with the picture a viewer would have by then, cuts out the rectangle that moved visibly, reduces
 * that to a palette and records the reduced colours as the new picture. Writing replays the stored
 * rectangles in order, each drawn over the last, so the stored picture and the disposal mode
 * chosen when writing must agree.
 */
#include "engine/image/GifWriter.h"

#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/text/Format.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace Korvel::Engine {
namespace {

constexpr int COLOURS = 256;
// A pixel whose colour moved by at most this much (the sum over R, G and B) is left as shown: the
// palettes keep five bits a channel, so a colour is off by up to 7 in each, and slow drifts must not
// make every frame whole.
constexpr int VISIBLE = 24;

void Fail(const std::string& what) {
    Log::Error("<b>[GifWriter]</b> " + what);
}

// The application extension that makes a viewer loop the animation for ever.
bool AddLoopForever(GifFileType& gif) {
    const char application[] = "NETSCAPE2.0";
    // The last two bytes are the repeat count, low byte first; zero means without end.
    const unsigned char loop[] = {1, 0, 0};
    return EGifPutExtensionLeader(&gif, APPLICATION_EXT_FUNC_CODE) != GIF_ERROR &&
           EGifPutExtensionBlock(&gif, 11, application) != GIF_ERROR &&
           EGifPutExtensionBlock(&gif, 3, loop) != GIF_ERROR && EGifPutExtensionTrailer(&gif) != GIF_ERROR;
}

}  // namespace

GifWriter::GifWriter(int width, int height, int delayCentiseconds)
    : _width(width), _height(height), _delay(delayCentiseconds) {}

bool GifWriter::AddFrame(const Image& frame) {
    // A frame must match the animation's size exactly, since the stored picture is indexed with
    // the same width and height. A refused frame changes nothing.
    if (frame.Width() != _width || frame.Height() != _height || frame.Empty()) {
        Fail(Format("A frame of {0}x{1} in an animation of {2}x{3} is left out", frame.Width(),
                    frame.Height(), _width, _height));
        return false;
    }
    // The rectangle that changed visibly; the first frame is all of it.
    int left = 0, top = 0, right = _width - 1, bottom = _height - 1;
    if (!_shown.empty()) {
        // The bounds start inside out so that the first changed pixel sets all four through min
        // and max. If no pixel changes, right stays at -1, which is tested below.
        left = _width;
        top = _height;
        right = bottom = -1;
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x) {
                const Pixel& p = frame.At(x, y);
                const std::uint8_t* shown = &_shown[3 * (static_cast<std::size_t>(y) * _width + x)];
                // Differences of 8, 8 and 8 sum to 24 and leave the pixel alone; 9, 8 and 8 sum to
                // 25 and widen the rectangle.
                if (std::abs(p.r - shown[0]) + std::abs(p.g - shown[1]) + std::abs(p.b - shown[2]) <= VISIBLE)
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        // Nothing changed: one pixel again keeps the frame's time in the animation.
        if (right < 0)
            left = right = top = bottom = 0;
    } else {
        _shown.resize(3 * static_cast<std::size_t>(_width) * _height);
    }
    // The bounds are inclusive, hence the added one: left 10 and right 14 make a width of 5.
    Frame indexed{left, top, right - left + 1, bottom - top + 1, {}, {}};
    const std::size_t pixels =
        static_cast<std::size_t>(indexed.width) * static_cast<std::size_t>(indexed.height);
    // giflib's quantizer wants one plane for each channel, so the interleaved pixels are split up
    // first.
    std::vector<GifByteType> red(pixels), green(pixels), blue(pixels);
    for (int y = 0; y < indexed.height; ++y)
        for (int x = 0; x < indexed.width; ++x) {
            const Pixel& p = frame.At(left + x, top + y);
            const std::size_t i = static_cast<std::size_t>(y) * indexed.width + x;
            red[i] = p.r;
            green[i] = p.g;
            blue[i] = p.b;
        }
    // The quantizer takes the largest number of colours allowed here and writes back how many it
    // used. The map keeps its 256 entries either way.
    int colours = COLOURS;
    std::vector<GifColorType> map(COLOURS);
    indexed.indices.resize(pixels);
    if (GifQuantizeBuffer(static_cast<unsigned>(indexed.width), static_cast<unsigned>(indexed.height),
                          &colours, red.data(), green.data(), blue.data(), indexed.indices.data(),
                          map.data()) == GIF_ERROR) {
        Fail("A frame could not be reduced to 256 colours");
        return false;
    }
    // All 256 entries are stored, used or not, giving 768 bytes; Write reads that many from every
    // frame.
    for (const GifColorType& colour : map)
        indexed.palette.insert(indexed.palette.end(), {colour.Red, colour.Green, colour.Blue});
    // The picture takes the palette's colours, not the frame's own, because those are what a
    // viewer sees. The next comparison then includes the rounding error, so small drifts add up
    // until they pass the threshold and get redrawn. Pixels outside the rectangle keep their
    // earlier colours.
    for (int y = 0; y < indexed.height; ++y)
        for (int x = 0; x < indexed.width; ++x) {
            const GifColorType& colour =
                map[indexed.indices[static_cast<std::size_t>(y) * indexed.width + x]];
            std::uint8_t* shown = &_shown[3 * (static_cast<std::size_t>(top + y) * _width + left + x)];
            shown[0] = colour.Red;
            shown[1] = colour.Green;
            shown[2] = colour.Blue;
        }
    // Frames are stored only once complete, so a failed reduction leaves no entry here.
    _frames.push_back(std::move(indexed));
    return true;
}

bool GifWriter::Write(const std::filesystem::path& file) const {
    if (_frames.empty()) {
        Fail("No frame to write to " + file.string());
        return false;
    }
    int error = 0;
    // Closes the file on the early returns, where the outcome of closing no longer matters.
    const auto close = [](GifFileType* gif) {
        int closeError = 0;
        EGifCloseFile(gif, &closeError);
    };
    // Passing false lets giflib overwrite an existing file.
    std::unique_ptr<GifFileType, decltype(close)> gif(EGifOpenFileName(file.c_str(), false, &error), close);
    if (!gif) {
        Fail(Format("Cannot write {0}: {1}", file.string(), GifErrorString(error)));
        return false;
    }
    // Extension blocks, used here for looping and timing, belong to GIF89a. The version goes out
    // with the screen descriptor, so it has to be chosen before that call.
    EGifSetGifVersion(gif.get(), true);
    // There is no global colour map, as each frame brings its own.
    bool ok =
        EGifPutScreenDesc(gif.get(), _width, _height, 8, 0, nullptr) != GIF_ERROR && AddLoopForever(*gif);
    GraphicsControlBlock control{};
    // Each frame stays on screen when the next one is drawn. Frames hold only their changed
    // rectangle, so any other disposal would lose the picture around it.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = _delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t extensionLength = EGifGCBToExtension(&control, extension);
    for (const Frame& frame : _frames) {
        if (!ok)
            break;
        ColorMapObject* map = GifMakeMapObject(COLOURS, nullptr);
        for (int i = 0; i < COLOURS; ++i)
            map->Colors[i] = {frame.palette[3 * i], frame.palette[3 * i + 1], frame.palette[3 * i + 2]};
        // The control block applies to the image that follows it, so it is written again before
        // each frame's descriptor.
        ok = EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extensionLength),
                              extension) != GIF_ERROR &&
             EGifPutImageDesc(gif.get(), frame.left, frame.top, frame.width, frame.height, false, map) !=
                 GIF_ERROR;
        // giflib copies the map into its own structures, so this one is freed here whether or not
        // the calls succeeded.
        GifFreeMapObject(map);
        // giflib's line writer takes a writable buffer; it does not change it.
        auto* indices = const_cast<GifByteType*>(frame.indices.data());
        for (int y = 0; ok && y < frame.height; ++y)
            ok = EGifPutLine(gif.get(), indices + static_cast<std::size_t>(y) * frame.width, frame.width) !=
                 GIF_ERROR;
    }
    if (!ok) {
        Fail(Format("Writing {0} failed: {1}", file.string(), GifErrorString(gif->Error)));
        return false;
    }
    // Closing writes the end of the file and can fail too, so it is done by hand and checked.
    // Releasing the pointer first keeps the deleter from closing the file a second time.
    GifFileType* done = gif.release();
    if (EGifCloseFile(done, &error) == GIF_ERROR) {
        Fail(Format("Writing {0} failed: {1}", file.string(), GifErrorString(error)));
        return false;
    }
    Log::Info(Format("<b>[GifWriter]</b> {0} frames saved to {1}", _frames.size(), file.string()));
    return true;
}

}  // namespace Korvel::Engine

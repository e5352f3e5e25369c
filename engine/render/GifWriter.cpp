/*
 * Builds a looping animated GIF with giflib in two stages. AddFrame reduces a picture to palette
 * indices and keeps them in memory; Write then puts out the screen descriptor, the loop extension
 * and, for each frame, its delay, palette and rows. Write leaves the frames in place, so it can
 * run again after more are added.
 */
#include "engine/render/GifWriter.h"

#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/text/Format.h"

#include <gif_lib.h>

#include <memory>
#include <string>

namespace Korvel::Engine {
namespace {

constexpr int COLOURS = 256;

void Fail(const std::string& what) {
    Log::Error("<b>[GifWriter]</b> " + what);
}

// The application extension that makes a viewer loop the animation for ever.
bool AddLoopForever(GifFileType& gif) {
    const char application[] = "NETSCAPE2.0";
    // After the leading 1 comes the repeat count in two bytes, low byte first; 0 means without
    // end.
    const unsigned char loop[] = {1, 0, 0};
    return EGifPutExtensionLeader(&gif, APPLICATION_EXT_FUNC_CODE) != GIF_ERROR &&
           EGifPutExtensionBlock(&gif, 11, application) != GIF_ERROR &&
           EGifPutExtensionBlock(&gif, 3, loop) != GIF_ERROR && EGifPutExtensionTrailer(&gif) != GIF_ERROR;
}

}  // namespace

GifWriter::GifWriter(int width, int height, int delayCentiseconds)
    : _width(width), _height(height), _delay(delayCentiseconds) {}

bool GifWriter::AddFrame(const Image& frame) {
    // A refused frame leaves those already added untouched, so the animation can go on without it.
    if (frame.Width() != _width || frame.Height() != _height || frame.Empty()) {
        Fail(Format("A frame of {0}x{1} in an animation of {2}x{3} is left out", frame.Width(),
                    frame.Height(), _width, _height));
        return false;
    }
    // Both factors are widened first, so the product is not computed in int.
    const std::size_t pixels = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    // The quantizer takes one array per channel. Alpha is not read, so a translucent pixel keeps
    // its plain colour.
    std::vector<GifByteType> red(pixels), green(pixels), blue(pixels);
    for (std::size_t i = 0; i < pixels; ++i) {
        const Pixel& p = frame.Data()[i];
        red[i] = p.r;
        green[i] = p.g;
        blue[i] = p.b;
    }
    // The quantizer may lower this count, but the palette copy below runs over the whole map, so
    // each palette has 3 * 256 = 768 bytes, as Write's fixed loop needs.
    int colours = COLOURS;
    std::vector<GifColorType> map(COLOURS);
    Frame indexed;
    indexed.indices.resize(pixels);
    if (GifQuantizeBuffer(static_cast<unsigned>(_width), static_cast<unsigned>(_height), &colours, red.data(),
                          green.data(), blue.data(), indexed.indices.data(), map.data()) == GIF_ERROR) {
        Fail("A frame could not be reduced to 256 colours");
        return false;
    }
    for (const GifColorType& colour : map)
        indexed.palette.insert(indexed.palette.end(), {colour.Red, colour.Green, colour.Blue});
    _frames.push_back(std::move(indexed));
    return true;
}

bool GifWriter::Write(const std::filesystem::path& file) const {
    if (_frames.empty()) {
        Fail("No frame to write to " + file.string());
        return false;
    }
    int error = 0;
    const auto close = [](GifFileType* gif) {
        int closeError = 0;
        EGifCloseFile(gif, &closeError);
    };
    // The deleter closes the file on the early returns; its own close error is dropped because the
    // failure has been logged by then.
    std::unique_ptr<GifFileType, decltype(close)> gif(EGifOpenFileName(file.c_str(), false, &error), close);
    if (!gif) {
        Fail(Format("Cannot write {0}: {1}", file.string(), GifErrorString(error)));
        return false;
    }
    // Extensions belong to GIF89a, and the version goes out with the screen descriptor, so it must
    // be chosen before that call.
    EGifSetGifVersion(gif.get(), true);
    bool ok =
        EGifPutScreenDesc(gif.get(), _width, _height, 8, 0, nullptr) != GIF_ERROR && AddLoopForever(*gif);
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    // In hundredths of a second: 5 gives 50 ms a frame, or 20 frames a second. The block is
    // encoded once because all frames share the delay.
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
        // A graphics control extension applies to the image after it, so it must precede the image
        // descriptor.
        ok = EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extensionLength),
                              extension) != GIF_ERROR &&
             EGifPutImageDesc(gif.get(), 0, 0, _width, _height, false, map) != GIF_ERROR;
        // giflib copies the map into the image descriptor, so it is freed here whether or not the
        // calls succeeded.
        GifFreeMapObject(map);
        // Rows lie end to end: at width 320, row 2 starts at index 640.
        for (int y = 0; ok && y < _height; ++y)
            ok = EGifPutLine(
                     gif.get(),
                     const_cast<GifByteType*>(frame.indices.data() + static_cast<std::size_t>(y) * _width),
                     _width) != GIF_ERROR;
    }
    if (!ok) {
        Fail(Format("Writing {0} failed: {1}", file.string(), GifErrorString(gif->Error)));
        return false;
    }
    // Released first so that the deleter does not close it again; closed by hand because an error
    // in finishing the file shows only here.
    GifFileType* done = gif.release();
    if (EGifCloseFile(done, &error) == GIF_ERROR) {
        Fail(Format("Writing {0} failed: {1}", file.string(), GifErrorString(error)));
        return false;
    }
    Log::Info(Format("<b>[GifWriter]</b> {0} frames saved to {1}", _frames.size(), file.string()));
    return true;
}

}  // namespace Korvel::Engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Korvel::Engine {

class Image;

// An animated GIF built frame by frame (the README's animation of a play): each frame keeps only the
// rectangle where it differs visibly from what the animation shows so far, reduced to its own
// 256-colour palette as it is added (a byte a pixel), and the file, looping for ever, is written at the
// end. Frames of another size are refused. Failures are logged and reported as false.
class GifWriter {
public:
    // Each frame shows for `delayCentiseconds` (the GIF unit).
    GifWriter(int width, int height, int delayCentiseconds);

    bool AddFrame(const Image& frame);
    std::size_t FrameCount() const { return _frames.size(); }
    bool Write(const std::filesystem::path& file) const;

private:
    struct Frame {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<std::uint8_t> indices;
        std::vector<std::uint8_t> palette;  // R, G, B of each colour used
    };

    int _width;
    int _height;
    int _delay;
    std::vector<Frame> _frames;
    // What a viewer shows after the frames so far, R, G, B a pixel.
    std::vector<std::uint8_t> _shown;
};

}  // namespace Korvel::Engine

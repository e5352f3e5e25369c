#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Korvel::Engine {

class Image;

// An animated GIF built frame by frame (the README's animation of a play): each frame is reduced to
// its own 256-colour palette as it is added, so only a byte a pixel is kept, and the file, looping for
// ever, is written at the end. Frames of another size than the first are refused. Failures are logged
// and reported as false.
class GifWriter {
public:
    // Each frame shows for `delayCentiseconds` (the GIF unit).
    GifWriter(int width, int height, int delayCentiseconds);

    bool AddFrame(const Image& frame);
    std::size_t FrameCount() const { return _frames.size(); }
    bool Write(const std::filesystem::path& file) const;

private:
    struct Frame {
        std::vector<std::uint8_t> indices;
        std::vector<std::uint8_t> palette;  // R, G, B of each colour used
    };

    int _width;
    int _height;
    int _delay;
    std::vector<Frame> _frames;
};

}  // namespace Korvel::Engine

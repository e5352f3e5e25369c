#pragma once

#include <filesystem>

namespace Korvel::Engine {

class Image;

// Saves an image as an 8-bit RGBA PNG (screenshots, test output). Failures are logged and reported
// as false; a half-written file is removed.
class PngWriter {
public:
    static bool Write(const Image& image, const std::filesystem::path& file);
};

}  // namespace Korvel::Engine

#pragma once

#include "engine/render/Image.h"

#include <filesystem>
#include <optional>

namespace Korvel::Engine {

// Loads a PNG of any colour type into an RGBA8 image (screenshots and pictures read back by tests).
// A missing or malformed file is logged and gives no image.
class PngReader {
public:
    static std::optional<Image> Read(const std::filesystem::path& file);
};

}  // namespace Korvel::Engine

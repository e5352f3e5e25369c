#include "support/PngReader.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <png.h>

#include <cstring>

namespace Korvel::Engine {

namespace {

// Larger pictures are not assets of this game; refusing them bounds the memory a bad file can take.
constexpr png_uint_32 MAX_SIDE = 16384;

// Fills `image` from an opened PNG image structure; false on a libpng error.
bool ReadInto(png_image& png, Image& image) {
    png.format = PNG_FORMAT_RGBA;
    if (png.width == 0 || png.height == 0 || png.width > MAX_SIDE || png.height > MAX_SIDE)
        return false;
    image = Image(static_cast<int>(png.width), static_cast<int>(png.height));
    return png_image_finish_read(&png, nullptr, image.Data(), image.Pitch(), nullptr) != 0;
}

}  // namespace

std::optional<Image> PngReader::Read(const std::filesystem::path& file) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    Image image;
    const bool ok = png_image_begin_read_from_file(&png, file.c_str()) != 0 && ReadInto(png, image);
    if (!ok) {
        Log::Error(Format("<b>[PngReader]</b> Cannot read {0}: {1}", file.string(),
                          png.message[0] != '\0' ? png.message : "not a PNG image of a supported size"));
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace Korvel::Engine

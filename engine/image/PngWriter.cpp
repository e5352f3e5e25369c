/*
 * Writes an image to disk as a PNG through libpng. The public method checks the image, opens and
 * closes the file and cleans up after a failure, while the helper does the encoding and only
 * reports success or failure.
 */
#include "engine/image/PngWriter.h"

#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/text/Format.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace Korvel::Engine {

namespace {

// libpng reports errors by longjmp; the writer runs in its own function so no C++ object with a
// destructor lives between setjmp and the jump.
bool WritePng(std::FILE* file, const Image& image) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    const auto rows = static_cast<png_bytep*>(png_malloc(png, sizeof(png_bytep) * image.Height()));
    for (int y = 0; y < image.Height(); ++y) {
        // The rows point straight into the image, without a copy, so a Pixel must be four bytes in
        // the order R, G, B, A and each row must be contiguous.
        rows[y] = reinterpret_cast<png_bytep>(const_cast<Pixel*>(&image.At(0, y)));
    }
    // A libpng error in the calls below lands here. The row table is set before this point and not
    // reassigned after it, so its value is still defined after the jump.
    if (setjmp(png_jmpbuf(png))) {
        png_free(png, rows);
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, image.Width(), image.Height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_free(png, rows);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool PngWriter::Write(const Image& image, const std::filesystem::path& file) {
    if (image.Empty()) {
        Log::Error(Format("<b>[PngWriter]</b> Nothing to write to {0}: the image is empty", file.string()));
        return false;
    }
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        Log::Error(Format("<b>[PngWriter]</b> Cannot open {0} for writing", file.string()));
        return false;
    }
    const bool written = WritePng(out, image);
    // Closing flushes buffered data, so a full disk may show up only here. It also runs after a
    // failed write, before the file is removed.
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        std::error_code ignored;
        // The error code overload keeps a failed removal from throwing.
        std::filesystem::remove(file, ignored);
        Log::Error(Format("<b>[PngWriter]</b> Cannot write {0}", file.string()));
        return false;
    }
    return true;
}

}  // namespace Korvel::Engine

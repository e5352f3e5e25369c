/*
 * Answers each font request with a NullFont of that size, ignoring the path.
 */
#include "engine/null/NullFontLoader.h"

#include "engine/null/NullFont.h"

namespace Korvel::Engine {

std::unique_ptr<Font> NullFontLoader::Open(const std::filesystem::path&, int pixelSize) {
    return std::make_unique<NullFont>(pixelSize);
}

}  // namespace Korvel::Engine

/*
 * Tracks the single live Graphics through a pointer that the constructor sets and the destructor
 * clears.
 */
#include "engine/render/Graphics.h"

#include "engine/render/IFontLoader.h"

#include <stdexcept>
#include <utility>

namespace Korvel::Engine {

namespace {
Graphics* g_current = nullptr;
}

Graphics::Graphics(std::unique_ptr<IFontLoader> fontLoader) : _fonts(std::move(fontLoader)) {
    // A throw here means this object's destructor never runs, so the pointer to the existing
    // Graphics survives.
    if (g_current)
        throw std::logic_error("A Graphics exists already; there is one per process");
    g_current = this;
}

Graphics::~Graphics() {
    g_current = nullptr;
}

Graphics& Graphics::Current() {
    if (!g_current)
        throw std::logic_error("No Graphics is alive");
    return *g_current;
}

Graphics* Graphics::TryCurrent() {
    return g_current;
}

}  // namespace Korvel::Engine

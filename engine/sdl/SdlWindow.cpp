/*
 * Opens a desktop window and puts an SDL renderer and the engine's own renderer on it. Open first
 * chooses between GPU and software drawing, because the framebuffer hint is set before SDL's video
 * starts, then creates the window and its renderer and falls back to software when acceleration
 * fails. A failing step releases what the earlier ones made, and the destructor releases the same
 * things for a finished object. Sizes, scales, dots per inch and refresh rate are asked from SDL
 * at each call, so nothing cached goes stale after a resize.
 */
#include "engine/sdl/SdlWindow.h"

#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/text/Format.h"

#include <SDL2/SDL.h>

namespace Korvel::Engine {

bool SdlWindow::PrefersSoftware(const std::filesystem::path& devices, const char* renderDriverHint) {
    if (renderDriverHint != nullptr && renderDriverHint[0] != '\0')
        return false;
    std::error_code error;
    if (std::filesystem::exists(devices / "nvidia0", error))
        return false;
    // With the error_code overload a missing directory gives an empty walk instead of an
    // exception, so a machine without /dev/dri ends up drawing in software. Only render nodes
    // count: renderD128 matches the prefix, card0 does not.
    for (const auto& entry : std::filesystem::directory_iterator(devices / "dri", error)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0)
            return false;
    }
    return true;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string& error) {
    const bool software = PrefersSoftware("/dev", SDL_getenv("SDL_RENDER_DRIVER"));
    // Otherwise SDL shows a software renderer's picture through a GL texture, loading GL anyway.
    if (software)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = Format("{0} [{1}]", NO_DISPLAY, SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, settings.size.x, settings.size.y, flags);
    if (window == nullptr) {
        error = Format("Cannot open the window: {0}", SDL_GetError());
        // Balances the SDL_InitSubSystem above, as SDL counts these calls for each subsystem.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Uint32 rendererFlags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (settings.vsync)
        rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rendererFlags);
    if (software && renderer != nullptr)
        Log::Info("<b>[SdlWindow]</b> No GPU device: drawing with SDL's software renderer");
    if (renderer == nullptr && !software) {
        // The error text is read before the second attempt, which could replace it. When software
        // was the first choice there is no second attempt.
        Log::Warning(
            Format("<b>[SdlWindow]</b> No accelerated renderer ({0}); drawing in software", SDL_GetError()));
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        error = Format("Cannot create a renderer for the window: {0}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
    : _window(window), _sdlRenderer(renderer), _renderer(std::make_unique<SdlRenderer>(*renderer)) {}

SdlWindow::~SdlWindow() {
    // The engine renderer was built on *_sdlRenderer and must go before it; the SDL renderer in
    // turn goes before the window it draws into.
    _renderer.reset();
    SDL_DestroyRenderer(_sdlRenderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2Int SdlWindow::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {w, h};
}

Vector2Int SdlWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_sdlRenderer, &w, &h);
    return {w, h};
}

float SdlWindow::PixelScaleX() const {
    const Vector2Int size = Size();
    // A window 540 wide with 1080 pixels across gives 2.0. A width of 0 gives 1.0 and avoids the
    // division.
    return size.x > 0 ? static_cast<float>(DrawableSize().x) / size.x : 1.0f;
}

float SdlWindow::PixelScaleY() const {
    const Vector2Int size = Size();
    return size.y > 0 ? static_cast<float>(DrawableSize().y) / size.y : 1.0f;
}

float SdlWindow::Dpi() const {
    float diagonal = 0;
    const int display = SDL_GetWindowDisplayIndex(_window);
    // SDL gives a negative index when it cannot tell the window's display.
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0)
        return 0;
    return diagonal;
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    // SDL reports a rate of 0 for an unspecified one, so a successful call alone is not enough.
    if (SDL_GetWindowDisplayMode(_window, &mode) != 0 || mode.refresh_rate <= 0)
        return DEFAULT_REFRESH_RATE;
    return mode.refresh_rate;
}

void SdlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(_window, title.c_str());
}

void SdlWindow::SetIcon(const Image& icon) {
    // The pixels are RGBA bytes in memory order, which SDL names ABGR8888 on little-endian machines.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.Data()), icon.Width(), icon.Height(), 32,
                                           icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Warning(Format("[SdlWindow] No window icon: {0}", SDL_GetError()));
        return;
    }
    // SDL makes its own copy of the icon, so the surface can be freed at once. The surface only
    // borrowed the pixels, and freeing it leaves them with the Image.
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

std::uint32_t SdlWindow::Id() const {
    return SDL_GetWindowID(_window);
}

}  // namespace Korvel::Engine

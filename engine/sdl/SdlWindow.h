#pragma once

#include "engine/math/Vector2Int.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace Korvel::Engine {

class Image;

class Renderer;

struct WindowSettings {
    std::string title = "Korvel Pairs";
    Vector2Int size{540, 960};  // window coordinates; the drawable may have more pixels on high-DPI screens
    bool resizable = true;
    bool vsync = true;
};

// The game's desktop window with its SDL renderer (accelerated with vsync when available, SDL's
// software renderer otherwise) and the engine Renderer drawing into it. On a machine without a GPU
// device the only GL is a CPU rasteriser, which costs far more memory and start-up than SDL's own
// software renderer drawing straight into the X window; there the window draws in software, without
// loading GL at all. SDL_RENDER_DRIVER, when set, still decides. Opening it initialises SDL's
// video subsystem; without a display that fails with one clear line instead of a crash.
class SdlWindow {
public:
    static constexpr const char* NO_DISPLAY =
        "No display available: run with --headless (or set SDL_VIDEODRIVER=dummy)";
    static constexpr int DEFAULT_REFRESH_RATE = 60;

    // Whether to draw in software: no render driver asked for in SDL_RENDER_DRIVER (`renderDriverHint`,
    // null or empty when unset) and no GPU device node in `devices` (a DRM render node or an NVIDIA one).
    static bool PrefersSoftware(const std::filesystem::path& devices, const char* renderDriverHint);

    // Null, with `error` set to one line, when the window cannot be opened.
    static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // In window coordinates (what SDL's mouse events use).
    Vector2Int Size() const;
    // In pixels (what the renderer draws and the engine's pointer events use).
    Vector2Int DrawableSize() const;
    // Drawable pixels per window coordinate, per axis.
    float PixelScaleX() const;
    float PixelScaleY() const;
    // Dots per inch of the window's display, 0 when the platform does not tell.
    float Dpi() const;
    // The display's refresh rate in hertz; 60 when the display does not tell.
    int RefreshRate() const;
    void SetTitle(const std::string& title);
    // The picture the desktop shows for the window (task bar, switcher).
    void SetIcon(const Image& icon);

    Renderer& GetRenderer() { return *_renderer; }
    SDL_Window* Handle() const { return _window; }
    std::uint32_t Id() const;

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);

    SDL_Window* _window;
    SDL_Renderer* _sdlRenderer;
    std::unique_ptr<Renderer> _renderer;
};

}  // namespace Korvel::Engine

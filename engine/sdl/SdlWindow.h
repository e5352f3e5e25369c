#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector2Int.h"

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
// software renderer otherwise) and the engine Renderer drawing into it. Opening it initialises SDL's
// video subsystem; without a display that fails with one clear line instead of a crash.
class SdlWindow {
public:
    static constexpr const char* NO_DISPLAY =
        "No display available: run with --headless (or set SDL_VIDEODRIVER=dummy)";
    static constexpr int DEFAULT_REFRESH_RATE = 60;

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

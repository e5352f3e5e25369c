/*
 * Disturbs a bot's run with random window sizes, slow levels and sudden exits. Update watches the
 * screen name that Autoplay reports and counts frames down to the next resize, while
 * FramesBetweenMerges is asked from outside through Current. All choices draw from one seeded
 * generator, so the order of the draws is part of what a seed replays, and an added draw changes
 * everything after it.
 */
#include "app/SoakMoves.h"

#include "app/Autoplay.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/null/HeadlessEventPump.h"
#include "engine/render/Graphics.h"
#include "engine/sdl/Application.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/text/Format.h"

#include <SDL2/SDL.h>

namespace Korvel::App {

void SoakMoves::Awake() {
    _current = this;
    _untilResize = Between(MIN_FRAMES_BETWEEN_RESIZES, MAX_FRAMES_BETWEEN_RESIZES);
}

void SoakMoves::OnDestroy() {
    // Clears the pointer only if it is still this object's, so a newer instance that took the
    // place stays registered.
    if (_current == this)
        _current = nullptr;
}

// Both ends are included.
int SoakMoves::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(_random);
}

int SoakMoves::FramesBetweenMerges(int usual) {
    // Draws 0, 1 or 2 and slows the level only on 0, so about one level in three.
    if (Between(0, 2) != 0)
        return usual;
    Engine::Log::Info("<b>[Soak]</b> This level is played slowly");
    return SLOW_FRAMES_BETWEEN_MERGES;
}

void SoakMoves::Update() {
    const std::string& screen = Autoplay::Screen();
    // The change of screen is tested first, so the coin is tossed once when a loss screen appears
    // and not on each frame it stays up.
    if (screen != _screen && (screen == "Time is over" || screen == "Bomb exploded") && Between(0, 1) == 0) {
        Engine::Log::Info(
            Engine::Format("<b>[Soak]</b> Quit on {0} at frame {1}", screen, Engine::Time::FrameCount()));
        Engine::Runtime::Current().Quit();
    }
    _screen = screen;
    if (--_untilResize <= 0) {
        Resize();
        _untilResize = Between(MIN_FRAMES_BETWEEN_RESIZES, MAX_FRAMES_BETWEEN_RESIZES);
    }
}

void SoakMoves::Resize() {
    const Engine::Screen& current = Engine::Graphics::Current().GetScreen();
    Engine::Vector2Int size;
    // Draws again while the size equals the current one, so that each resize is a real change; the
    // list needs at least two different sizes for this to end.
    do
        size = WINDOWS[Between(0, static_cast<int>(std::size(WINDOWS)) - 1)];
    while (size.x == current.Width() && size.y == current.Height());
    Engine::Log::Info(Engine::Format("<b>[Soak]</b> Window {0}x{1} at frame {2}", size.x, size.y,
                                     Engine::Time::FrameCount()));
    // A real window tells of its new size itself; without one the event carries it, as a window manager's
    // would.
    if (Engine::SdlWindow* window = _application.Window()) {
        SDL_SetWindowSize(window->Handle(), size.x, size.y);
    } else if (Engine::HeadlessEventPump* events = _application.HeadlessEvents()) {
        events->Post({Engine::ApplicationEventType::Resized, size});
    }
}

}  // namespace Korvel::App

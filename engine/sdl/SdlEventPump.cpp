/*
 * Splits SDL's events into two streams: pointer, key and text input is pushed into the InputQueue
 * as it is read, while pause, focus, quit, resize and expose changes are collected in the vector
 * that Pump returns. Translate handles one event at a time, so order holds within each stream but
 * is not recorded between them. Positions are in drawable pixels, measured by the window or,
 * without one, by the stored headless size. That size and the paused flag carry over from one Pump
 * to the next.
 */
#include "engine/sdl/SdlEventPump.h"

#include "engine/input/InputQueue.h"
#include "engine/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <optional>

namespace Korvel::Engine {

namespace {

// Buttons beyond these three, such as the side buttons of a mouse, give nullopt, and Translate
// then drops the event.
std::optional<PointerButton> ToButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return PointerButton::Left;
        case SDL_BUTTON_RIGHT:
            return PointerButton::Right;
        case SDL_BUTTON_MIDDLE:
            return PointerButton::Middle;
        default:
            return std::nullopt;
    }
}

// Matches keycodes, which follow the keyboard layout, not physical positions. Escape and Android's
// back key share one code, so the rest of the engine sees a single Back; Unknown makes Translate
// skip the key.
KeyCode ToKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_BACKQUOTE:
            return KeyCode::Backquote;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        default:
            return KeyCode::Unknown;
    }
}

}  // namespace

// The window is borrowed, not owned, and is asked for its size and scale on later events, so it
// must outlive the pump.
SdlEventPump::SdlEventPump(SdlWindow& window) : _window(&window) {}

SdlEventPump::SdlEventPump(Vector2Int headlessSize) : _headlessSize(headlessSize) {}

Vector2Int SdlEventPump::DrawableSize() const {
    return _window ? _window->DrawableSize() : _headlessSize;
}

float SdlEventPump::PixelScaleX() const {
    return _window ? _window->PixelScaleX() : 1.0f;
}

float SdlEventPump::PixelScaleY() const {
    return _window ? _window->PixelScaleY() : 1.0f;
}

std::vector<ApplicationEvent> SdlEventPump::Pump(InputQueue& input) {
    std::vector<ApplicationEvent> out;
    SDL_Event event;
    // SDL_PollEvent also gathers new events from the system, so this has to run on the thread that
    // initialised SDL's video.
    while (SDL_PollEvent(&event) != 0)
        Translate(event, input, out);
    return out;
}

// Several SDL events can report the same change, so only a flip of the flag is passed on: a
// minimise followed by entering the background yields one Pause, and maximising a window that was
// not paused yields nothing.
void SdlEventPump::SetPaused(bool paused, std::vector<ApplicationEvent>& out) {
    if (paused == _paused)
        return;
    _paused = paused;
    out.push_back({paused ? ApplicationEventType::Pause : ApplicationEventType::Resume, {}});
}

void SdlEventPump::Translate(const SDL_Event& event, InputQueue& input, std::vector<ApplicationEvent>& out) {
    switch (event.type) {
        case SDL_QUIT:
            out.push_back({ApplicationEventType::QuitRequested, {}});
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true, out);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false, out);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetPaused(true, out);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    SetPaused(false, out);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.push_back({ApplicationEventType::FocusGained, {}});
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The release of a button or key held now may go to another window and never
                    // arrive here, so the presses are cancelled instead of staying down.
                    input.CancelPresses();
                    out.push_back({ApplicationEventType::FocusLost, {}});
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Without a window the event itself carries the new size (a test or bot resizing).
                    if (!_window && event.window.data1 > 0 && event.window.data2 > 0)
                        _headlessSize = {event.window.data1, event.window.data2};
                    // Read after the update above, so a headless resize reports the new size, or
                    // the old one if the event's was not positive. With a window, the event's own
                    // numbers are window units and may differ from drawable pixels, hence the
                    // query.
                    out.push_back({ApplicationEventType::Resized, DrawableSize()});
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    out.push_back({ApplicationEventType::Exposed, {}});
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL mirrors touches as mouse events; the finger events below already carry them.
            if (event.button.which == SDL_TOUCH_MOUSEID)
                break;
            const auto button = ToButton(event.button.button);
            if (!button)
                break;
            // SDL gives mouse positions in window units; on a display with a scale of 2, a click
            // at (100, 50) becomes (200, 100).
            const Vector2 position{event.button.x * PixelScaleX(), event.button.y * PixelScaleY()};
            input.Push(InputEvent::Pointer(
                event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp,
                *button, position));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            // Finger coordinates are normalised to the window.
            const Vector2Int drawable = DrawableSize();
            // On a 540 x 960 drawable, a finger at (0.5, 0.25) lands at (270, 240). No pixel scale
            // is applied, as the drawable size already includes it.
            const Vector2 position{event.tfinger.x * drawable.x, event.tfinger.y * drawable.y};
            // A finger counts as the left button; its id goes along so that simultaneous touches
            // can be told apart.
            input.Push(InputEvent::Pointer(
                event.type == SDL_FINGERDOWN ? InputEventType::PointerDown : InputEventType::PointerUp,
                PointerButton::Left, position, static_cast<std::int64_t>(event.tfinger.fingerId)));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Other keys matter only as typed text, which SDL_TEXTINPUT brings.
            const KeyCode key = ToKey(event.key.keysym.sym);
            if (key == KeyCode::Unknown)
                break;
            // The repeat flag marks key-downs generated by holding the key, and KMOD_SHIFT covers
            // both the left and the right Shift.
            input.Push(
                InputEvent::Key(event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp,
                                key, event.key.repeat != 0, (event.key.keysym.mod & KMOD_SHIFT) != 0));
            break;
        }
        case SDL_TEXTINPUT:
            // The text is UTF-8 and one event may hold several characters, for instance from an
            // input method.
            input.Push(InputEvent::Text(event.text.text));
            break;
        default:
            break;
    }
}

}  // namespace Korvel::Engine

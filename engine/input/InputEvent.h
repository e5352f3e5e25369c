#pragma once

#include "engine/math/Vector2.h"

#include <cstdint>
#include <string>

namespace Korvel::Engine {

enum class InputEventType { PointerDown, PointerUp, Click, KeyDown, KeyUp, TextInput };

enum class PointerButton { Left, Right, Middle };

// Keys the engine reacts to; letters and other typed characters arrive only as TextInput. Back is the
// Android back button and Escape on the desktop.
enum class KeyCode {
    Unknown,
    Back,
    Backquote,
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PageUp,
    PageDown,
};

// One input event of a frame. Pointer positions are in screen pixels (the drawable's, origin at
// the top-left, y down); a touch is a pointer with the Left button and the finger's id.
struct InputEvent {
    static constexpr std::int64_t MOUSE_POINTER = -1;

    InputEventType type = InputEventType::PointerDown;
    PointerButton button = PointerButton::Left;
    std::int64_t pointerId = MOUSE_POINTER;
    Vector2 position;
    KeyCode key = KeyCode::Unknown;
    bool repeat = false;  // key held down
    bool shift = false;   // a key pressed with Shift held (Shift+Tab goes back)
    std::string text;     // TextInput, UTF-8

    static InputEvent Pointer(InputEventType type, PointerButton button, Vector2 position,
                              std::int64_t pointerId = MOUSE_POINTER) {
        InputEvent e;
        e.type = type;
        e.button = button;
        e.position = position;
        e.pointerId = pointerId;
        return e;
    }
    static InputEvent Key(InputEventType type, KeyCode key, bool repeat = false, bool shift = false) {
        InputEvent e;
        e.type = type;
        e.key = key;
        e.repeat = repeat;
        e.shift = shift;
        return e;
    }
    static InputEvent Text(std::string text) {
        InputEvent e;
        e.type = InputEventType::TextInput;
        e.text = std::move(text);
        return e;
    }

    bool IsBack() const { return type == InputEventType::KeyDown && key == KeyCode::Back; }
};

}  // namespace Korvel::Engine

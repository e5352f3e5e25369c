/*
 * Turns key events into focus moves, presses and the back action, and returns true for the ones it
 * consumes, a result the listener passes straight to the dispatcher. The listener lives from
 * OnEnable to OnDisable.
 */
#include "game/input/ControlKeys.h"

#include "engine/input/InputDispatcher.h"
#include "game/input/ControlFocus.h"

namespace Korvel::Game::Input {

bool ControlKeys::OnKey(const Engine::InputEvent& event) {
    if (event.IsBack()) {
        if (!_back)
            return false;
        _back();
        return true;
    }
    if (event.type != Engine::InputEventType::KeyDown)
        return false;
    if (event.key == Engine::KeyCode::Tab) {
        if (event.shift)
            _focus.Previous();
        else
            _focus.Next();
        return true;
    }
    if (event.key != Engine::KeyCode::Return && event.key != Engine::KeyCode::Space)
        return false;
    // A held key repeats; one press is one press.
    if (event.repeat)
        return true;
    // HasFocus is asked first because PressFocused does nothing without a focus; the key then
    // brings the focus in instead.
    if (_focus.HasFocus())
        _focus.PressFocused();
    else
        _focus.Next();
    return true;
}

void ControlKeys::OnEnable() {
    _keys = _dispatcher.AddKeyListener([this](const Engine::InputEvent& event) { return OnKey(event); });
}

void ControlKeys::OnDisable() {
    _keys.Disconnect();
}

}  // namespace Korvel::Game::Input

#pragma once

#include "engine/input/InputEvent.h"
#include "engine/objects/Component.h"
#include "engine/signals/Connection.h"

#include <functional>

namespace Korvel::Engine {
class InputDispatcher;
}

namespace Korvel::Game::Input {

class ControlFocus;

// The keys of a screen without a board (the menu, the consent step): Tab and Shift+Tab move the focus
// over its controls, Enter or Space presses the focused one (the first key shows the focus on the first
// control), and Escape is Back when the screen has a way back. Listens to the keys while enabled.
class ControlKeys : public Engine::Component {
public:
    ControlKeys(Engine::InputDispatcher& dispatcher, ControlFocus& focus,
                std::function<void()> back = nullptr)
        : _dispatcher(dispatcher), _focus(focus), _back(std::move(back)) {}

    // True when the key was for the screen's controls.
    bool OnKey(const Engine::InputEvent& event);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::InputDispatcher& _dispatcher;
    ControlFocus& _focus;
    std::function<void()> _back;
    Engine::Connection _keys;
};

}  // namespace Korvel::Game::Input

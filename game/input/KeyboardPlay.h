#pragma once

#include "engine/input/InputEvent.h"
#include "engine/math/Vector2Int.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/signals/Connection.h"
#include "engine/tweens/Tween.h"
#include "game/input/FocusMove.h"

#include <optional>

namespace Korvel::Engine {
class GameObject;
class InputDispatcher;
}  // namespace Korvel::Engine

namespace Korvel::Game::Grid {
class GridTiles;
}

namespace Korvel::Game::Input {

class IKeyboardCommands;

// Playing with the keyboard. The arrow keys move a focus frame (a rounded outline over a cell) from tile
// to tile (FocusMove), with a short slide; Enter or Space taps the focused tile as the pointer would,
// through the tile's own tap handler. Tab and Shift+Tab move the focus over the display's controls
// (IKeyboardCommands), Enter or Space then presses the focused control, and an arrow brings the focus back
// to the grid; H, S and Escape go to the display's commands. The first key only shows the frame, on the
// first tile in row order. Listens to the keys while enabled.
class KeyboardPlay : public Engine::Component {
public:
    static constexpr float FOCUS_SLIDE_DURATION = 0.1f;

    explicit KeyboardPlay(Engine::InputDispatcher& dispatcher, IKeyboardCommands* commands = nullptr)
        : _dispatcher(dispatcher), _commands(commands) {}

    void Constructor(Grid::GridTiles& grid);

    // The focused cell; none before the first key.
    std::optional<Engine::Vector2Int> Focus() const { return _focus; }
    // The focus frame; null before the first key.
    Engine::GameObject* FocusFrame() const { return _frame.Get(); }

    // True when the key was for the game (lower listeners do not see it then).
    bool OnKey(const Engine::InputEvent& event);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool MoveFocus(std::optional<FocusDirection> direction);
    void TapFocused();
    void ShowFrame(Engine::Vector2Int cell);
    bool InPlay(Engine::Vector2Int cell) const;

    Engine::InputDispatcher& _dispatcher;
    IKeyboardCommands* _commands;
    Grid::GridTiles* _grid = nullptr;
    std::optional<Engine::Vector2Int> _focus;
    Engine::ObjectRef<Engine::GameObject> _frame;
    Engine::Tween _slide;
    Engine::Connection _keys;
};

}  // namespace Korvel::Game::Input

/*
 * Routes key events to the display's commands or to a focused grid cell marked by a frame. OnKey
 * filters in a fixed order: letters, Escape and Tab, a focused control, a covered grid, and last
 * the tiles. Moves go through MoveFocus to ShowFrame, which stores the cell and creates or slides
 * the frame; taps go through TapFocused to the tile's click handler. Nothing is handled until
 * Constructor supplies the grid, and without commands the arrows, Enter and Space still work on
 * the tiles.
 */
#include "game/input/KeyboardPlay.h"

#include "engine/input/InputDispatcher.h"
#include "engine/input/PointerEventData.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/ShapeStyles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tweens/Tweens.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/IKeyboardCommands.h"

namespace Korvel::Game::Input {
namespace {

constexpr int FRAME_PIXELS = 128;
// A little larger than the card, so the outline stays visible around it.
constexpr float FRAME_SIZE = 1.04f;
// Above the tile's own parts, which use orders 0 to 2.
constexpr int FRAME_SORTING_ORDER = 5;

Engine::RoundedRectStyle FrameStyle() {
    Engine::RoundedRectStyle style;
    style.size = {FRAME_PIXELS, FRAME_PIXELS};
    style.cornerRadius = FRAME_PIXELS / 5.0f;
    style.top = Engine::Color::Clear();
    style.bottom = Engine::Color::Clear();
    style.border = Engine::Color::FromHex(0x2F80ED);
    style.borderWidth = 7;
    style.shadow = Engine::Color::Clear();
    style.shadowBlur = 0;
    style.shadowOffset = {0, 0};
    return style;
}

std::optional<FocusDirection> DirectionOf(Engine::KeyCode key) {
    switch (key) {
        case Engine::KeyCode::Up:
            return FocusDirection::Up;
        case Engine::KeyCode::Down:
            return FocusDirection::Down;
        case Engine::KeyCode::Left:
            return FocusDirection::Left;
        case Engine::KeyCode::Right:
            return FocusDirection::Right;
        default:
            return std::nullopt;
    }
}

}  // namespace

void KeyboardPlay::Constructor(Grid::GridTiles& grid) {
    _grid = &grid;
}

bool KeyboardPlay::OnKey(const Engine::InputEvent& event) {
    if (!_grid)
        return false;
    // Letters are matched as typed text rather than as key codes, so they follow the keyboard
    // layout, and either case is accepted.
    if (event.type == Engine::InputEventType::TextInput) {
        if (!_commands)
            return false;
        if (event.text == "h" || event.text == "H") {
            _commands->UseHint();
            return true;
        }
        if (event.text == "s" || event.text == "S") {
            _commands->UseShuffle();
            return true;
        }
        return false;
    }
    if (event.type != Engine::InputEventType::KeyDown)
        return false;
    if (event.IsBack() || event.key == Engine::KeyCode::Tab) {
        if (!_commands)
            return false;
        if (event.IsBack())
            _commands->OpenMenu();
        else if (event.shift)
            _commands->FocusPreviousControl();
        else
            _commands->FocusNextControl();
        return true;
    }
    const std::optional<FocusDirection> direction = DirectionOf(event.key);
    const bool tap = event.key == Engine::KeyCode::Return || event.key == Engine::KeyCode::Space;
    if (!direction && !tap)
        return false;
    // A focused control takes Enter and Space before the grid; a held key presses it once.
    if (tap && _commands && _commands->HasControlFocus()) {
        if (!event.repeat)
            _commands->PressFocusedControl();
        return true;
    }
    // Comes after the control press, so a popup's focused button still gets Enter, and before
    // ClearControlFocus, so an arrow doesn't take the focus away from a popup's controls.
    if (_commands && _commands->IsGridCovered())
        return false;
    if (direction && _commands)
        _commands->ClearControlFocus();
    // With no cell focused yet, a tap key also just shows the frame; past this point TapFocused
    // can rely on _focus being set.
    if (!_focus)
        return MoveFocus(std::nullopt);
    if (tap) {
        // A held key repeats; one press is one tap.
        if (!event.repeat)
            TapFocused();
        return true;
    }
    return MoveFocus(direction);
}

void KeyboardPlay::OnEnable() {
    _keys = _dispatcher.AddKeyListener([this](const Engine::InputEvent& event) { return OnKey(event); });
}

void KeyboardPlay::OnDisable() {
    _keys.Disconnect();
}

bool KeyboardPlay::MoveFocus(std::optional<FocusDirection> direction) {
    const auto inPlay = [this](Engine::Vector2Int cell) { return InPlay(cell); };
    const std::optional<Engine::Vector2Int> next =
        direction && _focus ? FocusMove::Next(_grid->Size(), *_focus, *direction, inPlay)
                            : FocusMove::First(_grid->Size(), inPlay);
    // With no tile to go to, the frame stays where it is, yet the key still counts as handled.
    if (next)
        ShowFrame(*next);
    return true;
}

void KeyboardPlay::TapFocused() {
    Grid::Tile* tile = _grid->GetCell(*_focus);
    // The focused cell may have lost its tile since the last move.
    if (!tile)
        return;
    Engine::PointerEventData event;
    event.button = Engine::PointerButton::Left;
    event.target = &tile->GameObject();
    tile->OnPointerClick(event);
}

void KeyboardPlay::ShowFrame(Engine::Vector2Int cell) {
    // Read before _focus and _frame change below: afterwards both would be set, and a new frame
    // would slide in from where it was created instead of appearing on its cell.
    const bool shown = _focus.has_value() && _frame.Get() != nullptr;
    _focus = cell;
    if (!_frame.Get()) {
        Engine::GameObject& frame = Engine::GameObject::Create("FocusFrame", &_grid->Transform());
        auto& renderer = frame.AddComponent<Engine::SpriteRenderer>();
        // 128 / 1.04 is about 123.1 pixels per unit, so the outline is 1.04 units wide before
        // scaling; at a tile size of 2 it spans 2.08.
        renderer.SetSprite(
            Engine::Graphics::Current().Sprites().RoundedRect(FrameStyle(), FRAME_PIXELS / FRAME_SIZE));
        renderer.SetSortingOrder(FRAME_SORTING_ORDER);
        _frame = frame;
    }
    Engine::Transform& frame = _frame.Get()->Transform();
    frame.SetLocalScale(Engine::Vector3::One() * _grid->TileSize());
    const Engine::Vector3 target = _grid->GridToWorldPosition(cell);
    // A slide still running would keep pulling the frame towards its old target; once it is
    // stopped, the new one starts from wherever the frame is now.
    _slide.Kill();
    if (shown)
        _slide = Engine::Tweens::Move(frame, target, FOCUS_SLIDE_DURATION).SetEase(Engine::Ease::OutQuad);
    else
        frame.SetPosition(target);
}

// A cell without a tile and a tile that reports itself free both count as empty, so the focus
// skips them.
bool KeyboardPlay::InPlay(Engine::Vector2Int cell) const {
    const Grid::Tile* tile = _grid->GetCell(cell);
    return tile != nullptr && !tile->IsFree();
}

}  // namespace Korvel::Game::Input

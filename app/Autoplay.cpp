#include "app/Autoplay.h"

#include "app/GameHud.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"
#include "engine/log/Log.h"
#include "engine/render/CameraComponent.h"
#include "engine/text/Format.h"
#include "game/grid/Tile.h"
#include "game/input/Input.h"
#include "game/pathfinding/PairFinder.h"

namespace Korvel::App {

void Autoplay::Constructor(Game::Pathfinding::PairFinder& pairFinder, Game::Input::Input& input,
                           GameHud& hud) {
    _pairFinder = &pairFinder;
    _input = &input;
    _hud = &hud;
}

void Autoplay::Update() {
    if (--_wait > 0 || _searching)
        return;
    _wait = FRAMES_BETWEEN_TAPS;
    if (_hud->CurrentResult() != GameHud::Result::None) {
        Engine::Log::Info(Engine::Format(
            "<b>[Autoplay]</b> {0} after {1} merges; going on",
            _hud->CurrentResult() == GameHud::Result::Victory ? "Victory" : "Time is over", _merges));
        _hud->Continue();
        return;
    }
    if (_input->IsBlock())
        return;
    if (_from.Get() != nullptr && _to.Get() != nullptr) {
        Tap(*_from.Get());
        Tap(*_to.Get());
        _from = nullptr;
        _to = nullptr;
        ++_merges;
        Engine::Log::Info(Engine::Format("<b>[Autoplay]</b> Merge {0}", _merges));
        return;
    }
    _searching = true;
    _pairFinder->GetPair([this](Game::Grid::Tile* from, Game::Grid::Tile* to) {
        _searching = false;
        _from = from;
        _to = to;
    });
}

void Autoplay::Tap(const Game::Grid::Tile& tile) {
    const Engine::Vector3 centre = _camera.WorldToScreenPoint(tile.WorldPosition());
    // The camera's screen space has y up; pointers have it down.
    const Engine::Vector2 pointer{centre.x, static_cast<float>(_camera.TargetSize().y) - centre.y};
    _inputQueue.Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerDown,
                                                 Engine::PointerButton::Left, pointer));
    _inputQueue.Push(
        Engine::InputEvent::Pointer(Engine::InputEventType::PointerUp, Engine::PointerButton::Left, pointer));
}

}  // namespace Korvel::App

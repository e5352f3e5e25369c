/*
 * Plays the game by itself through synthetic pointer input. On each due frame Update taps a shown
 * result control if there is one, otherwise taps the pair found earlier, otherwise asks the pair
 * finder for one. WatchProgress runs beside this and reports once when nothing has advanced for
 * STALL_SECONDS. The idle time they share goes back to zero on a merge or a newly shown result.
 */
#include "app/Autoplay.h"

#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Graphics.h"
#include "engine/settings/StoredSettings.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/grid/Tile.h"
#include "game/input/Input.h"
#include "game/pathfinding/PairFinder.h"

namespace Korvel::App {

// Either may be null: the bot then still answers result controls but makes no merges.
void Autoplay::Constructor(Game::Pathfinding::PairFinder* pairFinder, Game::Input::Input* input) {
    _pairFinder = pairFinder;
    _input = input;
}

void Autoplay::AddControl(std::string what, Engine::Button& control) {
    _results.push_back({std::move(what), &control, {}});
}

// Stores the name only; the object is looked up at each check, so it need not exist yet.
void Autoplay::AddControl(std::string what, std::string objectName) {
    _results.push_back({std::move(what), nullptr, std::move(objectName)});
}

Engine::Button* Autoplay::Shown(const ResultControl& entry) {
    Engine::Button* control = entry.control.Get();
    if (!entry.objectName.empty())
        if (Engine::GameObject* object = Engine::GameObject::Find(entry.objectName))
            control = object->GetComponent<Engine::Button>();
    return control && control->GameObject().ActiveInHierarchy() ? control : nullptr;
}

// The order of the AddControl calls is the priority when several controls are shown.
const Autoplay::ResultControl* Autoplay::ShownResult() const {
    for (const ResultControl& entry : _results)
        if (Shown(entry))
            return &entry;
    return nullptr;
}

void Autoplay::Update() {
    // Comes before the early returns so that idle time also counts while waiting or searching.
    WatchProgress();
    // The countdown goes on during a search because the decrement is evaluated first. With 3 left,
    // two frames return here and the third acts.
    if (--_wait > 0 || _searching)
        return;
    _wait = FRAMES_BETWEEN_TAPS;
    if (const ResultControl* shown = ShownResult()) {
        // Repeated taps on the same control neither log nor reset the idle time, so a popup that
        // stays open still ends in a stall report.
        if (_answered != shown) {
            Engine::Log::Info(
                Engine::Format("<b>[Autoplay]</b> {0} after {1} merges; going on", shown->result, _merges));
            _idle = 0;
        }
        _answered = shown;
        // The control takes the tap once its popup has finished showing; until then the taps are ignored.
        Tap(static_cast<const Engine::RectTransform&>(Shown(*shown)->GameObject().Transform()));
        return;
    }
    // Lets the same result count as new when it shows again.
    _answered = nullptr;
    if (!_input || !_pairFinder || !_camera || !_input->TakesTaps())
        return;
    // The pair comes from a search on an earlier frame, so both tiles are checked again; if either
    // is null, a new search starts.
    if (_from.Get() != nullptr && _to.Get() != nullptr) {
        Tap(*_from.Get());
        Tap(*_to.Get());
        _from = nullptr;
        _to = nullptr;
        ++_merges;
        ++Shared()._totalMerges;
        _wait = _framesBetweenMerges;
        _idle = 0;
        Engine::Log::Info(Engine::Format("<b>[Autoplay]</b> Merge {0}", _merges));
        return;
    }
    // Set before the call because the callback may answer at once. Set afterwards, the flag would
    // stay true and the bot would stop.
    _searching = true;
    _pairFinder->GetPair([this](Game::Grid::Tile* from, Game::Grid::Tile* to) {
        _searching = false;
        _from = from;
        _to = to;
    });
}

void Autoplay::WatchProgress() {
    // Only a bot on a board plays; the others wait for their screens.
    if (!_camera)
        return;
    const ResultControl* shown = ShownResult();
    Shared()._screen = shown ? shown->result : std::string();
    if (_stallReported)
        return;
    // Unscaled time keeps counting when the game's time scale is zero.
    _idle += Engine::Time::UnscaledDeltaTime();
    if (_idle < STALL_SECONDS)
        return;
    _stallReported = true;
    std::string open;
    for (const ResultControl& entry : _results)
        if (Shown(entry))
            open += (open.empty() ? "" : ", ") + entry.result;
    // The stored level number counts from zero: 4 is reported as level 5.
    Engine::Log::Error(Engine::Format(
        "<b>[Invariants]</b> Level {0}, frame {1}: no merge, popup or transition for {2} s; open: {3}",
        Engine::StoredSettings::GetInt("Level_Number", 0) + 1, Engine::Time::FrameCount(), STALL_SECONDS,
        open.empty() ? std::string("none") : open));
}

void Autoplay::Tap(const Game::Grid::Tile& tile) {
    const Engine::Vector3 centre = _camera->WorldToScreenPoint(tile.WorldPosition());
    TapAt({centre.x, centre.y});
}

void Autoplay::Tap(const Engine::RectTransform& element) {
    // An overlay canvas's world corners are screen pixels: bottom left first, top right third.
    const auto corners = element.GetWorldCorners();
    // The midpoint of opposite corners is the centre: (100, 200) and (300, 260) give (200, 230).
    TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
}

void Autoplay::TapAt(Engine::Vector2 screenPoint) {
    // Screen space has y up; pointers have it down.
    const Engine::Graphics* graphics = Engine::Graphics::TryCurrent();
    const float height = graphics ? static_cast<float>(graphics->GetScreen().Height()) : 0.0f;
    // On a screen 1080 high, y 200 becomes 880.
    const Engine::Vector2 pointer{screenPoint.x, height - screenPoint.y};
    // Press and release at the same point, in this order, make one tap.
    _inputQueue.Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerDown,
                                                 Engine::PointerButton::Left, pointer));
    _inputQueue.Push(
        Engine::InputEvent::Pointer(Engine::InputEventType::PointerUp, Engine::PointerButton::Left, pointer));
}

}  // namespace Korvel::App

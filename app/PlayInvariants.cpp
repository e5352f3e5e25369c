/*
 * Compares the board, the popups and the pause state once a frame and logs what contradicts the
 * rules. Faults turns the state of the moment into texts without changing anything. LateUpdate
 * matches those texts against the previous frame's, so the wording of a fault is also its
 * identity.
 */
#include "app/PlayInvariants.h"

#include "ads/simulator/SimulatorScreen.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Graphics.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/grid/GridTiles.h"
#include "game/grid/IGridSettings.h"
#include "game/grid/Tile.h"
#include "game/input/Input.h"
#include "game/management/GameManager.h"
#include "ui/widgets/HudLayout.h"

#include <algorithm>

namespace Korvel::App {

namespace {

// Overlaps thinner than this many pixels are rounding, not a covered tile.
constexpr float SLIVER = 1.0f;

}  // namespace

// Each side is the nearer far edge minus the farther near edge. Spans 0 to 100 and 99.5 to 200
// share 0.5 pixels, which doesn't count; rectangles that lie apart give a negative side and fail
// as well.
bool PlayInvariants::Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    const float width = std::min(a.Max().x, b.Max().x) - std::max(a.x, b.x);
    const float height = std::min(a.Max().y, b.Max().y) - std::max(a.y, b.y);
    return width > SLIVER && height > SLIVER;
}

std::vector<std::string> PlayInvariants::Faults() const {
    std::vector<std::string> faults;
    const Engine::Graphics* graphics = Engine::Graphics::TryCurrent();
    const Game::Grid::IGridSettings* settings = _grid.Settings();
    // Without graphics or grid settings only the tile checks are skipped; the popup and pause
    // checks below still run.
    if (graphics && settings) {
        const Engine::Rect screen{0, 0, static_cast<float>(graphics->GetScreen().Width()),
                                  static_cast<float>(graphics->GetScreen().Height())};
        std::vector<std::pair<std::string, Engine::Rect>> covers;
        for (const Engine::RectTransform* control : _controls)
            if (control->GameObject().ActiveInHierarchy())
                covers.emplace_back(control->GameObject().Name(),
                                    UI::Widgets::HudLayout::PixelRect(*control));
        if (const Engine::GameObject* banner = Engine::GameObject::Find(Ads::SimulatorScreen::BANNER_NAME))
            covers.emplace_back("the banner",
                                UI::Widgets::HudLayout::PixelRect(
                                    static_cast<const Engine::RectTransform&>(banner->Transform())));
        // Half a cell in world units, with the grid's x scale used for both axes: a cell size of 2
        // at scale 0.5 gives 0.5.
        const float half = settings->CellSize() * _grid.Transform().LocalScale().x / 2;
        for (const Game::Grid::Tile* tile : _grid.Tiles()) {
            if (!tile || tile->IsFree() || !tile->GameObject().ActiveInHierarchy())
                continue;
            const Engine::Vector3 centre = tile->WorldPosition();
            // Two opposite corners are projected and their difference gives the size, so the
            // rectangle follows the camera's current view.
            const Engine::Vector3 low = _camera.WorldToScreenPoint({centre.x - half, centre.y - half, 0});
            const Engine::Vector3 high = _camera.WorldToScreenPoint({centre.x + half, centre.y + half, 0});
            const Engine::Rect rect{low.x, low.y, high.x - low.x, high.y - low.y};
            const auto cell = Engine::Format("tile ({0}, {1})", tile->Position().x, tile->Position().y);
            if (rect.x < -SLIVER || rect.y < -SLIVER || rect.Max().x > screen.width + SLIVER ||
                rect.Max().y > screen.height + SLIVER)
                faults.push_back(cell + " off the screen");
            // A tile under two covers gives two faults, one for each name.
            for (const auto& [name, cover] : covers)
                if (Overlap(rect, cover))
                    faults.push_back(cell + " under " + name);
        }
    }
    // A popup without an open flag counts as closed, and one open popup that pauses is enough to
    // expect a pause.
    bool open = false;
    bool pausing = false;
    for (const Popup& popup : _popups)
        if (popup.open && *popup.open) {
            open = true;
            pausing = pausing || popup.pauses;
        }
    if (open && !_input.IsCovered())
        faults.emplace_back("input reaches the board behind an open popup");
    // Both directions are faults: a pausing popup over a running play, and a paused play with no
    // pausing popup open.
    if (pausing != _gameManager.IsPaused())
        faults.emplace_back(pausing ? "a pausing popup is open and the play runs" : "paused without a popup");
    return faults;
}

void PlayInvariants::LateUpdate() {
    ++_frame;
    std::vector<std::string> faults = Faults();
    for (const std::string& fault : faults) {
        // The whole text is compared, cell included, so a tile covered in one cell and then in
        // another starts its two frames again.
        if (std::find(_previous.begin(), _previous.end(), fault) == _previous.end())
            continue;
        // One line per kind of fault and level: the cell is left out of the key.
        const std::string kind = fault.substr(fault.find(')') == std::string::npos ? 0 : fault.find(')') + 1);
        // The key is what follows the first bracket: tiles (2, 3) and (4, 1) under the banner both
        // give " under the banner", so only the first is logged. A text without a bracket is its
        // own key.
        if (!_logged.insert(kind).second)
            continue;
        ++Shared()._reported;
        Engine::Log::Error(
            Engine::Format("<b>[Invariants]</b> Level {0}, frame {1}: {2}", _level + 1, _frame, fault));
    }
    // Replaced even by an empty list, so a fault that vanishes for one frame has to hold for two
    // again.
    _previous = std::move(faults);
}

}  // namespace Korvel::App

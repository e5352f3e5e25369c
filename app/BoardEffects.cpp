/*
 * Turns the game's signals into particles and floating words over the board. The constructor keeps
 * the drawing helpers, and Constructor connects three handlers: the score signal only stores its
 * points, the path signal draws the merge with them, and the shuffle event swirls sparks and flips
 * tiles. Colours are read from BoardLook at the moment of each effect, and sizes follow the grid's
 * tile size.
 */
#include "app/BoardEffects.h"

#include "app/BoardLook.h"
#include "engine/locale/Localization.h"
#include "engine/loop/Time.h"
#include "engine/render/Graphics.h"
#include "engine/signals/SignalBus.h"
#include "engine/text/Format.h"
#include "game/effects/MergeBurst.h"
#include "game/effects/MergeCallouts.h"
#include "game/grid/GridShuffler.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/AddScoreSignal.h"
#include "game/input/PathIsFoundSignal.h"

#include <algorithm>
#include <string>

namespace Korvel::App {
namespace {

// A term's text, or the term itself without term tables (bare tests).
std::string Term(const char* term) {
    const Engine::Graphics* graphics = Engine::Graphics::TryCurrent();
    return graphics && graphics->Terms() ? graphics->Terms()->Get(term) : std::string(term);
}

}  // namespace

BoardEffects::BoardEffects(Game::Effects::MergeBurst& burst, Game::Effects::MergeCallouts& callouts,
                           const BoardLook& look)
    : _burst(burst), _callouts(callouts), _look(look) {}

void BoardEffects::Constructor(Engine::SignalBus& bus, Game::Grid::GridTiles& grid,
                               Game::Grid::GridShuffler& shuffler) {
    // Set before subscribing, because the handlers use the grid without a null check.
    _grid = &grid;
    // Only remembers the points for OnPath. If the path signal came first, the words would show
    // the previous merge's points, or +0 for the first.
    _score = bus.Subscribe<Game::Input::AddScoreSignal>(
        [this](const Game::Input::AddScoreSignal& signal) { _points = signal.Score(); });
    _path = bus.Subscribe<Game::Input::PathIsFoundSignal>(
        [this](const Game::Input::PathIsFoundSignal& signal) { OnPath(signal.Path()); });
    _shuffle = shuffler.ShuffleEvent.AddListener([this] { OnShuffle(); });
}

void BoardEffects::OnPath(const std::vector<Engine::Vector3>& path) {
    // The ends of the path are read below, so it must not be empty. A merge skipped here is not
    // counted in the combo either.
    if (path.empty() || !IsActiveAndEnabled())
        return;
    const Game::Settings::CollectionLook& look = _look.Look();
    const float cell = _grid->TileSize();
    _burst.Burst(path.front(), look.particles, cell);
    _burst.Burst(path.back(), look.particles, cell);
    _burst.Sparkle(path, look.particles, cell);
    // The middle of the path: a cell's centre for an odd count, between the two middle ones otherwise.
    // A path through the margin would put the words half off screen: they stay over the grid's cells.
    Engine::Vector3 middle = (path[(path.size() - 1) / 2] + path[path.size() / 2]) * 0.5f;
    // The first and last cells may lie either way round on each axis, hence the min and max below:
    // std::clamp needs its lower bound first. With rows from y 4 down to -4, a middle at 5 is
    // pulled to 4.
    const Engine::Vector3 first = _grid->GridToWorldPosition(0, 0);
    const Engine::Vector3 last = _grid->GridToWorldPosition(_grid->Size().x - 1, _grid->Size().y - 1);
    middle.x = std::clamp(middle.x, std::min(first.x, last.x), std::max(first.x, last.x));
    middle.y = std::clamp(middle.y, std::min(first.y, last.y), std::max(first.y, last.y));
    _callouts.Show(middle, "+" + std::to_string(_points), Engine::Color::White(), cell * 0.55f);
    const std::int32_t streak = _combo.Merge(Engine::Time::GameTime());
    // No word is shown for a streak that has no term.
    if (const char* term = Game::Effects::ComboCounter::TermFor(streak)) {
        const std::string word = Engine::Format(Term(term), streak);
        // Each step of a run a little larger than the one before, up to twice the first.
        const float grow = std::min(1.0f + 0.15f * static_cast<float>(streak - 2), 2.0f);
        // Sits 0.7 of a cell above the points so the two don't overlap at the start. A streak of 2
        // is drawn at 0.6 of a cell, 3 at 0.69, and from 9 on it stays at 1.2.
        _callouts.Show(middle + Engine::Vector3{0, cell * 0.7f, 0}, word, look.accent, cell * 0.6f * grow);
    }
}

void BoardEffects::OnShuffle() {
    // Without cells the last index would be -1.
    if (!IsActiveAndEnabled() || _grid->Size().x == 0)
        return;
    const Engine::Vector2Int size = _grid->Size();
    const Engine::Vector3 first = _grid->GridToWorldPosition(0, 0);
    const Engine::Vector3 last = _grid->GridToWorldPosition(size.x - 1, size.y - 1);
    const Engine::Vector3 centre = (first + last) * 0.5f;
    // Half the diagonal between the corner cells' centres, so the swirl reaches the corners on a
    // grid of any shape.
    const float radius = Engine::Vector3::Distance(first, last) * 0.5f;
    _burst.Swirl(centre, radius, _look.Look().particles, _grid->TileSize());
    for (Game::Grid::Tile* tile : _grid->Tiles())
        if (!tile->IsFree())
            tile->Flip();
}

}  // namespace Korvel::App

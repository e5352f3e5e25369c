/*
 * Puts bombs on occupied tiles, one per Append, and follows each until it explodes, vanishes or is
 * cancelled. Constructor has to run after Read, since it looks for the configured template name.
 * The latest bomb and tile decide whether another may be placed, while the placement list also
 * holds older bombs, so that pausing and cancelling reach them too.
 */
#include "game/features/BombFeature.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/text/Format.h"
#include "game/features/BombExplodedSignal.h"

#include <vector>

namespace Korvel::Game::Features {

// The configuration is copied by hand: a new configured member must be added here, or clones fall
// back to its default.
BombFeature::BombFeature(const BombFeature& other)
    : Feature<BombFeature>(other),
      _bombTemplateName(other._bombTemplateName),
      _count(other._count),
      _time(other._time) {}

void BombFeature::Constructor(Engine::SignalBus& signalBus, Grid::GridTiles& grid,
                              BombTemplate* bombTemplate) {
    _signalBus = &signalBus;
    _grid = &grid;
    _counter = 0;
    _bombTemplate = nullptr;
    if (_bombTemplateName.empty())
        return;
    if (bombTemplate && bombTemplate->Name() == _bombTemplateName)
        _bombTemplate = bombTemplate;
    else
        Engine::Log::Warning(Engine::Format("<b>[BombFeature]</b> Bomb template '{0}' not found; no bombs",
                                            _bombTemplateName));
}

Engine::Routine BombFeature::Append() {
    // The counter never goes down, so defused bombs use up the count as well.
    if (!_bombTemplate || !_grid || HasLiveBomb() || _counter >= _count)
        co_return;
    std::vector<Grid::Tile*> candidates;
    for (Grid::Tile* tile : _grid->Tiles()) {
        if (tile && !tile->IsFree())
            candidates.push_back(tile);
    }
    if (candidates.empty())
        co_return;
    const auto pick = Engine::Random::Range(0, static_cast<std::int32_t>(candidates.size()));
    Place(*candidates[static_cast<std::size_t>(pick)]);
}

bool BombFeature::HasLiveBomb() const {
    const Bomb* bomb = _bomb.Get();
    const Grid::Tile* tile = _tile.Get();
    // A freed tile ends the bomb's claim even while its object still exists, which lets the next
    // bomb be placed during the removal animation.
    return bomb && tile && !tile->IsFree() && bomb->CurrentTime() > 0;
}

void BombFeature::Place(Grid::Tile& tile) {
    Bomb& bomb = _bombTemplate->Instantiate(tile.Transform());
    _bomb = bomb;
    _tile = tile;
    bomb.StartTimer(_time);
    // Drops bombs that vanished with their tiles, which never reach OnTimeIsOver.
    std::erase_if(_placements, [](const Placement& placement) { return !placement.bomb; });
    _placements.push_back({bomb, bomb.TimeIsOver.AddListener([this, &bomb] { OnTimeIsOver(bomb); })});
    ++_counter;
    Engine::Log::Info("<b>[BombFeature]</b> Add bomb");
}

void BombFeature::OnTimeIsOver(Bomb& bomb) {
    std::erase_if(_placements, [&bomb](const Placement& placement) { return placement.bomb == &bomb; });
    // A newer bomb may already be the current one; it must stay so when an older one explodes.
    if (_bomb == &bomb)
        _bomb = nullptr;
    Engine::Object::Destroy(bomb.GameObject());
    // Fired last, so a handler that calls WithoutBomb no longer finds this bomb in the list.
    if (_signalBus)
        _signalBus->Fire(BombExplodedSignal(*this));
}

void BombFeature::Pause() {
    for (const Placement& placement : _placements) {
        if (Bomb* bomb = placement.bomb.Get())
            bomb->Pause();
    }
}

void BombFeature::Resume() {
    for (const Placement& placement : _placements) {
        if (Bomb* bomb = placement.bomb.Get())
            bomb->Resume();
    }
}

void BombFeature::WithoutBomb() {
    // Makes the count check in Append refuse every later placement.
    _counter = _count;
    for (Placement& placement : _placements) {
        // Disconnected before the destruction, so a bomb being removed cannot report an explosion.
        placement.timeIsOver.Disconnect();
        if (Bomb* bomb = placement.bomb.Get())
            Engine::Object::Destroy(bomb->GameObject());
    }
    _placements.clear();
    _bomb = nullptr;
}

Grid::Tile* BombFeature::BombTile() const {
    return _bomb ? _tile.Get() : nullptr;
}

void BombFeature::Read(Engine::JsonReader& reader) {
    BaseFeature::Read(reader);
    reader.Optional("bombTemplate", _bombTemplateName);
    // Read into a local first, so a rejected value leaves the previous one in place. A count of 0
    // is accepted and means no bombs.
    std::int32_t count = _count;
    if (reader.Optional("count", count)) {
        if (count < 0)
            reader.Error("count", "must not be negative");
        else
            _count = count;
    }
    float time = _time;
    if (reader.Optional("time", time)) {
        if (time <= 0)
            reader.Error("time", "must be above 0 seconds");
        else
            _time = time;
    }
}

}  // namespace Korvel::Game::Features

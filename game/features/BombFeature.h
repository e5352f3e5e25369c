#pragma once

#include "engine/objects/ObjectRef.h"
#include "engine/routines/Routine.h"
#include "engine/signals/Connection.h"
#include "engine/signals/SignalBus.h"
#include "game/features/BaseFeature.h"
#include "game/features/Bomb.h"
#include "game/features/BombTemplate.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/management/IPausedResumed.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvel::Game::Features {

// Bombs: at the level start and after every merge that leaves tiles, puts a bomb on a random tile still
// in play, one live bomb at a time and at most `count` per play. A bomb that runs out fires
// BombExplodedSignal; one whose tile is merged first is defused (it vanishes with its tile), and the next
// application places another while bombs are left.
//
//     {"type": "BombFeature", "name": "Bombs", "bombTemplate": "Bomb", "count": 3, "time": 15}
//
// Without a template the feature stays silent. A copy carries the configuration only, so every play's
// clone starts with no bomb and a counter of 0.
class BombFeature final : public Feature<BombFeature>, public Management::IPausedResumed {
public:
    static constexpr const char* TYPE = "BombFeature";
    static constexpr std::int32_t DEFAULT_COUNT = 1;
    static constexpr float DEFAULT_TIME = 15.0f;

    BombFeature() = default;
    BombFeature(const BombFeature& other);
    BombFeature& operator=(const BombFeature&) = delete;

    // The template is the scene's; it serves when its name is the one this asset asks for.
    void Constructor(Engine::SignalBus& signalBus, Grid::GridTiles& grid, BombTemplate* bombTemplate);

    // The placement; it ends in the frame it starts.
    Engine::Routine Append() override;
    // Pauses or resumes every bomb of this play that still counts down.
    void Pause() override;
    void Resume() override;
    // No more bombs in this play; the bombs still counting down are removed without exploding. The
    // bomb-exploded popup calls it after a completed rewarded video.
    void WithoutBomb();

    void Read(Engine::JsonReader& reader) override;

    const std::string& BombTemplateName() const { return _bombTemplateName; }
    std::int32_t Count() const { return _count; }
    float Time() const { return _time; }
    // Bombs placed so far in this play.
    std::int32_t Counter() const { return _counter; }
    // The bomb of the latest placement and its tile, while the bomb exists.
    Bomb* CurrentBomb() const { return _bomb.Get(); }
    Grid::Tile* BombTile() const;

private:
    // A placed bomb and its subscription. A bomb whose tile was merged keeps counting during the tile's
    // removal animation and may still explode, even when a newer bomb has been placed meanwhile.
    struct Placement {
        Engine::ObjectRef<Bomb> bomb;
        Engine::Connection timeIsOver;
    };

    bool HasLiveBomb() const;
    void Place(Grid::Tile& tile);
    void OnTimeIsOver(Bomb& bomb);

    std::string _bombTemplateName;
    std::int32_t _count = DEFAULT_COUNT;
    float _time = DEFAULT_TIME;
    Engine::SignalBus* _signalBus = nullptr;
    Grid::GridTiles* _grid = nullptr;
    const BombTemplate* _bombTemplate = nullptr;
    Engine::ObjectRef<Bomb> _bomb;
    Engine::ObjectRef<Grid::Tile> _tile;
    std::int32_t _counter = 0;
    std::vector<Placement> _placements;
};

}  // namespace Korvel::Game::Features

#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/routines/Routine.h"
#include "engine/signals/Connection.h"
#include "game/features/BaseFeature.h"
#include "game/features/ITutorialOverlay.h"
#include "game/features/TutorialSequence.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/pathfinding/PairFinder.h"

#include <array>
#include <string>
#include <vector>

namespace Korvel::Game::Features {

// The first-level tutorial. On the very first play it walks the player through two merges, letting one
// tile at a time be tapped while the overlay plays one step after another (TutorialSequence). The stored
// flag is set when the guide ends or is skipped, so a player who leaves during it is guided again; a
// play restored after the first guided merge only hints, and sets the flag. On every later play, and
// once the overlay raised Skip, it only keeps the repeating hint running.
//
//     {"type": "TutorialFeature", "tile1Position": [0, 1], "tile2Position": [0, 5],
//      "tile3Position": [1, 5], "tile4Position": [0, 4]}
//
// Tiles 1 and 2 form the first pair, tiles 3 and 4 the second; the level's layout must match. A copy
// carries the configuration only.
class TutorialFeature final : public Feature<TutorialFeature> {
public:
    static constexpr const char* TYPE = "TutorialFeature";
    static constexpr const char* DEFAULT_PREFS_PROPERTY = "tutorial_showed";
    static constexpr float STEP_DELAY = 1.0f;

    TutorialFeature() = default;
    TutorialFeature(const TutorialFeature& other);
    TutorialFeature& operator=(const TutorialFeature&) = delete;

    // Listens to the overlay: Skip ends the guide, Next runs the step driver on the overlay. Without an
    // overlay there is no guide, only the hint.
    void Constructor(ITutorialOverlay* tutorial, Grid::GridTiles& grid, Pathfinding::PairFinder* pairFinder);

    // The step driver: runs at the level start, after every merge that leaves tiles and on Next.
    Engine::Routine Append() override;
    // Taps on the first tile of the first and of the second pair.
    void Step1();
    void Step3();
    // The overlay was skipped or has ended: every tile becomes tappable and the hint starts.
    void OnSkip();
    // Block set to the opposite of enable on every given tile.
    static void SetActiveTiles(const std::vector<Grid::Tile*>& tiles, bool enable);

    void Read(Engine::JsonReader& reader) override;

    const std::string& PrefsProperty() const { return _prefsProperty; }
    bool IsTutorial() const { return _sequence.IsTutorial(); }
    std::int32_t StepIndex() const { return _sequence.StepIndex(); }
    // The cells the overlay's pointer visits, one per guided step.
    std::array<Engine::Vector2Int, 4> TilePositions() const {
        return {_tile1Position, _tile2Position, _tile3Position, _tile4Position};
    }

private:
    // The tile at that cell, one in play first.
    Grid::Tile* TileAt(Engine::Vector2Int position) const;
    // Whether the cell's tile was merged already.
    bool IsMerged(Engine::Vector2Int position) const;
    void MarkShown() const;
    // Only the tile at that cell is tappable; a missing tile leaves the taps as they are (logged).
    Grid::Tile* ActivateOnly(Engine::Vector2Int position);
    void OnPairTap(Engine::Vector2Int partnerPosition);
    void StartHints();

    std::string _prefsProperty = DEFAULT_PREFS_PROPERTY;
    Engine::Vector2Int _tile1Position{0, 1};
    Engine::Vector2Int _tile2Position{0, 5};
    Engine::Vector2Int _tile3Position{1, 5};
    Engine::Vector2Int _tile4Position{0, 4};
    ITutorialOverlay* _tutorial = nullptr;
    Grid::GridTiles* _grid = nullptr;
    Pathfinding::PairFinder* _pairFinder = nullptr;
    TutorialSequence _sequence;
    Engine::Connection _skipConnection;
    Engine::Connection _nextConnection;
    Engine::Connection _step1Connection;
    Engine::Connection _step3Connection;
};

}  // namespace Korvel::Game::Features

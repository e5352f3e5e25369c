#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Tween.h"
#include "game/features/BaseFeature.h"
#include "game/features/Direction.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"

#include <cstdint>
#include <vector>

namespace Korvel::Game::Features {

// Gravity: every application slides the remaining tiles towards one side of the grid, closing the gaps
// line by line (GravityRule), and waits until every tile has arrived. The matrix and the tiles'
// positions are final when the slides start; only the pictures are still moving. With rotation the
// direction turns a quarter after each application, so the level start uses the configured direction
// and the first merge already the next one.
//
//     {"type": "GravityFeature", "direction": "Left", "rotation": true, "clockwise": false}
//
// The slides of one application all start at once and are waited for together. They are speed-based
// tweens, which a tween sequence would run at their speed value as a duration, so the group is a list.
class GravityFeature final : public Feature<GravityFeature> {
public:
    static constexpr const char* TYPE = "GravityFeature";

    using Slides = std::vector<Engine::Tween>;

    // Also restarts the direction from the configured one, for the play being injected.
    void Constructor(Grid::GridTiles& grid);

    Engine::Routine Append() override;

    // The slides of one line, packing it towards its front.
    Slides GravityHorizontalLeft(std::int32_t rowIndex);
    Slides GravityHorizontalRight(std::int32_t rowIndex);
    Slides GravityVerticalUp(std::int32_t columnIndex);
    Slides GravityVerticalDown(std::int32_t columnIndex);
    // Every row, or every column, from 0 upwards.
    Slides GravityHorizontal(bool right);
    Slides GravityVertical(bool down);
    // Puts the tile's Position on the cell and slides its picture there.
    Engine::Tween MoveTile(Grid::Tile& tile, Engine::Vector2Int position);

    void Read(Engine::JsonReader& reader) override;

    Direction ConfiguredDirection() const { return _direction; }
    bool Rotation() const { return _rotation; }
    bool Clockwise() const { return _clockwise; }
    // The direction of the next application.
    Direction CurrentDirection() const { return _currentDirection; }

private:
    Slides GravityLine(Direction direction, std::int32_t line);

    Direction _direction = Direction::Right;
    bool _rotation = false;
    bool _clockwise = false;
    Grid::GridTiles* _grid = nullptr;
    Direction _currentDirection = Direction::Right;
};

}  // namespace Korvel::Game::Features

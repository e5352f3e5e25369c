/*
 * Turns the moves computed by GravityRule into changes of the grid and slide tweens. Append picks
 * rows or columns from the current direction, and the line helpers all end in GravityLine, which
 * updates the matrix and the tile positions before anything is awaited. Constructor has to supply
 * the grid first: Append checks for it, the line methods do not.
 */
#include "game/features/GravityFeature.h"

#include "game/features/GravityRule.h"

#include <array>
#include <string>
#include <string_view>

namespace Korvel::Game::Features {

namespace {

// Indexed by the Direction value: Read casts the index of the matching name, so the order must
// stay that of the enum.
constexpr std::array<std::string_view, 4> DIRECTION_NAMES = {"Up", "Right", "Down", "Left"};

}  // namespace

void GravityFeature::Constructor(Grid::GridTiles& grid) {
    _grid = &grid;
    _currentDirection = _direction;
}

Engine::Routine GravityFeature::Append() {
    if (!_grid)
        co_return;
    Slides slides;
    switch (_currentDirection) {
        case Direction::Up:
            slides = GravityVertical(false);
            break;
        case Direction::Right:
            slides = GravityHorizontal(true);
            break;
        case Direction::Down:
            slides = GravityVertical(true);
            break;
        case Direction::Left:
            slides = GravityHorizontal(false);
            break;
    }
    // All slides are already running, so awaiting them in turn lasts as long as the longest one,
    // not the sum: slides of 0.2 and 0.5 seconds end after 0.5.
    for (const Engine::Tween& slide : slides)
        co_await slide;
    // Turning after the wait leaves CurrentDirection on the side in use until the slides end. It
    // also turns when no tile moved.
    if (_rotation)
        _currentDirection = GravityRule::Turn(_currentDirection, _clockwise);
}

GravityFeature::Slides GravityFeature::GravityHorizontalLeft(std::int32_t rowIndex) {
    return GravityLine(Direction::Left, rowIndex);
}

GravityFeature::Slides GravityFeature::GravityHorizontalRight(std::int32_t rowIndex) {
    return GravityLine(Direction::Right, rowIndex);
}

GravityFeature::Slides GravityFeature::GravityVerticalUp(std::int32_t columnIndex) {
    return GravityLine(Direction::Up, columnIndex);
}

GravityFeature::Slides GravityFeature::GravityVerticalDown(std::int32_t columnIndex) {
    return GravityLine(Direction::Down, columnIndex);
}

GravityFeature::Slides GravityFeature::GravityHorizontal(bool right) {
    Slides slides;
    for (std::int32_t row = 0; row < _grid->Size().y; ++row) {
        Slides line = right ? GravityHorizontalRight(row) : GravityHorizontalLeft(row);
        slides.insert(slides.end(), line.begin(), line.end());
    }
    return slides;
}

GravityFeature::Slides GravityFeature::GravityVertical(bool down) {
    Slides slides;
    for (std::int32_t column = 0; column < _grid->Size().x; ++column) {
        Slides line = down ? GravityVerticalDown(column) : GravityVerticalUp(column);
        slides.insert(slides.end(), line.begin(), line.end());
    }
    return slides;
}

GravityFeature::Slides GravityFeature::GravityLine(Direction direction, std::int32_t line) {
    std::vector<TileMove> moves;
    // The whole line is scanned before a cell changes. For Left, a row A, empty, B, C yields the
    // moves 2 to 1 and 3 to 2.
    GravityRule::CompactLine(
        _grid->Size(), direction, line, [this](Engine::Vector2Int cell) { return _grid->IsFreeCell(cell); },
        moves);
    Slides slides;
    for (const TileMove& move : moves) {
        // The moves must be applied in list order, because a target may be a cell that an earlier
        // move vacated. From and to always differ, so clearing from cannot erase the tile just
        // placed.
        Grid::Tile* tile = _grid->GetCell(move.from);
        _grid->SetCell(move.to, tile);
        _grid->SetCell(move.from, nullptr);
        slides.push_back(MoveTile(*tile, move.to));
    }
    return slides;
}

Engine::Tween GravityFeature::MoveTile(Grid::Tile& tile, Engine::Vector2Int position) {
    tile.SetPosition(position);
    return tile.Move(_grid->GridToWorldPosition(position));
}

void GravityFeature::Read(Engine::JsonReader& reader) {
    BaseFeature::Read(reader);
    std::string direction;
    if (reader.Optional("direction", direction)) {
        bool known = false;
        // The comparison is exact and case-sensitive. An unknown name is reported and leaves the
        // configured direction as it was.
        for (std::size_t value = 0; value < DIRECTION_NAMES.size(); ++value) {
            if (direction == DIRECTION_NAMES[value]) {
                _direction = static_cast<Direction>(value);
                known = true;
            }
        }
        if (!known)
            reader.Error("direction", "unknown direction \"" + direction + "\" (Up, Right, Down or Left)");
    }
    reader.Optional("rotation", _rotation);
    reader.Optional("clockwise", _clockwise);
    _currentDirection = _direction;
}

}  // namespace Korvel::Game::Features

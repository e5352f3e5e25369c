/*
 * Lays tiles out on a centred lattice and answers which tile, if any, stands in a cell.
 * GenerateGrid sets up the matrix and the free-cell table, then Place binds each tile to its cell
 * and to this grid. From then on changes arrive in two ways, through SetCell or through a tile's
 * own report, and both end in RefreshCell, which derives the table entry from the matrix.
 */
#include "game/grid/GridTiles.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/text/Format.h"
#include "game/grid/IGridSettings.h"
#include "game/grid/Tile.h"

#include <stdexcept>

namespace Korvel::Game::Grid {

void GridTiles::GenerateGrid(const IGridSettings& settings, std::span<Tile* const> cells,
                             bool useCellsPosition) {
    const Engine::Vector2Int size = settings.Size();
    if (size == Engine::Vector2Int{0, 0})
        throw std::domain_error("Size cannot be (0, 0)");
    // Built in a local before any member changes, so an exception here leaves the previous grid
    // intact.
    CellOccupancy occupancy(size, settings.Margin());

    _gridSettings = &settings;
    _cells = std::move(occupancy);
    _matrix.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), nullptr);
    _tiles.assign(cells.begin(), cells.end());

    if (useCellsPosition) {
        for (Tile* tile : _tiles) {
            if (!tile)
                continue;
            if (_cells.IsInGrid(tile->Position())) {
                // If two tiles name the same cell, both are placed there and the matrix keeps the
                // later one.
                Place(*tile, tile->Position());
            } else {
                // A damaged saved level must not take the play down: the tile is left out, and hidden so
                // that it counts as gone.
                Engine::Log::Error(
                    Engine::Format("<b>[GridTiles]</b> Tile position ({0}, {1}) lies outside the grid",
                                   tile->Position().x, tile->Position().y),
                    &tile->GameObject());
                tile->GameObject().SetActive(false);
            }
        }
        return;
    }
    std::size_t next = 0;
    for (std::int32_t y = 0; y < size.y; ++y) {
        for (std::int32_t x = 0; x < size.x; ++x) {
            if (next == _tiles.size())
                return;
            // A null entry still uses up its cell. In a grid 5 wide, entry 7 lands in cell (2, 1).
            if (Tile* tile = _tiles[next++])
                Place(*tile, {x, y});
        }
    }
}

float GridTiles::TileSize() const {
    return _gridSettings ? _gridSettings->CellSize() : 0;
}

float GridTiles::TileOffset() const {
    return _gridSettings ? _gridSettings->CellOffset() : 0;
}

Engine::Vector3 GridTiles::GridToWorldPosition(std::int32_t x, std::int32_t y) const {
    const float step = TileSize() + TileOffset();
    const Engine::Vector2Int size = Size();
    // Row 0 is the top row. With size (5, 8) and a step of 1.1 the origin is (-2.2, 3.85), and the
    // last cell (4, 7) falls on (2.2, -3.85), so the lattice is centred on 0.
    const Engine::Vector3 origin{step * static_cast<float>(1 - size.x) * 0.5f,
                                 step * static_cast<float>(size.y - 1) * 0.5f, 0};
    const Engine::Vector3 local =
        origin + Engine::Vector3{static_cast<float>(x) * step, -static_cast<float>(y) * step, 0};
    // Only the grid's local scale and its position are applied, so the grid is taken to be
    // unrotated and under an unscaled parent.
    return Engine::Vector3::Scale(local, Transform().LocalScale()) + Transform().Position();
}

Engine::Vector3 GridTiles::GridToWorldPosition(Engine::Vector2Int position) const {
    return GridToWorldPosition(position.x, position.y);
}

Tile* GridTiles::GetCell(Engine::Vector2Int position) const {
    return _cells.IsInGrid(position) ? _matrix[Index(position)] : nullptr;
}

void GridTiles::SetCell(Engine::Vector2Int position, Tile* tile) {
    if (!_cells.IsInGrid(position))
        throw std::out_of_range(
            Engine::Format("Cell ({0}, {1}) lies outside the grid", position.x, position.y));
    _matrix[Index(position)] = tile;
    RefreshCell(position);
}

bool GridTiles::IsFreeCell(Engine::Vector2Int position) const {
    const Tile* tile = GetCell(position);
    return !tile || tile->IsFree();
}

// Reads the matrix rather than the reporting tile, so a report for a cell that now holds another
// tile still gives the right answer.
void GridTiles::RefreshCell(Engine::Vector2Int position) {
    if (!_cells.IsInGrid(position))
        return;
    // Rewriting the table costs a row and a column; a shuffle rewrites many cells that stay taken.
    if (const bool free = IsFreeCell(position); free != _cells.IsFree(position))
        _cells.SetFree(position, free);
}

// Needs the settings, which GenerateGrid stores beforehand. The parent is set before the scale and
// world position, so both are applied under the grid and a later refit of the grid carries the
// tile along.
void GridTiles::Place(Tile& tile, Engine::Vector2Int position) {
    const float cellSize = _gridSettings->CellSize();
    tile.Transform().SetParent(&Transform());
    tile.Transform().SetLocalScale(Engine::Vector3::One() * cellSize);
    tile._cellSize = cellSize;
    tile._grid = this;
    tile.SetPosition(position);
    tile.SetWorldPosition(GridToWorldPosition(position));
    // A tile that is already free is entered too; the refresh then records its cell as free.
    SetCell(position, &tile);
}

}  // namespace Korvel::Game::Grid

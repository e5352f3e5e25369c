#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "game/grid/CellOccupancy.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Korvel::Game::Grid {

class IGridSettings;
class Tile;

// The grid of a play: the cell matrix, the list of tiles handed to it and the cell lattice in the world,
// centred on the grid's own object. It keeps the table of free cells that the connection search reads in
// step with every change: tiles report when they are removed or switched on or off, and cells are
// written through SetCell. A cell may hold a free tile (removed, or switched off); that counts as empty.
class GridTiles : public Engine::Component {
public:
    // Builds the grid from the tiles: with useCellsPosition each goes to the cell its Position names,
    // otherwise they fill the cells row by row (a null entry leaves a cell empty; tiles beyond the last
    // cell stay unplaced). Throws std::domain_error "Size cannot be (0, 0)" and leaves the grid as it was
    // for such settings. The settings must outlive the grid.
    void GenerateGrid(const IGridSettings& settings, std::span<Tile* const> cells, bool useCellsPosition);

    // None until the grid is generated.
    const IGridSettings* Settings() const { return _gridSettings; }
    Engine::Vector2Int Size() const { return _cells.Size(); }
    std::int32_t Margin() const { return _cells.Margin(); }
    float TileSize() const;
    float TileOffset() const;
    // Every tile handed to GenerateGrid, in that order, removed ones included.
    const std::vector<Tile*>& Tiles() const { return _tiles; }
    // Which cells are free, for the connection search.
    const CellOccupancy& Cells() const { return _cells; }

    // The world position of a cell's centre; margin cells and any other position continue the lattice.
    Engine::Vector3 GridToWorldPosition(std::int32_t x, std::int32_t y) const;
    Engine::Vector3 GridToWorldPosition(Engine::Vector2Int position) const;

    // The tile in a cell of the grid, free or not; null outside the grid and for an empty cell.
    Tile* GetCell(Engine::Vector2Int position) const;
    // Writes a cell of the grid (null empties it); std::out_of_range outside the grid. The tile's
    // Position is left to the caller, who keeps the two consistent.
    void SetCell(Engine::Vector2Int position, Tile* tile);
    // True outside the grid, for an empty cell and for a cell whose tile is free.
    bool IsFreeCell(Engine::Vector2Int position) const;

    // Recomputes whether a cell is free from its current contents; tiles call it when they change.
    void RefreshCell(Engine::Vector2Int position);

private:
    std::size_t Index(Engine::Vector2Int position) const {
        return static_cast<std::size_t>(position.y) * static_cast<std::size_t>(_cells.Size().x) +
               static_cast<std::size_t>(position.x);
    }
    void Place(Tile& tile, Engine::Vector2Int position);

    const IGridSettings* _gridSettings = nullptr;
    std::vector<Tile*> _matrix;  // row by row
    std::vector<Tile*> _tiles;
    CellOccupancy _cells;
};

}  // namespace Korvel::Game::Grid

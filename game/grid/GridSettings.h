#pragma once

#include "game/grid/IGridSettings.h"

#include <cstdint>
#include <string>

namespace Korvel::Game::Grid {

// The grid geometry of a level, a data asset shared by every play that uses it.
class GridSettings : public IGridSettings {
public:
    GridSettings() = default;
    GridSettings(Engine::Vector2Int size, std::int32_t margin, float cellSize, float cellOffset);

    Engine::Vector2Int Size() const override { return _size; }
    std::int32_t Margin() const override { return _margin; }
    float CellSize() const override { return _cellSize; }
    float CellOffset() const override { return _cellOffset; }
    Engine::Vector2 WorldSize() const override;

    // "(Size: (5, 8); Margin: 1; Cell size: 1; Cell offset: 0.1; World size: (7.7000003, 11))".
    std::string ToString() const;

private:
    Engine::Vector2Int _size{5, 8};
    std::int32_t _margin = 1;
    float _cellSize = 1.0f;
    float _cellOffset = 0.1f;
};

}  // namespace Korvel::Game::Grid

/*
 * Holds the grid measurements and derives the world size from them, with the margin band included
 * on both sides of each axis.
 */
#include "game/grid/GridSettings.h"

#include "engine/text/Format.h"
#include "game/grid/GridText.h"

namespace Korvel::Game::Grid {

GridSettings::GridSettings(Engine::Vector2Int size, std::int32_t margin, float cellSize, float cellOffset)
    : _size(size), _margin(margin), _cellSize(cellSize), _cellOffset(cellOffset) {}

Engine::Vector2 GridSettings::WorldSize() const {
    // Each cell brings one offset with it, the last one too. By default the width is 5 + 2 cells
    // of 1.1, about 7.7.
    const float step = _cellSize + _cellOffset;
    return {static_cast<float>(_size.x + 2 * _margin) * step,
            static_cast<float>(_size.y + 2 * _margin) * step};
}

std::string GridSettings::ToString() const {
    return Engine::Format("(Size: {0}; Margin: {1}; Cell size: {2}; Cell offset: {3}; World size: {4})",
                          ToText(_size), _margin, _cellSize, _cellOffset, ToText(WorldSize()));
}

}  // namespace Korvel::Game::Grid

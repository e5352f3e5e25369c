/*
 * Keeps a free flag and four directional run lengths for each cell of the grid plus its margin.
 * The constructor marks everything free and counts every line once; after that SetFree changes one
 * flag and recounts only the lines through it. Both go through UpdateLine, which treats rows and
 * columns alike by means of a start and a stride.
 */
#include "game/grid/CellOccupancy.h"

#include "engine/text/Format.h"

#include <algorithm>
#include <stdexcept>

namespace Korvel::Game::Grid {

CellOccupancy::CellOccupancy(Engine::Vector2Int size, std::int32_t margin) : _size(size), _margin(margin) {
    if (size.x < 0 || size.y < 0)
        throw std::invalid_argument("Grid size cannot be negative");
    if (margin < 0)
        throw std::invalid_argument("Grid margin cannot be negative");
    // Summed in 64 bits so that a huge size or margin cannot overflow before the limit is tested;
    // the 32-bit sums below rely on this check.
    const std::int64_t longest = std::int64_t{std::max(size.x, size.y)} + 2 * std::int64_t{margin};
    if (longest > MAX_EXTENDED_SIDE)
        throw std::invalid_argument("Grid is too large");
    const auto width = static_cast<std::size_t>(size.x + 2 * margin);
    const auto height = static_cast<std::size_t>(size.y + 2 * margin);
    _free.assign(width * height, 1);
    _runs.assign(width * height, Runs{});
    for (std::size_t y = 0; y < height; ++y)
        UpdateLine(y * width, 1, width, RIGHT, LEFT);
    for (std::size_t x = 0; x < width; ++x)
        UpdateLine(x, width, height, DOWN, UP);
}

void CellOccupancy::SetFree(Engine::Vector2Int position, bool free) {
    // Margin cells are refused too, so they stay free as the constructor left them.
    if (!IsInGrid(position))
        throw std::out_of_range(
            Engine::Format("Cell ({0}, {1}) lies outside the grid", position.x, position.y));
    const std::size_t index = Index(position);
    _free[index] = free ? 1 : 0;
    const auto width = static_cast<std::size_t>(_size.x + 2 * _margin);
    const auto height = static_cast<std::size_t>(_size.y + 2 * _margin);
    // Runs look only along a row or column, so no other line can change. For a 4 by 3 grid with
    // margin 1 the width is 6 and cell (2, 1) has index 15: its row starts at 12 and its column at
    // 3.
    UpdateLine(index - index % width, 1, width, RIGHT, LEFT);
    UpdateLine(index % width, width, height, DOWN, UP);
}

// Recounts the runs of one row or column: `forward` is the direction of growing index, `backward` the other.
void CellOccupancy::UpdateLine(std::size_t first, std::size_t stride, std::size_t count, int forward,
                               int backward) {
    std::uint16_t run = 0;
    for (std::size_t i = count; i-- > 0;) {
        const std::size_t at = first + i * stride;
        // Written before the cell itself is counted, so a run excludes its own cell. Flags 1 1 0 1
        // give forward runs 1 0 1 0 and, in the second pass, backward runs 0 1 2 0.
        _runs[at][static_cast<std::size_t>(forward)] = run;
        run = _free[at] ? static_cast<std::uint16_t>(run + 1) : std::uint16_t{0};
    }
    run = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = first + i * stride;
        _runs[at][static_cast<std::size_t>(backward)] = run;
        run = _free[at] ? static_cast<std::uint16_t>(run + 1) : std::uint16_t{0};
    }
}

}  // namespace Korvel::Game::Grid

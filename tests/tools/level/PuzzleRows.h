#pragma once

#include "tools/level/Puzzle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvel::Tools::Level::Testing {

// Rows as "AB.C": '.' an empty cell, a letter a tile whose icon number is its place in the alphabet,
// as the game's test scene reads them.
inline Puzzle PuzzleFromRows(const std::vector<std::string>& rows, std::int32_t margin) {
    const auto height = static_cast<std::int32_t>(rows.size());
    const auto width = height > 0 ? static_cast<std::int32_t>(rows[0].size()) : 0;
    Puzzle puzzle({width, height}, margin);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            const char cell = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            puzzle.SetIcon({x, y}, cell == '.' ? Puzzle::EMPTY : cell - 'A');
        }
    return puzzle;
}

}  // namespace Korvel::Tools::Level::Testing

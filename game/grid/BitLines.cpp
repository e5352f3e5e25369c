/*
 * Allocates and writes the packed bit lines; each line starts on a word of its own, so a line of
 * 65 bits takes two words.
 */
#include "game/grid/BitLines.h"

namespace Korvel::Game::Grid {

BitLines::BitLines(std::int32_t lineCount, std::int32_t lineLength)
    : _lineCount(lineCount),
      _lineLength(lineLength),
      _wordsPerLine((lineLength + 63) / 64),
      _words(static_cast<std::size_t>(lineCount) * static_cast<std::size_t>(_wordsPerLine), 0) {}

void BitLines::Set(std::int32_t line, std::int32_t index, bool value) {
    // Index 70 falls in word 1 of its line, at bit 6. Nothing checks the range here, so line and
    // index must lie inside.
    std::uint64_t& word = _words[static_cast<std::size_t>(line) * static_cast<std::size_t>(_wordsPerLine) +
                                 static_cast<std::size_t>(index >> 6)];
    const std::uint64_t bit = std::uint64_t{1} << (index & 63);
    word = value ? word | bit : word & ~bit;
}

}  // namespace Korvel::Game::Grid

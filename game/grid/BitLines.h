#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace Korvel::Game::Grid {

// Equal-length lines of bits, 64 to a word. The connection search reads whole runs of cells at once
// from these instead of stepping cell by cell. Bits past the end of a line stay clear, so a run stops
// there by itself.
class BitLines {
  public:
    BitLines() = default;
    // Every bit clear.
    BitLines(std::int32_t lineCount, std::int32_t lineLength);

    std::int32_t LineCount() const { return _lineCount; }
    std::int32_t LineLength() const { return _lineLength; }

    bool Test(std::int32_t line, std::int32_t index) const {
        return (Words(line)[index >> 6] >> (index & 63)) & 1u;
    }
    void Set(std::int32_t line, std::int32_t index, bool value);

    // Number of consecutive set bits next to the bit at index, stepping away from it by +1 or -1. The
    // index lies in the line.
    std::int32_t RunBeside(std::int32_t line, std::int32_t index, std::int32_t step) const {
        const std::uint64_t* words = Words(line);
        if (_wordsPerLine == 1) {
            // Two shifts, so that index 0 or 63 never shifts by a whole word.
            return step > 0 ? std::countr_one((words[0] >> index) >> 1)
                            : std::countl_one((words[0] << (63 - index)) << 1);
        }
        std::int32_t count = 0;
        if (step > 0) {
            for (std::int32_t i = index + 1; i < _lineLength;) {
                const int ones = std::countr_one(words[i >> 6] >> (i & 63));
                count += ones;
                if (ones < 64 - (i & 63))
                    break;
                i += ones;
            }
        } else {
            for (std::int32_t i = index - 1; i >= 0;) {
                const int ones = std::countl_one(words[i >> 6] << (63 - (i & 63)));
                count += ones;
                if (ones < (i & 63) + 1)
                    break;
                i -= ones;
            }
        }
        return count;
    }

    // True when every bit strictly between the bits at low and high is set (always when they are
    // neighbours). Both lie in the line and low < high.
    bool AllSetBetween(std::int32_t line, std::int32_t low, std::int32_t high) const {
        const std::uint64_t* words = Words(line);
        const std::uint64_t all = ~std::uint64_t{0};
        if (_wordsPerLine == 1) {
            const std::uint64_t between = ((all << low) << 1) & ~(all << high);
            return (~words[0] & between) == 0;
        }
        const std::int32_t from = low + 1;
        const std::int32_t to = high - 1;
        if (from > to)
            return true;
        const std::int32_t first = from >> 6;
        const std::int32_t last = to >> 6;
        const std::uint64_t lowMask = all << (from & 63);
        const std::uint64_t highMask = all >> (63 - (to & 63));
        if (first == last)
            return (~words[first] & lowMask & highMask) == 0;
        if ((~words[first] & lowMask) != 0)
            return false;
        for (std::int32_t i = first + 1; i < last; ++i)
            if (~words[i] != 0)
                return false;
        return (~words[last] & highMask) == 0;
    }

  private:
    const std::uint64_t* Words(std::int32_t line) const {
        return _words.data() + static_cast<std::size_t>(line) * static_cast<std::size_t>(_wordsPerLine);
    }

    std::int32_t _lineCount = 0;
    std::int32_t _lineLength = 0;
    std::int32_t _wordsPerLine = 0;
    std::vector<std::uint64_t> _words;
};

}  // namespace Korvel::Game::Grid
